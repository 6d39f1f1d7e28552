import QtQuick
import Vantora

// The logo on a background that fills the display.
Item {
    id: splash
    required property MainSplashScreenController controller

    Rectangle {
        objectName: "bgMc"
        width: splash.controller.bgWidth
        height: splash.controller.bgHeight
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.primary }
            GradientStop { position: 1.0; color: Theme.primaryDark }
        }
    }

    Item {
        objectName: "logoMc"
        width: 300
        height: 150
        x: splash.controller.logoCenterX - width / 2
        y: splash.controller.logoCenterY - height / 2
        scale: splash.controller.logoScale

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "VANTORA"
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 52
            font.bold: true
            font.letterSpacing: 6
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 78
            text: "intercity shuttle"
            color: "#CFE0FF"
            font.family: Theme.fontFamily
            font.pixelSize: 20
            font.letterSpacing: 3
        }
    }
}
