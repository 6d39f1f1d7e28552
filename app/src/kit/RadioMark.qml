import QtQuick
import Vantora

// A radio mark: a ring, with a dot in it when chosen.
Rectangle {
    id: mark
    property bool chosen: false
    property color ring: Theme.outline
    width: 24
    height: width
    radius: width / 2
    color: Theme.surface
    border.width: 2
    border.color: mark.chosen ? Theme.primary : mark.ring
    Rectangle {
        visible: mark.chosen
        anchors.centerIn: parent
        width: 12
        height: width
        radius: width / 2
        color: Theme.primary
    }
}
