pragma ComponentBehavior: Bound
import QtQuick
import Vantora

// A card with the header, one row per entry (drag-scrolled when they do not
// fit) and the cancel bar right under the rows.
Item {
    id: root
    required property ItemListController list

    Rectangle {
        id: picker
        objectName: "itemListMc"
        x: (root.width - width) / 2
        y: root.list.pickerY
        width: 400
        height: root.list.pickerHeight
        radius: Theme.radiusLarge
        color: Theme.surface

        Item {
            objectName: "headerMc"
            visible: root.list.headerVisible
            width: parent.width
            height: root.list.listTop
            AppText {
                objectName: "textHeader"
                x: 28
                width: parent.width - 56
                anchors.verticalCenter: parent.verticalCenter
                text: root.list.textHeader
                font.pixelSize: Theme.fontTitle
                font.bold: true
                elide: Text.ElideRight
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width; height: 1
                color: Theme.line
            }
        }

        Rectangle {
            objectName: "bgContentMc"
            y: root.list.listTop
            width: parent.width
            height: root.list.bgContentHeight
            color: Theme.surface
        }

        ScrollViewport {
            objectName: "listContainerMc"
            list: root.list.contentMc
            content: rows

            Column {
                id: rows
                width: picker.width

                Repeater {
                    model: root.list.rows
                    delegate: Item {
                        id: row
                        required property int index
                        required property string label
                        required property int selectedMc
                        readonly property bool marked: row.selectedMc === 2
                        width: rows.width
                        height: 60

                        Rectangle {
                            anchors.fill: parent
                            color: rowBtn.pressed ? Theme.background
                                                  : row.marked ? Theme.primaryTint : Theme.surface
                        }
                        AppText {
                            objectName: "textLabel"
                            x: 28
                            width: parent.width - 100
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.label
                            font.pixelSize: Theme.fontBody
                            font.bold: row.marked
                            color: row.marked ? Theme.primaryDark : Theme.ink
                            elide: Text.ElideRight
                        }
                        // The mark: a ring, filled with a dot on the current entry.
                        Rectangle {
                            objectName: "selectedMc"
                            anchors.right: parent.right; anchors.rightMargin: 28
                            anchors.verticalCenter: parent.verticalCenter
                            width: 24; height: 24; radius: 12
                            color: Theme.surface
                            border.width: 2
                            border.color: row.marked ? Theme.primary : Theme.line
                            Rectangle {
                                anchors.centerIn: parent
                                visible: row.marked
                                width: 12; height: 12; radius: 6
                                color: Theme.primary
                            }
                        }
                        Rectangle {
                            anchors.bottom: parent.bottom
                            x: 28
                            width: parent.width - 56; height: 1
                            color: Theme.line
                        }
                        Tappable {
                            id: rowBtn
                            objectName: "itemRow" + row.index
                            name: "itemRow" + row.index
                            controller: root.list
                            anchors.fill: parent
                            Accessible.role: Accessible.RadioButton
                            Accessible.name: row.label
                            Accessible.checkable: true
                            Accessible.checked: row.marked
                        }
                    }
                }
            }
        }

        Item {
            objectName: "menuBottomMc"
            y: root.list.menuBottomY
            width: parent.width
            height: 80
            Rectangle {
                width: parent.width; height: 1
                color: Theme.line
            }
            PopupButton {
                x: 24; y: 14
                width: parent.width - 48
                name: "cancelBtn"
                text: "Cancel"
                controller: root.list
            }
        }
    }
}
