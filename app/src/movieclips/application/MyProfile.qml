import QtQuick
import Vantora

// The customer's name, number and e-mail, the app's language, and
// re-registration.
Item {
    id: section
    required property MyProfileController controller
    visible: controller.visible

    Rectangle {
        objectName: "bgMc"
        anchors.fill: parent
        color: Theme.background
    }

    // Between the sub-bar and the bottom bar.
    ScrollViewport {
        list: section.controller.contentMc
        content: content

        Column {
            id: content
            objectName: "contentMc"
            width: 480
            topPadding: 24
            bottomPadding: 24
            spacing: Theme.spacingLarge

            Rectangle {
                x: 24
                width: 432
                height: 220
                radius: Theme.radiusLarge
                color: Theme.surface
                border.color: Theme.line

                Rectangle {
                    x: 20; y: 20
                    width: 64; height: 64; radius: Theme.radiusLarge
                    color: Theme.primaryTint
                    Image {
                        anchors.centerIn: parent
                        width: 34; height: 34
                        source: Theme.assets + "icon-profile.png"
                        sourceSize { width: 68; height: 68 }
                    }
                }
                AppText {
                    objectName: "textUserName"
                    x: 100; y: 24
                    width: parent.width - x - 20
                    text: section.controller.textUserName
                    elide: Text.ElideRight
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                }
                AppText {
                    x: 100; y: 56
                    text: qsTr("Registered customer")
                    color: Theme.inkSoft
                    font.pixelSize: Theme.fontSmall
                }
                Rectangle {
                    x: 20; y: 104
                    width: parent.width - 40; height: 1
                    color: Theme.line
                }
                Field {
                    y: 116
                    label: qsTr("Phone number")
                    value: section.controller.textPhoneNumber
                    valueName: "textPhoneNumber"
                }
                Field {
                    y: 164
                    label: qsTr("E-mail")
                    value: section.controller.textEmail
                    valueName: "textEmail"
                }
            }

            // Each language is named in its own words.
            Rectangle {
                objectName: "languageMc"
                x: 24
                width: 432
                height: languages.height + 32
                radius: Theme.radiusLarge
                color: Theme.surface
                border.color: Theme.line

                Column {
                    id: languages
                    x: 20; y: 16
                    width: parent.width - 40
                    spacing: Theme.spacingSnug
                    AppText {
                        width: parent.width
                        text: qsTr("Language")
                        wrapMode: Text.Wrap
                        color: Theme.inkSoft
                        font.pixelSize: Theme.fontSmall
                    }
                    LanguageRow {
                        label: "Bahasa Indonesia"
                        control: "languageIdBtn"
                        chosen: section.controller.indonesian
                        controller: section.controller
                    }
                    LanguageRow {
                        label: "English"
                        control: "languageEnBtn"
                        chosen: !section.controller.indonesian
                        controller: section.controller
                    }
                }
            }

            InfoBlock {
                heading: qsTr("New phone number?")
                body: qsTr("Re-register with your new number. You confirm it with an SMS code, and your account and bookings move with you.")
            }
        }
    }

    Rectangle {
        objectName: "bottomMenuMc"
        y: parent.height - height
        width: 480
        height: section.controller.bottomMenuHeight
        color: Theme.surface

        Rectangle {
            width: parent.width; height: 1
            color: Theme.line
        }
        Rectangle {
            x: 24
            anchors.verticalCenter: parent.verticalCenter
            width: 432; height: 54
            radius: Theme.radius
            color: reRegistrasiBtn.pressed ? Theme.dangerTintPressed : Theme.surface
            border.color: Theme.danger
            border.width: 2
            AppText {
                anchors.centerIn: parent
                text: qsTr("Re-register")
                color: Theme.danger
                font.pixelSize: Theme.fontBody
                font.bold: true
            }
            Tappable {
                id: reRegistrasiBtn
                objectName: "reRegistrasiBtn"
                anchors.fill: parent
                name: "reRegistrasiBtn"
                controller: section.controller
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Re-register")
            }
        }
    }

    component Field: Item {
        id: field
        property string label
        property string value
        property string valueName
        x: 20
        width: 392
        height: 40
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: field.label
            color: Theme.inkSoft
            font.pixelSize: Theme.fontSmall
        }
        AppText {
            objectName: field.valueName
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 240
            horizontalAlignment: Text.AlignRight
            text: field.value
            elide: Text.ElideMiddle
            font.pixelSize: Theme.fontSmallPlus
            font.bold: true
        }
    }

    component LanguageRow: Item {
        id: row
        property string label
        property string control
        property bool chosen
        required property MyProfileController controller
        width: parent ? parent.width : 0
        height: 48
        RadioMark {
            anchors.verticalCenter: parent.verticalCenter
            chosen: row.chosen
        }
        AppText {
            x: 40
            width: parent.width - x
            anchors.verticalCenter: parent.verticalCenter
            text: row.label
            elide: Text.ElideRight
            font.pixelSize: Theme.fontBody
            font.bold: row.chosen
        }
        Tappable {
            objectName: row.control
            anchors.fill: parent
            name: row.control
            controller: row.controller
            Accessible.role: Accessible.RadioButton
            Accessible.name: row.label
            Accessible.checked: row.chosen
        }
    }
}
