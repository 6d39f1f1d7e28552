import QtQuick
import Vantora

// The bottom bar of a page, pinned to the bottom edge, with its back control.
Rectangle {
    id: barRoot
    required property QtObject controller
    property string label: "Back"
    objectName: "bottomMenuMc"
    width: 480
    height: 74
    color: Theme.surface

    Rectangle {
        width: parent.width; height: 1
        color: Theme.line
    }
    Rectangle {
        x: 24
        anchors.verticalCenter: parent.verticalCenter
        width: 432; height: 50
        radius: Theme.radius
        color: backTap.pressed ? "#D6E4FF" : "#EAF1FF"
        AppText {
            anchors.centerIn: parent
            text: "‹  " + barRoot.label
            color: Theme.primary
            font.pixelSize: Theme.fontBody
            font.bold: true
        }
        Tappable {
            id: backTap
            objectName: "backBtn"
            anchors.fill: parent
            name: "backBtn"
            controller: barRoot.controller
            Accessible.role: Accessible.Button
            Accessible.name: barRoot.label
        }
    }
}
