import QtQuick
import Vantora

// The reschedule terms and the customer's agreement to them.
TermsPage {
    id: screen
    required property RescheduleTermsController controller
    height: screen.controller.screenHeight
    owner: screen.controller
    contentMc: screen.controller.contentMc
    checkBoxState: screen.controller.checkBoxState
    agreement: qsTr("I have read and agree to the reschedule terms")
    agreementName: qsTr("I agree to the reschedule terms")
    textNext: qsTr("Choose new trip")

    StepHeading {
        step: qsTr("RESCHEDULE")
        title: qsTr("Before you move your trip")
        subtitle: qsTr("Read how a reschedule works, then choose your new trip.")
    }

    Card {
        spacing: Theme.spacing
        Repeater {
            model: screen.controller.contentState === 1 ? screen.termsWithoutPayment : screen.termsWithPayment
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

    readonly property var termsWithoutPayment: [
        qsTr("1. Only a paid booking can be rescheduled, and only up to 2 hours before its departure."),
        qsTr("2. Your booking moves to one new departure with the same number of seats. You choose the new date, departure place, route, time and seats."),
        qsTr("3. When the new trip costs no more than you paid and no fee applies, the move is done at once: your old seats are released and the new booking is paid."),
        qsTr("4. A move to a cheaper trip gives no money back.")
    ]
    readonly property var termsWithPayment: [
        qsTr("1. Only a paid booking can be rescheduled, and only up to 2 hours before its departure."),
        qsTr("2. Your booking moves to one new departure with the same number of seats. You choose the new date, departure place, route, time and seats."),
        qsTr("3. When the new trip costs more than you paid, you pay the difference. A reschedule fee may apply when your current departure is close; the fee is shown before you pay."),
        qsTr("4. Where it can be worked out, the summary shows what you paid, the new fare, the fee and the amount still to pay before you confirm the move; the amount is shown again once the move is made, and you pay it straight away by the method you choose. Until it is paid your old booking stays yours, and the new pending booking in My bookings names the booking it replaces. If it is not paid by its payment deadline, the move lapses and your old booking is given back as it was."),
        qsTr("5. A move to a cheaper trip gives no money back.")
    ]
}
