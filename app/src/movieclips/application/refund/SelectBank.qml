pragma ComponentBehavior: Bound
import QtQuick
import Vantora

// The banks a refund can go to.
Rectangle {
    id: screen
    required property SelectBankController controller
    objectName: "selectBankMc"
    visible: screen.controller.visible
    color: Theme.background

    PressBlocker {
        anchors.fill: parent
        name: "selectBankMc"
        controller: screen.controller
    }

    ScrollViewport {
        list: screen.controller.contentMc
        content: banks
        // Only the rows in sight are made.
        ListView {
            id: banks
            interactive: false
            reuseItems: true
            cacheBuffer: 0
            currentIndex: -1
            keyNavigationEnabled: false
            topMargin: 20 + heading.height + Theme.spacing
            bottomMargin: 24 + listCut.height
            spacing: Theme.spacing
            model: screen.controller.rows
            delegate: ListRow {
                required property int index
                required property int radio
                required property string textBankName
                controller: screen.controller
                control: "bankBtn" + index
                title: textBankName
                chosen: radio === 2
            }
            // Above the first row and under the last, in the view's margins (its
            // header and footer components fail to load in this file on Qt 6.4).
            SectionHeading {
                id: heading
                parent: banks.contentItem
                y: banks.originY - banks.topMargin + 20
                title: qsTr("Your bank")
                subtitle: qsTr("Choose the bank of the account that receives the refund.")
            }
            AppText {
                id: listCut
                parent: banks.contentItem
                objectName: "textListCut"
                x: Theme.pageMargin
                y: banks.originY + banks.contentHeight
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
        y: parent.height - height
        height: 67
        controller: screen.controller
        textNext: qsTr("Choose")
        nextAvailable: screen.controller.chosenId !== "" && screen.controller.chosenId !== "0"
    }
}
