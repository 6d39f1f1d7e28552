import QtQuick
import Vantora

// Like the dialog, with two labelled buttons.
Rectangle {
    id: box
    required property MessageAlertController alert
    Accessible.role: Accessible.AlertMessage
    Accessible.name: box.alert.header.length > 0 ? box.alert.header : box.alert.message
    Accessible.description: box.alert.message
    width: 400
    height: column.height
    radius: Theme.radiusLarge
    color: Theme.surface
    clip: true

    Column {
        id: column
        width: parent.width

        Item {
            objectName: "headerMc"
            visible: box.alert.headerVisible
            width: parent.width
            height: visible ? 64 : 0
            AppText {
                objectName: "textHeader"
                anchors.left: parent.left; anchors.leftMargin: 28
                anchors.right: parent.right; anchors.rightMargin: 28
                anchors.bottom: parent.bottom
                text: box.alert.header
                font.pixelSize: Theme.fontTitle
                font.bold: true
                color: Theme.ink
                elide: Text.ElideRight
            }
        }

        Item {
            objectName: "menuContentMc"
            width: parent.width
            height: textMessage.height + 50
            AppText {
                id: textMessage
                objectName: "textMessage"
                x: 28; y: 25
                width: parent.width - 56
                text: box.alert.message
                wrapMode: Text.Wrap
                font.pixelSize: Theme.fontBody
                lineHeight: 1.2
                color: Theme.inkSoft
            }
        }

        Item {
            objectName: "menuBottomMc"
            width: parent.width
            height: 76
            Rectangle {
                anchors.fill: leftBtn
                radius: Theme.roundRadius(height)
                color: leftBtn.pressed ? Theme.line : Theme.background
                border.color: Theme.line
            }
            AppText {
                objectName: "textLeftButton"
                anchors.centerIn: leftBtn
                text: box.alert.textLeftButton
                color: Theme.ink
                font.pixelSize: Theme.fontBody
                font.bold: true
            }
            Tappable {
                id: leftBtn
                objectName: "leftBtn"
                name: "leftBtn"
                controller: box.alert
                x: 24; y: 4
                width: (parent.width - 60) / 2
                height: 52
            }
            Rectangle {
                anchors.fill: rightBtn
                radius: Theme.roundRadius(height)
                color: rightBtn.pressed ? Theme.primaryDark : Theme.primary
            }
            AppText {
                objectName: "textRightButton"
                anchors.centerIn: rightBtn
                text: box.alert.textRightButton
                color: "white"
                font.pixelSize: Theme.fontBody
                font.bold: true
            }
            Tappable {
                id: rightBtn
                objectName: "rightBtn"
                name: "rightBtn"
                controller: box.alert
                x: leftBtn.x + leftBtn.width + 12; y: 4
                width: leftBtn.width
                height: 52
            }
        }
    }
}
