import QtQuick
import Vantora

// The departure places: the list, and a page for each place.
Item {
    id: section
    required property LocationController controller
    visible: controller.visible

    Rectangle {
        objectName: "bgMc"
        anchors.fill: parent
        color: Theme.background
    }

    ScrollViewport {
        list: section.controller.contentMc
        content: places
        visible: section.controller.state === ""

        Column {
            id: places
            objectName: "contentMc"
            width: 480
            topPadding: 24
            bottomPadding: 24
            spacing: Theme.spacingRoomy

            SectionHeading {
                title: qsTr("Departure places")
                subtitle: qsTr("Our shuttles leave from five places in three areas. Be at the counter 30 minutes before your departure.")
            }
            NavCard {
                controller: section.controller
                control: "jakartaBtn"
                icon: Theme.assets + "icon-location.png"
                //: A city, as its name is written in the language
                title: qsTr("Jakarta")
                line1: qsTr("Blok M and Kelapa Gading")
                line2: qsTr("Open daily 04:30 – 21:00")
            }
            NavCard {
                controller: section.controller
                control: "bandungBtn"
                icon: Theme.assets + "icon-location.png"
                //: A city, as its name is written in the language
                title: qsTr("Bandung")
                line1: qsTr("Dipati Ukur and Pasteur")
                line2: qsTr("Open daily 04:30 – 21:00")
            }
            NavCard {
                controller: section.controller
                control: "soekarnoHattaBtn"
                icon: Theme.assets + "icon-location.png"
                title: qsTr("Soekarno-Hatta Airport")
                line1: qsTr("Bandara Soekarno-Hatta, Terminal 3")
                line2: qsTr("Open daily 04:00 – 21:00")
            }
        }
    }

    ScrollViewport {
        list: section.controller.jakartaMc
        content: jakarta
        visible: section.controller.state === "jakarta"

        Column {
            id: jakarta
            objectName: "jakartaMc"
            width: 480
            topPadding: 24
            bottomPadding: 24
            spacing: Theme.spacing

            SectionHeading {
                //: A city, as its name is written in the language
                title: qsTr("Jakarta")
                subtitle: qsTr("Two departure places. Check in 30 minutes before departure.")
            }
            Place {
                name: "Blok M"
                address: qsTr("Terminal Blok M, Jl. Sultan Hasanudin, Kebayoran Baru, South Jakarta 12160. The Vantora counter is at the north bay, next to the MRT exit.")
                hours: qsTr("Every day 04:30 – 21:00. Departures 05:00 to 19:30.")
                control: "directionsBlokMBtn"
                controller: section.controller
            }
            Place {
                name: "Kelapa Gading"
                address: qsTr("Jl. Boulevard Raya, Kelapa Gading, North Jakarta 14240. The counter faces the TransJakarta Boulevard stop.")
                hours: qsTr("Every day 04:30 – 21:00. Departures 05:00 to 19:30.")
                control: "directionsKelapaGadingBtn"
                controller: section.controller
            }
            InfoBlock {
                heading: qsTr("Good to know")
                body: qsTr("Show your booking number, or the name and phone number you booked with, at the counter. Each passenger may bring one suitcase and one small bag.")
            }
        }
    }

    Column {
        objectName: "bandungMc"
        visible: section.controller.state === "bandung"
        width: 480
        topPadding: 20
        spacing: Theme.spacing

        SectionHeading {
            //: A city, as its name is written in the language
            title: qsTr("Bandung")
            subtitle: qsTr("Two departure places. Check in 30 minutes before departure.")
        }
        Place {
            name: "Dipati Ukur"
            address: qsTr("Jl. Dipati Ukur, Coblong, Bandung 40132, across from the university campus.")
            hours: qsTr("Every day 04:30 – 21:00. Departures 05:00 to 19:30.")
            control: "directionsDipatiUkurBtn"
            controller: section.controller
        }
        Place {
            name: "Pasteur"
            address: qsTr("Jl. Dr. Djunjunan, Pasteur, Sukajadi, Bandung 40162, two minutes from the Pasteur toll exit.")
            hours: qsTr("Every day 04:30 – 21:00. Departures 05:00 to 19:30.")
            control: "directionsPasteurBtn"
            controller: section.controller
        }
    }

    Column {
        objectName: "soekarnoHattaMc"
        visible: section.controller.state === "soekarnoHatta"
        width: 480
        topPadding: 20
        spacing: Theme.spacing

        SectionHeading {
            title: qsTr("Soekarno-Hatta Airport")
            subtitle: qsTr("Bandara Soekarno-Hatta. Check in 30 minutes before departure.")
        }
        Place {
            name: "Bandara Soekarno-Hatta"
            address: qsTr("Terminal 3, arrival level, shuttle and bus area, Tangerang, Banten 19120. From Terminal 1 or 2, take the free Skytrain to Terminal 3.")
            hours: qsTr("Every day 04:00 – 21:00. Departures 05:00 to 19:30; book one at least 90 minutes after your flight lands.")
            control: "directionsSoekarnoHattaBtn"
            controller: section.controller
        }
    }

    // One place: where it is, when it is open, and the way there on a map.
    component Place: Rectangle {
        id: place
        required property string name
        required property string address
        required property string hours
        required property string control
        required property LocationController controller
        x: 24
        width: 432
        height: placeText.height + 32
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.line

        Column {
            id: placeText
            x: 18; y: 16
            width: parent.width - 36
            spacing: Theme.spacingSnug
            AppText {
                width: parent.width
                text: place.name
                color: Theme.primary
                font.pixelSize: Theme.fontBody
                font.bold: true
            }
            AppText {
                width: parent.width
                wrapMode: Text.Wrap
                text: place.address
                font.pixelSize: Theme.fontSmallPlus
            }
            AppText {
                width: parent.width
                wrapMode: Text.Wrap
                text: place.hours
                color: Theme.inkSoft
                font.pixelSize: Theme.fontSmallPlus
            }
            Rectangle {
                width: directionsText.implicitWidth + 32
                height: 40
                radius: Theme.radius
                color: directionsBtn.pressed ? Theme.surfacePressed : Theme.surface
                border.color: Theme.primary
                AppText {
                    id: directionsText
                    anchors.centerIn: parent
                    text: qsTr("Directions")
                    color: Theme.primary
                    font.pixelSize: Theme.fontSmallPlus
                    font.bold: true
                }
                Tappable {
                    id: directionsBtn
                    objectName: place.control
                    anchors.fill: parent
                    name: place.control
                    controller: place.controller
                    Accessible.role: Accessible.Link
                    //: %1 is the name of the departure place.
                    Accessible.name: qsTr("Directions to %1").arg(place.name)
                }
            }
        }
    }

    BottomBar {
        nextShown: false
        y: parent.height - height
        visible: section.controller.state !== ""
        controller: section.controller
        textBack: qsTr("All places")
    }
}
