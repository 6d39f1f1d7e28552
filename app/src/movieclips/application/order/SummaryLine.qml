import QtQuick
import Vantora

// One line of a booking summary: a caption on the left, its value on the
// right, wrapped when long.
Item {
    id: line
    property string caption
    property string value
    property string valueName
    property bool strong: false
    width: 400
    height: Math.max(captionText.implicitHeight, valueText.implicitHeight) + 14

    AppText {
        id: captionText
        y: 7
        width: 150
        text: line.caption
        wrapMode: Text.Wrap
        color: Theme.inkSoft
        font.pixelSize: Theme.fontSmallPlus
    }
    AppText {
        id: valueText
        objectName: line.valueName
        x: 160
        y: 7
        width: line.width - 160
        text: line.value
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignRight
        font.pixelSize: line.strong ? Theme.fontTitle : Theme.fontBody
        font.bold: line.strong
        color: line.strong ? Theme.primary : Theme.ink
    }
}
