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

            // Only the rows in sight are made.
            ListView {
                id: rows
                interactive: false
                reuseItems: true
                cacheBuffer: 0
                currentIndex: -1
                keyNavigationEnabled: false
                bottomMargin: listCut.height
                model: root.list.rows
                delegate: ListRow {
                    required property int index
                    required property string label
                    required property int selectedMc
                    flat: true
                    width: rows.width
                    controller: root.list
                    control: "itemRow" + index
                    title: label
                    chosen: selectedMc === 2
                    titleName: "textLabel"
                    markName: "selectedMc"
                }
                // Under the last row, in the view's bottom margin (its footer
                // component fails to load in this file on Qt 6.4).
                AppText {
                    id: listCut
                    parent: rows.contentItem
                    objectName: "textListCut"
                    y: rows.originY + rows.contentHeight
                    width: rows.width
                    height: root.list.textListCut === "" ? 0 : 60
                    visible: root.list.textListCut !== ""
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignHCenter
                    text: root.list.textListCut
                    color: Theme.inkSoft
                    font.pixelSize: Theme.fontSmall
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
                text: qsTr("Cancel")
                controller: root.list
            }
        }
    }
}
