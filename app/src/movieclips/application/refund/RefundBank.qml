import QtQuick
import Vantora

// The refund to a bank account.
Rectangle {
    id: screen
    required property RefundBankController controller
    objectName: "refundBankMc"
    visible: screen.controller.visible
    color: Theme.background

    Tappable {
        anchors.fill: parent
        name: "refundBankMc"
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
                title: "Refund to a bank account"
                subtitle: "The account must be in the name you give here."
            }
            RefundPickField {
                controller: screen.controller
                control: "selectBankBtn"
                value: screen.controller.textBank
                hint: screen.controller.textBankHint
                alert: screen.controller.alertBank
                alertName: "alertBank"
                label: "Bank"
                hintText: "Choose your bank"
            }
            RefundField {
                part: screen.controller.textName
                hint: screen.controller.textNameHint
                alert: screen.controller.alertName
                fieldName: "textName"
                alertName: "alertName"
                label: "Account holder's name"
                hintText: "As the bank has it"
            }
            RefundField {
                part: screen.controller.textPhone
                hint: screen.controller.textPhoneHint
                alert: screen.controller.alertPhone
                fieldName: "textPhone"
                alertName: "alertPhone"
                label: "Account number"
                hintText: "For example 1234567890"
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
