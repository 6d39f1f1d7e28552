pragma ComponentBehavior: Bound
import QtQuick
import Vantora

// How to pay: now by one of the offered methods, or later.
Item {
    id: screen
    required property PaymentMethodController controller
    property string title: qsTr("How would you like to pay?")
    property string textNext: qsTr("Continue")
    width: 480
    height: controller.screenHeight

    AppText {
        x: 24
        y: 18
        text: qsTr("PAYMENT")
        color: Theme.primary
        font.pixelSize: Theme.fontSmall
        font.bold: true
        font.letterSpacing: 1
    }
    AppText {
        x: 24
        y: 40
        text: screen.title
        font.pixelSize: Theme.fontTitleLarge
        font.bold: true
    }

    ScrollViewport {
        list: screen.controller.contentMc
        content: methods

        // Starts 10 above the first card; only the cards in sight are made.
        ListView {
            id: methods
            interactive: false
            reuseItems: true
            cacheBuffer: 0
            currentIndex: -1
            keyNavigationEnabled: false
            topMargin: 10
            // Room for pay later and the line under the list.
            bottomMargin: screen.controller.contentHeight + 20 - methods.contentHeight
                          + listCut.height
            spacing: 20
            // Qt 6.4 has no QML type for a QList<QObject*> property.
            model: screen.controller.payNowItems  // qmllint disable type
            delegate: MethodItem {
                required property var modelData
                required property int index
                x: 24
                method: modelData
                controller: screen.controller
                control: "payNowBtn" + index
            }

            // Below the cards, in the view's bottom margin (its footer
            // component fails to load in this file on Qt 6.4).
            Item {
                objectName: "payLaterMc"
                parent: methods.contentItem
                visible: screen.controller.payLaterShown
                x: 24
                y: methods.originY + screen.controller.payLaterY
                width: 432
                height: 130

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radius
                    color: screen.controller.payLaterState === 2 ? Theme.primaryTint : Theme.surface
                    border.width: screen.controller.payLaterState === 2 ? 2 : 1
                    border.color: screen.controller.payLaterState === 2 ? Theme.primary : Theme.line
                }
                Row {
                    x: 24
                    y: 28
                    spacing: Theme.spacingMedium
                    RadioMark {
                        objectName: "radioBtn"
                        chosen: screen.controller.payLaterState === 2
                    }
                    AppText {
                        text: qsTr("Pay later")
                        font.pixelSize: Theme.fontBody
                        font.bold: true
                    }
                }
                AppText {
                    x: 60
                    y: 62
                    width: 350
                    wrapMode: Text.Wrap
                    text: qsTr("Your seats are held for you. Pay before the deadline shown in My bookings, or they are released.")
                    color: Theme.inkSoft
                    font.pixelSize: Theme.fontSmall
                }
                Tappable {
                    objectName: "payLaterBtn"
                    anchors.fill: parent
                    name: "payLaterBtn"
                    controller: screen.controller
                    Accessible.role: Accessible.RadioButton
                    Accessible.checkable: true
                    Accessible.checked: screen.controller.payLaterState === 2
                    Accessible.name: qsTr("Pay later")
                }
            }
            AppText {
                id: listCut
                parent: methods.contentItem
                objectName: "textListCut"
                x: 24
                y: methods.originY + screen.controller.contentHeight + 10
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
        nextEnabled: screen.controller.canGoOn
        backShown: screen.controller.backShown
        textNext: screen.textNext
    }
}
