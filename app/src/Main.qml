import QtQuick
import Vantora

// The root window: the splash, drawn in the first frame with nothing else
// built, and the shell, whose types are loaded only after that frame.
Window {
    id: window
    required property MainController main
    visible: true
    color: Theme.background
    title: "Vantora"

    MainSplashScreen {
        anchors.fill: parent
        controller: window.main.splash
    }

    // By address, not by type: naming the type here would load every
    // screen's type before the first frame.
    Loader {
        anchors.fill: parent
        active: window.main.firstFrameDrawn
        // The shell takes the back key and Escape.
        focus: true
        Component.onCompleted: setSource("Shell.qml", { main: window.main })
    }
}
