import QtQuick
import Vantora

// The bar pinned to the bottom edge of a screen: Back on the left and the
// screen's next step on the right, either of them alone, or the next step
// alone as one solid control over the whole bar. A next step that cannot be
// taken yet is drawn pale (`nextEnabled`) or faded and said to be so
// (`nextAvailable`); its taps still reach the controller, which decides.
Rectangle {
    id: bar
    required property QtObject controller
    property string textBack: qsTr("Back")
    property string textNext: qsTr("Next")
    property bool backShown: true
    property bool nextShown: true
    property bool nextEnabled: true
    property bool nextAvailable: true
    // The control name the next step's taps carry.
    property string nextName: "nextBtn"
    property bool solid: false
    objectName: "bottomMenuMc"
    width: 480
    height: bar.solid ? Theme.barHeightSolid : bar.nextShown ? Theme.barHeight : Theme.barHeightTall
    color: !bar.solid ? Theme.surface : nextTap.pressed ? Theme.primaryDark : Theme.primary

    Rectangle {
        visible: !bar.solid
        width: parent.width
        height: 1
        color: Theme.line
    }

    Rectangle {
        visible: bar.backShown && !bar.solid
        x: bar.nextShown ? Theme.barMargin : Theme.pageMargin
        anchors.verticalCenter: parent.verticalCenter
        width: bar.nextShown ? 140 : parent.width - 2 * x
        height: bar.nextShown ? Theme.controlHeight : Theme.controlHeightTall
        radius: Theme.radius
        color: backTap.pressed ? Theme.primaryTintPressed : Theme.primaryTint
        AppText {
            objectName: "textBack"
            anchors.centerIn: parent
            text: "‹  " + bar.textBack
            color: Theme.primary
            font.pixelSize: Theme.fontBody
            font.bold: true
        }
        Tappable {
            id: backTap
            objectName: "backBtn"
            anchors.fill: parent
            name: "backBtn"
            controller: bar.controller
            Accessible.role: Accessible.Button
            Accessible.name: bar.textBack
        }
    }

    Rectangle {
        visible: bar.nextShown
        x: bar.solid ? 0 : bar.backShown ? 172 : Theme.barMargin
        anchors.verticalCenter: parent.verticalCenter
        width: bar.solid ? parent.width : parent.width - x - Theme.barMargin
        height: bar.solid ? parent.height : Theme.controlHeight
        radius: bar.solid ? 0 : Theme.radius
        opacity: bar.nextAvailable ? 1 : 0.5
        color: bar.solid ? "transparent"
                         : !bar.nextEnabled ? Theme.primaryDisabled
                         : nextTap.pressed ? Theme.primaryDark : Theme.primary
        AppText {
            objectName: "textNext"
            anchors.centerIn: parent
            text: bar.solid ? bar.textNext : bar.textNext + "  ›"
            color: Theme.inkOnPrimary
            font.pixelSize: bar.solid ? Theme.fontTitle : Theme.fontBody
            font.bold: true
        }
        AppText {
            visible: bar.solid
            anchors.right: parent.right
            anchors.rightMargin: Theme.pageMargin
            anchors.verticalCenter: parent.verticalCenter
            text: "›"
            color: Theme.inkOnPrimary
            font.pixelSize: Theme.fontGlyph
        }
        Tappable {
            id: nextTap
            objectName: bar.nextName
            anchors.fill: parent
            name: bar.nextName
            controller: bar.controller
            Accessible.role: Accessible.Button
            Accessible.name: bar.textNext
            Accessible.description: bar.nextAvailable ? "" : qsTr("Not available yet")
        }
    }
}
