pragma ComponentBehavior: Bound
import QtQuick
import Vantora

// An amount worked out line by line, the result last, with a word under it.
Card {
    id: breakdown
    // Rows of caption, value, name and strong.
    property var lines: []
    property string note: ""
    visible: breakdown.lines.length > 0 || breakdown.note !== ""

    Repeater {
        model: breakdown.lines
        delegate: SummaryLine {
            required property var modelData
            caption: modelData.caption
            value: modelData.value
            valueName: modelData.name
            strong: modelData.strong
        }
    }
    AppText {
        objectName: "textQuoteNote"
        visible: breakdown.note !== ""
        width: 400
        topPadding: breakdown.lines.length > 0 ? 8 : 0
        wrapMode: Text.Wrap
        text: breakdown.note
        color: Theme.inkSoft
        font.pixelSize: Theme.fontSmallPlus
    }
}
