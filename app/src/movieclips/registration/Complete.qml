import QtQuick
import Vantora

// The number is saved: a short word of welcome and the way on.
Item {
    id: screen
    required property CompleteController controller
    required property real visibleHeight
    width: 480
    height: visibleHeight

    Rectangle {
        objectName: "bgMc"
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.primaryDark }
            GradientStop { position: 0.55; color: Theme.primary }
            GradientStop { position: 0.551; color: Theme.background }
        }
    }

    Column {
        objectName: "logoMc"
        x: 24
        y: Math.max(40, (screen.height - 60) * 0.5 - 250)
        width: 432
        spacing: Theme.spacingWide

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 112; height: 112; radius: height / 2
            color: Theme.inkOnPrimary
            Rectangle {
                anchors.centerIn: parent
                width: 84; height: 84; radius: height / 2
                color: Theme.success
                AppText {
                    anchors.centerIn: parent
                    //: The tick drawn in the success badge; a sign, the same in every language
                    text: qsTr("\u2713")
                    color: Theme.inkOnPrimary
                    font.pixelSize: Theme.fontTickLarge
                    font.bold: true
                }
            }
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("You are all set")
            color: Theme.inkOnPrimary
            font.pixelSize: Theme.fontHeadline
            font.bold: true
            heading: true
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: screen.controller.userName !== ""
                  ? qsTr("Welcome, %1.").arg(screen.controller.userName)
                  : qsTr("Welcome to Vantora.")
            color: Theme.primaryRing
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: Theme.fontBody
        }

        Rectangle {
            width: parent.width
            height: note.height + 40
            radius: Theme.radiusLarge
            color: Theme.surface
            border.color: Theme.line
            AppText {
                id: note
                x: 20; y: 20
                width: parent.width - 40
                text: qsTr("Your number is saved on this phone, so next time you go straight to "
                      + "your trips. A short tour of the app comes next.")
                wrapMode: Text.Wrap
                color: Theme.ink
                font.pixelSize: Theme.fontBody
                lineHeight: 1.2
            }
        }
    }

    BottomBar {
        solid: true
        backShown: false
        y: screen.height - height
        controller: screen.controller
        textNext: qsTr("Next")
    }
}
