import QtQuick
import Vantora

// A refund form's field that is filled from a list: the bank or the reason.
Item {
    id: field
    required property QtObject controller
    required property string control
    required property string value
    required property TwoState hint
    required property InputFieldAlertController alert
    required property string alertName
    required property string label
    required property string hintText
    x: 24
    width: 432
    height: 96

    AppText {
        text: field.label
        color: Theme.inkSoft
        font.pixelSize: Theme.fontSmall
        font.bold: true
        font.capitalization: Font.AllUppercase
    }
    Rectangle {
        y: 26
        width: parent.width
        height: 60
        radius: Theme.radius
        color: pickBtn.pressed ? Theme.surfacePressed : Theme.surface
        border.color: field.alert.visible && field.alert.state === "invalid" ? Theme.danger
                                                                           : Theme.line

        AppText {
            x: 18
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 18 - 84
            text: field.hint.visible ? field.hintText : field.value
            elide: Text.ElideRight
            color: field.hint.visible ? Theme.inkSoft : Theme.ink
            font.pixelSize: Theme.fontBody
        }
        AppText {
            anchors.right: parent.right; anchors.rightMargin: 54
            anchors.verticalCenter: parent.verticalCenter
            text: "\u25BE"
            color: Theme.primary
            font.pixelSize: Theme.fontBody
        }
        InputFieldAlert {
            objectName: field.alertName
            anchors.right: parent.right; anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            controller: field.alert
        }
        Tappable {
            id: pickBtn
            objectName: field.control
            anchors.fill: parent
            name: field.control
            controller: field.controller
            Accessible.role: Accessible.ComboBox
            Accessible.name: field.label + ", " + (field.hint.visible ? "not chosen" : field.value)
        }
    }
}
