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

    PressBlocker {
        anchors.fill: parent
        name: "selectReasonMc"
        controller: screen.controller
    }

    ScrollViewport {
        list: screen.controller.contentMc
        content: reasons
        // Only the rows in sight are made.
        ListView {
            id: reasons
            interactive: false
            reuseItems: true
            cacheBuffer: 0
            currentIndex: -1
            keyNavigationEnabled: false
            topMargin: 20 + heading.height + Theme.spacing
            bottomMargin: 24 + listCut.height
            spacing: Theme.spacing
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
            // Above the first row and under the last, in the view's margins (its
            // header and footer components fail to load in this file on Qt 6.4).
            SectionHeading {
                id: heading
                parent: reasons.contentItem
                y: reasons.originY - reasons.topMargin + 20
                title: qsTr("Reason for the refund")
                subtitle: qsTr("Choose the one that fits best.")
            }
            AppText {
                id: listCut
                parent: reasons.contentItem
                objectName: "textListCut"
                x: Theme.pageMargin
                y: reasons.originY + reasons.contentHeight
                width: 432
                height: screen.controller.textListCut === "" ? 0 : 60
                visible: screen.controller.textListCut !== ""
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignHCenter
                text: screen.controller.textListCut
                color: Theme.inkSoft
                font.pixelSize: Theme.fontSmall
            }
        }
    }
}
