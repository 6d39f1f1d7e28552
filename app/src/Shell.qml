import QtQuick
import Vantora

// Everything the root shows but the splash, which the window draws beneath
// it: the one top-level screen of the label, the popup host above it, and
// the stage that sees every press.
Item {
    id: shell
    required property MainController main
    focus: true
    Keys.onBackPressed: shell.main.back()
    Keys.onEscapePressed: shell.main.back()
    // The view of each label; a label without one shows nothing here. The
    // main menu has a loader of its own, below.
    readonly property var views: ({
        "licenseAgreement": licenseAgreementView,
        "registration": registrationView,
        "tutorial": tutorialView,
        "main": mainView,
        "tickets": ticketsView
    })

    StageInput {
        anchors.fill: parent
        stage: shell.main.stage
    }

    // The screen of the label. What a popup lies over is out of reach of a
    // screen reader and of the keyboard too; the focus it had comes back
    // when the popup goes. It is disabled only once the focus has left it:
    // disabling the control that has the focus would take it for good.
    FocusScope {
        id: screens
        anchors.fill: parent
        property bool accessibleCovered: shell.main.mainPopup.visible
        enabled: !screens.accessibleCovered || screens.activeFocus
        focus: !screens.accessibleCovered
        // In the tree, so that what it holds is listed (or not) through it.
        Accessible.role: Accessible.Pane

        Loader {
            anchors.fill: parent
            sourceComponent: shell.views[shell.main.label] ?? null
        }
    }

    // Also built, hidden, while the splash waits for the login.
    Loader {
        anchors.fill: parent
        active: shell.main.menu !== null
        visible: shell.main.label === "mainMenu"
        sourceComponent: mainMenuView
    }

    // Qt 6.4's Loader cannot create bound components: what it loads reaches the ids around it unbound.
    // qmllint disable unqualified
    Component {
        id: licenseAgreementView
        MainLicenseAgreement {
            controller: shell.main.screen as MainLicenseAgreementController
        }
    }

    Component {
        id: registrationView
        MainRegistration {
            controller: shell.main.screen as MainRegistrationController
        }
    }

    Component {
        id: tutorialView
        MainTutorial {
            controller: shell.main.screen as MainTutorialController
        }
    }

    Component {
        id: mainMenuView
        MainMenu {
            controller: shell.main.menu
        }
    }

    Component {
        id: mainView
        MainApplication {
            controller: shell.main.screen as MainApplicationController
        }
    }
    Component {
        id: ticketsView
        MainTickets {
            controller: shell.main.screen as MainTicketsController
        }
    }
    // qmllint enable unqualified

    MainPopup {
        anchors.fill: parent
        popup: shell.main.mainPopup
    }
}
