pragma ComponentBehavior: Bound
import QtQuick
import Vantora

// The section bar: four sections with icons over a sliding indicator, and the
// profile group's sub-bar, which slides out from behind it.
Item {
    id: bar
    required property MenuTopBarController controller
    height: controller.barHeight

    // Under the bar: slides down into view and back up behind it.
    Rectangle {
        id: subBar
        objectName: "menuProfileBar"
        y: bar.height + bar.controller.menuProfileBar.y
        width: 480
        height: bar.controller.subBarHeight
        visible: bar.controller.menuProfileBarVisible
        color: Theme.primaryTint

        Row {
            SubButton {
                control: "myProfileBtn"
                label: qsTr("My profile")
            }
            SubButton {
                control: "myOrderBtn"
                label: qsTr("My bookings")
            }
        }

        Rectangle {
            objectName: "menuProfileSelectedBar"
            x: bar.controller.menuProfileSelectedBar.x - width / 2
            y: parent.height - height
            width: 96; height: 3; radius: height / 2
            color: Theme.primary
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width; height: 1
            color: Theme.line
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width; height: 1
            color: Theme.line
        }
    }

    Row {
        SectionButton {
            control: "orderBtn"
            label: qsTr("Booking")
            icon: Theme.assets + "icon-bus-primary.png"
        }
        SectionButton {
            control: "locationBtn"
            label: qsTr("Locations")
            icon: Theme.assets + "icon-location.png"
        }
        SectionButton {
            control: "profileBtn"
            label: qsTr("Profile")
            icon: Theme.assets + "icon-profile.png"
        }
        SectionButton {
            control: "otherBtn"
            label: qsTr("Info")
            icon: Theme.assets + "icon-about.png"
        }
    }

    Rectangle {
        objectName: "selectedBar"
        x: bar.controller.selectedBar.x - width / 2
        y: bar.height - height
        width: 64; height: 4; radius: height / 2
        color: Theme.primary
    }

    component SectionButton: Item {
        id: button
        property string control
        property string label
        property url icon
        readonly property bool current: bar.controller.currentButton === control
        width: 120
        height: bar.height

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 48; height: 36; radius: Theme.radiusIcon
            color: button.current ? Theme.primaryTintCurrent : "transparent"
            scale: tap.pressed ? 0.92 : 1
            Image {
                anchors.centerIn: parent
                width: 28; height: 28
                source: button.icon
                sourceSize { width: 56; height: 56 }
                opacity: button.current ? 1 : 0.5
            }
        }
        AppText {
            objectName: button.control + "Label"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 52
            text: button.label
            color: button.current ? Theme.primary : Theme.inkSoft
            font.pixelSize: Theme.fontSmall
            font.bold: button.current
        }
        Tappable {
            id: tap
            objectName: button.control
            anchors.fill: parent
            name: button.control
            controller: bar.controller
            Accessible.role: Accessible.PageTab
            Accessible.name: button.label
            Accessible.selected: button.current
        }
    }

    component SubButton: Item {
        id: sub
        property string control
        property string label
        readonly property bool current: bar.controller.currentSubButton === control
        width: 240
        height: subBar.height

        AppText {
            objectName: sub.control + "Label"
            anchors.centerIn: parent
            text: sub.label
            color: sub.current ? Theme.primary : Theme.inkSoft
            font.pixelSize: Theme.fontSmallPlus
            font.bold: sub.current
            opacity: subTap.pressed ? 0.6 : 1
        }
        Tappable {
            id: subTap
            objectName: sub.control
            anchors.fill: parent
            name: sub.control
            controller: bar.controller
            Accessible.role: Accessible.PageTab
            Accessible.name: sub.label
            Accessible.selected: sub.current
        }
    }
}
