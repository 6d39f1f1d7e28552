pragma ComponentBehavior: Bound
import QtQuick
import Vantora

// Information: a menu leading to the about page and the contact page.
Item {
    id: section
    required property OtherController controller
    visible: controller.visible

    Rectangle {
        objectName: "bgMc"
        anchors.fill: parent
        color: Theme.background
    }

    Column {
        objectName: "menuMc"
        visible: section.controller.state === ""
        width: 480
        topPadding: 24
        spacing: Theme.spacingRoomy

        SectionHeading {
            title: qsTr("Information")
            subtitle: qsTr("About Vantora, and how to reach customer service.")
        }
        NavCard {
            controller: section.controller
            control: "aboutBtn"
            icon: Theme.assets + "icon-about.png"
            title: qsTr("About Vantora")
            line1: qsTr("Who we are and how we travel")
        }
        NavCard {
            controller: section.controller
            control: "contactUsBtn"
            icon: Theme.assets + "icon-contact.png"
            title: qsTr("Contact us")
            line1: qsTr("Call or e-mail customer service")
        }
    }

    // One scrolling area for the page shown.
    ScrollViewport {
        list: section.controller.contentMc
        content: section.controller.state === "about" ? about : contactUs
        visible: section.controller.state !== ""

        Column {
            id: about
            objectName: "aboutMc"
            visible: section.controller.state === "about"
            width: 480
            topPadding: 24
            bottomPadding: 24
            spacing: Theme.spacingRoomy

            SectionHeading {
                title: qsTr("About Vantora")
                subtitle: qsTr("Scheduled shuttles between Jakarta, Bandung and Soekarno-Hatta Airport.")
            }
            InfoBlock {
                heading: qsTr("Who we are")
                body: qsTr("Vantora runs shuttles at fixed times between our own pools in Jakarta, Bandung and at Soekarno-Hatta Airport. Every trip leaves on the minute it is published, whether it is full or not.")
            }
            InfoBlock {
                heading: qsTr("Your seat, booked ahead")
                body: qsTr("Book up to two passengers per booking, choose your seats on the vehicle's seat map and pay at once or later by bank transfer. Your seat is yours from the moment the booking is paid.")
            }
            InfoBlock {
                heading: qsTr("Changes and refunds")
                body: qsTr("A paid booking can be moved to another trip or refunded to a bank account or a GoPay wallet from My bookings, under the terms shown there.")
            }
            InfoBlock {
                heading: qsTr("On the road")
                body: qsTr("Licensed drivers who rest between trips, air-conditioned vehicles serviced on a fixed schedule, and a seat belt at every seat.")
            }
        }

        Column {
            id: contactUs
            objectName: "contactUsMc"
            visible: section.controller.state === "contactUs"
            width: 480
            topPadding: 24
            bottomPadding: 24
            spacing: Theme.spacingRoomy

            SectionHeading {
                title: qsTr("Contact us")
                //: The hours in the reader's own form of clock times.
                subtitle: qsTr("Customer service answers every day from 06:00 to 22:00. Keep your booking code at hand.")
            }
            ContactCard {
                heading: qsTr("Phone", "a telephone number to call, not the device")
                value: section.controller.customerServicePhone
                action: qsTr("Call customer service")
                control: "callBtn"
            }
            ContactCard {
                heading: qsTr("E-mail")
                value: section.controller.customerServiceEmail
                action: qsTr("Write an e-mail")
                control: "emailBtn"
            }
        }
    }

    BottomBar {
        nextShown: false
        y: parent.height - height
        visible: section.controller.state !== ""
        controller: section.controller
    }

    component ContactCard: Rectangle {
        id: card
        property string heading
        property string value
        property string action
        property string control
        x: 24
        width: 432
        height: 150
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.line

        AppText {
            x: 18; y: 16
            text: card.heading
            color: Theme.primary
            font.pixelSize: Theme.fontSmall
            font.bold: true
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 1
        }
        AppText {
            x: 18; y: 40
            width: parent.width - 36
            text: card.value
            elide: Text.ElideRight
            font.pixelSize: Theme.fontBodyPlus
            font.bold: true
        }
        Rectangle {
            x: 18; y: 82
            width: parent.width - 36; height: 50
            radius: Theme.radius
            color: tap.pressed ? Theme.primaryDark : Theme.primary
            AppText {
                anchors.centerIn: parent
                text: card.action
                color: Theme.inkOnPrimary
                font.pixelSize: Theme.fontBody
                font.bold: true
            }
            Tappable {
                id: tap
                objectName: card.control
                anchors.fill: parent
                name: card.control
                controller: section.controller
                Accessible.role: Accessible.Button
                Accessible.name: card.action
            }
        }
    }
}
