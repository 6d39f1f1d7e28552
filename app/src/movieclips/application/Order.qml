import QtQuick
import Vantora

// The booking section: the flow's current screen, made anew for each label.
Item {
    id: section
    required property OrderController controller
    // Room for the sub-bar of the profile group, when the section is in it.
    property real topInset: 0
    readonly property string label: controller.screens.label
    readonly property QtObject screen: controller.screens.screen
    visible: controller.visible

    Rectangle {
        objectName: "bgMc"
        anchors.fill: parent
        color: Theme.background
    }

    Loader {
        active: section.label === "route"
        sourceComponent: Route { controller: section.screen }
    }
    Loader {
        active: section.label === "schedule"
        sourceComponent: Schedule { controller: section.screen }
    }
    Loader {
        active: section.label === "seat"
        sourceComponent: Seat { controller: section.screen }
    }
    Loader {
        active: section.label === "enterPassengerData"
        sourceComponent: EnterPassengerData { controller: section.screen }
    }
    Loader {
        active: section.label === "paymentMethod"
        sourceComponent: PaymentMethod { controller: section.screen }
    }
    Loader {
        active: section.label === "termsAndConditions"
        sourceComponent: TermsAndConditions { controller: section.screen }
    }
    Loader {
        active: section.label === "orderSuccess"
        sourceComponent: OrderSuccess { controller: section.screen }
    }
}
