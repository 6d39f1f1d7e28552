import QtQuick

// The root window: the splash, drawn in the first frame with nothing else
// built, and the shell, whose module is registered and loaded only after that
// frame.
Window {
    id: window
    // The root controller. Untyped: its type belongs to the app's module,
    // which this window does not import.
    required property var main
    visible: true
    color: Brand.background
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
        Component.onCompleted: setSource("qrc:/qt/qml/Vantora/src/Shell.qml", { main: window.main })
    }
}
