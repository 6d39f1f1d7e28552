pragma ComponentBehavior: Bound
import QtQuick
import Vantora

// The details of one booking: its trip, the virtual account to pay into,
// and what can still be done with it.
Rectangle {
    id: detail
    required property MyOrderController controller
    color: Theme.background

    // Presses on the detail never reach the list below it.
    PressBlocker {
        anchors.fill: parent
        name: "detailBookingMc"
        controller: detail.controller
    }

    ScrollViewport {
        list: detail.controller.detailContentMc
        content: column
        Column {
            id: column
            width: 480
            topPadding: 20
            bottomPadding: 24
            spacing: Theme.spacingRoomy

            Rectangle {
                x: 24
                width: 432
                height: trip.height + 36
                radius: Theme.radius
                color: Theme.surface
                border.color: Theme.line

                Column {
                    id: trip
                    x: 20; y: 18
                    width: parent.width - 40
                    spacing: Theme.spacingSmall

                    Item {
                        width: parent.width
                        height: 30
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Booking")
                            color: Theme.inkSoft
                            font.pixelSize: Theme.fontSmall
                        }
                        StatusChip {
                            objectName: "detailStatusMc"
                            anchors.right: parent.right
                            status: detail.controller.detailState
                            refunded: detail.controller.detailRefunded
                        }
                    }
                    AppText {
                        objectName: "textBookingId"
                        width: parent.width
                        text: detail.controller.textBookingId
                        elide: Text.ElideRight
                        font.pixelSize: Theme.fontHeadline
                        font.bold: true
                        heading: true
                    }
                    Rectangle { width: parent.width; height: 1; color: Theme.line }
                    AppText {
                        objectName: "textRoute"
                        width: parent.width
                        text: detail.controller.textRoute
                        wrapMode: Text.Wrap
                        font.pixelSize: Theme.fontBody
                        font.bold: true
                    }
                    AppText {
                        objectName: "textDate"
                        text: detail.controller.textDate
                        color: Theme.inkSoft
                        font.pixelSize: Theme.fontBody
                    }
                    AppText {
                        objectName: "textTime"
                        text: detail.controller.textTime
                        color: Theme.inkSoft
                        font.pixelSize: Theme.fontBody
                    }
                    AppText {
                        objectName: "textSeatQuantity"
                        text: detail.controller.textSeatQuantity
                        color: Theme.inkSoft
                        font.pixelSize: Theme.fontBody
                    }
                    AppText {
                        objectName: "textRefund"
                        visible: text !== ""
                        width: parent.width
                        text: detail.controller.textRefund
                        wrapMode: Text.Wrap
                        font.pixelSize: Theme.fontBody
                    }
                    AppText {
                        objectName: "textReplaces"
                        visible: text !== ""
                        width: parent.width
                        text: detail.controller.textReplaces
                        wrapMode: Text.Wrap
                        color: Theme.ink
                        font.pixelSize: Theme.fontSmallPlus
                    }
                }
            }

            Rectangle {
                objectName: "amountDueMc"
                visible: detail.controller.textAmountDue !== ""
                x: 24
                width: 432
                height: due.height + 36
                radius: Theme.radius
                color: Theme.surface
                border.color: Theme.line

                Column {
                    id: due
                    x: 20; y: 18
                    width: parent.width - 40
                    spacing: Theme.spacingSmall

                    AppText {
                        text: qsTr("Still to pay")
                        color: Theme.inkSoft
                        font.pixelSize: Theme.fontSmall
                    }
                    Item {
                        width: parent.width
                        height: amountDue.implicitHeight
                        AppText {
                            id: amountDue
                            objectName: "textAmountDue"
                            text: detail.controller.textAmountDue
                            font.pixelSize: Theme.fontHeadline
                            font.bold: true
                        }
                        AppText {
                            objectName: "textTimeLeft"
                            visible: detail.controller.textTimeLeft !== ""
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: detail.controller.textTimeLeft
                            color: detail.controller.timeLeftExpired ? Theme.danger : Theme.primary
                            font.pixelSize: Theme.fontBody
                            font.bold: true
                        }
                    }
                    AppText {
                        objectName: "textPayBefore"
                        visible: detail.controller.textPayBefore !== ""
                        width: parent.width
                        //: The payment deadline of a pending booking, such as "Pay before Sat, 26 Dec 2026, 19:30".
                        text: qsTr("Pay before %1").arg(detail.controller.textPayBefore)
                        wrapMode: Text.Wrap
                        color: Theme.inkSoft
                        font.pixelSize: Theme.fontBody
                    }
                    PageButton {
                        visible: detail.controller.payNowShown
                        width: parent.width
                        controller: detail.controller
                        control: "payBookingBtn"
                        label: qsTr("Pay now")
                    }
                }
            }

            Rectangle {
                objectName: "paymentDetailsMc"
                visible: detail.controller.paymentDetailsVisible
                x: 24
                width: 432
                height: 118
                radius: Theme.radius
                color: Theme.primaryTint
                border.color: Theme.primaryOutline

                AppText {
                    x: 20; y: 16
                    text: qsTr("Virtual account")
                    color: Theme.primary
                    font.pixelSize: Theme.fontSmall
                    font.bold: true
                    font.capitalization: Font.AllUppercase
                    font.letterSpacing: 1
                }
                AppText {
                    objectName: "textNoVa"
                    x: 20; y: 42
                    width: parent.width - 40
                    text: detail.controller.textNoVaGrouped
                    elide: Text.ElideRight
                    font.pixelSize: Theme.fontTitleLarge
                    font.bold: true
                    font.letterSpacing: 1
                }
                AppText {
                    x: 20; y: 82
                    width: parent.width - 40
                    objectName: "textVaNote"
                    // A paid booking keeps the account it was paid into: no call to pay again.
                    text: detail.controller.detailState === "pending"
                          ? qsTr("Pay by bank transfer to this number.")
                          : qsTr("Paid by bank transfer to this number.")
                    elide: Text.ElideRight
                    color: Theme.inkSoft
                    font.pixelSize: Theme.fontSmall
                }
                PageButton {
                    id: copyVa
                    // Only an account still to pay into is worth copying.
                    visible: detail.controller.detailState === "pending"
                    x: parent.width - width - 16; y: 8
                    width: 96
                    height: 36
                    controller: detail.controller
                    control: "copyVaBtn"
                    label: qsTr("Copy")
                    outlined: true
                    accessibleName: qsTr("Copy the virtual account number")
                }
            }

            Column {
                objectName: "reButtonMenuMc"
                visible: detail.controller.reButtonMenuVisible
                x: 24
                width: 432
                spacing: Theme.spacingMedium

                ActionButton {
                    control: "rescheduleBtn"
                    label: qsTr("Reschedule")
                    detailText: qsTr("Move to another trip")
                    available: detail.controller.rescheduleEnabled
                }
                ActionButton {
                    control: "refundBtn"
                    label: qsTr("Refund")
                    detailText: qsTr("Money back to a bank account or GoPay")
                    available: detail.controller.refundEnabled
                }
            }

            // The ticket and the calendar, side by side.
            Row {
                visible: detail.controller.ticketAvailable
                x: 24
                spacing: Theme.spacingMedium
                PageButton {
                    width: 210
                    controller: detail.controller
                    control: "ticketBtn"
                    label: qsTr("Show ticket")
                }
                PageButton {
                    width: 210
                    controller: detail.controller
                    control: "addToCalendarBtn"
                    label: qsTr("Add to calendar")
                    outlined: true
                }
            }

            Rectangle {
                visible: detail.controller.detailState === "pending"
                x: 24
                width: 432
                height: 56
                radius: Theme.radius
                color: cancelBtn.pressed ? Theme.dangerTintPressedSoft : Theme.surface
                border.color: Theme.danger
                AppText {
                    anchors.centerIn: parent
                    text: qsTr("Cancel booking")
                    color: Theme.danger
                    font.pixelSize: Theme.fontBody
                    font.bold: true
                }
                Tappable {
                    id: cancelBtn
                    objectName: "cancelBtn"
                    anchors.fill: parent
                    name: "cancelBtn"
                    controller: detail.controller
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Cancel booking")
                }
            }
        }
    }

    TicketView {
        objectName: "ticketMc"
        anchors.fill: parent
        visible: detail.controller.ticketShown
        ticket: detail.controller.ticketMc
        blocker: detail.controller
    }

    BottomBar {
        nextShown: false
        y: parent.height - height
        controller: detail.controller
        textBack: detail.controller.ticketShown ? qsTr("Booking") : qsTr("My bookings")
    }

    // Reschedule or refund: dimmed and said to be unavailable when the
    // booking does not allow it.
    component ActionButton: Rectangle {
        id: action
        required property string control
        required property string label
        required property string detailText
        required property bool available
        width: 432
        height: 72
        radius: Theme.radius
        opacity: action.available ? 1 : 0.4
        color: actionBtn.pressed && action.available ? Theme.primaryDark : Theme.primary

        AppText {
            x: 20; y: 12
            text: action.label
            color: Theme.inkOnPrimary
            font.pixelSize: Theme.fontBody
            font.bold: true
        }
        AppText {
            objectName: action.control + "Note"
            x: 20; y: 40
            width: parent.width - 60
            text: action.available ? action.detailText : qsTr("Not available for this booking")
            elide: Text.ElideRight
            color: Theme.inkOnPrimary
            font.pixelSize: Theme.fontSmall
        }
        AppText {
            anchors.right: parent.right; anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            text: action.available ? "›" : "\u2715"
            color: Theme.inkOnPrimary
            font.pixelSize: action.available ? 30 : Theme.fontBody
        }
        Tappable {
            id: actionBtn
            objectName: action.control
            anchors.fill: parent
            name: action.control
            controller: detail.controller
            enabled: action.available
            Accessible.role: Accessible.Button
            Accessible.name: action.available ? action.label : qsTr("%1, not available").arg(action.label)
        }
    }
}
