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
                        required property real slotX
                        required property real slotY
                        required property string name
                        objectName: "timeSchedule"
                        x: 15 + slot.slotX
                        y: slot.slotY
                        width: 150
                        height: 75
                        opacity: slot.closed ? 0.6 : 1

                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: 6
                            radius: Theme.radius
                            color: slot.slotState === 2 ? Theme.primary
                                 : slot.closed ? Theme.closedFill : Theme.surface
                            border.width: slot.slotState === 2 ? 0 : 1
                            border.color: Theme.line

                            AppText {
                                objectName: "labelText"
                                anchors.centerIn: parent
                                anchors.verticalCenterOffset: slot.closed || slot.slotState === 2 ? -8 : 0
                                text: slot.labelText
                                color: slot.slotState === 2 ? Theme.inkOnPrimary : Theme.ink
                                font.pixelSize: Theme.fontTitle
                                font.bold: true
                                font.strikeout: slot.closed
                            }
                            AppText {
                                visible: slot.closed || slot.slotState === 2
                                anchors.horizontalCenter: parent.horizontalCenter
                                anchors.bottom: parent.bottom
                                anchors.bottomMargin: 6
                                text: slot.slotState === 2 ? "✓ chosen" : "closed"
                                color: slot.slotState === 2 ? Theme.inkOnPrimary : Theme.inkSoft
                                font.pixelSize: Theme.fontNote
                            }
                        }
                        Tappable {
                            anchors.fill: parent
                            enabled: !slot.closed
                            objectName: slot.name
                            name: slot.name
                            controller: screen.controller
                            Accessible.role: Accessible.RadioButton
                            Accessible.checkable: true
                            Accessible.checked: slot.slotState === 2
                            Accessible.name: slot.labelText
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
