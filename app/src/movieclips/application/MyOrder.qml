pragma ComponentBehavior: Bound
import QtQuick
import Vantora

// The customer's bookings: the list of one status with its picker, the
// details of one booking, and the refund flow laid over them.
Item {
    id: section
    required property MyOrderController controller
    // Room for the profile group's sub-bar above the content.
    property real topInset: 0
    // A flow laid over the page covers it whole: what it covers is not drawn.
    readonly property bool covered: rescheduleView.visible || refundView.visible || payView.visible
    visible: controller.visible

    Rectangle {
        objectName: "bgMc"
        anchors.fill: parent
        color: Theme.background
    }

    Item {
        id: page
        y: section.topInset
        width: 480
        height: section.controller.pageHeight
        clip: true

        // The status controls above the list.
        Item {
            visible: !section.covered
            // A booking's details lie over them and the list.
            property bool accessibleCovered: section.controller.detailBookingVisible
            enabled: !accessibleCovered
            width: 480
            height: section.controller.listTop

            AppText {
                x: 24; y: 20
                text: qsTr("My bookings")
                font.pixelSize: Theme.fontTitleLarge
                font.bold: true
            }
            Rectangle {
                objectName: "statusMc"
                x: 24; y: 64
                width: 432; height: 56
                radius: Theme.radius
                color: statusBtn.pressed ? Theme.surfacePressed : Theme.surface
                border.color: Theme.line

                AppText {
                    id: showingText
                    x: 18
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Showing")
                    color: Theme.inkSoft
                    font.pixelSize: Theme.fontSmall
                }
                StatusChip {
                    x: Math.max(96, showingText.x + showingText.implicitWidth + 12)
                    anchors.verticalCenter: parent.verticalCenter
                    status: section.controller.statusMc
                }
                AppText {
                    anchors.right: parent.right; anchors.rightMargin: 18
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Change") + "  \u25BE"
                    color: Theme.primary
                    font.pixelSize: Theme.fontSmall
                    font.bold: true
                }
                Tappable {
                    id: statusBtn
                    objectName: "statusBtn"
                    anchors.fill: parent
                    name: "statusBtn"
                    controller: section.controller
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Choose which bookings to show")
                }
            }
        }

        AppText {
            objectName: "textEmpty"
            x: 24
            y: section.controller.listTop + 24
            width: 432
            visible: section.controller.shownList.count === 0 && !section.controller.detailBookingVisible
                     && !section.covered
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: section.controller.statusMc === "paid" ? qsTr("No paid bookings.")
                  : section.controller.statusMc === "cancel" ? qsTr("No cancelled bookings.")
                  : qsTr("No bookings waiting for payment.")
            color: Theme.inkSoft
            font.pixelSize: Theme.fontBody
        }

        ScrollViewport {
            visible: !section.covered
            property bool accessibleCovered: section.controller.detailBookingVisible
            enabled: !accessibleCovered
            list: section.controller.listMc
            content: bookings
            // The list of the status shown; only the rows in sight are made.
            ListView {
                id: bookings
                objectName: section.controller.statusMc === "paid" ? "containerPaidMc"
                            : section.controller.statusMc === "cancel" ? "containerCancelMc"
                            : "containerPendingMc"
                interactive: false
                reuseItems: true
                cacheBuffer: 0
                currentIndex: -1
                keyNavigationEnabled: false
                bottomMargin: 24 + listCut.height
                spacing: Theme.spacingMedium
                model: section.controller.shownList
                delegate: BookingRow {
                    controller: section.controller
                }
                // Under the last row, in the view's bottom margin (its footer
                // component fails to load in this file on Qt 6.4).
                AppText {
                    id: listCut
                    parent: bookings.contentItem
                    objectName: "textListCut"
                    x: 24
                    y: bookings.originY + bookings.contentHeight
                    width: 432
                    height: section.controller.textListCut === "" ? 0 : 60
                    visible: section.controller.textListCut !== ""
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignHCenter
                    text: section.controller.textListCut
                    color: Theme.inkSoft
                    font.pixelSize: Theme.fontSmall
                }
            }
        }

        MyOrderDetail {
            objectName: "detailBookingMc"
            anchors.fill: parent
            visible: section.controller.detailBookingVisible && !section.covered
            controller: section.controller
        }

        Reschedule {
            id: rescheduleView
            objectName: "rescheduleMc"
            anchors.fill: parent
            controller: section.controller.rescheduleMc
        }

        PayBooking {
            id: payView
            objectName: "payMc"
            anchors.fill: parent
            controller: section.controller.payMc
        }

        Refund {
            id: refundView
            objectName: "refundMc"
            anchors.fill: parent
            controller: section.controller.refundMc
            // Presses on the flow's page never reach the detail below it.
            blocker: section.controller
        }
    }

    component BookingRow: Rectangle {
        id: card
        required property MyOrderController controller
        required property int index
        required property string look
        required property string textTime
        required property string textDate
        required property string textRoute
        required property string bookingId
        required property string textNumber
        required property string textAmountDue
        required property string textTimeLeft
        required property bool timeLeftExpired
        required property bool refunded
        x: 24
        width: 432
        height: Math.max(112, (amountDueText.visible ? amountDueText.y + amountDueText.height
                                                     : whenText.y + whenText.height) + 16)
        radius: Theme.radius
        color: rowBtn.pressed ? Theme.surfacePressed : Theme.surface
        border.color: Theme.line

        AppText {
            objectName: "textRowNumber"
            x: 18; y: 16
            // Clear of the status beside it.
            width: chip.x - x - 8
            elide: Text.ElideRight
            //: A booking's number in the list, such as "Booking 1008100000000301"; keep it short.
            text: qsTr("Booking %1").arg(card.textNumber)
            color: Theme.inkSoft
            font.pixelSize: Theme.fontSmall
        }
        StatusChip {
            id: chip
            anchors.right: parent.right; anchors.rightMargin: 16
            y: 12
            status: card.look
            refunded: card.refunded
        }
        AppText {
            id: routeText
            objectName: "textRoute"
            x: 18; y: 44
            width: parent.width - 60
            text: card.textRoute
            // Two lines keep the destination of a long route in sight.
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: Theme.fontBody
            font.bold: true
        }
        AppText {
            id: whenText
            x: 18; y: routeText.y + routeText.height + 8
            width: parent.width - 60
            text: card.textDate + "   " + card.textTime
            elide: Text.ElideRight
            color: Theme.inkSoft
            font.pixelSize: Theme.fontSmall
        }
        AppText {
            id: amountDueText
            objectName: "textRowAmountDue"
            visible: card.textAmountDue !== ""
            x: 18; y: whenText.y + whenText.height + 8
            width: parent.width - 60
            //: The amount still due on a pending booking, such as "To pay IDR 270,000".
            text: qsTr("To pay %1").arg(card.textAmountDue) + (card.textTimeLeft !== "" ? "  ·  " + card.textTimeLeft : "")
            elide: Text.ElideRight
            color: card.timeLeftExpired ? Theme.danger : Theme.primary
            font.pixelSize: Theme.fontSmall
            font.bold: true
        }
        AppText {
            anchors.right: parent.right; anchors.rightMargin: 18
            y: 62
            text: "›"
            color: Theme.inkSoft
            font.pixelSize: Theme.fontArrow
        }
        Tappable {
            id: rowBtn
            objectName: "bookingRow" + card.index
            anchors.fill: parent
            name: "bookingRow" + card.index
            controller: card.controller
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Booking %1").arg(card.textNumber) + ", " + chip.word + ", " + card.textRoute
                             + ", " + card.textDate
                             //: Read out after a pending booking's route and date.
                             + (card.textAmountDue !== "" ? ", " + qsTr("to pay %1").arg(card.textAmountDue) : "")
        }
    }
}
