import QtQuick
import Vantora

// The refund terms and the box the customer ticks to agree to them.
Rectangle {
    id: screen
    required property RefundTermsController controller
    objectName: "termsAndConditionsMc"
    visible: screen.controller.visible
    color: Theme.background

    PressBlocker {
        anchors.fill: parent
        name: "termsAndConditionsMc"
        controller: screen.controller
    }

    TermsPage {
        anchors.fill: parent
        tall: true
        owner: screen.controller
        contentMc: screen.controller.contentMc
        checkBoxState: screen.controller.checkBoxState
        agreement: qsTr("I have read and agree to the refund terms.")
        agreementName: qsTr("I agree to the refund terms")

        SectionHeading {
            title: qsTr("Refund terms")
            subtitle: screen.controller.contentState === 1
                      ? qsTr("Last time no refund method was chosen. Read the terms again, then choose where the money goes.")
                      : qsTr("Please read these terms before you ask for your money back.")
        }
        InfoBlock {
            heading: qsTr("Which bookings")
            body: qsTr("A paid booking can be refunded while My bookings offers Refund for it, up to 2 hours before departure. Bookings made free by a promo code and bookings already moved to another trip cannot be refunded.")
        }
        InfoBlock {
            heading: qsTr("How much comes back")
            body: qsTr("You receive 90% of the amount you paid for the booking. The remaining 10% is the refund charge. Reschedule fees paid earlier are not refunded.")
        }
        InfoBlock {
            heading: qsTr("Where it goes")
            body: qsTr("To a bank account or a GoPay wallet that you name on the next screens. Check the holder's name and the number: money sent to an account you gave us cannot be called back.")
        }
        InfoBlock {
            heading: qsTr("What happens next")
            body: qsTr("Your booking is cancelled at once and its seats are released; this cannot be undone. The money reaches you within 14 working days.")
        }
    }
}
