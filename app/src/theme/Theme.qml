pragma Singleton
import QtQuick

// Colours, type scale and radii shared by every view.
QtObject {
    readonly property color primary: "#0B5FFF"
    readonly property color primaryDark: "#0741B8"
    readonly property color accent: "#FFB020"
    readonly property color ink: "#14213D"
    readonly property color inkSoft: "#5B6478"
    readonly property color surface: "#FFFFFF"
    readonly property color background: "#F3F6FB"
    readonly property color line: "#E1E6EF"
    readonly property color danger: "#E5484D"
    readonly property color success: "#1FA971"
    readonly property color scrim: "#99101828"

    readonly property string fontFamily: "DejaVu Sans"
    readonly property int fontSmall: 15
    readonly property int fontBody: 18
    readonly property int fontTitle: 22
    readonly property int fontHeadline: 28

    readonly property int radiusSmall: 8
    readonly property int radius: 14
    readonly property int radiusLarge: 22
    // The radius of a pill or a circle that size across: a little under half.
    // At half (or one less), the software renderer leaves a seam through the
    // round ends when the scene is scaled.
    function roundRadius(size: real): real { return size / 2 - 2 }

    // The app's own pictures, by file name.
    readonly property string assets: "qrc:/qt/qml/Vantora/assets/"
}
