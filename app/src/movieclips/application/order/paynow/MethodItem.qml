import QtQuick
import Vantora

// One method of a method list: a card with a radio mark, the method's name
// and description and, for pay-now methods, its logo. `control` is the name
// its tap carries, such as "payNowBtn2".
Item {
    id: item
    required property MethodItemController method
    required property PaymentMethodController controller
    required property string control
    width: 432
    height: 190

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: item.method.state === 2 ? Theme.primaryTint : Theme.surface
        border.width: item.method.state === 2 ? 2 : 1
        border.color: item.method.state === 2 ? Theme.primary : Theme.line
    }
    ImageItem {
        objectName: "imageMc"
        visible: item.method.hasImage
        anchors.horizontalCenter: parent.horizontalCenter
        y: 18
        width: item.method.imageWidth
        height: item.method.imageHeight
        // Qt 6.4 has no QML type for QImage.
        image: item.method.image  // qmllint disable type
    }
    Row {
        id: title
        anchors.horizontalCenter: parent.horizontalCenter
        y: item.method.hasImage ? 100 : 66
        spacing: Theme.spacing
        RadioMark {
            objectName: "radioBtn"
            anchors.verticalCenter: parent.verticalCenter
            chosen: item.method.state === 2
        }
        AppText {
            objectName: "paymentMethodTxt"
            width: Math.min(implicitWidth, 340)
            text: item.method.paymentMethodTxt
            elide: Text.ElideRight
            font.pixelSize: Theme.fontBody
            font.bold: true
        }
    }
    AppText {
        objectName: "descriptionTxt"
        x: 24
        y: title.y + 36
        width: parent.width - 48
        visible: item.method.hasDescription
        text: item.method.descriptionTxt
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        color: Theme.inkSoft
        font.pixelSize: Theme.fontSmall
    }
    Tappable {
        objectName: item.control
        anchors.fill: parent
        name: item.control
        controller: item.controller
        Accessible.role: Accessible.RadioButton
        Accessible.checkable: true
        Accessible.checked: item.method.state === 2
        Accessible.name: item.method.paymentMethodTxt
    }
}
