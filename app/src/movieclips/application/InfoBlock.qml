import QtQuick
import Vantora

// A card of a page: a small heading over a paragraph.
Rectangle {
    property alias heading: headingText.text
    property alias body: bodyText.text
    x: 24
    width: 432
    height: text.height + 32
    radius: Theme.radius
    color: Theme.surface
    border.color: Theme.line

    Column {
        id: text
        x: 18; y: 16
        width: parent.width - 36
        spacing: Theme.spacingSnug
        AppText {
            id: headingText
            width: parent.width
            wrapMode: Text.Wrap
            color: Theme.primary
            font.pixelSize: Theme.fontSmall
            font.bold: true
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 1
        }
        AppText {
            id: bodyText
            width: parent.width
            wrapMode: Text.Wrap
            lineHeight: 1.15
            font.pixelSize: Theme.fontSmallPlus
        }
    }
}
