import QtQuick
import Vantora

// The booking so far, the price, and an optional promo code.
Item {
    id: screen
    required property PassengerSummaryController controller
    property string step: qsTr("PASSENGER")
    property string title: qsTr("Check your booking")
    property string subtitle: qsTr("Tickets are issued to the account holder.")
    // A word on what has happened already, above the summary.
    property string note: ""
    // Rows of caption, value, name and strong: what is left to pay, line by line.
    property var breakdown: []
    property string breakdownNote: ""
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
            spacing: Theme.spacingLarge

            StepHeading {
                step: screen.step
                title: screen.title
                subtitle: screen.subtitle
            }

            Rectangle {
                objectName: "noteMc"
                visible: screen.note !== ""
                x: 24
                width: 432
                height: noteText.implicitHeight + 28
                radius: Theme.radius
                color: Theme.successTint
                border.color: Theme.success
                AppText {
                    id: noteText
                    x: 16
                    y: 14
                    width: 400
                    text: screen.note
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.fontSmallPlus
                }
            }

            Card {
                SummaryLine { caption: qsTr("Name"); value: screen.controller.textName; valueName: "textName" }
                SummaryLine { caption: qsTr("Phone"); value: screen.controller.textPhoneNumber; valueName: "textPhoneNumber" }
                SummaryLine { caption: qsTr("Route"); value: screen.controller.textRoute; valueName: "textRoute" }
                SummaryLine { caption: qsTr("Date"); value: screen.controller.textDate; valueName: "textDate" }
                SummaryLine { caption: qsTr("Departure"); value: screen.controller.textTime; valueName: "textTime" }
                SummaryLine { caption: qsTr("Seat"); value: screen.controller.textSeat; valueName: "textSeat" }
            }

            Card {
                SummaryLine { caption: qsTr("Price per seat"); value: screen.controller.textPrice; valueName: "textPrice" }
                SummaryLine { caption: qsTr("Total"); value: screen.controller.textTotal; valueName: "textTotal"; strong: !screen.controller.promoResultShown }

                Column {
                    visible: screen.controller.promoResultShown
                    width: 400
                    Rectangle { width: 400; height: 1; color: Theme.line }
                    SummaryLine { caption: qsTr("Promo code"); value: "✓ " + screen.controller.textValidPromoCode; valueName: "textValidPromoCode" }
                    SummaryLine { caption: qsTr("Discount"); value: "− " + screen.controller.textTotalDiscount; valueName: "textTotalDiscount" }
                    SummaryLine { caption: qsTr("To pay"); value: screen.controller.textTotalPayment; valueName: "textTotalPayment"; strong: true }
                }
            }

            Breakdown {
                objectName: "dueMc"
                lines: screen.breakdown
                note: screen.breakdownNote
            }

            Card {
                visible: screen.controller.addPromoCodeShown
                spacing: Theme.spacingMedium

                Item {
                    width: 400
                    height: 44
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Have a promo code?")
                        color: Theme.primary
                        font.pixelSize: Theme.fontBody
                        font.bold: true
                    }
                    AppText {
                        objectName: "arrowMc"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: "▾"
                        rotation: screen.controller.arrowRotation
                        color: Theme.primary
                        font.pixelSize: Theme.fontTitle
                    }
                    Tappable {
                        objectName: "addPromoCodeBtn"
                        anchors.fill: parent
                        name: "addPromoCodeBtn"
                        controller: screen.controller
                        Accessible.role: Accessible.Button
                        Accessible.name: screen.controller.promoPanelOpen ? qsTr("Close promo code")
                                                                           : qsTr("Enter a promo code")
                    }
                }

                Row {
                    objectName: "promoCodeMc"
                    visible: screen.controller.promoPanelOpen
                    spacing: Theme.spacing
                    Rectangle {
                        width: 270
                        height: 50
                        radius: Theme.radiusSmall
                        color: Theme.background
                        border.color: promoInput.activeFocus ? Theme.primary : Theme.line
                        border.width: promoInput.activeFocus ? 2 : 1
                        TextInput {
                            id: promoInput
                            objectName: "textPromoCode"
                            x: 14
                            width: parent.width - 28
                            height: parent.height
                            verticalAlignment: TextInput.AlignVCenter
                            activeFocusOnTab: true
                            text: screen.controller.textPromoCode.text
                            onTextEdited: screen.controller.textPromoCode.text = text
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBody
                            color: Theme.ink
                            clip: true
                            Accessible.role: Accessible.EditableText
                            Accessible.name: qsTr("Promo code")
                        }
                        TapHandler {
                            onTapped: promoInput.forceActiveFocus()
                        }
                        AppText {
                            objectName: "textPromoCodeHint"
                            visible: screen.controller.promoHintShown
                            x: 14
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Promo code")
                            color: Theme.inkSoft
                            font.pixelSize: Theme.fontBody
                        }
                    }
                    Rectangle {
                        width: 120
                        height: 50
                        radius: Theme.radiusSmall
                        color: applyTap.pressed ? Theme.primaryDark : Theme.primary
                        AppText {
                            anchors.centerIn: parent
                            text: qsTr("Apply")
                            color: Theme.inkOnPrimary
                            font.pixelSize: Theme.fontBody
                            font.bold: true
                        }
                        Tappable {
                            id: applyTap
                            objectName: "applyPromoCodeBtn"
                            anchors.fill: parent
                            name: "applyPromoCodeBtn"
                            controller: screen.controller
                            Accessible.role: Accessible.Button
                            Accessible.name: qsTr("Apply promo code")
                        }
                    }
                }
            }
        }
    }

    BottomBar {
        y: screen.height - height
        controller: screen.controller
        backShown: screen.controller.backShown
        textNext: screen.controller.textNext
    }
}
