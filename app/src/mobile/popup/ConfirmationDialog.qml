import QtQuick
import Vantora

// Header, a message that grows with its text, and OK right under it.
DialogBody {
    id: box
    required property ConfirmationDialogController dialog
    Accessible.role: Accessible.Dialog
    Accessible.name: box.dialog.headerVisible ? box.dialog.header : box.dialog.message
    Accessible.description: box.dialog.message
    headerVisible: box.dialog.headerVisible
    header: box.dialog.header
    message: box.dialog.message
    buttons: Item {
        width: box.width
        height: 56
        PopupButton {
            visible: box.dialog.actionShown
            name: box.dialog.actionControl
            text: box.dialog.actionLabel
            controller: box.dialog
            x: Theme.pageMargin; y: 4
            width: (box.width - 2 * Theme.pageMargin - 12) / 2
        }
        PopupButton {
            name: "okBtn"
            text: qsTr("OK")
            primary: true
            controller: box.dialog
            x: box.dialog.actionShown ? box.width / 2 + 6 : Theme.pageMargin
            y: 4
            width: box.dialog.actionShown ? (box.width - 2 * Theme.pageMargin - 12) / 2
                                          : box.width - 2 * Theme.pageMargin
        }
    }
}
