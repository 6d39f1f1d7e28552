import QtQuick
import Vantora

// The booking section: the flow's current screen, made anew for each label.
Item {
    id: section
    required property OrderController controller
    // Bound straight to the switcher, so that a loader is never handed a
    // screen of another label.
    visible: controller.visible

    Rectangle {
        objectName: "bgMc"
        anchors.fill: parent
        color: Theme.background
    }

    // Qt 6.4's Loader cannot create bound components: what it loads reaches the ids around it unbound.
    // qmllint disable unqualified
    Loader {
        active: section.controller.screens.label === "route"
        sourceComponent: Route { controller: section.controller.screens.screen as RouteController }
    }
    Loader {
        active: section.controller.screens.label === "schedule"
        sourceComponent: Schedule { controller: section.controller.screens.screen as ScheduleController }
    }
    Loader {
        active: section.controller.screens.label === "seat"
        sourceComponent: Seat { controller: section.controller.screens.screen as SeatController }
    }
    Loader {
        active: section.controller.screens.label === "enterPassengerData"
        sourceComponent: EnterPassengerData { controller: section.controller.screens.screen as PassengerSummaryController }
    }
    Loader {
        active: section.controller.screens.label === "paymentMethod"
        sourceComponent: PaymentMethod { controller: section.controller.screens.screen as PaymentMethodController }
    }
    Loader {
        active: section.controller.screens.label === "termsAndConditions"
        sourceComponent: TermsAndConditions { controller: section.controller.screens.screen as TermsAndConditionsController }
    }
    Loader {
        active: section.controller.screens.label === "orderSuccess"
        sourceComponent: OrderSuccess { controller: section.controller.screens.screen as OrderSuccessController }
    }
    // qmllint enable unqualified
}
