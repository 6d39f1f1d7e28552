import QtQuick
import Vantora

// The bar pinned to the bottom edge: one full-width control.
Rectangle {
    id: bar
    required property QtObject controller
    property string controlName
    property string caption
    width: 480
    height: 60
    color: tap.pressed ? Theme.primaryDark : Theme.primary

    AppText {
        anchors.centerIn: parent
        text: bar.caption
        color: "white"
        font.pixelSize: Theme.fontTitle
        font.bold: true
    }
    AppText {
        anchors.right: parent.right; anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        text: "›"
        color: "white"
        font.pixelSize: 34
    }
    Tappable {
        id: tap
        objectName: bar.controlName
        anchors.fill: parent
        name: bar.controlName
        controller: bar.controller
        Accessible.role: Accessible.Button
        Accessible.name: bar.caption
    }
}
