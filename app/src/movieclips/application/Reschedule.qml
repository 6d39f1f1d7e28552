import QtQuick
import Vantora

// The reschedule flow over My bookings; its screens come with the flow.
Item {
    id: container
    required property RescheduleController controller
    visible: container.controller.visible
}
