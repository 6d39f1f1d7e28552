import QtQuick
import Vantora

// The title of a booking step, with the step's place in the flow.
Column {
    id: heading
    property string step
    property string title
    property string subtitle
    x: 24
    width: 432
    spacing: Theme.spacingTight

    AppText {
        text: heading.step
        color: Theme.primary
        font.pixelSize: Theme.fontSmall
        font.bold: true
        font.letterSpacing: 1
    }
    AppText {
        objectName: "textTitle"
        width: parent.width
        text: heading.title
        wrapMode: Text.Wrap
        font.pixelSize: Theme.fontTitleLarge
        font.bold: true
        heading: true
    }
    AppText {
        width: parent.width
        visible: text !== ""
        text: heading.subtitle
        wrapMode: Text.Wrap
        color: Theme.inkSoft
        font.pixelSize: Theme.fontSmall
    }
}
