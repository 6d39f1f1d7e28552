import QtQuick
import Vantora

// The refund terms and the box the customer ticks to agree to them.
Rectangle {
    id: screen
    required property RefundTermsController controller
    objectName: "termsAndConditionsMc"
    visible: screen.controller.visible
    color: Theme.background

    Tappable {
        anchors.fill: parent
        name: "termsAndConditionsMc"
        controller: screen.controller
    }

    ScrollViewport {
        list: screen.controller.contentMc
        content: terms
        Column {
            id: terms
            objectName: "contentMc"
            width: 480
            topPadding: 20
            bottomPadding: 24
            spacing: 14

            SectionHeading {
                title: "Refund terms"
                subtitle: screen.controller.contentState === 1
                          ? "Last time no refund method was chosen. Read the terms again, then choose where the money goes."
                          : "Please read these terms before you ask for your money back."
            }
            InfoBlock {
                heading: "Which bookings"
                body: "A paid booking can be refunded while My bookings offers Refund for it, up to 2 hours before departure. Bookings made free by a promo code and bookings already moved to another trip cannot be refunded."
            }
            InfoBlock {
                heading: "How much comes back"
                body: "You receive 90% of the amount you paid for the booking. The remaining 10% is the refund charge. Reschedule fees paid earlier are not refunded."
            }
            InfoBlock {
                heading: "Where it goes"
                body: "To a bank account or a GoPay wallet that you name on the next screens. Check the holder's name and the number: money sent to an account you gave us cannot be called back."
            }
            InfoBlock {
                heading: "What happens next"
                body: "Your booking is cancelled at once and its seats are released; this cannot be undone. The money reaches you within 14 working days."
            }

            Rectangle {
                objectName: "agreementMc"
                x: 24
                width: 432
                height: 76
                radius: Theme.radius
                color: checkBoxBtn.pressed ? Theme.surfacePressed : Theme.surface
                border.width: screen.controller.checkBoxState === 2 ? 2 : 1
                border.color: screen.controller.checkBoxState === 2 ? Theme.primary : Theme.line

                Rectangle {
                    objectName: "checkBoxMc"
                    x: 18
                    anchors.verticalCenter: parent.verticalCenter
                    width: 30; height: 30
                    radius: Theme.radiusSmall
                    color: screen.controller.checkBoxState === 2 ? Theme.primary : Theme.surface
                    border.width: 2
                    border.color: screen.controller.checkBoxState === 2 ? Theme.primary : Theme.outline
                    AppText {
                        anchors.centerIn: parent
                        visible: screen.controller.checkBoxState === 2
                        text: "\u2713"
                        color: Theme.inkOnPrimary
                        font.pixelSize: Theme.fontBody
                        font.bold: true
                    }
                }
                AppText {
                    x: 64
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 80
                    text: "I have read and agree to the refund terms."
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.fontBody
                }
                Tappable {
                    id: checkBoxBtn
                    objectName: "checkBoxBtn"
                    anchors.fill: parent
                    name: "checkBoxBtn"
                    controller: screen.controller
                    Accessible.role: Accessible.CheckBox
                    Accessible.checkable: true
                    Accessible.checked: screen.controller.checkBoxState === 2
                    Accessible.name: "I agree to the refund terms"
                }
            }
        }
    }

    BottomBar {
        y: parent.height - height
        controller: screen.controller
        nextAvailable: screen.controller.checkBoxState === 2
    }
}
