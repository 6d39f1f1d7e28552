pragma ComponentBehavior: Bound
import QtQuick
import Vantora

// The end-user agreement in its scrolling viewport, with accept and decline
// on the bar at the bottom edge.
Item {
    id: agreement
    required property MainLicenseAgreementController controller

    // The agreement's wording, section by section.
    readonly property var sections: [
            { heading: "",
              body: qsTr("This agreement is between you and Vantora, the operator of the Vantora intercity shuttle service, and covers your use of the Vantora app. By tapping Accept you agree to it. If you do not agree, tap Decline and do not use the app.") },
            { heading: qsTr("1. Your account"),
              body: qsTr("You register with a mobile phone number that you own or are allowed to use. We confirm it by sending a code by SMS. Give your real name and an e-mail address you read: your name is printed on your tickets and we send booking details to the address. Keep your phone secure; anyone who can use your phone can use your account.") },
            { heading: qsTr("2. Bookings"),
              body: qsTr("A booking is for the trip, date, departure time and seats shown when you confirm it. Seats are held for you only once the booking is made. Check the details before you confirm: the passenger names must match the travellers' identity documents.") },
            { heading: qsTr("3. Prices and payment"),
              body: qsTr("Prices are in Indonesian rupiah (IDR) and include the fees shown before you pay. If you choose to pay later, pay within the time shown in My bookings; an unpaid booking is cancelled when that time runs out and its seats are released. Payments are handled by the bank or payment provider you choose, under their own terms.") },
            { heading: qsTr("4. Reschedules and refunds"),
              body: qsTr("You can move a paid booking to another trip or ask for a refund in the app, within the limits shown there. A reschedule may cost a fee or a price difference. Refunds go to the bank account or wallet you name, less the refund fee, and arrive within 14 working days.") },
            { heading: qsTr("5. Travelling with us"),
              body: qsTr("Be at the departure point before the departure time with your booking code. The driver may refuse a passenger who endangers others or breaks the law. Trips can be delayed or changed by traffic, weather or events outside our control; when we cancel a trip, we offer another trip or a full refund.") },
            { heading: qsTr("6. Your information"),
              body: qsTr("We keep your phone number, name, e-mail address and bookings to provide the service, to contact you about your trips and to meet our legal duties. We do not sell your information. The app stores your phone number on this phone so that you stay signed in; re-registering in Profile removes it. You can ask customer service to see or correct what we hold about you.") },
            { heading: qsTr("7. Using the app fairly"),
              body: qsTr("Do not use the app to make bookings you do not mean to use, to hold seats for resale, or to interfere with the service or other customers. We may suspend an account that does.") },
            { heading: qsTr("8. Changes and contact"),
              body: qsTr("We may change this agreement; the app shows the new version before you register again. If you have a question or a complaint, contact customer service through Contact us in the app. This agreement is governed by the laws of the Republic of Indonesia.") }
    ]

    Item {
        id: page
        width: 480
        height: agreement.controller.visibleHeight
        scale: agreement.controller.screenScale
        transformOrigin: Item.TopLeft

        Rectangle {
            objectName: "bgMc"
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.primaryDark }
                GradientStop { position: 0.3; color: Theme.primary }
                GradientStop { position: 0.301; color: Theme.background }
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
            x: 24; y: 88
            width: 432
            text: qsTr("End-user agreement")
            color: Theme.inkOnPrimary
            font.pixelSize: Theme.fontHeadline
            font.bold: true
            heading: true
        }
        AppText {
            x: 24; y: 132
            width: 432
            text: qsTr("Please read it before you register.")
            color: Theme.primaryRing
            font.pixelSize: Theme.fontBody
        }

        // The card behind the viewport the text scrolls in.
        Rectangle {
            objectName: "maskMc"
            x: 12
            y: agreement.controller.maskTop - 8
            width: 456
            height: agreement.controller.maskHeight + 16
            radius: Theme.radiusLarge
            color: Theme.surface
            border.color: Theme.line
        }

        ScrollViewport {
            list: agreement.controller.licenseAgreementMc
            content: text

            Column {
                id: text
                objectName: "licenseAgreementMc"
                width: 480
                topPadding: 12
                bottomPadding: 16
                spacing: Theme.spacingMedium

                Repeater {
                    model: agreement.sections
                    Column {
                        id: part
                        required property var modelData
                        x: 36
                        width: 408
                        spacing: Theme.spacingSnug
                        AppText {
                            width: parent.width
                            visible: text !== ""
                            text: part.modelData.heading
                            wrapMode: Text.Wrap
                            font.pixelSize: Theme.fontBody
                            font.bold: true
                        }
                        AppText {
                            width: parent.width
                            text: part.modelData.body
                            wrapMode: Text.Wrap
                            color: Theme.inkSoft
                            font.pixelSize: Theme.fontSmall
                            lineHeight: 1.25
                        }
                    }
                }
            }
        }

        // The text runs on below: it fades out at the viewport's lower edge.
        Rectangle {
            x: 24
            y: agreement.controller.maskTop + agreement.controller.maskHeight - height
            width: 432
            height: 28
            visible: agreement.controller.licenseAgreementMc.clipped
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.surfaceClear }
                GradientStop { position: 1.0; color: Theme.surface }
            }
        }

        Item {
            objectName: "bottomMenuMc"
            y: page.height - height
            width: 480
            height: 200

            AppText {
                x: 24; y: 14
                width: 432
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Tapping Accept means you agree to these terms.")
                wrapMode: Text.Wrap
                color: Theme.inkSoft
                font.pixelSize: Theme.fontSmall
            }

            Rectangle {
                x: 24; y: 52
                width: 432; height: 60
                radius: Theme.radius
                color: accept.pressed ? Theme.primaryDark : Theme.primary
                AppText {
                    anchors.centerIn: parent
                    text: qsTr("Accept")
                    color: Theme.inkOnPrimary
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                }
                Tappable {
                    id: accept
                    objectName: "acceptBtn"
                    anchors.fill: parent
                    name: "acceptBtn"
                    controller: agreement.controller
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Accept")
                }
            }

            Rectangle {
                x: 24; y: 124
                width: 432; height: 52
                radius: Theme.radius
                color: decline.pressed ? Theme.line : Theme.surface
                border.color: Theme.line
                AppText {
                    anchors.centerIn: parent
                    text: qsTr("Decline and close")
                    color: Theme.ink
                    font.pixelSize: Theme.fontBody
                }
                Tappable {
                    id: decline
                    objectName: "declineBtn"
                    anchors.fill: parent
                    name: "declineBtn"
                    controller: agreement.controller
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Decline and close")
                }
            }
        }
    }
}
