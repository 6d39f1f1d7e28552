import QtQuick

// Every text the app draws. Plain text by default, so that no text from a
// server or a setting can be read as markup or make the app load anything.
Text {
    textFormat: Text.PlainText
    font.family: Theme.fontFamily
    color: Theme.ink
}
