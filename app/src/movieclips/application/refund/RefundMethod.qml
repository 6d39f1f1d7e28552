pragma ComponentBehavior: Bound
import QtQuick
import Vantora

// Where the money goes: one card with a radio mark per refund method.
Rectangle {
    id: screen
    required property RefundMethodController controller
    objectName: "refundMethodMc"
    visible: screen.controller.visible
    color: Theme.background

    PressBlocker {
        anchors.fill: parent
        name: "refundMethodMc"
        controller: screen.controller
    }

    ScrollViewport {
        list: screen.controller.contentMc
        content: methods
        Column {
            id: methods
            width: 480
            topPadding: 20
            bottomPadding: 24
            spacing: Theme.spacingRoomy

            SectionHeading {
                title: qsTr("Refund method")
                subtitle: qsTr("Choose where your money goes.")
            }
            Repeater {
                // Qt 6.4 has no QML type for a QList<QObject*> property.
                model: screen.controller.methods  // qmllint disable type
                delegate: Rectangle {
                    id: card
                    required property MethodItemController modelData
                    required property int index
                    x: 24
                    width: 432
                    height: 96
                    radius: Theme.radius
                    color: card.modelData.state === 2 ? Theme.primaryTint : Theme.surface
                    border.width: card.modelData.state === 2 ? 2 : 1
                    border.color: card.modelData.state === 2 ? Theme.primary : Theme.line

                    RadioMark {
                        objectName: "radioBtn"
                        x: 20
                        anchors.verticalCenter: parent.verticalCenter
                        width: 26
                        chosen: card.modelData.state === 2
                    }
                    Column {
                        x: 62
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 82
                        spacing: Theme.spacingTight
                        AppText {
                            objectName: "paymentMethodTxt"
                            width: parent.width
                            text: card.modelData.paymentMethodTxt
                            elide: Text.ElideRight
                            font.pixelSize: Theme.fontBody
                            font.bold: true
                        }
                        AppText {
                            objectName: "descriptionTxt"
                            width: parent.width
                            visible: card.modelData.hasDescription
                            text: card.modelData.descriptionTxt
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            color: Theme.inkSoft
                            font.pixelSize: Theme.fontSmall
                        }
                    }
                    Tappable {
                        objectName: "refundMethodBtn" + card.index
                        anchors.fill: parent
                        name: "refundMethodBtn" + card.index
                        controller: screen.controller
                        Accessible.role: Accessible.RadioButton
                        Accessible.checkable: true
                        Accessible.checked: card.modelData.state === 2
                        Accessible.name: card.modelData.paymentMethodTxt
                    }
                }
            }
            AppText {
                objectName: "textRefundCharge"
                x: 24
                width: 432
                wrapMode: Text.Wrap
                text: qsTr("Refund charge: 10% of the amount paid. 90% comes back to you.")
                color: Theme.inkSoft
                font.pixelSize: Theme.fontSmall
            }
        }
    }

    BottomBar {
        y: parent.height - height
        controller: screen.controller
    }
}
