import QtQuick
import Vantora

// The refund flow over My bookings: its six screens, stacked so that the
// forms cover the method screen and the lists cover the forms. They exist
// only while the flow runs.
Item {
    id: container
    required property RefundController controller
    // Takes the presses that no screen of the flow takes.
    required property MyOrderController blocker
    visible: container.controller.visible

    Rectangle {
        objectName: "bgMc"
        anchors.fill: parent
        color: Theme.background
        Tappable {
            anchors.fill: parent
            name: "refundMc"
            controller: container.blocker
        }
    }

    // Qt 6.4's Loader cannot create bound components: what it loads reaches the ids around it unbound.
    // qmllint disable unqualified
    Loader {
        anchors.fill: parent
        active: container.controller.state === 2
        sourceComponent: Item {
            RefundTermsAndConditions {
                anchors.fill: parent
                controller: container.controller.termsAndConditionsMc
            }
            RefundMethod {
                anchors.fill: parent
                controller: container.controller.refundMethodMc
            }
            RefundBank {
                anchors.fill: parent
                controller: container.controller.refundBankMc
            }
            RefundGoPay {
                anchors.fill: parent
                controller: container.controller.refundGoPayMc
            }
            SelectBank {
                anchors.fill: parent
                controller: container.controller.selectBankMc
            }
            SelectReason {
                anchors.fill: parent
                controller: container.controller.selectReasonMc
            }
        }
    }
    // qmllint enable unqualified
}
