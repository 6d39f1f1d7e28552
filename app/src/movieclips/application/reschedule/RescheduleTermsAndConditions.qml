import QtQuick
import Vantora

// The reschedule terms and the customer's agreement to them.
Item {
    id: screen
    required property RescheduleTermsController controller
    width: 480
    height: controller.screenHeight

    ScrollViewport {
        list: screen.controller.contentMc
        content: page

        Column {
            id: page
            width: 480
            topPadding: 22
            bottomPadding: 24
            spacing: 16

            StepHeading {
                step: "RESCHEDULE"
                title: "Before you move your trip"
                subtitle: "Read how a reschedule works, then choose your new trip."
            }

            Card {
                objectName: "contentMc"
                spacing: 10
                Repeater {
                    model: screen.controller.contentState === 1 ? termsWithoutPayment : termsWithPayment
                    delegate: AppText {
                        required property string modelData
                        width: 400
                        text: modelData
                        wrapMode: Text.Wrap
                        font.pixelSize: Theme.fontSmall + 1
                        lineHeight: 1.15
                    }
                }
            }

            Item {
                x: 24
                width: 432
                height: 64

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radius
                    color: screen.controller.checkBoxState === 2 ? "#EAF1FF" : Theme.surface
                    border.color: screen.controller.checkBoxState === 2 ? Theme.primary : Theme.line
                }
                Rectangle {
                    objectName: "checkBoxMc"
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28
                    height: 28
                    radius: 6
                    color: screen.controller.checkBoxState === 2 ? Theme.primary : Theme.surface
                    border.width: 2
                    border.color: screen.controller.checkBoxState === 2 ? Theme.primary : "#9AA3B5"
                    AppText {
                        visible: screen.controller.checkBoxState === 2
                        anchors.centerIn: parent
                        text: "✓"
                        color: "white"
                        font.pixelSize: 18
                        font.bold: true
                    }
                }
                AppText {
                    x: 58
                    width: 360
                    anchors.verticalCenter: parent.verticalCenter
                    text: "I have read and agree to the reschedule terms"
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.fontBody
                }
                Tappable {
                    objectName: "checkBoxBtn"
                    anchors.fill: parent
                    name: "checkBoxBtn"
                    controller: screen.controller
                    Accessible.role: Accessible.CheckBox
                    Accessible.checkable: true
                    Accessible.checked: screen.controller.checkBoxState === 2
                    Accessible.name: "I agree to the reschedule terms"
                }
            }
        }
    }

    FlowBar {
        y: screen.height - height
        controller: screen.controller
        nextEnabled: screen.controller.checkBoxState === 2
        textNext: "Choose new trip"
    }

    readonly property var termsWithoutPayment: [
        "1. Only a paid booking can be rescheduled, and only up to 2 hours before its departure.",
        "2. Your booking moves to one new departure with the same number of seats. You choose the new date, departure place, route, time and seats.",
        "3. When the new trip costs no more than you paid and no fee applies, the move is done at once: your old seats are released and the new booking is paid.",
        "4. A move to a cheaper trip gives no money back."
    ]
    readonly property var termsWithPayment: [
        "1. Only a paid booking can be rescheduled, and only up to 2 hours before its departure.",
        "2. Your booking moves to one new departure with the same number of seats. You choose the new date, departure place, route, time and seats.",
        "3. When the new trip costs more than you paid, you pay the difference. A reschedule fee may apply when your current departure is close; the fee is shown before you pay.",
        "4. The amount still to pay is shown as soon as the move is made, and you pay it straight away by the method you choose. Until it is paid your old seats stay yours; if it is not paid in time, the move is undone and your old booking stands.",
        "5. A move to a cheaper trip gives no money back."
    ]
}
