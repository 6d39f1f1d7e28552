import QtQuick
import Vantora

// One row of a list to choose from: a title, a line describing it when
// given, and a radio mark. A card row stands alone with its mark first; a
// flat row lies in a list with its mark at the right end and a line under it.
Item {
    id: row
    required property QtObject controller
    required property string control
    required property string title
    property string detail: ""
    property bool chosen: false
    property bool flat: false
    // The names the title and the mark go by.
    property string titleName: ""
    property string markName: "radioBtn"
    x: row.flat ? 0 : Theme.pageMargin
    width: 432
    height: row.flat ? 60 : row.detail === "" ? 68 : 88

    Rectangle {
        anchors.fill: parent
        radius: row.flat ? 0 : Theme.radius
        color: row.flat ? (rowTap.pressed ? Theme.background : row.chosen ? Theme.primaryTint : Theme.surface)
                        : (row.chosen ? Theme.primaryTint : rowTap.pressed ? Theme.surfacePressed : Theme.surface)
        border.width: !row.flat && row.chosen ? 2 : row.flat ? 0 : 1
        border.color: row.chosen ? Theme.primary : Theme.line
    }
    RadioMark {
        objectName: row.markName
        x: row.flat ? parent.width - width - Theme.dialogMargin : 18
        anchors.verticalCenter: parent.verticalCenter
        width: row.flat ? 24 : 26
        chosen: row.chosen
        ring: row.flat ? Theme.line : Theme.outline
    }
    Column {
        x: row.flat ? Theme.dialogMargin : 60
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - (row.flat ? 100 : 78)
        spacing: Theme.spacingTight
        AppText {
            objectName: row.titleName
            width: parent.width
            text: row.title
            elide: Text.ElideRight
            font.pixelSize: Theme.fontBody
            font.bold: row.chosen
            color: row.flat && row.chosen ? Theme.primaryDark : Theme.ink
        }
        AppText {
            visible: row.detail !== ""
            width: parent.width
            text: row.detail
            elide: Text.ElideRight
            color: Theme.inkSoft
            font.pixelSize: Theme.fontSmall
        }
    }
    Rectangle {
        visible: row.flat
        anchors.bottom: parent.bottom
        x: Theme.dialogMargin
        width: parent.width - 2 * Theme.dialogMargin
        height: 1
        color: Theme.line
    }
    Tappable {
        id: rowTap
        objectName: row.control
        anchors.fill: parent
        name: row.control
        controller: row.controller
        Accessible.role: Accessible.RadioButton
        Accessible.checkable: true
        Accessible.checked: row.chosen
        Accessible.name: row.title
    }
}
