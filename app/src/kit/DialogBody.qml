import QtQuick
import Vantora

// The body of a dialog: a header, a message that grows with its text, the
// body's own rows, and its buttons right under them. A list's header is taller,
// with its title centred and a line under it. The body never grows past
// `maxHeight`: a longer message scrolls inside it and the buttons stay.
Rectangle {
    id: body
    property string header
    property bool headerVisible: true
    property bool listHeader: false
    property string message
    property bool messageShown: true
    default property alias rows: rowColumn.data
    // Laid out by their own x and y in a row 76 high.
    property alias buttons: buttonRow.data
    property bool buttonsShown: true
    property real maxHeight: Infinity
    width: 400
    height: column.height
    radius: Theme.radiusLarge
    color: Theme.surface
    clip: true

    Column {
        id: column
        width: parent.width

        Item {
            id: headerPart
            objectName: "headerMc"
            visible: body.headerVisible
            width: parent.width
            height: !visible ? 0 : body.listHeader ? 72 : 64
            AppText {
                objectName: "textHeader"
                anchors.left: parent.left; anchors.leftMargin: Theme.dialogMargin
                anchors.right: parent.right; anchors.rightMargin: Theme.dialogMargin
                anchors.bottom: body.listHeader ? undefined : parent.bottom
                anchors.verticalCenter: body.listHeader ? parent.verticalCenter : undefined
                text: body.header
                font.pixelSize: Theme.fontTitle
                font.bold: true
                heading: true
                color: Theme.ink
                elide: Text.ElideRight
            }
        }
        Rectangle {
            visible: body.listHeader
            width: parent.width; height: 1
            color: Theme.line
        }

        Flickable {
            id: messageView
            objectName: "menuContentMc"
            visible: body.messageShown
            width: parent.width
            contentWidth: width
            contentHeight: textMessage.height + 50
            height: Math.max(0, Math.min(contentHeight, body.maxHeight - headerPart.height
                                         - rowColumn.height - buttonRow.height))
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            AppText {
                id: textMessage
                objectName: "textMessage"
                x: Theme.dialogMargin; y: 25
                width: parent.width - 2 * Theme.dialogMargin
                text: body.message
                wrapMode: Text.Wrap
                font.pixelSize: Theme.fontBody
                lineHeight: 1.2
                color: Theme.inkSoft
            }
        }

        Column {
            id: rowColumn
            width: parent.width
        }

        Item {
            id: buttonRow
            objectName: "menuBottomMc"
            visible: body.buttonsShown
            width: parent.width
            height: 76
        }
    }
}
