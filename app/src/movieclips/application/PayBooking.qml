import QtQuick
import Vantora

// Paying a pending booking over My bookings: the booking flow's own method
// screen and result.
Item {
    id: flow
    required property PayBookingController controller
    readonly property var views: ({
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
        id: paymentMethodView
        PaymentMethod {
            controller: flow.controller.screens.screen as PaymentMethodController
            title: qsTr("How will you pay?")
            textNext: qsTr("Pay now")
        }
    }
    Component {
        id: orderSuccessView
        OrderSuccess {
            controller: flow.controller.screens.screen as OrderSuccessController
        }
    }
    // qmllint enable unqualified
}
