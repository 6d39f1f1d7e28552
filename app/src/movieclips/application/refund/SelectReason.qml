pragma ComponentBehavior: Bound
import QtQuick
import Vantora

// Why the customer wants the money back; a choice closes the list.
Rectangle {
    id: screen
    required property SelectReasonController controller
    objectName: "selectReasonMc"
    visible: screen.controller.visible
    color: Theme.background

    Tappable {
        anchors.fill: parent
        name: "selectReasonMc"
        controller: screen.controller
    }

    ScrollViewport {
        list: screen.controller.contentMc
        content: reasons
        Column {
            id: reasons
            width: 480
            topPadding: 20
            bottomPadding: 24
            spacing: Theme.spacing

            SectionHeading {
                title: "Reason for the refund"
                subtitle: "Choose the one that fits best."
            }
            Repeater {
                model: screen.controller.rows
                delegate: ListRow {
                    required property int index
                    required property int radio
                    required property string textRefundName
                    required property string textRefundDescription
                    controller: screen.controller
                    control: "refundReasonBtn" + index
                    title: textRefundName
                    detail: textRefundDescription
                    chosen: radio === 2
                }
            }
        }
    }
}
