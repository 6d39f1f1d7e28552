pragma ComponentBehavior: Bound
import QtQuick
import Vantora

// The departures of the day as a grid of time slots, three to a row.
Item {
    id: screen
    required property ScheduleController controller
    width: 480
    height: controller.screenHeight

    ScrollViewport {
        list: screen.controller.contentMc
        content: page

        Column {
            id: page
            width: 480
            topPadding: 22
            bottomPadding: 24
            spacing: Theme.spacingLarge

            StepHeading {
                step: "DEPARTURE"
                title: "Choose a departure time"
                subtitle: screen.controller.textRoute + "\n" + screen.controller.textDate
                          + (screen.controller.textClass !== "" ? "\nBy " + screen.controller.textClass : "")
            }

            AppText {
                visible: screen.controller.timeSchedules.count === 0
                x: 24
                width: 432
                wrapMode: Text.Wrap
                text: "There are no departures on this route on this day. Go back to pick another day or route."
                color: Theme.inkSoft
                font.pixelSize: Theme.fontBody
            }

            // The content's background reaches 20 below the last row.
            Item {
                objectName: "bgMc"
                width: 480
                height: screen.controller.contentHeight + 20

                Repeater {
                    model: screen.controller.timeSchedules
                    delegate: Item {
                        id: slot
                        required property string labelText
                        required property int slotState
                        required property bool closed
                        required property bool full
                        required property string fare
                        required property string seatsLeft
                        required property real slotX
                        required property real slotY
                        required property string name
                        readonly property bool unavailable: slot.closed || slot.full
                        readonly property bool chosen: slot.slotState === 2
                        // Fare, then the seats left or why it cannot be chosen.
                        readonly property string detail: slot.closed ? "closed"
                            : slot.full ? "Full" : slot.seatsLeft
                        objectName: "timeSchedule"
                        x: 15 + slot.slotX
                        y: slot.slotY
                        width: 150
                        height: 75
                        opacity: slot.unavailable ? 0.6 : 1

                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: 4
                            radius: Theme.radius
                            color: slot.chosen ? Theme.primary
                                 : slot.unavailable ? Theme.closedFill : Theme.surface
                            border.width: slot.chosen ? 0 : 1
                            border.color: Theme.line

                            Column {
                                anchors.centerIn: parent
                                spacing: 0
                                AppText {
                                    objectName: "labelText"
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: (slot.chosen ? "✓ " : "") + slot.labelText
                                    color: slot.chosen ? Theme.inkOnPrimary : Theme.ink
                                    font.pixelSize: Theme.fontBodyPlus
                                    font.bold: true
                                    font.strikeout: slot.unavailable
                                }
                                AppText {
                                    objectName: "textFare"
                                    visible: slot.fare !== ""
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: slot.fare
                                    color: slot.chosen ? Theme.inkOnPrimary : Theme.ink
                                    font.pixelSize: Theme.fontCaption
                                }
                                AppText {
                                    objectName: "textSeatsLeft"
                                    visible: slot.detail !== ""
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: slot.detail
                                    color: slot.chosen ? Theme.inkOnPrimary : Theme.inkSoft
                                    font.pixelSize: Theme.fontCaption
                                    font.bold: slot.full
                                }
                            }
                        }
                        Tappable {
                            anchors.fill: parent
                            enabled: !slot.unavailable
                            objectName: slot.name
                            name: slot.name
                            controller: screen.controller
                            Accessible.role: Accessible.RadioButton
                            Accessible.checkable: true
                            Accessible.checked: slot.chosen
                            Accessible.name: slot.labelText
                                + (slot.fare !== "" ? ", " + slot.fare : "")
                                + (slot.seatsLeft !== "" ? ", " + slot.seatsLeft : "")
                        }
                    }
                }
            }
        }
    }

    BottomBar {
        y: screen.height - height
        controller: screen.controller
        nextEnabled: screen.controller.selectedTimeSchedule >= 0
        textNext: "Choose seats"
    }
}
