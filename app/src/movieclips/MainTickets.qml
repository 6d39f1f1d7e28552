import QtQuick
import Vantora

// The tickets kept on the phone, shown without a connection.
Item {
    id: screen
    required property MainTicketsController controller

    Item {
        width: 480
        height: screen.controller.visibleHeight
        scale: screen.controller.screenScale
        transformOrigin: Item.TopLeft

        Rectangle {
            objectName: "bgMc"
            anchors.fill: parent
            color: Theme.background
        }

        AppText {
            x: 24; y: 20
            text: qsTr("My tickets")
            font.pixelSize: Theme.fontTitleLarge
            font.bold: true
        }
        AppText {
            objectName: "textPage"
            anchors.right: parent.right; anchors.rightMargin: 24
            y: 26
            text: screen.controller.textPage
            color: Theme.inkSoft
            font.pixelSize: Theme.fontSmall
        }
        AppText {
            objectName: "textNoTickets"
            visible: screen.controller.count === 0
            x: 24; y: 80
            width: 432
            wrapMode: Text.Wrap
            text: qsTr("No tickets are kept on this phone.")
            color: Theme.inkSoft
            font.pixelSize: Theme.fontBody
        }

        TicketView {
            visible: screen.controller.count > 0
            y: 60
            width: 480
            height: parent.height - 60 - bar.height - 64
            ticket: screen.controller.ticketMc
            blocker: screen.controller
        }

        Row {
            visible: screen.controller.count > 1
            x: 24
            y: bar.y - 60
            spacing: Theme.spacingMedium
            PageButton {
                width: 210
                controller: screen.controller
                control: "prevTicketBtn"
                label: "‹  " + qsTr("Earlier")
                outlined: true
                accessibleName: qsTr("Earlier ticket")
            }
            PageButton {
                width: 210
                controller: screen.controller
                control: "nextTicketBtn"
                label: qsTr("Later") + "  ›"
                outlined: true
                accessibleName: qsTr("Later ticket")
            }
        }

        BottomBar {
            id: bar
            y: parent.height - height
            nextShown: false
            controller: screen.controller
        }
    }
}
