import QtQuick
import Vantora

// The terms of the chosen way of paying and the customer's agreement.
TermsPage {
    id: screen
    required property TermsAndConditionsController controller
    height: screen.controller.screenHeight
    owner: screen.controller
    contentMc: screen.controller.contentMc
    checkBoxState: screen.controller.checkBoxState
    agreement: qsTr("I have read and agree to these terms")
    agreementName: qsTr("I agree to the terms")
    textNext: qsTr("Book now")

    StepHeading {
        step: qsTr("TERMS")
        title: screen.controller.contentState === 1 ? qsTr("Terms for paying later")
                                                    : qsTr("Terms for paying now")
    }

    Card {
        spacing: Theme.spacing
        Repeater {
            model: screen.controller.contentState === 1 ? screen.payLaterTerms : screen.payNowTerms
            delegate: AppText {
                required property string modelData
                width: 400
                text: modelData
                wrapMode: Text.Wrap
                font.pixelSize: Theme.fontSmallPlus
                lineHeight: 1.15
            }
        }
    }

    readonly property var payLaterTerms: [
        qsTr("1. Your seats are held for you once the booking is made, until the payment deadline shown in My bookings. A booking that is not paid by then is cancelled and its seats are released to other customers."),
        qsTr("2. Pay by the method and to the account shown in your booking. The booking is confirmed only when the payment has reached us; keep your receipt until you have travelled."),
        qsTr("3. Be at the departure place at least 30 minutes before the departure time with the phone number you booked with. The shuttle leaves on time and cannot wait for late passengers."),
        qsTr("4. A paid booking can be rescheduled or refunded from My bookings where its trip allows it; fees and the amounts refunded are shown before you confirm."),
        qsTr("5. Each passenger may bring one bag of up to 20 kg and one small item of hand luggage. Dangerous goods and pets are not carried."),
        qsTr("6. A promo code applies only to the booking it was entered for and cannot be exchanged for cash.")
    ]
    readonly property var payNowTerms: [
        qsTr("1. Your booking is made when you tap Book now. You pay straight away by the method you chose; for an ATM transfer you receive a virtual account number to pay to, for other methods the payment page opens in your browser."),
        qsTr("2. Seats are held while the payment is made. A booking whose payment does not arrive in time is cancelled and its seats are released."),
        qsTr("3. The amount charged is the total shown on the booking, after any promo discount. Payment providers may charge fees of their own."),
        qsTr("4. Be at the departure place at least 30 minutes before the departure time with the phone number you booked with. The shuttle leaves on time and cannot wait for late passengers."),
        qsTr("5. A paid booking can be rescheduled or refunded from My bookings where its trip allows it; fees and the amounts refunded are shown before you confirm."),
        qsTr("6. Each passenger may bring one bag of up to 20 kg and one small item of hand luggage. Dangerous goods and pets are not carried.")
    ]
}
