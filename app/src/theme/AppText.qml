import QtQuick

// Every text the app draws. Plain text by default, so that no text from a
// server or a setting can be read as markup or make the app load anything.
//
// To a screen reader it is its text; one marked as a heading is a heading.
Text {
    id: appText
    property bool heading: false
    textFormat: Text.PlainText
    font.family: Theme.fontFamily
    color: Theme.ink
    Accessible.role: appText.heading ? Accessible.Heading : Accessible.StaticText
    Accessible.name: appText.text
}
