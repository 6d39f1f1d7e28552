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
                title: "Departure places"
                subtitle: "Our shuttles leave from these three pools. Be at the counter 30 minutes before your departure."
            }
            NavCard {
                controller: section.controller
                control: "jakartaBtn"
                icon: Theme.assets + "icon-location.png"
                title: "Jakarta"
                line1: "Dukuh Atas, Jl. Blora, Central Jakarta"
                line2: "Open daily 04:30 – 22:00"
            }
            NavCard {
                controller: section.controller
                control: "bandungBtn"
                icon: Theme.assets + "icon-location.png"
                title: "Bandung"
                line1: "Pasteur, Jl. Dr. Djunjunan"
                line2: "Open daily 04:00 – 22:00"
            }
            NavCard {
                controller: section.controller
                control: "soekarnoHattaBtn"
                icon: Theme.assets + "icon-location.png"
                title: "Soekarno-Hatta Airport"
                line1: "Terminal 3, arrival level"
                line2: "Open daily 03:00 – 23:00"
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
            spacing: Theme.spacingRoomy

            SectionHeading {
                title: "Jakarta"
                subtitle: "Vantora Dukuh Atas pool"
            }
            InfoBlock {
                heading: "Address"
                body: "Jl. Blora No. 18, Menteng, Central Jakarta 10310\nOn the Blora side of Sudirman station, opposite the station's south exit."
            }
            InfoBlock {
                heading: "Opening hours"
                body: "Every day 04:30 – 22:00\nFirst departure 05:00, last departure 21:00\nCheck in 30 minutes before departure."
            }
            InfoBlock {
                heading: "How to get there"
                body: "• MRT: Dukuh Atas BNI station, exit to Jl. Blora, 3 minutes on foot.\n• KRL Commuter Line: Sudirman station, Blora exit, 2 minutes on foot.\n• Airport train: BNI City station, 5 minutes on foot.\n• TransJakarta: Dukuh Atas or Tosari stops on the Sudirman corridor.\n• Taxi or ride-hailing: set the drop-off to Vantora Dukuh Atas; the bay is right in front of the counter."
            }
            InfoBlock {
                heading: "Parking"
                body: "A few paid spaces behind the pool, charged by the hour. For trips of several days, the station car parks nearby are cheaper."
            }
            InfoBlock {
                heading: "At the pool"
                body: "Air-conditioned waiting lounge with charging points, free Wi-Fi, prayer room, toilets and a small café."
            }
            InfoBlock {
                heading: "Good to know"
                body: "Show your booking code, or the name and phone number you booked with, at the counter. Each passenger may bring one suitcase and one small bag."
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
            title: "Bandung"
            subtitle: "Vantora Pasteur pool"
        }
        InfoBlock {
            heading: "Address"
            body: "Jl. Dr. Djunjunan No. 107, Pasteur, Sukajadi, Bandung 40162"
        }
        InfoBlock {
            heading: "Opening hours"
            body: "Every day 04:00 – 22:00. Check in 30 minutes before departure."
        }
        InfoBlock {
            heading: "How to get there"
            body: "Two minutes from the Pasteur toll exit, 15 minutes by taxi from Bandung station. City buses and angkot stop at the door."
        }
        InfoBlock {
            heading: "At the pool"
            body: "Lounge, prayer room, toilets, paid parking."
        }
    }

    Column {
        objectName: "soekarnoHattaMc"
        visible: section.controller.state === "soekarnoHatta"
        width: 480
        topPadding: 20
        spacing: Theme.spacing

        SectionHeading {
            title: "Soekarno-Hatta Airport"
            subtitle: "Vantora counter, Terminal 3"
        }
        InfoBlock {
            heading: "Address"
            body: "Terminal 3, arrival level, shuttle and bus area. Soekarno-Hatta International Airport, Tangerang, Banten 19110"
        }
        InfoBlock {
            heading: "Opening hours"
            body: "Every day 03:00 – 23:00. Check in 30 minutes before departure."
        }
        InfoBlock {
            heading: "How to get there"
            body: "From Terminal 1 or 2, take the free Skytrain to Terminal 3 and follow the signs to Shuttle & Bus. Allow time for baggage claim: book a departure at least 90 minutes after your flight lands."
        }
    }

    BottomBar {
        nextShown: false
        y: parent.height - height
        visible: section.controller.state !== ""
        controller: section.controller
        textBack: "All places"
    }
}
