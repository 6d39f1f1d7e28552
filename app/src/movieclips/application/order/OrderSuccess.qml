pragma ComponentBehavior: Bound
import QtQuick
import Vantora

// The end of a booking: what was booked and, for an ATM transfer, where and
// how to pay.
Item {
    id: screen
    required property OrderSuccessController controller
    property string heading: screen.controller.confirmed ? qsTr("Your booking is made") : qsTr("Waiting for payment")
    // Rows of caption, value, name and strong: what is left to pay, line by line.
    property var breakdown: []
    property string breakdownNote: ""
    // The amount the ATM is to show when paying.
    property string amountToPay: screen.controller.textTotalPayment !== ""
                                 ? screen.controller.textTotalPayment : qsTr("your booking's total")
    width: 480
    height: controller.screenHeight

    ScrollViewport {
        list: screen.controller.contentMc
        content: page

        Column {
            id: page
            width: 480
            topPadding: 22
            bottomPadding: 24
            spacing: Theme.spacingLarge

            // Summary page.
            Column {
                visible: screen.controller.contentState === 1
                width: 480
                spacing: Theme.spacingLarge

                Item {
                    width: 480
                    height: 120
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 72
                        height: 72
                        objectName: "statusMarkMc"
                        radius: height / 2
                        color: screen.controller.confirmed ? Theme.success : Theme.accent
                        AppText {
                            anchors.centerIn: parent
                            // A tick only once it is paid; a clock while it waits.
                            text: screen.controller.confirmed ? "✓" : "\u25F7"
                            color: Theme.inkOnPrimary
                            font.pixelSize: Theme.fontTick
                            font.bold: true
                        }
                    }
                    AppText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 84
                        width: 432
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: screen.heading
                        font.pixelSize: Theme.fontTitleLarge
                        font.bold: true
                    }
                }

                Card {
                    SuccessLine { caption: qsTr("City"); value: screen.controller.textCity; valueName: "textCity" }
                    SuccessLine { caption: qsTr("Route"); value: screen.controller.textRoute; valueName: "TextRoute" }
                    SuccessLine { caption: qsTr("Date"); value: screen.controller.textDate; valueName: "textDate" }
                    SuccessLine { caption: qsTr("Departure"); value: screen.controller.textTime; valueName: "textTime" }
                    SuccessLine { caption: qsTr("Seat"); value: screen.controller.textSeat; valueName: "textSeat" }
                    SuccessLine { caption: qsTr("Fare"); value: screen.controller.textPrice; valueName: "textPrice" }
                    SuccessLine {
                        visible: screen.controller.textTotalPayment !== ""
                        caption: screen.controller.confirmed ? qsTr("Paid") : qsTr("To pay")
                        value: ": " + screen.controller.textTotalPayment
                        valueName: "textTotalPayment"
                    }
                    SuccessLine {
                        visible: screen.controller.textPayBefore !== ""
                        caption: qsTr("Pay before")
                        value: ": " + screen.controller.textPayBefore
                        valueName: "textPayBefore"
                    }
                    SuccessLine {
                        visible: screen.controller.textBookingNumber !== "" && !screen.controller.paymentDetailsShown
                        caption: qsTr("Booking number")
                        value: screen.controller.textBookingNumber
                        valueName: "textBookingNumber"
                    }
                }

                Breakdown {
                    objectName: "dueMc"
                    lines: screen.breakdown
                    note: screen.breakdownNote
                }

                Card {
                    objectName: "paymentDetailsMc"
                    visible: screen.controller.paymentDetailsShown
                    spacing: Theme.spacingTight
                    AppText {
                        text: qsTr("Pay by ATM transfer")
                        font.pixelSize: Theme.fontBody
                        font.bold: true
                    }
                    SuccessLine { caption: qsTr("Booking number"); value: screen.controller.textNoBooking; valueName: "textNoBooking" }
                    SuccessLine { caption: qsTr("Company code"); value: screen.controller.textCode; valueName: "textCode" }
                    AppText {
                        topPadding: 8
                        text: qsTr("Virtual account number")
                        color: Theme.inkSoft
                        font.pixelSize: Theme.fontSmall
                    }
                    AppText {
                        objectName: "textNoVa"
                        width: 400
                        text: screen.controller.textNoVaGrouped
                        wrapMode: Text.WrapAnywhere
                        color: Theme.primary
                        font.pixelSize: Theme.fontTitleLarge
                        font.bold: true
                        font.letterSpacing: 1
                    }
                    PageButton {
                        width: 400
                        controller: screen.controller
                        control: "copyVaBtn"
                        label: qsTr("Copy")
                        outlined: true
                        accessibleName: qsTr("Copy the virtual account number")
                    }
                }
            }

            // The steps at the ATM.
            Column {
                visible: screen.controller.contentState === 2
                width: 480
                spacing: Theme.spacingLarge

                StepHeading {
                    step: qsTr("ATM TRANSFER")
                    title: qsTr("How to pay at an ATM")
                    //: %1 is the virtual account number.
                    subtitle: qsTr("Virtual account %1").arg(screen.controller.textNoVaGrouped)
                }
                Card {
                    spacing: Theme.spacingMedium
                    Repeater {
                        model: [
                            qsTr("Insert your card at any ATM of a bank on the ATM Bersama, Prima or Alto network and enter your PIN."),
                            qsTr("Choose Transfer, then Virtual Account (or Transfer to other bank and the bank code your ATM asks for)."),
                            //: %1 is the virtual account number.
                            qsTr("Enter the virtual account number %1 and confirm.").arg(screen.controller.textNoVaGrouped),
                            //: %1 is the amount, or the words for the booking's total.
                            qsTr("Check that the name shown is Vantora and that the amount is %1, then confirm the payment.").arg(screen.amountToPay),
                            qsTr("Keep the receipt. Your booking shows as paid in My bookings within a few minutes.")
                        ]
                        delegate: Row {
                            id: step
                            required property string modelData
                            required property int index
                            spacing: Theme.spacingMedium
                            Rectangle {
                                width: 28
                                height: 28
                                radius: height / 2
                                color: Theme.primaryTint
                                AppText {
                                    anchors.centerIn: parent
                                    text: step.index + 1
                                    color: Theme.primary
                                    font.bold: true
                                    font.pixelSize: Theme.fontSmall
                                }
                            }
                            AppText {
                                width: 360
                                text: step.modelData
                                wrapMode: Text.Wrap
                                font.pixelSize: Theme.fontSmallPlus
                            }
                        }
                    }
                }
            }
        }
    }

    BottomBar {
        y: screen.height - height
        controller: screen.controller
        backShown: screen.controller.backShown
        textNext: screen.controller.textNext
    }

    // A receipt line: the caption, then the value as the booking has it,
    // beginning with ": ".
    component SuccessLine: Item {
        id: line
        property string caption
        property string value
        property string valueName
        width: 400
        height: Math.max(lineCaption.implicitHeight, lineValue.implicitHeight) + 12
        // A part the booking does not give is left out, not shown blank.
        visible: line.value !== "" && line.value !== ": "

        AppText {
            id: lineCaption
            y: 6
            width: 150
            text: line.caption
            wrapMode: Text.Wrap
            color: Theme.inkSoft
            font.pixelSize: Theme.fontSmallPlus
        }
        AppText {
            id: lineValue
            objectName: line.valueName
            x: 160
            y: 6
            width: line.width - 160
            text: line.value
            wrapMode: Text.Wrap
            font.pixelSize: Theme.fontBody
            font.bold: true
        }
    }
}
