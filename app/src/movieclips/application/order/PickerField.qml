import QtQuick
import Vantora

// One choice of the route screen: a caption, the chosen text (or the
// placeholder, in a softer colour) and a marker once it was checked.
Item {
    id: field
    required property RouteController controller
    required property string control
    property string caption
    property string text
    property string placeholder
    required property InputFieldAlertController marker
    property bool enabled: true
    width: 400
    height: 78

    AppText {
        text: field.caption
        color: Theme.inkSoft
        font.pixelSize: Theme.fontSmall
    }
    Rectangle {
        y: 24
        width: parent.width
        height: 52
        radius: Theme.radiusSmall
        color: tap.pressed ? Theme.primaryTint : Theme.surface
        border.width: field.marker.visible && field.marker.state === "invalid" ? 2 : 1
        border.color: field.marker.visible && field.marker.state === "invalid"
                      ? Theme.danger : Theme.line
        AppText {
            objectName: field.control.replace("Btn", "Text")
            x: 16
            width: parent.width - 80
            anchors.verticalCenter: parent.verticalCenter
            text: field.text
            elide: Text.ElideRight
            color: field.text === field.placeholder ? Theme.inkSoft : Theme.ink
            font.pixelSize: Theme.fontBody
            font.bold: field.text !== field.placeholder
        }
        AppText {
            visible: field.enabled
            anchors.right: parent.right
            anchors.rightMargin: 48
            anchors.verticalCenter: parent.verticalCenter
            text: "▾"
            color: Theme.inkSoft
            font.pixelSize: Theme.fontBody
        }
        InputFieldAlert {
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            controller: field.marker
        }
        Tappable {
            id: tap
            objectName: field.control
            enabled: field.enabled
            anchors.fill: parent
            name: field.control
            controller: field.controller
            Accessible.role: Accessible.ComboBox
            Accessible.name: field.caption + ": " + field.text
        }
    }
}
