import QtQuick
import Vantora

// A labelled text field bound to its controller's field part, with the
// field's valid/invalid marker at its right end. A separate hint text, when
// given, lies over the field.
Item {
    id: field
    required property TextFieldPart part
    required property InputFieldAlertController alert
    property alias input: input
    // The names the field, its separate hint and its marker go by.
    property string fieldName
    property string alertName
    property string label
    property string overlayHint
    property bool readOnly: false
    property int inputMethodHints: Qt.ImhNone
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
        id: box
        y: 26
        width: parent.width
        height: 60
        radius: Theme.radius
        color: field.readOnly ? Theme.background : Theme.surface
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
            readOnly: field.readOnly
            text: field.part.text
            validator: RestrictionValidator { pattern: field.part.pattern }
            inputMethodHints: field.inputMethodHints
            // Text that is exactly the hint is drawn as a hint.
            color: field.part.hint !== "" && field.part.text === field.part.hint ? Theme.inkSoft
                                                                                 : Theme.ink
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
            visible: text !== ""
            text: field.overlayHint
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
