import QtQuick
import Vantora

// The phone number form above the bar that asks for the code.
Item {
    id: screen
    required property SendSMSController controller
    required property real visibleHeight
    width: 480
    height: visibleHeight

    Rectangle {
        objectName: "bgMc"
        anchors.fill: parent
        color: Theme.background
    }

    ScrollViewport {
        list: screen.controller.contentMc
        content: form

        Item {
            id: form
            objectName: "contentMc"
            width: 480
            height: card.y + card.height + 24

            RegistrationHead {
                title: qsTr("Your phone number")
                subtitle: qsTr("We send a code by SMS to confirm that the number is yours.")
                step: 1
            }

            Rectangle {
                id: card
                x: 24; y: 212
                width: 432
                height: content.height + 48
                radius: Theme.radiusLarge
                color: Theme.surface
                border.color: Theme.line

                Column {
                    id: content
                    x: 24; y: 24
                    width: 384
                    spacing: Theme.spacingRoomy

                    FormField {
                        width: parent.width
                        fieldName: "textPhoneNumber"
                        markerName: "alertPhone"
                        label: qsTr("Mobile number")
                        part: screen.controller.textPhoneNumber
                        marker: screen.controller.alertPhone
                        hintText: screen.controller.textPhoneNumberHint
                        inputMethodHints: Qt.ImhDigitsOnly
                    }
                    AppText {
                        width: parent.width
                        //: The example number stays as it is: it is what the customer types.
                        text: qsTr("Type the number as you would dial it, digits only, such as 081234567890.")
                        wrapMode: Text.Wrap
                        color: Theme.inkSoft
                        font.pixelSize: Theme.fontSmall
                        lineHeight: 1.15
                    }
                }
            }
        }
    }

    BottomBar {
        solid: true
        backShown: false
        y: screen.height - height
        controller: screen.controller
        nextName: "sendVerifyCodeBtn"
        textNext: qsTr("Send code")
    }
}
