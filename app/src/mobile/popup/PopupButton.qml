import QtQuick
import Vantora

// A rounded button of the pickers: a primary one filled, the others outlined.
// `name` is its control name; taps go to `controller`.
Item {
    id: button
    required property string name
    required property string text
    required property QtObject controller
    property bool primary: false
    // Looks unavailable; still reports its taps, the controller decides.
    property bool ready: true
    property string description: ""
    // The name its caption goes by, for a caption that changes.
    property string textName: ""
    width: 180
    height: 52

    Rectangle {
        objectName: button.name + "Face"
        anchors.fill: parent
        radius: Theme.roundRadius(height)
        opacity: button.ready ? 1 : 0.45
        color: button.primary ? (tap.pressed ? Theme.primaryDark : Theme.primary)
                              : (tap.pressed ? Theme.line : Theme.background)
        border.color: button.primary ? "transparent" : Theme.line
    }
    AppText {
        objectName: button.textName
        anchors.centerIn: parent
        // A longer caption takes a second line rather than leave the face.
        width: parent.width - 24
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        text: button.text
        color: button.primary ? Theme.inkOnPrimary : Theme.ink
        opacity: button.ready ? 1 : 0.8
        font.pixelSize: Theme.fontBody
        font.bold: true
    }
    Tappable {
        id: tap
        objectName: button.name
        name: button.name
        controller: button.controller
        anchors.fill: parent
        Accessible.role: Accessible.Button
        Accessible.name: button.text
        Accessible.description: button.description
    }
}
