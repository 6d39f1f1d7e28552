import QtQuick
import Vantora

// A typed field of a refund form: its label, the hint over it while it is
// empty and its valid/invalid marker at the right end.
Item {
    id: field
    required property TextFieldPart part
    required property TwoState hint
    required property InputFieldAlertController alert
    required property string fieldName
    required property string alertName
    required property string label
    required property string hintText
    property int inputMethodHints: Qt.ImhNone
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
        color: Theme.surface
        border.width: input.activeFocus ? 2 : 1
        border.color: field.alert.visible && field.alert.state === "invalid" ? Theme.danger
                      : input.activeFocus ? Theme.primary : Theme.line

        TextInput {
            id: input
            objectName: field.fieldName
            x: 18
            width: parent.width - 18 - 52
            anchors.verticalCenter: parent.verticalCenter
            clip: true
            text: field.part.text
            inputMethodHints: field.inputMethodHints
            color: Theme.ink
            selectionColor: Theme.primary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            onTextEdited: field.part.text = text
            onActiveFocusChanged: activeFocus ? field.part.focusIn() : field.part.focusOut()
            Accessible.role: Accessible.EditableText
            Accessible.name: field.label
        }
        AppText {
            objectName: field.fieldName + "Hint"
            x: input.x
            anchors.verticalCenter: parent.verticalCenter
            visible: field.hint.visible
            text: field.hintText
            color: Theme.inkSoft
            font.pixelSize: Theme.fontBody
        }
        InputFieldAlert {
            objectName: field.alertName
            anchors.right: parent.right; anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            controller: field.alert
        }
    }
}
