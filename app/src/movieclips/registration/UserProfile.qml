import QtQuick
import Vantora

// Name and e-mail address, filled from the customer's record when the number
// is known, above the bar that registers them.
Item {
    id: screen
    required property UserProfileController controller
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
                title: screen.controller.knownCustomer ? qsTr("Welcome back") : qsTr("About you")
                subtitle: screen.controller.knownCustomer
                          ? qsTr("We found your details. Check them and continue.")
                          : qsTr("Your name goes on your tickets; we send booking details to your e-mail.")
                step: 3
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
                    spacing: Theme.spacingMedium

                    FormField {
                        width: parent.width
                        fieldName: "textUserName"
                        markerName: "alertUserName"
                        label: qsTr("Full name")
                        part: screen.controller.textUserName
                        marker: screen.controller.alertUserName
                        readOnly: !screen.controller.formReady
                    }
                    FormField {
                        width: parent.width
                        fieldName: "textEmail"
                        markerName: "alertEmail"
                        label: qsTr("E-mail address")
                        part: screen.controller.textEmail
                        marker: screen.controller.alertEmail
                        readOnly: !screen.controller.formReady
                        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                    }
                    AppText {
                        width: parent.width
                        text: qsTr("Use lower-case letters for the e-mail address.")
                        wrapMode: Text.Wrap
                        color: Theme.inkSoft
                        font.pixelSize: Theme.fontSmall
                    }
                }
            }

            // Stays hidden: nothing in the app shows it.
            Rectangle {
                objectName: "editFormMc"
                x: 24; y: card.y
                width: 432; height: card.height
                radius: Theme.radiusLarge
                color: Theme.surface
                visible: screen.controller.editFormMcVisible
                AppText {
                    anchors.centerIn: parent
                    text: qsTr("Checking your number…")
                    color: Theme.inkSoft
                    font.pixelSize: Theme.fontBody
                }
            }
        }
    }

    BottomBar {
        solid: true
        backShown: false
        y: screen.height - height
        controller: screen.controller
        nextName: "continueBtn"
        textNext: qsTr("Continue")
    }
}
