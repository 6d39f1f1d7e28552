import QtQuick
import Vantora

// The root window, filled by the shell.
Window {
    id: window
    required property MainController main
    visible: true
    color: Theme.background
    title: "Vantora"

    Shell {
        anchors.fill: parent
        main: window.main
    }
}
