import QtQuick
import Vantora

// Everything the root shows: the one top-level screen of the label, the popup
// host above it, and the stage that sees every press.
Item {
    id: shell
    required property MainController main
    // The view of each label; a label without one shows nothing.
    readonly property var views: ({
        "splashScreen": splashScreenView,
        "licenseAgreement": licenseAgreementView,
        "registration": registrationView,
        "tutorial": tutorialView,
        "mainMenu": mainMenuView,
        "main": mainView,
        "tickets": ticketsView
    })

    StageInput {
        anchors.fill: parent
        stage: shell.main.stage
    }

    Loader {
        anchors.fill: parent
        sourceComponent: shell.views[shell.main.label] ?? null
    }

    // Qt 6.4's Loader cannot create bound components: what it loads reaches the ids around it unbound.
    // qmllint disable unqualified
    Component {
        id: splashScreenView
        MainSplashScreen {
            controller: shell.main.screen as MainSplashScreenController
        }
    }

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
            controller: shell.main.screen as MainMenuController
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
