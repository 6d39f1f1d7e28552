pragma ComponentBehavior: Bound
import QtQuick
import Vantora

// Home: the greeting, the banner carousel with its page dots, and the
// section buttons on a sheet at the bottom edge.
Item {
    id: menu
    required property MainMenuController controller

    Item {
        id: page
        width: 480
        height: menu.controller.visibleHeight
        scale: menu.controller.screenScale
        transformOrigin: Item.TopLeft

        Rectangle {
            objectName: "bgMc"
            anchors.fill: parent
            color: Theme.background
        }

        // The blue head of the screen fading into the background.
        Rectangle {
            objectName: "maskMc"
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.primaryDark }
                GradientStop { position: 0.22; color: Theme.primary }
                // Opaque all the way: drawn without blending over bgMc.
                GradientStop { position: 0.42; color: Theme.background }
            }
        }

        Row {
            objectName: "logoMc"
            x: 24; y: 22
            spacing: Theme.spacing
            Rectangle {
                width: 40; height: 40; radius: Theme.radiusIcon
                color: Theme.inkOnPrimary
                Image {
                    anchors.centerIn: parent
                    width: 32; height: 32
                    source: Theme.assets + "logo-mark.png"
                    sourceSize { width: 64; height: 64 }
                    asynchronous: true
                    smooth: true
                }
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: "VANTORA"
                color: Theme.inkOnPrimary
                font.pixelSize: Theme.fontBrand
                font.bold: true
                font.letterSpacing: 3
            }
        }

        AppText {
            objectName: "textWelcome"
            x: 24; y: 84
            width: 432
            text: menu.controller.textWelcome
            color: Theme.inkOnPrimary
            elide: Text.ElideRight
            // A longer greeting or name gets smaller before it is cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontTitle
            font.pixelSize: Theme.fontHeadline
            font.bold: true
            heading: true
        }

        // The window onto the strip: one 480-unit page at a time.
        Item {
            id: carousel
            y: 140
            width: 480
            height: Math.max(200, (menu.controller.nextTripShown ? nextTrip.y : bottomMenu.y) - 36 - y)
            clip: true

            Item {
                objectName: "imageViewMc"
                x: menu.controller.stripX
                width: 960
                height: parent.height

                PressArea {
                    anchors.fill: parent
                    name: "imageViewMc"
                    controller: menu.controller
                }

                BannerPage {
                    objectName: "image1"
                    x: 0
                    width: 480; height: parent.height
                    // Qt 6.4 has no QML type for QImage.
                    image: menu.controller.image1  // qmllint disable type
                    placeholder: Theme.assets + "banner-placeholder-1.jpg"
                    //: The first of the two banner pictures.
                    Accessible.name: qsTr("Banner %1 of %2").arg(1).arg(2)
                }
                BannerPage {
                    objectName: "image2"
                    x: menu.controller.image2X
                    width: 480; height: parent.height
                    // Qt 6.4 has no QML type for QImage.
                    image: menu.controller.image2  // qmllint disable type
                    placeholder: Theme.assets + "banner-placeholder-2.jpg"
                    //: The second of the two banner pictures.
                    Accessible.name: qsTr("Banner %1 of %2").arg(2).arg(2)
                }
            }
        }

        Row {
            objectName: "indexImageViewMc"
            anchors.horizontalCenter: parent.horizontalCenter
            y: carousel.y + carousel.height + 14
            spacing: Theme.spacingSmall
            Repeater {
                model: 2
                Rectangle {
                    required property int index
                    readonly property bool current: menu.controller.indicatorState === index + 1
                    width: current ? 26 : 8
                    height: 8
                    radius: height / 2
                    color: current ? Theme.primary : Theme.outlineSoft
                    Behavior on width { NumberAnimation { duration: 180 } }
                }
            }
        }

        // The next trip with its ticket on the phone.
        Rectangle {
            id: nextTrip
            objectName: "nextTripMc"
            visible: menu.controller.nextTripShown
            x: 24
            y: bottomMenu.y - height - 12
            width: 432
            height: 84
            radius: Theme.radius
            color: nextTripBtn.pressed ? Theme.surfacePressed : Theme.surface
            border.color: Theme.primaryOutline

            AppText {
                x: 18; y: 10
                text: qsTr("Your next trip")
                color: Theme.primary
                font.pixelSize: Theme.fontCaption
                font.bold: true
                font.capitalization: Font.AllUppercase
            }
            AppText {
                objectName: "textNextTripRoute"
                x: 18; y: 30
                width: ticketLink.x - x - 12
                text: menu.controller.textNextTripRoute
                elide: Text.ElideRight
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.fontSmall
                font.pixelSize: Theme.fontBody
                font.bold: true
            }
            AppText {
                objectName: "textNextTripWhen"
                x: 18; y: 56
                width: ticketLink.x - x - 12
                text: menu.controller.textNextTripWhen + "  ·  " + menu.controller.textNextTripSeats
                elide: Text.ElideRight
                color: Theme.inkSoft
                font.pixelSize: Theme.fontSmall
            }
            AppText {
                id: ticketLink
                anchors.right: parent.right; anchors.rightMargin: 18
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Ticket") + "  ›"
                color: Theme.primary
                font.pixelSize: Theme.fontBody
                font.bold: true
            }
            Tappable {
                id: nextTripBtn
                objectName: "nextTripBtn"
                anchors.fill: parent
                name: "nextTripBtn"
                controller: menu.controller
                Accessible.role: Accessible.Button
                //: %1 is the route, %2 the departure's date and time.
                Accessible.name: qsTr("Your next trip, %1, %2, show the ticket")
                                 .arg(menu.controller.textNextTripRoute)
                                 .arg(menu.controller.textNextTripWhen)
            }
        }

        Rectangle {
            id: bottomMenu
            objectName: "bottomMenuMc"
            width: 480
            height: 214
            y: parent.height - height
            radius: Theme.radiusLarge
            color: Theme.surface
            border.color: Theme.line

            // Square off the lower corners: the sheet runs into the edge.
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width; height: Theme.radiusLarge
                color: Theme.surface
            }

            Rectangle {
                id: orderFace
                x: 24; y: 22
                width: 432; height: 64
                radius: Theme.radius
                color: orderBtn.pressed ? Theme.primaryDark : Theme.primary
                Image {
                    x: 18
                    anchors.verticalCenter: parent.verticalCenter
                    width: 36; height: 36
                    source: Theme.assets + "icon-bus.png"
                    sourceSize { width: 72; height: 72 }
                    asynchronous: true
                }
                AppText {
                    x: 68
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Book a trip")
                    color: Theme.inkOnPrimary
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                }
                AppText {
                    anchors.right: parent.right; anchors.rightMargin: 22
                    anchors.verticalCenter: parent.verticalCenter
                    text: "›"
                    color: Theme.inkOnPrimary
                    font.pixelSize: Theme.fontGlyph
                }
                Tappable {
                    id: orderBtn
                    objectName: "orderBtn"
                    anchors.fill: parent
                    name: "orderBtn"
                    controller: menu.controller
                    Accessible.name: qsTr("Book a trip")
                }
            }

            Row {
                x: 24; y: 104
                spacing: 0
                SectionButton {
                    objectName: "locationBtn"
                    controller: menu.controller
                    label: qsTr("Locations")
                    icon: Theme.assets + "icon-location.png"
                }
                SectionButton {
                    objectName: "profileBtn"
                    controller: menu.controller
                    label: qsTr("Profile")
                    icon: Theme.assets + "icon-profile.png"
                }
                SectionButton {
                    objectName: "aboutBtn"
                    controller: menu.controller
                    label: qsTr("About")
                    icon: Theme.assets + "icon-about.png"
                }
                SectionButton {
                    objectName: "contactUsBtn"
                    controller: menu.controller
                    label: qsTr("Contact us")
                    icon: Theme.assets + "icon-contact.png"
                }
            }
        }
    }

    // Qt 6.4 has no QML type for QImage, so the image properties go unchecked.
    component BannerPage: Item {  // qmllint disable alias
        property alias image: picture.image
        property alias placeholder: picture.placeholder
        // Its picture says nothing to a screen reader; its name does.
        Accessible.role: Accessible.Graphic

        ImageItem {
            id: picture
            x: 24
            width: 432; height: parent.height
            fillMode: ImageItem.PreserveAspectCrop
            radius: Theme.radiusLarge
        }
    }

    component SectionButton: Item {
        id: button
        required property MainMenuController controller
        property string label
        property url icon
        width: 108
        height: 96

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 56; height: 56; radius: Theme.radiusTile
            color: tap.pressed ? Theme.primaryTintPressed : Theme.primaryTint
            scale: tap.pressed ? 0.92 : 1
            Image {
                anchors.centerIn: parent
                width: 30; height: 30
                source: button.icon
                sourceSize { width: 60; height: 60 }
                asynchronous: true
            }
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 66
            text: button.label
            color: Theme.ink
            font.pixelSize: Theme.fontSmall
        }
        Tappable {
            id: tap
            anchors.fill: parent
            name: button.objectName
            controller: button.controller
            Accessible.name: button.label
        }
    }
}
