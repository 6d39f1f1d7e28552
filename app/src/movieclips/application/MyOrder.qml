import QtQuick
import Vantora

// The customer's bookings.
Item {
    id: section
    required property MyOrderController controller
    // Room for the profile group's sub-bar above the content.
    property real topInset: 0
    visible: controller.visible

    Rectangle {
        objectName: "bgMc"
        anchors.fill: parent
        color: Theme.background
    }

    Column {
        y: section.topInset
        width: 480
        topPadding: 24
        spacing: 14

        SectionHeading {
            title: "My bookings"
            subtitle: "Your pending, paid and cancelled bookings."
        }
    }
}
