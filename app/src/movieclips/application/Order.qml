import QtQuick
import Vantora

// The booking section.
Item {
    id: section
    required property OrderController controller
    visible: controller.visible

    Rectangle {
        objectName: "bgMc"
        anchors.fill: parent
        color: Theme.background
    }

    Column {
        width: 480
        topPadding: 24
        spacing: 14

        SectionHeading {
            title: "Book a trip"
            subtitle: "Pick a date, a route and your seats."
        }
    }
}
