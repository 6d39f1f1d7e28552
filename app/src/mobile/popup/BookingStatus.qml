import QtQuick
import Vantora

// Three choices, each with the number of bookings it lists.
DialogBody {
    id: box
    required property BookingStatusController status
    header: qsTr("Show bookings")
    listHeader: true
    messageShown: false
    buttonsShown: false

    component Choice: Item {
        id: choice
        required property string name
        required property string label
        required property string count
        required property string countName
        required property color tint
        required property BookingStatusController controller
        property bool divider: true
        width: 400
        height: 72
        Rectangle {
            anchors.fill: parent
            anchors.margins: 4
            radius: Theme.radius
            color: choiceBtn.pressed ? Theme.background : Theme.surface
        }
        Rectangle {
            x: 28
            anchors.verticalCenter: parent.verticalCenter
            width: 12; height: 12; radius: height / 2
            color: choice.tint
        }
        AppText {
            x: 54
            anchors.verticalCenter: parent.verticalCenter
            text: choice.label
            font.pixelSize: Theme.fontBody
            font.bold: true
        }
        Rectangle {
            anchors.right: parent.right; anchors.rightMargin: 28
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(44, countText.implicitWidth + 24); height: 34
            radius: height / 2
            color: Theme.background
            border.color: Theme.line
            AppText {
                id: countText
                objectName: choice.countName
                anchors.centerIn: parent
                text: choice.count
                font.pixelSize: Theme.fontBody
                font.bold: true
                color: Theme.ink
            }
        }
        Rectangle {
            visible: choice.divider
            anchors.bottom: parent.bottom
            x: 28
            width: parent.width - 56; height: 1
            color: Theme.line
        }
        Tappable {
            id: choiceBtn
            objectName: choice.name
            name: choice.name
            controller: choice.controller
            anchors.fill: parent
            Accessible.role: Accessible.Button
            Accessible.name: choice.label + ", " + choice.count
        }
    }

    Choice {
        name: "pendingBtn"; countName: "textPendingCount"; label: qsTr("Pending"); tint: Theme.accent
        count: box.status.textPendingCount
        controller: box.status
    }
    Choice {
        name: "paidBtn"; countName: "textPaidCount"; label: qsTr("Paid"); tint: Theme.success
        count: box.status.textPaidCount
        controller: box.status
    }
    Choice {
        name: "cancelBtn"; countName: "textCancelCount"; label: qsTr("Cancelled"); tint: Theme.danger
        count: box.status.textCancelCount
        divider: false
        controller: box.status
    }
    Item { width: 1; height: 12 }
}
