import QtQuick
import Vantora

// The root window: the one top-level screen of the label, the popup host
// above it, and the stage that sees every press.
Window {
    id: window
    required property MainController main
    visible: true
    color: Theme.background
    title: "Vantora"

    StageInput {
        anchors.fill: parent
        stage: window.main.stage
    }

    Loader {
        anchors.fill: parent
        active: window.main.label === "splashScreen"
        sourceComponent: MainSplashScreen {
            controller: window.main.screen
        }
    }

    MainPopup {
        anchors.fill: parent
        popup: window.main.mainPopup
    }
}
