import QtQuick
import Vantora

// A round badge beside a field: a tick when valid, a cross when not.
Item {
    id: marker
    required property InputFieldAlertController controller
    width: 28
    height: 28
    visible: marker.controller.visible
    opacity: marker.controller.alpha
    scale: marker.controller.scale

    Rectangle {
        anchors.fill: parent
        radius: Theme.roundRadius(width)
        color: marker.controller.state === "valid" ? Theme.success : Theme.danger
        AppText {
            anchors.centerIn: parent
            text: marker.controller.state === "valid" ? "\u2713" : "\u2715"
            color: Theme.inkOnPrimary
            font.pixelSize: Theme.fontMark
            font.bold: true
        }
    }
}
