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
        "main": mainView
    })

    StageInput {
        anchors.fill: parent
        stage: shell.main.stage
    }

    Loader {
        anchors.fill: parent
        sourceComponent: shell.views[shell.main.label] ?? null
    }

    Component {
        id: splashScreenView
        MainSplashScreen {
            controller: shell.main.screen
        }
    }

    Component {
        id: licenseAgreementView
        MainLicenseAgreement {
            controller: shell.main.screen
        }
    }

    Component {
        id: registrationView
        MainRegistration {
            controller: shell.main.screen
        }
    }

    Component {
        id: tutorialView
        MainTutorial {
            controller: shell.main.screen
        }
    }

    Component {
        id: mainMenuView
        MainMenu {
            controller: shell.main.screen
        }
    }

    Component {
        id: mainView
        MainApplication {
            controller: shell.main.screen
        }
    }

    MainPopup {
        anchors.fill: parent
        popup: shell.main.mainPopup
    }
}
