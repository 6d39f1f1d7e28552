import QtQuick
import Vantora

// The route screen: date, city, departure place, route and passengers.
Item {
    id: screen
    required property RouteController controller
    property string step: qsTr("YOUR TRIP")
    property string title: qsTr("Where are you going?")
    property string quantityCaption: qsTr("Passengers")
    width: 480
    height: controller.screenHeight

    ScrollViewport {
        list: screen.controller.contentMc
        content: form

        Column {
            id: form
            width: 480
            topPadding: 22
            bottomPadding: 24
            spacing: Theme.spacingRoomy

            StepHeading {
                step: screen.step
                title: screen.title
                subtitle: qsTr("Pick the day first: cities, places and routes follow from it.")
            }
            Rectangle {
                x: 24
                width: 432
                height: fields.height + 32
                radius: Theme.radius
                color: Theme.surface
                border.color: Theme.line

                Column {
                    id: fields
                    x: 16
                    y: 16
                    spacing: Theme.spacing
                    FormField {
                        compact: true
                        controller: screen.controller
                        control: "dateBtn"
                        label: qsTr("Travel date")
                        value: screen.controller.textDate
                        hintText: qsTr("Select date")
                        marker: screen.controller.alertDate
                    }
                    FormField {
                        compact: true
                        controller: screen.controller
                        control: "cityBtn"
                        label: qsTr("From city")
                        value: screen.controller.textCity
                        hintText: qsTr("Departure City")
                        marker: screen.controller.alertCity
                    }
                    FormField {
                        compact: true
                        controller: screen.controller
                        control: "locationBtn"
                        label: qsTr("Departure place")
                        value: screen.controller.textLocation
                        hintText: qsTr("Departure Location")
                        marker: screen.controller.alertLocation
                    }
                    FormField {
                        compact: true
                        controller: screen.controller
                        control: "routeBtn"
                        label: qsTr("Route")
                        value: screen.controller.textRoute
                        hintText: qsTr("Select Your Route")
                        marker: screen.controller.alertRoute
                    }
                    FormField {
                        compact: true
                        controller: screen.controller
                        control: "quantityBtn"
                        label: screen.quantityCaption
                        value: screen.controller.textQuantity
                        enabled: screen.controller.quantityChosen
                        marker: screen.controller.alertQuantity
                    }
                }
            }
        }
    }

    BottomBar {
        y: screen.height - height
        controller: screen.controller
        backShown: !screen.controller.quantityChosen
        textNext: qsTr("Find departures")
    }
}
