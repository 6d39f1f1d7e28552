import QtQuick
import Vantora

// The reschedule flow over My bookings: its current screen, made anew for
// each label. The trip screens are the booking flow's own views.
Item {
    id: flow
    required property RescheduleController controller
    // The view of each label.
    readonly property var views: ({
        "termsAndConditions": termsAndConditionsView,
        "route": routeView,
        "schedule": scheduleView,
        "seat": seatView,
        "enterPassengerData": enterPassengerDataView,
        "paymentMethod": paymentMethodView,
        "orderSuccess": orderSuccessView
    })
    visible: controller.visible
    width: 480
    height: controller.areaHeight

    Rectangle {
        objectName: "bgMc"
        anchors.fill: parent
        color: Theme.background
    }

    Loader {
        sourceComponent: flow.views[flow.controller.screens.label] ?? null
    }

    // Qt 6.4's Loader cannot create bound components: what it loads reaches the ids around it unbound.
    // qmllint disable unqualified
    Component {
        id: termsAndConditionsView
        RescheduleTermsAndConditions { controller: flow.controller.screens.screen as RescheduleTermsController }
    }
    Component {
        id: routeView
        Route {
            controller: flow.controller.screens.screen as RouteController
            step: qsTr("NEW TRIP")
            title: qsTr("Choose your new trip")
            quantityCaption: qsTr("Seats, as booked")
        }
    }
    Component {
        id: scheduleView
        Schedule { controller: flow.controller.screens.screen as ScheduleController }
    }
    Component {
        id: seatView
        Seat { controller: flow.controller.screens.screen as SeatController }
    }
    Component {
        id: enterPassengerDataView
        EnterPassengerData {
            id: summary
            readonly property ReEnterPassengerDataController moved:
                summary.controller as ReEnterPassengerDataController
            controller: flow.controller.screens.screen as PassengerSummaryController
            step: qsTr("RESCHEDULE")
            title: qsTr("Check your new trip")
            subtitle: qsTr("Your booking moves to this trip, with the same number of seats.")
            note: summary.moved.rescheduleMade
                  ? qsTr("Your trip has been moved. Continue to pay what is still due for it.")
                  : ""
            breakdown: summary.moved.breakdown
            breakdownNote: summary.moved.breakdownNote
        }
    }
    Component {
        id: paymentMethodView
        PaymentMethod {
            controller: flow.controller.screens.screen as PaymentMethodController
            title: qsTr("How will you pay the rest?")
            textNext: qsTr("Pay now")
        }
    }
    Component {
        id: orderSuccessView
        OrderSuccess {
            id: result
            readonly property ReOrderSuccessController moved:
                result.controller as ReOrderSuccessController
            controller: flow.controller.screens.screen as OrderSuccessController
            heading: qsTr("Your trip is moved")
            breakdown: result.moved.breakdown
            breakdownNote: result.moved.breakdownNote
            amountToPay: result.moved.textInsufficientPayment
        }
    }
    // qmllint enable unqualified
}
