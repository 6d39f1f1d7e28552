import QtQuick
import Vantora

// The title of a section's page and a line under it.
Column {
    property alias title: titleText.text
    property alias subtitle: subtitleText.text
    x: 24
    width: 432
    spacing: Theme.spacingSnug

    AppText {
        id: titleText
        width: parent.width
        wrapMode: Text.Wrap
        font.pixelSize: Theme.fontTitleLarge
        font.bold: true
        heading: true
    }
    AppText {
        id: subtitleText
        width: parent.width
        visible: text !== ""
        wrapMode: Text.Wrap
        color: Theme.inkSoft
        font.pixelSize: Theme.fontSmall
    }
}
