import QtQuick
import Vantora

// A booking's status as a word with its own mark, so that it reads the
// same without its colour: pending, paid, cancelled or refunded.
Rectangle {
    id: chip
    required property string status
    // A cancelled booking whose money comes back.
    property bool refunded: false
    readonly property string word: chip.refunded ? qsTr("Refunded")
                                   : chip.status === "paid" ? qsTr("Paid")
                                   : chip.status === "cancel" ? qsTr("Cancelled") : qsTr("Pending")
    readonly property color tint: chip.refunded ? Theme.primary
                                  : chip.status === "paid" ? Theme.success
                                  : chip.status === "cancel" ? Theme.danger : Theme.accent
    width: row.implicitWidth + 22
    height: 30
    radius: height / 2
    color: Qt.rgba(chip.tint.r, chip.tint.g, chip.tint.b, 0.14)
    Accessible.role: Accessible.StaticText
    Accessible.name: chip.word

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.spacingSnug
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.refunded ? "\u21A9" : chip.status === "paid" ? "\u2713" : chip.status === "cancel" ? "\u2715" : "\u25F7"
            color: Qt.darker(chip.tint, 1.35)
            font.pixelSize: Theme.fontSmall
            font.bold: true
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.word
            color: Qt.darker(chip.tint, 1.35)
            font.pixelSize: Theme.fontSmall
            font.bold: true
        }
    }
}
