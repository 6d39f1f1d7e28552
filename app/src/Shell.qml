import QtQuick
import Vantora

// Everything the root shows: the one top-level screen of the label, the popup
// host above it, and the stage that sees every press.
Item {
    id: shell
    required property MainController main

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

        // Qt 6.4's Loader cannot create bound components: what it loads reaches the ids around it unbound.
        // qmllint disable unqualified
        Loader {
            anchors.fill: parent
            active: shell.main.label === "splashScreen"
            sourceComponent: MainSplashScreen {
                controller: shell.main.screen as MainSplashScreenController
            }
        }

        Loader {
            anchors.fill: parent
            active: shell.main.label === "licenseAgreement"
            sourceComponent: MainLicenseAgreement {
                controller: shell.main.screen as MainLicenseAgreementController
            }
        }

        Loader {
            anchors.fill: parent
            active: shell.main.label === "registration"
            sourceComponent: MainRegistration {
                controller: shell.main.screen as MainRegistrationController
            }
        }

        Loader {
            anchors.fill: parent
            active: shell.main.label === "tutorial"
            sourceComponent: MainTutorial {
                controller: shell.main.screen as MainTutorialController
            }
        }

        Loader {
            anchors.fill: parent
            active: shell.main.label === "mainMenu"
            sourceComponent: MainMenu {
                controller: shell.main.screen as MainMenuController
            }
        }

        Loader {
            anchors.fill: parent
            active: shell.main.label === "main"
            sourceComponent: MainApplication {
                controller: shell.main.screen as MainApplicationController
            }
        }
        // qmllint enable unqualified
    }

    MainPopup {
        anchors.fill: parent
        popup: shell.main.mainPopup
    }
}
