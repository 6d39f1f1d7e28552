import QtQuick
import Vantora

// The popup host: a backdrop that takes every press while anything shows,
// and the popup of the current state, centred and scaled to the display.
Item {
    id: host
    required property MainPopupController popup
    visible: host.popup.visible

    Rectangle {
        objectName: "bgMc"
        anchors.fill: parent
        color: Theme.scrim
        Tappable {
            anchors.fill: parent
            name: "bgMc"
            controller: host.popup
        }
    }

    Item {
        id: content
        width: 480
        height: host.popup.screenHeight / host.popup.screenScale
        scale: host.popup.screenScale
        transformOrigin: Item.TopLeft

        Loader {
            anchors.centerIn: parent
            active: host.popup.state === "loader"
            sourceComponent: Rectangle {
                objectName: "loaderMc"
                width: 110; height: 110; radius: Theme.radius
                color: Theme.surface
                Rectangle {
                    objectName: "mainLoaderMc"
                    anchors.centerIn: parent
                    width: 54; height: 54; radius: 27
                    color: "transparent"
                    border.width: 6
                    border.color: Theme.primary
                    Rectangle { width: 14; height: 14; radius: 7; color: Theme.accent; x: 20; y: -4 }
                    RotationAnimation on rotation { from: 0; to: 360; duration: 900; loops: Animation.Infinite }
                }
            }
        }

        Loader {
            anchors.centerIn: parent
            active: host.popup.state === "loaderCar"
            sourceComponent: Rectangle {
                objectName: "loaderCarMc"
                width: 220; height: 120; radius: Theme.radius
                color: Theme.surface
                Text {
                    anchors.centerIn: parent
                    text: "Loading..."
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    color: Theme.ink
                }
            }
        }

        Loader {
            anchors.centerIn: parent
            active: host.popup.state === "confirmationDialog"
            sourceComponent: ConfirmationDialog { dialog: host.popup.confirmationDialog }
        }

        Loader {
            anchors.centerIn: parent
            active: host.popup.state === "messageAlert"
            sourceComponent: MessageAlert { alert: host.popup.messageAlert }
        }
    }
}
