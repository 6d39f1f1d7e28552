import QtQuick
import Vantora

// Like the dialog, with two labelled buttons.
DialogBody {
    id: box
    required property MessageAlertController alert
    Accessible.role: Accessible.AlertMessage
    Accessible.name: box.alert.headerVisible ? box.alert.header : box.alert.message
    Accessible.description: box.alert.message
    headerVisible: box.alert.headerVisible
    header: box.alert.header
    message: box.alert.message
    buttons: [
        PopupButton {
            id: leftBtn
            name: "leftBtn"
            textName: "textLeftButton"
            text: box.alert.textLeftButton
            controller: box.alert
            x: Theme.pageMargin; y: 4
            width: (box.width - 60) / 2
        },
        PopupButton {
            name: "rightBtn"
            textName: "textRightButton"
            text: box.alert.textRightButton
            primary: true
            controller: box.alert
            x: leftBtn.x + leftBtn.width + 12; y: 4
            width: leftBtn.width
        }
    ]
}
