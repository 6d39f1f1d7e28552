import QtQuick
import Vantora

// One row of the bank or reason list: a radio mark, a name and, for
// reasons, a line describing it.
Rectangle {
    id: row
    required property QtObject controller
    required property string control
    required property string title
    property string detailText: ""
    required property int radio
    x: 24
    width: 432
    height: row.detailText === "" ? 68 : 88
    radius: Theme.radius
    color: row.radio === 2 ? Theme.primaryTint : rowBtn.pressed ? Theme.surfacePressed : Theme.surface
    border.width: row.radio === 2 ? 2 : 1
    border.color: row.radio === 2 ? Theme.primary : Theme.line

    Rectangle {
        objectName: "radioBtn"
        x: 18
        anchors.verticalCenter: parent.verticalCenter
        width: 26; height: 26; radius: 13
        color: Theme.surface
        border.width: 2
        border.color: row.radio === 2 ? Theme.primary : Theme.outline
        Rectangle {
            visible: row.radio === 2
            anchors.centerIn: parent
            width: 12; height: 12; radius: 6
            color: Theme.primary
        }
    }
    Column {
        x: 60
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 78
        spacing: 4
        AppText {
            width: parent.width
            text: row.title
            elide: Text.ElideRight
            font.pixelSize: Theme.fontBody
            font.bold: row.radio === 2
        }
        AppText {
            visible: row.detailText !== ""
            width: parent.width
            text: row.detailText
            elide: Text.ElideRight
            color: Theme.inkSoft
            font.pixelSize: Theme.fontSmall
        }
    }
    Tappable {
        id: rowBtn
        objectName: row.control
        anchors.fill: parent
        name: row.control
        controller: row.controller
        Accessible.role: Accessible.RadioButton
        Accessible.checkable: true
        Accessible.checked: row.radio === 2
        Accessible.name: row.title
    }
}
