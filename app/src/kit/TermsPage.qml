import QtQuick
import Vantora

// A page of terms: its heading and terms (the page's children) scrolling
// over the bottom bar, then the box the customer ticks to agree. The next
// step waits for the tick, drawn pale or, on the taller refund page, faded.
Item {
    id: page
    // Where its controls' taps go: the page's controller.
    required property QtObject owner
    required property ScrollContent contentMc
    // 1 not agreed, 2 agreed.
    required property int checkBoxState
    default property alias content: body.data
    property string agreement
    property string agreementName
    property string textNext: qsTr("Next")
    property bool tall: false
    readonly property bool ticked: page.checkBoxState === 2
    width: 480

    ScrollViewport {
        list: page.contentMc
        content: column

        Column {
            id: column
            objectName: "contentMc"
            width: 480
            topPadding: page.tall ? 20 : 22
            bottomPadding: Theme.pageMargin
            spacing: page.tall ? Theme.spacingRoomy : Theme.spacingLarge

            Column {
                id: body
                width: 480
                spacing: column.spacing
            }
            Rectangle {
                objectName: "agreementMc"
                x: Theme.pageMargin
                width: 432
                // Grows with an agreement that takes more lines.
                height: Math.max(page.tall ? 76 : 64, agreementText.implicitHeight + 24)
                radius: Theme.radius
                color: page.tall ? (checkBoxTap.pressed ? Theme.surfacePressed : Theme.surface)
                                 : (page.ticked ? Theme.primaryTint : Theme.surface)
                border.width: page.tall && page.ticked ? 2 : 1
                border.color: page.ticked ? Theme.primary : Theme.line

                Rectangle {
                    objectName: "checkBoxMc"
                    x: page.tall ? 18 : 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: page.tall ? 30 : 28
                    height: width
                    radius: page.tall ? Theme.radiusSmall : Theme.radiusTiny
                    color: page.ticked ? Theme.primary : Theme.surface
                    border.width: 2
                    border.color: page.ticked ? Theme.primary : Theme.outline
                    AppText {
                        visible: page.ticked
                        anchors.centerIn: parent
                        text: "✓"
                        color: Theme.inkOnPrimary
                        font.pixelSize: Theme.fontBody
                        font.bold: true
                    }
                }
                AppText {
                    id: agreementText
                    x: page.tall ? 64 : 58
                    width: page.tall ? parent.width - 80 : 360
                    anchors.verticalCenter: parent.verticalCenter
                    text: page.agreement
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.fontBody
                }
                Tappable {
                    id: checkBoxTap
                    objectName: "checkBoxBtn"
                    anchors.fill: parent
                    name: "checkBoxBtn"
                    controller: page.owner
                    Accessible.role: Accessible.CheckBox
                    Accessible.checkable: true
                    Accessible.checked: page.ticked
                    Accessible.name: page.agreementName
                }
            }
        }
    }

    BottomBar {
        y: page.height - height
        controller: page.owner
        nextEnabled: page.tall || page.ticked
        nextAvailable: !page.tall || page.ticked
        textNext: page.textNext
    }
}
