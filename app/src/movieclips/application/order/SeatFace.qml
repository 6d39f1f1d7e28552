pragma ComponentBehavior: Bound
import QtQuick
import Vantora

// One seat as drawn: free is an outlined seat with its number, taken is
// filled grey and crossed out, chosen is filled in the brand colour with a
// tick. Small faces (the overview) drop the number. The rounded parts are
// pictures shared by every face of one look.
RoundedPicture {
    id: face
    property int number
    property int seatState: 2
    property bool big: true
    radius: big ? Theme.radiusSeat : Theme.radiusSeatSmall
    color: seatState === 3 ? Theme.primary : seatState === 1 ? Theme.takenFill : Theme.surface
    borderWidth: seatState === 2 ? (big ? 2 : 1) : 0
    borderColor: Theme.primary

    // The parts a face of its size and state does not show are not built:
    // hidden, they would still be laid out and synchronised with the scene.
    // The backrest.
    Repeater {
        model: face.big ? 1 : 0
        RoundedPicture {
            x: 6
            y: 4
            width: face.width - 12
            height: 5
            radius: Theme.radiusMicro
            color: face.seatState === 3 ? Theme.inkOnPrimary : face.seatState === 1 ? Theme.takenTrim : Theme.seatTrim
            opacity: face.seatState === 3 ? 0.5 : 1
        }
    }
    Repeater {
        model: face.big ? 1 : 0
        AppText {
            objectName: "textSeatNumber"
            anchors.centerIn: face
            anchors.verticalCenterOffset: 3
            text: face.number
            color: face.seatState === 3 ? Theme.inkOnPrimary : face.seatState === 1 ? Theme.takenInk : Theme.ink
            font.pixelSize: Theme.fontMark
            font.bold: true
            font.strikeout: face.seatState === 1
        }
    }
    // A corner mark, so the state reads without the colours.
    Repeater {
        model: face.big && face.seatState !== 2 ? 1 : 0
        AppText {
            anchors.right: face.right
            anchors.rightMargin: 4
            anchors.bottom: face.bottom
            text: face.seatState === 3 ? "✓" : "✕"
            color: face.seatState === 3 ? Theme.inkOnPrimary : Theme.takenInk
            font.pixelSize: Theme.fontCaption
            font.bold: true
        }
    }
    Repeater {
        model: !face.big && face.seatState === 1 && face.width >= 14 ? 1 : 0
        AppText {
            anchors.centerIn: face
            text: "✕"
            color: Theme.takenInk
            font.pixelSize: Theme.fontMicro
        }
    }
}
