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
        content: grid

        // Only the slots in sight are made.
        GridView {
            id: grid
            interactive: false
            reuseItems: true
            cacheBuffer: 0
            currentIndex: -1
            keyNavigationEnabled: false
            cellWidth: screen.controller.columnWidth
            cellHeight: screen.controller.rowHeight
            // The content's background reaches 20 below the last row.
            topMargin: 22 + heading.height + Theme.spacingLarge
                       + (empty.visible ? empty.height + Theme.spacingLarge : 0)
            bottomMargin: 20 + listCut.height + 24
            model: screen.controller.timeSchedules
            delegate: Item {
                id: slot
                required property string labelText
                required property int slotState
                required property bool closed
                required property bool full
                required property string fare
                required property string seatsLeft
                required property string name
                readonly property bool unavailable: slot.closed || slot.full
                readonly property bool chosen: slot.slotState === 2
                // Under the fare: the seats left, or why it cannot be chosen.
                readonly property string detail: slot.closed ? qsTr("closed")
                    : slot.full ? qsTr("Full") : slot.seatsLeft
                objectName: "timeSchedule"
                // The grid places each slot in its cell, at the controller's
                // pitch; what it draws sits 15 in from the cell's left.
                width: 150
                height: 75
                opacity: slot.unavailable ? 0.6 : 1

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 4
                    anchors.leftMargin: 15 + 4
                    anchors.rightMargin: 4 - 15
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
                    anchors.leftMargin: 15
                    anchors.rightMargin: -15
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
            // Above the first row and under the last, in the view's margins
            // (its header and footer components fail to load in this file
            // on Qt 6.4).
            StepHeading {
                id: heading
                parent: grid.contentItem
                y: grid.originY - grid.topMargin + 22
                step: qsTr("DEPARTURE")
                title: qsTr("Choose a departure time")
                subtitle: screen.controller.textRoute + "\n" + screen.controller.textDate
                          + (screen.controller.textClass !== ""
                             //: The vehicle of the route, as "By 12-seat minibus".
                             ? "\n" + qsTr("By %1").arg(screen.controller.textClass) : "")
            }
            AppText {
                id: empty
                parent: grid.contentItem
                visible: screen.controller.timeSchedules.count === 0
                x: 24
                y: heading.y + heading.height + Theme.spacingLarge
                width: 432
                wrapMode: Text.Wrap
                text: qsTr("There are no departures on this route on this day. Go back to pick another day or route.")
                color: Theme.inkSoft
                font.pixelSize: Theme.fontBody
            }
            AppText {
                id: listCut
                parent: grid.contentItem
                objectName: "textListCut"
                x: 24
                y: grid.originY + grid.contentHeight + 20
                width: 432
                height: screen.controller.textListCut === "" ? 0 : 60
                visible: screen.controller.textListCut !== ""
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignHCenter
                text: screen.controller.textListCut
                color: Theme.inkSoft
                font.pixelSize: Theme.fontSmall
            }
        }
    }

    BottomBar {
        y: screen.height - height
        controller: screen.controller
        nextEnabled: screen.controller.selectedTimeSchedule >= 0
        textNext: qsTr("Choose seats")
    }
}
