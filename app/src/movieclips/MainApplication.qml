import QtQuick
import Vantora

// The application frame: the top bar with the home control and the welcome
// line, the section bar, and the sections' area below them.
Item {
    id: frame
    required property MainApplicationController controller

    Item {
        id: page
        width: 480
        height: frame.controller.visibleHeight
        scale: frame.controller.screenScale
        transformOrigin: Item.TopLeft

        Rectangle {
            objectName: "bgMc"
            anchors.fill: parent
            color: Theme.background
        }

        Item {
            id: area
            objectName: "sectionArea"
            y: frame.controller.areaTop
            width: 480
            height: parent.height - y

            Order {
                anchors.fill: parent
                controller: frame.controller.orderMc
            }
            Location {
                anchors.fill: parent
                controller: frame.controller.locationMc
            }
            MyProfile {
                anchors.fill: parent
                controller: frame.controller.myProfileMc
            }
            MyOrder {
                anchors.fill: parent
                controller: frame.controller.myOrderMc
                topInset: frame.controller.menuTopBar.subBarHeight
            }
            Other {
                anchors.fill: parent
                controller: frame.controller.otherMc
            }
        }

        // Above the sections, so that the sub-bar slides over their top.
        MenuTopBar {
            y: topBar.height
            width: 480
            controller: frame.controller.menuTopBar
        }

        Rectangle {
            id: topBar
            objectName: "topBarMc"
            width: 480
            height: frame.controller.topBarHeight
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.primaryDark }
                GradientStop { position: 1.0; color: Theme.primary }
            }

            Item {
                objectName: "vantoraMc"
                x: 16; y: 12
                width: home.width; height: 44

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.roundRadius(height)
                    color: vantoraBtn.pressed ? Theme.veilPressed : Theme.veil
                }
                Row {
                    id: home
                    height: parent.height
                    leftPadding: 10; rightPadding: 16
                    spacing: Theme.spacingSmall
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "‹"
                        color: Theme.inkOnPrimary
                        font.pixelSize: Theme.fontArrow
                    }
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 30; height: 30; radius: Theme.radiusLogoSmall
                        color: Theme.inkOnPrimary
                        Image {
                            anchors.centerIn: parent
                            width: 24; height: 24
                            source: Theme.assets + "logo-mark.png"
                            sourceSize { width: 96; height: 96 }
                            smooth: true
                        }
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "VANTORA"
                        color: Theme.inkOnPrimary
                        font.pixelSize: Theme.fontMark
                        font.bold: true
                        font.letterSpacing: 2
                    }
                }
                Tappable {
                    id: vantoraBtn
                    objectName: "vantoraBtn"
                    anchors.fill: parent
                    name: "vantoraBtn"
                    controller: frame.controller
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Home")
                }
            }

            AppText {
                objectName: "textWelcome"
                x: 24; y: 64
                width: 432
                text: frame.controller.textWelcome
                color: Theme.inkOnPrimary
                elide: Text.ElideRight
                font.pixelSize: Theme.fontBody
                font.bold: true
            }
        }
    }
}
