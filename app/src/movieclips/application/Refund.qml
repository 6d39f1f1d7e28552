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
        PressBlocker {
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
                id: termsPage
                anchors.fill: parent
                controller: container.controller.termsAndConditionsMc
                // A later page lies over it.
                property bool accessibleCovered: methodPage.visible || bankPage.visible || goPayPage.visible || selectBankPage.visible || selectReasonPage.visible
                enabled: !accessibleCovered
            }
            RefundMethod {
                id: methodPage
                anchors.fill: parent
                controller: container.controller.refundMethodMc
                // A later page lies over it.
                property bool accessibleCovered: bankPage.visible || goPayPage.visible || selectBankPage.visible || selectReasonPage.visible
                enabled: !accessibleCovered
            }
            RefundBank {
                id: bankPage
                anchors.fill: parent
                controller: container.controller.refundBankMc
                // A later page lies over it.
                property bool accessibleCovered: goPayPage.visible || selectBankPage.visible || selectReasonPage.visible
                enabled: !accessibleCovered
            }
            RefundGoPay {
                id: goPayPage
                anchors.fill: parent
                controller: container.controller.refundGoPayMc
                // A later page lies over it.
                property bool accessibleCovered: selectBankPage.visible || selectReasonPage.visible
                enabled: !accessibleCovered
            }
            SelectBank {
                id: selectBankPage
                anchors.fill: parent
                controller: container.controller.selectBankMc
                // A later page lies over it.
                property bool accessibleCovered: selectReasonPage.visible
                enabled: !accessibleCovered
            }
            SelectReason {
                id: selectReasonPage
                anchors.fill: parent
                controller: container.controller.selectReasonMc
            }
        }
    }
    // qmllint enable unqualified
}
