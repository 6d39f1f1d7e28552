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
        height: 240
        x: splash.controller.logoCenterX - width / 2
        y: splash.controller.logoCenterY - height / 2
        scale: splash.controller.logoScale

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 104; height: 104; radius: Theme.radiusLogo
            color: Theme.inkOnPrimary
            Image {
                anchors.centerIn: parent
                width: 80; height: 80
                source: Theme.assets + "logo-mark.png"
                sourceSize { width: 160; height: 160 }
                smooth: true
            }
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 124
            text: "VANTORA"
            color: Theme.inkOnPrimary
            font.pixelSize: Theme.fontBrandLarge
            font.bold: true
            font.letterSpacing: 6
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 200
            text: qsTr("intercity shuttle")
            color: Theme.inkOnPrimarySoft
            font.pixelSize: Theme.fontBrand
            font.letterSpacing: 3
        }
    }
}
