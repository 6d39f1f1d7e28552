pragma ComponentBehavior: Bound
import QtQuick
import Vantora

// Five pictures on a strip that follows the finger, the page's title and
// dots, and the skip and finish bars at the bottom edge.
Item {
    id: tutorial
    required property MainTutorialController controller

    Item {
        id: page
        width: 480
        height: tutorial.controller.visibleHeight
        scale: tutorial.controller.screenScale
        transformOrigin: Item.TopLeft

        Rectangle {
            objectName: "bgMc"
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.primaryTint }
                GradientStop { position: 1.0; color: Theme.background }
            }
        }

        // A press anywhere but on the bars starts a swipe.
        PressArea {
            anchors.fill: parent
            name: "imageViewMc"
            controller: tutorial.controller
        }

        AppText {
            objectName: "textLabel"
            x: 24; y: 44
            width: 432
            horizontalAlignment: Text.AlignHCenter
            text: tutorial.controller.textLabel
            elide: Text.ElideRight
            font.pixelSize: Theme.fontHeadline
            font.bold: true
            heading: true
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 100
            spacing: Theme.spacing
            Repeater {
                model: 5
                Rectangle {
                    required property int index
                    readonly property real dot: tutorial.controller.bulletOpacities[index]
                    objectName: "bulletView" + index
                    width: dot === 1 ? 26 : 10
                    height: 10
                    radius: height / 2
                    color: Theme.primary
                    opacity: dot
                }
            }
        }

        Item {
            objectName: "imageViewMc"
            x: tutorial.controller.stripX
            y: tutorial.controller.stripY
            width: 480 + 4 * tutorial.controller.pictureWidth
            height: tutorial.controller.pictureHeight

            Repeater {
                model: tutorial.controller.pictures
                Image {
                    id: picture
                    required property int index
                    required property string modelData
                    readonly property real centre: index * width + 240
                    // How far this picture is from the middle of the screen, in pages.
                    readonly property real away: Math.abs(centre + tutorial.controller.stripX - 240) / width
                    objectName: "image" + (index + 1)
                    x: centre - width / 2
                    width: tutorial.controller.pictureWidth
                    height: tutorial.controller.pictureHeight
                    source: Theme.assets + modelData
                    sourceSize.width: Math.round(picture.width * tutorial.controller.screenScale)
                    sourceSize.height: Math.round(picture.height * tutorial.controller.screenScale)
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                    // Decoded off the interface thread: five tall pictures at once.
                    asynchronous: true
                    opacity: 1 - 0.55 * Math.min(1, away)
                    scale: 1 - 0.08 * Math.min(1, away)
                }
            }
        }

        Item {
            objectName: "skipMenuMc"
            y: page.height - height
            width: 480
            height: 60

            Rectangle {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 96; height: 44
                radius: height / 2
                color: skip.pressed ? Theme.line : "transparent"
                AppText {
                    anchors.centerIn: parent
                    text: qsTr("Skip")
                    color: Theme.inkSoft
                    font.pixelSize: Theme.fontBody
                    font.bold: true
                }
                Tappable {
                    id: skip
                    objectName: "skipBtn"
                    anchors.fill: parent
                    name: "skipBtn"
                    controller: tutorial.controller
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Skip the tour")
                }
            }

            AppText {
                anchors.right: parent.right; anchors.rightMargin: 28
                anchors.verticalCenter: parent.verticalCenter
                visible: !tutorial.controller.finishMenuMcVisible
                text: qsTr("Swipe for more  ›")
                color: Theme.inkSoft
                font.pixelSize: Theme.fontSmall
            }
        }

        Item {
            objectName: "finishMenuMc"
            anchors.right: parent.right
            y: page.height - height
            width: 240
            height: 60
            visible: tutorial.controller.finishMenuMcVisible

            Rectangle {
                anchors.right: parent.right; anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 180; height: 46
                radius: height / 2
                color: finish.pressed ? Theme.primaryDark : Theme.primary
                AppText {
                    anchors.centerIn: parent
                    text: qsTr("Get started  ›")
                    color: Theme.inkOnPrimary
                    font.pixelSize: Theme.fontBody
                    font.bold: true
                }
                Tappable {
                    id: finish
                    objectName: "finishBtn"
                    anchors.fill: parent
                    name: "finishBtn"
                    controller: tutorial.controller
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Finish the tour")
                }
            }
        }
    }
}
