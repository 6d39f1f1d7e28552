import QtQuick
import Vantora

// The refund to a bank account.
Rectangle {
    id: screen
    required property RefundBankController controller
    objectName: "refundBankMc"
    visible: screen.controller.visible
    color: Theme.background

    PressBlocker {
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
            spacing: Theme.spacing

            SectionHeading {
                title: qsTr("Refund to a bank account")
                subtitle: qsTr("The account must be in the name you give here.")
                          + (screen.controller.textQuoteHeadline !== "" ? "\n" + screen.controller.textQuoteHeadline : "")
            }
            FormField {
                x: Theme.pageMargin
                controller: screen.controller
                control: "selectBankBtn"
                value: screen.controller.textBank
                hintShown: screen.controller.textBankHint.visible
                marker: screen.controller.alertBank
                markerName: "alertBank"
                label: qsTr("Bank")
                hintText: qsTr("Choose your bank")
            }
            FormField {
                x: Theme.pageMargin
                part: screen.controller.textName
                hintShown: screen.controller.textNameHint.visible
                marker: screen.controller.alertName
                fieldName: "textName"
                markerName: "alertName"
                label: qsTr("Account holder's name")
                hintText: qsTr("As the bank has it")
            }
            FormField {
                x: Theme.pageMargin
                part: screen.controller.textPhone
                hintShown: screen.controller.textPhoneHint.visible
                marker: screen.controller.alertPhone
                fieldName: "textPhone"
                markerName: "alertPhone"
                label: qsTr("Account number")
                hintText: qsTr("For example 1234567890")
                inputMethodHints: Qt.ImhPreferNumbers
            }
            FormField {
                x: Theme.pageMargin
                controller: screen.controller
                control: "selectReasonBtn"
                value: screen.controller.textReason
                hintShown: screen.controller.textReasonHint.visible
                marker: screen.controller.alertReason
                markerName: "alertReason"
                label: qsTr("Reason")
                hintText: qsTr("Why do you want a refund?")
            }
            Breakdown {
                objectName: "quoteMc"
                lines: screen.controller.quoteLines
                note: (screen.controller.textRefundWhen !== ""
                       ? screen.controller.textRefundWhen + ". " : "") + screen.controller.textQuoteNote
            }
        }
    }

    BottomBar {
        y: parent.height - height
        controller: screen.controller
        textNext: screen.controller.textNext
    }
}
