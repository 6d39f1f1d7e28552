pragma ComponentBehavior: Bound
import QtQuick
import Vantora

// The seat map: the vehicle from above with the driver's place and the
// aisle, each seat free, taken or chosen, and a small overview of the whole
// vehicle beside it.
Item {
    id: screen
    required property SeatController controller
    readonly property real cell: 60
    readonly property int columns: controller.floorPlan.length > 0 ? String(controller.floorPlan[0]).length : 4
    width: 480
    height: controller.screenHeight

    Item {
        id: map
        objectName: "contentMc"
        x: (480 - width * scale) / 2
        width: screen.controller.mapWidth
        height: screen.controller.mapHeight
        scale: screen.controller.mapScale
        transformOrigin: Item.TopLeft

        // Header: the route and whose seat is being chosen.
        AppText {
            objectName: "textRoute"
            x: 10
            y: 14
            width: 420
            text: screen.controller.textRoute
            elide: Text.ElideRight
            color: Theme.inkSoft
            font.pixelSize: Theme.fontSmall
        }
        AppText {
            id: heading
            x: 10
            y: 36
            text: qsTr("Choose your seat")
            font.pixelSize: Theme.fontTitle
            font.bold: true
        }
        // Whose seat this step chooses, in the words the flow keeps for it.
        Rectangle {
            visible: screen.controller.textSequencePassenger !== ""
            x: 430 - width
            anchors.verticalCenter: heading.verticalCenter
            width: stepText.implicitWidth + 24
            height: 30
            radius: 14
            color: "#EAF1FF"
            AppText {
                id: stepText
                objectName: "textSequencePassenger"
                anchors.centerIn: parent
                text: screen.controller.textSequencePassenger
                color: Theme.primary
                font.pixelSize: Theme.fontSmall
                font.bold: true
            }
        }
        Row {
            x: 10
            y: 70
            spacing: Theme.spacingLarge
            Legend { shownState: 2; caption: qsTr("Free") }
            Legend { shownState: 1; caption: qsTr("Taken") }
            Legend { shownState: 3; caption: qsTr("Yours") }
        }

        // The vehicle body.
        Rectangle {
            id: body
            x: 10
            y: 96
            width: screen.columns * screen.cell + 20
            height: screen.controller.rowsPerPage * screen.cell + 24
            radius: Theme.radiusMap
            color: Theme.surface
            border.color: Theme.outlineSoft
            border.width: 2

            // Windscreen.
            Rectangle {
                x: 18
                y: 4
                width: parent.width - 36
                height: 6
                radius: height / 2
                color: Theme.seatTrim
            }

            // The driver's place.
            Item {
                x: 10
                y: 12
                width: screen.cell
                height: screen.cell
                Rectangle {
                    anchors.centerIn: parent
                    width: 36
                    height: 36
                    radius: height / 2
                    color: "transparent"
                    border.color: Theme.inkSoft
                    border.width: 4
                    Rectangle {
                        anchors.centerIn: parent
                        width: 4
                        height: 28
                        color: Theme.inkSoft
                    }
                }
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    text: qsTr("Driver")
                    color: Theme.inkSoft
                    font.pixelSize: Theme.fontTiny
                }
            }

            Repeater {
                model: screen.controller.seats
                delegate: Item {
                    id: seat
                    required property int number
                    required property int seatState
                    required property int column
                    required property int row
                    required property int page
                    // The face, 5 units inside its cell; the control covers the cell.
                    x: 10 + seat.column * screen.cell + 5
                    y: 12 + seat.row * screen.cell + 5
                    width: screen.cell - 10
                    height: screen.cell - 10
                    // Hiding the first page uncovers the second beneath it,
                    // which is built when it is first shown.
                    visible: seat.page === 1 ? screen.controller.firstPageShown
                                             : !screen.controller.firstPageShown

                    Repeater {
                        model: seat.page === 1 || screen.controller.secondPageSeen ? 1 : 0
                        SeatFace {
                            width: seat.width
                            height: seat.height
                            number: seat.number
                            seatState: seat.seatState
                            big: true

                            Tappable {
                                anchors.fill: parent
                                anchors.margins: -5
                                objectName: "seat" + seat.number
                                name: "seat" + seat.number
                                controller: screen.controller
                                // A taken seat takes no tap.
                                enabled: seat.seatState !== 1
                                Accessible.role: Accessible.RadioButton
                                Accessible.checkable: true
                                Accessible.checked: seat.seatState === 3
                                Accessible.name: qsTr("Seat %1").arg(seat.number)
                            }
                        }
                    }
                }
            }
        }

        // The overview: every seat of the vehicle, both pages.
        Item {
            id: overview
            x: body.x + body.width + 16
            y: 96
            width: 440 - x - 10
            height: body.height

            AppText {
                id: overviewCaption
                width: parent.width
                wrapMode: Text.Wrap
                text: qsTr("Whole vehicle")
                color: Theme.inkSoft
                font.pixelSize: Theme.fontTiny
                horizontalAlignment: Text.AlignHCenter
            }
            Rectangle {
                id: miniBody
                readonly property real miniCell: Math.min(22, (parent.width - 12) / screen.columns)
                anchors.horizontalCenter: parent.horizontalCenter
                y: overviewCaption.height + 4
                width: screen.columns * miniCell + 12
                height: screen.controller.floorPlan.length * miniCell + 12
                radius: Theme.radiusSeat
                color: Theme.surface
                border.color: Theme.outlineSoft

                Repeater {
                    model: screen.controller.seats
                    delegate: Item {
                        id: mini
                        required property int number
                        required property int seatState
                        required property int column
                        required property int planRow
                        x: 6 + mini.column * miniBody.miniCell + 1
                        y: 6 + mini.planRow * miniBody.miniCell + 1
                        width: miniBody.miniCell - 2
                        height: miniBody.miniCell - 2
                        SeatFace {
                            objectName: "miniSeat" + mini.number
                            anchors.fill: parent
                            number: mini.number
                            seatState: mini.seatState
                            big: false
                        }
                    }
                }
            }

            // The coach's pages, one control over the other.
            Rectangle {
                visible: screen.controller.seatCount > 20
                anchors.horizontalCenter: parent.horizontalCenter
                y: miniBody.y + miniBody.height + 14
                width: parent.width
                height: 44
                radius: Theme.radiusSmall
                color: pageTap.pressed ? Theme.primaryTintPressed : Theme.primaryTint
                AppText {
                    anchors.centerIn: parent
                    text: screen.controller.firstPageShown ? qsTr("Seats 21–40 ›") : qsTr("‹ Seats 1–20")
                    color: Theme.primary
                    font.pixelSize: Theme.fontCaption
                    font.bold: true
                }
                Tappable {
                    id: pageTap
                    anchors.fill: parent
                    objectName: screen.controller.firstPageShown ? "seat21to40Btn" : "seat1to20Btn"
                    name: screen.controller.firstPageShown ? "seat21to40Btn" : "seat1to20Btn"
                    controller: screen.controller
                    Accessible.role: Accessible.Button
                    Accessible.name: screen.controller.firstPageShown ? qsTr("Show seats 21 to 40")
                                                                        : qsTr("Show seats 1 to 20")
                }
            }
        }
    }

    BottomBar {
        y: screen.height - height
        controller: screen.controller
        nextEnabled: screen.controller.chosenSeat !== ""
        textNext: screen.controller.choosingFirstOfTwo ? qsTr("Next passenger") : qsTr("Continue")
    }

    component Legend: Row {
        id: legend
        property int shownState
        property string caption
        spacing: Theme.spacingSnug
        SeatFace {
            width: 18
            height: 18
            number: 0
            seatState: legend.shownState
            big: false
        }
        AppText {
            text: legend.caption
            color: Theme.inkSoft
            font.pixelSize: Theme.fontNote
        }
    }
}
