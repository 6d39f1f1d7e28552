import QtQuick
import Vantora

// The refund to a GoPay wallet.
Rectangle {
    id: screen
    required property RefundGoPayController controller
    objectName: "refundGoPayMc"
    visible: screen.controller.visible
    color: Theme.background

    Tappable {
        anchors.fill: parent
        name: "refundGoPayMc"
        controller: screen.controller
    }

    ScrollViewport {
        list: screen.controller.contentMc
        content: form
        Column {
            id: form
            width: 480
            topPadding: 20
            bottomPadding: 24
            spacing: 10

            SectionHeading {
                title: "Refund to GoPay"
                subtitle: "The wallet of the phone number you give here receives the money."
            }
            RefundField {
                part: screen.controller.textName
                hint: screen.controller.textNameHint
                alert: screen.controller.alertName
                fieldName: "textName"
                alertName: "alertName"
                label: "Wallet holder's name"
                hintText: "As GoPay has it"
            }
            RefundField {
                part: screen.controller.textPhone
                hint: screen.controller.textPhoneHint
                alert: screen.controller.alertPhone
                fieldName: "textPhone"
                alertName: "alertPhone"
                label: "GoPay phone number"
                hintText: "For example 081234567890"
                inputMethodHints: Qt.ImhPreferNumbers
            }
            RefundPickField {
                controller: screen.controller
                control: "selectReasonBtn"
                value: screen.controller.textReason
                hint: screen.controller.textReasonHint
                alert: screen.controller.alertReason
                alertName: "alertReason"
                label: "Reason"
                hintText: "Why do you want a refund?"
            }
        }
    }

    BottomBar {
        y: parent.height - height
        controller: screen.controller
        textNext: screen.controller.textNext
    }
}
