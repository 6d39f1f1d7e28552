import QtQuick
import Vantora

// The reschedule flow over My bookings: its current screen, made anew for
// each label. The trip screens are the booking flow's own views.
Item {
    id: flow
    required property RescheduleController controller
    visible: controller.visible
    width: 480
    height: controller.areaHeight

    Rectangle {
        objectName: "bgMc"
        anchors.fill: parent
        color: Theme.background
    }

    // Qt 6.4's Loader cannot create bound components: what it loads reaches the ids around it unbound.
    // qmllint disable unqualified
    Loader {
        active: flow.controller.screens.label === "termsAndConditions"
        sourceComponent: RescheduleTermsAndConditions { controller: flow.controller.screens.screen as RescheduleTermsController }
    }
    Loader {
        active: flow.controller.screens.label === "route"
        sourceComponent: Route {
            controller: flow.controller.screens.screen as RouteController
            step: "NEW TRIP"
            title: "Choose your new trip"
            quantityCaption: "Seats, as booked"
        }
    }
    Loader {
        active: flow.controller.screens.label === "schedule"
        sourceComponent: Schedule { controller: flow.controller.screens.screen as ScheduleController }
    }
    Loader {
        active: flow.controller.screens.label === "seat"
        sourceComponent: Seat { controller: flow.controller.screens.screen as SeatController }
    }
    Loader {
        active: flow.controller.screens.label === "enterPassengerData"
        sourceComponent: EnterPassengerData {
            id: summary
            readonly property ReEnterPassengerDataController moved:
                summary.controller as ReEnterPassengerDataController
            controller: flow.controller.screens.screen as PassengerSummaryController
            step: "RESCHEDULE"
            title: "Check your new trip"
            subtitle: "Your booking moves to this trip, with the same number of seats."
            note: summary.moved.rescheduleMade
                  ? "Your trip has been moved. Continue to pay what is still due for it."
                  : ""
            dueText: summary.moved.textInsufficientPayment
            feeText: summary.moved.textRescheduleFee
        }
    }
    Loader {
        active: flow.controller.screens.label === "paymentMethod"
        sourceComponent: PaymentMethod {
            controller: flow.controller.screens.screen as PaymentMethodController
            title: "How will you pay the rest?"
            textNext: "Pay now"
        }
    }
    Loader {
        active: flow.controller.screens.label === "orderSuccess"
        sourceComponent: OrderSuccess {
            id: result
            readonly property ReOrderSuccessController moved:
                result.controller as ReOrderSuccessController
            controller: flow.controller.screens.screen as OrderSuccessController
            heading: "Your trip is moved"
            dueText: result.moved.textInsufficientPayment
            feeText: result.moved.textRescheduleFee
            amountToPay: result.moved.textInsufficientPayment
        }
    }
    // qmllint enable unqualified
}
