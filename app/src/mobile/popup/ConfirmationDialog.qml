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
    buttons: PopupButton {
        name: "okBtn"
        text: "OK"
        primary: true
        controller: box.dialog
        x: Theme.pageMargin; y: 4
        width: box.width - 2 * Theme.pageMargin
    }
}
