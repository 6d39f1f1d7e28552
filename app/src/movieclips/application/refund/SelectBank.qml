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

    Tappable {
        anchors.fill: parent
        name: "selectBankMc"
        controller: screen.controller
    }

    ScrollViewport {
        list: screen.controller.contentMc
        content: banks
        Column {
            id: banks
            width: 480
            topPadding: 20
            bottomPadding: 24
            spacing: Theme.spacing

            SectionHeading {
                title: "Your bank"
                subtitle: "Choose the bank of the account that receives the refund."
            }
            Repeater {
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
            }
        }
    }

    BottomBar {
        y: parent.height - height
        height: 67
        controller: screen.controller
        textNext: "Choose"
        nextAvailable: screen.controller.chosenId !== "" && screen.controller.chosenId !== "0"
    }
}
