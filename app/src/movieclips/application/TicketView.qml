pragma ComponentBehavior: Bound
import QtQuick
import Vantora

// One ticket as it is shown at the door: the QR code on white, and the trip
// it is for. A code that did not check out shows only that.
Rectangle {
    id: view
    required property TicketCardController ticket
    // Takes the presses that fall on the ticket, so nothing beneath is tapped.
    property QtObject blocker: null
    color: Theme.background

    Tappable {
        anchors.fill: parent
        name: "ticketMc"
        controller: view.blocker
    }

    AppText {
        objectName: "textTicketMessage"
        visible: !view.ticket.valid
        x: 24; y: 40
        width: 432
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: view.ticket.textMessage
        color: Theme.danger
        font.pixelSize: Theme.fontBody
        font.bold: true
    }

    Rectangle {
        visible: view.ticket.valid
        x: 24; y: 16
        width: 432
        height: body.height + 32
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.line

        Column {
            id: body
            x: 20; y: 16
            width: parent.width - 40
            spacing: Theme.spacingSnug

            AppText {
                objectName: "textTicketRoute"
                width: parent.width
                text: view.ticket.textRoute
                wrapMode: Text.Wrap
                font.pixelSize: Theme.fontTitle
                font.bold: true
            }
            AppText {
                objectName: "textTicketDate"
                text: view.ticket.textDate + "  ·  " + view.ticket.textTime
                font.pixelSize: Theme.fontBody
                font.bold: true
                color: Theme.primary
            }
            Item {
                width: parent.width
                height: (view.ticket.qrWidth) + 16
                ImageItem {
                    objectName: "ticketQrMc"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 8
                    width: view.ticket.qrWidth
                    height: width
                    smooth: false
                    image: view.ticket.qrImage  // qmllint disable type
                    Accessible.role: Accessible.Graphic
                    Accessible.name: qsTr("Ticket QR code")
                }
            }
            TicketLine { caption: qsTr("Departs from"); value: view.ticket.textPlace; valueName: "textTicketPlace" }
            TicketLine { caption: qsTr("Seats"); value: view.ticket.textSeats; valueName: "textTicketSeats" }
            TicketLine { caption: qsTr("Passenger"); value: view.ticket.textPassenger; valueName: "textTicketPassenger" }
            TicketLine {
                visible: view.ticket.textAmountPaid !== ""
                caption: qsTr("Paid"); value: view.ticket.textAmountPaid; valueName: "textTicketPaid"
            }
            TicketLine { caption: qsTr("Booking number"); value: view.ticket.textBookingNumber; valueName: "textTicketNumber" }
        }
    }

    component TicketLine: Item {
        id: line
        property string caption
        property string value
        property string valueName
        width: 392
        height: Math.max(lineCaption.implicitHeight, lineValue.implicitHeight) + 6
        AppText {
            id: lineCaption
            y: 3
            width: 140
            text: line.caption
            wrapMode: Text.Wrap
            color: Theme.inkSoft
            font.pixelSize: Theme.fontSmallPlus
        }
        AppText {
            id: lineValue
            objectName: line.valueName
            x: 150; y: 3
            width: line.width - 150
            text: line.value
            wrapMode: Text.Wrap
            font.pixelSize: Theme.fontBody
            font.bold: true
        }
    }
}
