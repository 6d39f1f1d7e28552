import QtQuick
import Vantora

// A white card of the booking screens; its children stack in a column.
Rectangle {
    id: card
    default property alias content: column.data
    property alias spacing: column.spacing
    x: 24
    width: 432
    height: column.height + 32
    radius: Theme.radius
    color: Theme.surface
    border.color: Theme.line

    Column {
        id: column
        x: 16
        y: 16
        width: card.width - 32
        spacing: 0
    }
}
