import QtQuick
import Vantora

// A labelled field with its valid/invalid marker at the right end. Typed, it
// edits its controller's text part under the part's restriction; picked (a
// `control` name given), it shows the chosen value and a tap on it goes to
// `controller`. The hint is drawn in the soft ink while `hintShown`: over a
// typed field, or instead of a picked field's value. A compact field is the
// booking form's: a plain caption over a lower box.
Item {
    id: field
    property TextFieldPart part: null
    property string control: ""
    property QtObject controller: null
    required property InputFieldAlertController marker
    property string label
    property string value
    property string hintText
    // By default a typed field's hint shows while there is one, and a picked
    // field's while nothing else is chosen.
    property bool hintShown: field.picked ? field.value === "" || field.value === field.hintText
                                          : field.hintText !== ""
    // The names the typed text, its hint and the marker go by.
    property string fieldName
    property string markerName
    property bool readOnly: false
    property bool enabled: true
    property int inputMethodHints: Qt.ImhNone
    property bool compact: false
    readonly property bool picked: field.control !== ""
    readonly property bool invalid: field.marker.visible && field.marker.state === "invalid"
    width: field.compact ? 400 : 432
    height: field.compact ? 78 : 96

    AppText {
        text: field.label
        color: Theme.inkSoft
        font.pixelSize: Theme.fontSmall
        font.bold: !field.compact
        font.capitalization: field.compact ? Font.MixedCase : Font.AllUppercase
    }

    Rectangle {
        y: field.compact ? 24 : 26
        width: parent.width
        height: field.compact ? 52 : 60
        radius: field.compact ? Theme.radiusSmall : Theme.radius
        color: pickTap.pressed ? Theme.surfacePressed : field.readOnly ? Theme.background : Theme.surface
        border.width: input.activeFocus || (field.compact && field.invalid) ? 2 : 1
        border.color: field.invalid ? Theme.danger : input.activeFocus ? Theme.primary : Theme.line

        TextInput {
            id: input
            objectName: field.fieldName
            visible: !field.picked
            x: 18
            width: parent.width - 18 - 52
            // The box's whole height takes a tap; the margins beside it too, below.
            height: parent.height
            verticalAlignment: TextInput.AlignVCenter
            activeFocusOnTab: !field.picked && field.enabled
            clip: true
            readOnly: field.readOnly
            text: field.part ? field.part.text : ""
            validator: RestrictionValidator { pattern: field.part ? field.part.pattern : "" }
            inputMethodHints: field.inputMethodHints
            // Text that is exactly the part's own hint is drawn as a hint.
            color: field.part && field.part.hint !== "" && field.part.text === field.part.hint
                   ? Theme.inkSoft : Theme.ink
            selectionColor: Theme.primary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            onTextEdited: field.part.text = text
            onActiveFocusChanged: activeFocus ? field.part.focusIn() : field.part.focusOut()
            // A hint drawn as the field's own text is not its text.
            property string accessibleHint: field.part ? field.part.hint : ""
            Accessible.role: Accessible.EditableText
            Accessible.name: field.label
            readonly property string shownHint: input.accessibleHint !== "" ? input.accessibleHint
                                                                             : field.hintText
            Accessible.description: !field.invalid ? input.shownHint
                                    : input.shownHint !== "" ? input.shownHint + ", " + field.marker.state
                                    : field.marker.state
        }
        TapHandler {
            enabled: !field.picked && field.enabled && !field.readOnly
            onTapped: input.forceActiveFocus()
        }
        AppText {
            objectName: field.fieldName + "Hint"
            visible: !field.picked && field.hintShown
            x: input.x
            anchors.verticalCenter: parent.verticalCenter
            text: field.hintText
            color: Theme.inkSoft
            font.pixelSize: Theme.fontBody
        }

        AppText {
            objectName: field.picked ? field.control.replace("Btn", "Text") : ""
            visible: field.picked
            x: field.compact ? 16 : 18
            width: parent.width - x - (field.compact ? 64 : 84)
            anchors.verticalCenter: parent.verticalCenter
            text: field.hintShown ? field.hintText : field.value
            elide: Text.ElideRight
            color: field.hintShown ? Theme.inkSoft : Theme.ink
            font.pixelSize: Theme.fontBody
            font.bold: field.compact && !field.hintShown
        }
        AppText {
            visible: field.picked && field.enabled
            anchors.right: parent.right
            anchors.rightMargin: field.compact ? 48 : 54
            anchors.verticalCenter: parent.verticalCenter
            text: "▾"
            color: field.compact ? Theme.inkSoft : Theme.primary
            font.pixelSize: Theme.fontBody
        }

        InputFieldAlert {
            objectName: field.markerName
            anchors.right: parent.right
            anchors.rightMargin: field.compact ? 12 : 16
            anchors.verticalCenter: parent.verticalCenter
            controller: field.marker
        }

        Tappable {
            id: pickTap
            objectName: field.control
            visible: field.picked
            enabled: field.enabled
            anchors.fill: parent
            name: field.control
            controller: field.controller
            Accessible.role: Accessible.ComboBox
            Accessible.name: field.label + ", " + (field.hintShown ? qsTr("not chosen") : field.value)
        }
    }
}
