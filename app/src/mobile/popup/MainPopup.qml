import QtQuick
import Vantora

// The popup host: a backdrop that takes every press while anything shows,
// and the popup of the current state, centred and scaled to the display.
Item {
    id: host
    required property MainPopupController popup
    visible: host.popup.visible
    // The keyboard is the popup's while it shows; Escape is its way out.
    focus: host.popup.visible
    Keys.onEscapePressed: host.popup.cancel()

    Rectangle {
        objectName: "bgMc"
        anchors.fill: parent
        color: Theme.scrim
        PressBlocker {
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

        // Qt 6.4's Loader cannot create bound components: what it loads reaches the ids around it unbound.
        // qmllint disable unqualified
        Loader {
            anchors.centerIn: parent
            active: host.popup.state === "loader"
            sourceComponent: Rectangle {
                objectName: "loaderMc"
                width: 110; height: 110; radius: Theme.radius
                color: Theme.surface
                Image {
                    objectName: "mainLoaderMc"
                    anchors.centerIn: parent
                    width: 58; height: 58
                    source: Theme.assets + "spinner.png"
                    sourceSize { width: 116; height: 116 }
                    asynchronous: true
                    smooth: true
                    RotationAnimation on rotation { from: 0; to: 360; duration: 900; loops: Animation.Infinite }
                }
            }
        }

        Loader {
            anchors.centerIn: parent
            active: host.popup.state === "loaderCar"
            sourceComponent: Rectangle {
                objectName: "loaderCarMc"
                width: 240; height: 150; radius: Theme.radiusLarge
                color: Theme.surface

                // A shuttle driving back and forth along a dashed road.
                Item {
                    id: road
                    x: 28; y: 34
                    width: parent.width - 56; height: 56
                    Row {
                        anchors.bottom: parent.bottom
                        spacing: Theme.spacingSmall
                        Repeater {
                            model: 10
                            Rectangle { width: 10; height: 4; radius: height / 2; color: Theme.line }
                        }
                    }
                    Rectangle {
                        id: shuttle
                        width: 48; height: 48; radius: Theme.radiusShuttle
                        color: Theme.primary
                        Image {
                            anchors.centerIn: parent
                            width: 30; height: 30
                            source: Theme.assets + "icon-bus.png"
                            sourceSize { width: 60; height: 60 }
                            asynchronous: true
                        }
                        SequentialAnimation on x {
                            loops: Animation.Infinite
                            NumberAnimation { from: 0; to: road.width - 48; duration: 900; easing.type: Easing.InOutQuad }
                            NumberAnimation { from: road.width - 48; to: 0; duration: 900; easing.type: Easing.InOutQuad }
                        }
                    }
                }
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 106
                    text: qsTr("Loading...")
                    font.pixelSize: Theme.fontSmall
                    color: Theme.inkSoft
                }
            }
        }

        Loader {
            anchors.centerIn: parent
            active: host.popup.state === "confirmationDialog"
            sourceComponent: ConfirmationDialog {
                dialog: host.popup.confirmationDialog
                maxHeight: content.height - 2 * Theme.pageMargin
            }
        }

        Loader {
            anchors.centerIn: parent
            active: host.popup.state === "messageAlert"
            sourceComponent: MessageAlert {
                alert: host.popup.messageAlert
                maxHeight: content.height - 2 * Theme.pageMargin
            }
        }

        Loader {
            anchors.fill: parent
            active: host.popup.state === "itemList"
            sourceComponent: ItemList { list: host.popup.itemList }
        }

        Loader {
            anchors.fill: parent
            active: host.popup.state === "calender"
            sourceComponent: Calender { calender: host.popup.calender }
        }

        Loader {
            anchors.centerIn: parent
            active: host.popup.state === "bookingStatus"
            sourceComponent: BookingStatus { status: host.popup.bookingStatus }
        }
        // qmllint enable unqualified
    }
}
