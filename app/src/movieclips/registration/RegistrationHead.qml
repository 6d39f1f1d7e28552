import QtQuick
import Vantora

// The blue head of a registration screen: the logo, the step, a title and
// one line of explanation.
Item {
    id: head
    property string title
    property string subtitle
    property int step: 0 // of 3; 0 shows no step
    width: 480
    height: 236

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.primaryDark }
            GradientStop { position: 1.0; color: Theme.primary }
        }
    }

    Row {
        objectName: "logoMc"
        x: 24; y: 22
        spacing: Theme.spacing
        Rectangle {
            width: 40; height: 40; radius: Theme.radiusIcon
            color: Theme.inkOnPrimary
            Image {
                anchors.centerIn: parent
                width: 32; height: 32
                source: Theme.assets + "logo-mark.png"
                sourceSize { width: 64; height: 64 }
                smooth: true
            }
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: "VANTORA"
            color: Theme.inkOnPrimary
            font.pixelSize: Theme.fontBrand
            font.bold: true
            font.letterSpacing: 3
        }
    }

    AppText {
        anchors.right: parent.right; anchors.rightMargin: 24
        y: 32
        visible: head.step > 0
        //: The registration's steps: this one, then how many there are.
        text: qsTr("Step %1 of %2").arg(head.step).arg(3)
        color: Theme.inkOnPrimarySoft
        font.pixelSize: Theme.fontSmall
    }

    AppText {
        x: 24; y: 88
        width: 432
        text: head.title
        color: Theme.inkOnPrimary
        wrapMode: Text.Wrap
        font.pixelSize: Theme.fontHeadline
        font.bold: true
        heading: true
    }

    AppText {
        x: 24; y: 134
        width: 432
        text: head.subtitle
        color: Theme.primaryRing
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
        font.pixelSize: Theme.fontBody
        lineHeight: 1.15
    }
}
