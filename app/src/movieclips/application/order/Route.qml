import QtQuick
import Vantora

// The route screen: date, city, departure place, route and passengers.
Item {
    id: screen
    required property RouteController controller
    property string step: "YOUR TRIP"
    property string title: "Where are you going?"
    property string quantityCaption: "Passengers"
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
            spacing: 14

            StepHeading {
                step: screen.step
                title: screen.title
                subtitle: "Pick the day first: cities, places and routes follow from it."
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
                    spacing: 10
                    PickerField {
                        controller: screen.controller
                        control: "dateBtn"
                        caption: "Travel date"
                        text: screen.controller.textDate
                        placeholder: "Select date"
                        marker: screen.controller.alertDate
                    }
                    PickerField {
                        controller: screen.controller
                        control: "cityBtn"
                        caption: "From city"
                        text: screen.controller.textCity
                        placeholder: "Departure City"
                        marker: screen.controller.alertCity
                    }
                    PickerField {
                        controller: screen.controller
                        control: "locationBtn"
                        caption: "Departure place"
                        text: screen.controller.textLocation
                        placeholder: "Departure Location"
                        marker: screen.controller.alertLocation
                    }
                    PickerField {
                        controller: screen.controller
                        control: "routeBtn"
                        caption: "Route"
                        text: screen.controller.textRoute
                        placeholder: "Select Your Route"
                        marker: screen.controller.alertRoute
                    }
                    PickerField {
                        controller: screen.controller
                        control: "quantityBtn"
                        caption: screen.quantityCaption
                        text: screen.controller.textQuantity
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
        textNext: "Find departures"
    }
}
