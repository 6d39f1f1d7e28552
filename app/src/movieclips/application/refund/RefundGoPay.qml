import QtQuick
import Vantora

// The refund to a GoPay wallet.
Rectangle {
    id: screen
    required property RefundGoPayController controller
    objectName: "refundGoPayMc"
    visible: screen.controller.visible
    color: Theme.background

    PressBlocker {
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
            spacing: Theme.spacing

            SectionHeading {
                title: qsTr("Refund to GoPay")
                subtitle: qsTr("The wallet of the phone number you give here receives the money.")
                          + (screen.controller.textQuoteHeadline !== "" ? "\n" + screen.controller.textQuoteHeadline : "")
            }
            FormField {
                x: Theme.pageMargin
                part: screen.controller.textName
                hintShown: screen.controller.textNameHint.visible
                marker: screen.controller.alertName
                fieldName: "textName"
                markerName: "alertName"
                label: qsTr("Wallet holder's name")
                hintText: qsTr("As GoPay has it")
            }
            FormField {
                x: Theme.pageMargin
                part: screen.controller.textPhone
                hintShown: screen.controller.textPhoneHint.visible
                marker: screen.controller.alertPhone
                fieldName: "textPhone"
                markerName: "alertPhone"
                label: qsTr("GoPay phone number")
                hintText: qsTr("For example 081234567890")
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
