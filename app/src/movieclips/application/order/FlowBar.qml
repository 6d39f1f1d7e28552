import QtQuick
import Vantora

// The bottom bar of every booking screen: Back on the left, Next on the
// right, pinned to the bottom edge of the screen.
Rectangle {
    id: bar
    required property QtObject controller
    property string textNext: "Next"
    property string textBack: "Back"
    property bool backShown: true
    property bool nextEnabled: true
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
        id: backFace
        visible: bar.backShown
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 140
        height: 48
        radius: Theme.radius
        color: backBtn.pressed ? "#D6E4FF" : "#EAF1FF"
        AppText {
            objectName: "textBack"
            anchors.centerIn: parent
            text: "‹  " + bar.textBack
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
            Accessible.name: bar.textBack
        }
    }

    Rectangle {
        x: bar.backShown ? 172 : 16
        anchors.verticalCenter: parent.verticalCenter
        width: bar.backShown ? 292 : 448
        height: 48
        radius: Theme.radius
        color: !bar.nextEnabled ? "#AFC3EA" : nextBtn.pressed ? Theme.primaryDark : Theme.primary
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
        }
    }
}
