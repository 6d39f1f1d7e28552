import QtQuick
import Vantora

// A control of its own on a page: a caption on a solid or an outlined
// face, a tap carrying `control` to the controller, and the same name for a
// screen reader.
Rectangle {
    id: button
    required property QtObject controller
    required property string control
    required property string label
    property bool outlined: false
    property string accessibleName: button.label
    objectName: button.control + "Mc"
    width: 432
    height: Theme.controlHeight
    radius: Theme.radius
    color: button.outlined ? (tap.pressed ? Theme.primaryTintPressed : Theme.surface)
                           : (tap.pressed ? Theme.primaryDark : Theme.primary)
    border.width: button.outlined ? 1 : 0
    border.color: Theme.primary

    AppText {
        anchors.centerIn: parent
        // A longer caption takes a second line rather than leave the face.
        width: parent.width - 24
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        text: button.label
        color: button.outlined ? Theme.primary : Theme.inkOnPrimary
        font.pixelSize: Theme.fontBody
        font.bold: true
    }
    Tappable {
        id: tap
        objectName: button.control
        anchors.fill: parent
        name: button.control
        controller: button.controller
        Accessible.role: Accessible.Button
        Accessible.name: button.accessibleName
    }
}
