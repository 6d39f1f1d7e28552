import QtQuick
import Vantora

// The booking section: the flow's current screen, made anew for each label.
Item {
    id: section
    required property OrderController controller
    // The view of each label.
    readonly property var views: ({
        "route": routeView,
        "schedule": scheduleView,
        "seat": seatView,
        "enterPassengerData": enterPassengerDataView,
        "paymentMethod": paymentMethodView,
        "termsAndConditions": termsAndConditionsView,
        "orderSuccess": orderSuccessView
    })
    // Bound straight to the switcher, so that a loader is never handed a
    // screen of another label.
    visible: controller.visible

    Rectangle {
        objectName: "bgMc"
        anchors.fill: parent
        color: Theme.background
    }

    Loader {
        sourceComponent: section.views[section.controller.screens.label] ?? null
    }

    // Qt 6.4's Loader cannot create bound components: what it loads reaches the ids around it unbound.
    // qmllint disable unqualified
    Component {
        id: routeView
        Route { controller: section.controller.screens.screen as RouteController }
    }
    Component {
        id: scheduleView
        Schedule { controller: section.controller.screens.screen as ScheduleController }
    }
    Component {
        id: seatView
        Seat { controller: section.controller.screens.screen as SeatController }
    }
    Component {
        id: enterPassengerDataView
        EnterPassengerData { controller: section.controller.screens.screen as PassengerSummaryController }
    }
    Component {
        id: paymentMethodView
        PaymentMethod { controller: section.controller.screens.screen as PaymentMethodController }
    }
    Component {
        id: termsAndConditionsView
        TermsAndConditions { controller: section.controller.screens.screen as TermsAndConditionsController }
    }
    Component {
        id: orderSuccessView
        OrderSuccess { controller: section.controller.screens.screen as OrderSuccessController }
    }
    // qmllint enable unqualified
}
