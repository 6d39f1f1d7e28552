import QtQuick

// The logo on a background that fills the display. The root draws it before
// anything else is built, so it holds no text: the logo is one picture,
// decoded off the first frame's path.
Item {
    id: splash
    // Untyped, as the window's root controller is: the splash's controller
    // or null.
    required property var controller
    visible: !!controller

    Rectangle {
        objectName: "bgMc"
        width: splash.controller?.bgWidth ?? 0
        height: splash.controller?.bgHeight ?? 0
        gradient: Gradient {
            GradientStop { position: 0.0; color: Brand.primary }
            GradientStop { position: 1.0; color: Brand.primaryDark }
        }
    }

    Image {
        objectName: "logoMc"
        width: 400
        height: 240
        x: (splash.controller?.logoCenterX ?? 0) - width / 2
        y: (splash.controller?.logoCenterY ?? 0) - height / 2
        scale: splash.controller?.logoScale ?? 1
        source: Brand.assets + (splash.controller?.logoPicture ?? "splash-logo.png")
        // Decoded at the size it is drawn.
        sourceSize.width: Math.ceil(width * scale)
        sourceSize.height: Math.ceil(height * scale)
        asynchronous: true
        smooth: true
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTr("Vantora, intercity shuttle")
    }
}
