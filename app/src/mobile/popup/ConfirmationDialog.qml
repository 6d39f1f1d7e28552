import QtQuick
import Vantora

// Header, a message that grows with its text, and OK right under it.
Rectangle {
    id: box
    required property ConfirmationDialogController dialog
    width: 400
    height: column.height
    radius: Theme.radiusLarge
    color: Theme.surface
    clip: true
    Accessible.role: Accessible.Dialog
    Accessible.name: box.dialog.headerVisible ? box.dialog.header : box.dialog.message
    Accessible.description: box.dialog.message

    Column {
        id: column
        width: parent.width

        Item {
            objectName: "headerMc"
            visible: box.dialog.headerVisible
            width: parent.width
            height: visible ? 64 : 0
            AppText {
                objectName: "textHeader"
                anchors.left: parent.left; anchors.leftMargin: 28
                anchors.right: parent.right; anchors.rightMargin: 28
                anchors.bottom: parent.bottom
                text: box.dialog.header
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
                text: box.dialog.message
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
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
                objectName: "okBtnFace"
                anchors.fill: okBtn
                radius: Theme.roundRadius(height)
                color: okBtn.pressed ? Theme.primaryDark : Theme.primary
            }
            AppText {
                anchors.centerIn: okBtn
                text: "OK"
                color: "white"
                font.pixelSize: Theme.fontBody
                font.bold: true
            }
            Tappable {
                id: okBtn
                objectName: "okBtn"
                name: "okBtn"
                controller: box.dialog
                x: 24; y: 4
                width: parent.width - 48
                height: 52
            }
        }
    }
}
