import QtQuick
import Vantora

// Everything the root shows but the splash, which the window draws beneath
// it: the one top-level screen of the label, the popup host above it, and
// the stage that sees every press.
Item {
    id: shell
    required property MainController main

    StageInput {
        anchors.fill: parent
        stage: shell.main.stage
    }

    // Qt 6.4's Loader cannot create bound components: what it loads reaches the ids around it unbound.
    // qmllint disable unqualified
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

    // Also built, hidden, while the splash waits for the login.
    Loader {
        anchors.fill: parent
        active: shell.main.menu !== null
        visible: shell.main.label === "mainMenu"
        sourceComponent: MainMenu {
            controller: shell.main.menu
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

    MainPopup {
        anchors.fill: parent
        popup: shell.main.mainPopup
    }
}
