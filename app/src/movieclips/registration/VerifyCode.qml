import QtQuick
import Vantora

// The code from the SMS, a way to ask for a new one, and the bar that checks it.
Item {
    id: screen
    required property VerifyCodeController controller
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
                title: qsTr("Enter the code")
                subtitle: qsTr("We sent it by SMS to %1.").arg(screen.controller.mobile)
                step: 2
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
                    spacing: Theme.spacing

                    FormField {
                        width: parent.width
                        fieldName: "textVerifyCode"
                        markerName: "alertVerifyCode"
                        label: qsTr("Verification code")
                        part: screen.controller.textVerifyCode
                        marker: screen.controller.alertVerifyCode
                    }

                    Item {
                        width: parent.width
                        height: 48
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("No SMS yet?")
                            color: Theme.inkSoft
                            font.pixelSize: Theme.fontSmall
                        }
                        Rectangle {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: resendText.width + 32
                            height: 44
                            radius: height / 2
                            color: resend.pressed ? Theme.primaryTintPressed : Theme.primaryTint
                            AppText {
                                id: resendText
                                anchors.centerIn: parent
                                text: qsTr("Send a new code")
                                color: Theme.primary
                                font.pixelSize: Theme.fontSmall
                                font.bold: true
                            }
                            Tappable {
                                id: resend
                                objectName: "reSendCodeBtn"
                                anchors.fill: parent
                                name: "reSendCodeBtn"
                                controller: screen.controller
                                Accessible.role: Accessible.Button
                                Accessible.name: resendText.text
                            }
                        }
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
        nextName: "verifyCodeBtn"
        textNext: qsTr("Verify")
    }
}
