pragma ComponentBehavior: Bound
import QtQuick
import Vantora

// The full-width calendar: title, month with its paging controls, six weeks
// from Sunday, the chosen date and the bottom bar pinned to the screen's
// bottom edge.
Item {
    id: root
    required property CalenderController calender

    readonly property real cellSize: 64
    readonly property real gridX: (width - 7 * cellSize) / 2
    readonly property real gridY: 236

    Rectangle {
        objectName: "bgMc"
        anchors.fill: parent
        color: Theme.background
    }

    Rectangle {
        objectName: "headerMc"
        width: parent.width
        height: 96
        color: Theme.primary
        AppText {
            objectName: "headerText"
            anchors.centerIn: parent
            text: qsTr("Travel date")
            color: Theme.inkOnPrimary
            font.pixelSize: Theme.fontTitle
            font.bold: true
        }
    }

    Rectangle {
        objectName: "calenderMc"
        x: 12; y: 108
        width: parent.width - 24
        height: root.gridY - y + 6 * root.cellSize + 12
        radius: Theme.radiusLarge
        color: Theme.surface
        border.color: Theme.line
    }

    AppText {
        objectName: "textActiveDate"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 128
        text: root.calender.textActiveDate
        font.pixelSize: Theme.fontTitle
        font.bold: true
    }

    component PagerButton: Item {
        id: pager
        required property string name
        required property string glyph
        required property string what
        required property CalenderController controller
        y: 118
        width: 48; height: 48
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: pagerBtn.pressed ? Theme.line : Theme.background
            border.color: Theme.line
        }
        AppText {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -2
            text: pager.glyph
            font.pixelSize: Theme.fontChevron
            color: Theme.primary
        }
        Tappable {
            id: pagerBtn
            objectName: pager.name
            name: pager.name
            controller: pager.controller
            anchors.fill: parent
            Accessible.role: Accessible.Button
            Accessible.name: pager.what
        }
    }

    PagerButton {
        x: 28
        visible: root.calender.prevMonthBtnVisible
        name: "prevMonthBtn"; glyph: "‹"; what: "Previous month"
        controller: root.calender
    }
    PagerButton {
        x: root.width - 28 - width
        visible: root.calender.nextMonthBtnVisible
        name: "nextMonthBtn"; glyph: "›"; what: "Next month"
        controller: root.calender
    }

    Row {
        objectName: "weekdaysMc"
        x: root.gridX; y: 188
        Repeater {
            model: root.calender.dayNames
            AppText {
                required property string modelData
                required property int index
                width: root.cellSize
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                font.pixelSize: Theme.fontSmall
                font.bold: true
                color: index === 0 ? Theme.danger : Theme.inkSoft
            }
        }
    }

    // Today: a ring under its day number.
    Rectangle {
        objectName: "dateNowMc"
        visible: root.calender.dateNowVisible
        x: root.gridX + (root.calender.dateNowCell % 7) * root.cellSize + 6
        y: root.gridY + Math.floor(root.calender.dateNowCell / 7) * root.cellSize + 6
        width: root.cellSize - 12; height: width; radius: Theme.roundRadius(width)
        color: "transparent"
        border.color: Theme.accent
        border.width: 3
    }

    Grid {
        objectName: "dateGridMc"
        x: root.gridX; y: root.gridY
        columns: 7
        Repeater {
            model: root.calender.cells
            delegate: Item {
                id: cell
                required property int index
                required property int date
                required property real alpha
                required property string label
                required property string cellName
                required property bool choosable
                objectName: "dateCell_" + cell.index
                width: root.cellSize; height: root.cellSize
                opacity: cell.alpha
                AppText {
                    objectName: "textDate"
                    anchors.centerIn: parent
                    text: cell.date
                    font.pixelSize: Theme.fontBody
                    font.bold: cell.alpha === 1
                    color: cell.alpha === 1 ? Theme.ink : Theme.inkSoft
                }
                PressArea {
                    objectName: cell.cellName
                    name: "dateCell_" + cell.index
                    controller: root.calender
                    anchors.fill: parent
                    visible: cell.alpha > 0
                    enabled: cell.choosable
                    Accessible.role: Accessible.Button
                    Accessible.name: cell.label
                    Accessible.selectable: true
                    Accessible.selected: root.calender.selectedDateVisible
                                         && root.calender.selectedDateCell === cell.index
                }
            }
        }
    }

    // The chosen day: a filled disc with its number, over its cell.
    Rectangle {
        objectName: "selectedDateMc"
        visible: root.calender.selectedDateVisible
        x: root.gridX + (root.calender.selectedDateCell % 7) * root.cellSize + 6
        y: root.gridY + Math.floor(root.calender.selectedDateCell / 7) * root.cellSize + 6
        width: root.cellSize - 12; height: width; radius: Theme.roundRadius(width)
        color: Theme.primary
        AppText {
            objectName: "textDate"
            anchors.centerIn: parent
            text: root.calender.selectedTextDate
            color: Theme.inkOnPrimary
            font.pixelSize: Theme.fontBody
            font.bold: true
        }
    }

    Column {
        objectName: "selectedDateInfoMc"
        x: 28
        y: root.gridY + 6 * root.cellSize + 36
        width: root.width - 56
        spacing: Theme.spacingTight
        AppText {
            text: qsTr("Chosen date")
            font.pixelSize: Theme.fontSmall
            color: Theme.inkSoft
        }
        AppText {
            objectName: "textSelectedDate"
            width: parent.width
            text: root.calender.textSelectedDate !== "" ? root.calender.textSelectedDate
                                                        : "Tap a day to choose it"
            font.pixelSize: Theme.fontTitle
            font.bold: root.calender.textSelectedDate !== ""
            color: root.calender.textSelectedDate !== "" ? Theme.ink : Theme.inkSoft
            elide: Text.ElideRight
        }
    }

    Rectangle {
        objectName: "bottomMenuMc"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 88
        color: Theme.surface
        Rectangle {
            width: parent.width; height: 1
            color: Theme.line
        }
        PopupButton {
            id: cancelBtn
            x: 24; y: 18
            width: (parent.width - 60) / 2
            name: "cancelBtn"
            text: qsTr("Cancel")
            controller: root.calender
        }
        PopupButton {
            x: cancelBtn.x + cancelBtn.width + 12; y: 18
            width: cancelBtn.width
            name: "setBtn"
            text: qsTr("Set")
            primary: true
            ready: root.calender.textSelectedDate !== ""
            description: root.calender.textSelectedDate !== "" ? root.calender.textSelectedDate
                                                               : "Choose a day first"
            controller: root.calender
        }
    }
}
