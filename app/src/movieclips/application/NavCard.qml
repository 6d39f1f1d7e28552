import QtQuick
import Vantora

// A card that opens a page: icon, title, two lines and a chevron.
Rectangle {
    id: card
    required property QtObject controller
    required property string control
    property alias title: titleText.text
    property alias line1: line1Text.text
    property alias line2: line2Text.text
    property url icon
    x: 24
    width: 432
    height: 96
    radius: Theme.radius
    color: tap.pressed ? Theme.surfacePressed : Theme.surface
    border.color: Theme.line

    Rectangle {
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 56; height: 56; radius: Theme.radiusTile
        color: Theme.primaryTint
        Image {
            anchors.centerIn: parent
            width: 30; height: 30
            source: card.icon
            sourceSize { width: 60; height: 60 }
        }
    }
    Column {
        x: 88
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - 40
        spacing: Theme.spacingHair
        AppText {
            id: titleText
            width: parent.width
            elide: Text.ElideRight
            font.pixelSize: Theme.fontBody
            font.bold: true
        }
        AppText {
            id: line1Text
            width: parent.width
            elide: Text.ElideRight
            color: Theme.inkSoft
            font.pixelSize: Theme.fontSmall
        }
        AppText {
            id: line2Text
            width: parent.width
            visible: text !== ""
            elide: Text.ElideRight
            color: Theme.success
            font.pixelSize: Theme.fontSmall
        }
    }
    AppText {
        anchors.right: parent.right; anchors.rightMargin: 18
        anchors.verticalCenter: parent.verticalCenter
        text: "›"
        color: Theme.inkSoft
        font.pixelSize: Theme.fontChevron
    }
    Tappable {
        id: tap
        objectName: card.control
        anchors.fill: parent
        name: card.control
        controller: card.controller
        Accessible.role: Accessible.Button
        Accessible.name: card.title
    }
}
