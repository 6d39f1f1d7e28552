import QtQuick
import Vantora

// The bottom bar of a refund screen: Back on the left, the screen's own
// next step on the right, pinned to the bottom edge.
Rectangle {
    id: bar
    required property QtObject controller
    property string textNext: "Next"
    property bool nextAvailable: true
    objectName: "bottomMenuMc"
    width: 480
    height: 68
    color: Theme.surface

    Rectangle {
        width: parent.width
        height: 1
        color: Theme.line
    }
    Rectangle {
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 140
        height: 48
        radius: Theme.radius
        color: backBtn.pressed ? "#D6E4FF" : "#EAF1FF"
        AppText {
            anchors.centerIn: parent
            text: "‹  Back"
            color: Theme.primary
            font.pixelSize: Theme.fontBody
            font.bold: true
        }
        Tappable {
            id: backBtn
            objectName: "backBtn"
            anchors.fill: parent
            name: "backBtn"
            controller: bar.controller
            Accessible.role: Accessible.Button
            Accessible.name: "Back"
        }
    }
    Rectangle {
        x: 172
        anchors.verticalCenter: parent.verticalCenter
        width: 292
        height: 48
        radius: Theme.radius
        opacity: bar.nextAvailable ? 1 : 0.5
        color: nextBtn.pressed ? Theme.primaryDark : Theme.primary
        AppText {
            objectName: "textNext"
            anchors.centerIn: parent
            text: bar.textNext + "  ›"
            color: "white"
            font.pixelSize: Theme.fontBody
            font.bold: true
        }
        Tappable {
            id: nextBtn
            objectName: "nextBtn"
            anchors.fill: parent
            name: "nextBtn"
            controller: bar.controller
            Accessible.role: Accessible.Button
            Accessible.name: bar.textNext
            Accessible.description: bar.nextAvailable ? "" : "Not available yet"
        }
    }
}
