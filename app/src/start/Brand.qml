pragma Singleton
import QtQuick

// What the window and the splash draw with in the first frame: a handful of
// values, not the whole theme, which takes its own from here.
QtObject {
    readonly property color primary: "#0B5FFF"
    readonly property color primaryDark: "#0741B8"
    readonly property color background: "#F3F6FB"
    readonly property string assets: "qrc:/qt/qml/Vantora/assets/"
}
