import QtQuick
import Vantora

// The registration screen of the container's label, scaled to the display.
Item {
    id: registration
    required property MainRegistrationController controller
    // The view of each label; the phone-number screen has none of its own.
    readonly property var views: ({
        "": sendSMSView,
        "verifyCode": verifyCodeView,
        "userProfile": userProfileView,
        "complete": completeView
    })

    Item {
        id: page
        width: 480
        height: registration.controller.visibleHeight
        scale: registration.controller.screenScale
        transformOrigin: Item.TopLeft

        Loader {
            sourceComponent: registration.views[registration.controller.label] ?? null
        }
    }

    Component {
        id: sendSMSView
        SendSMS {
            controller: registration.controller.screen
            visibleHeight: page.height
        }
    }
    Component {
        id: verifyCodeView
        VerifyCode {
            controller: registration.controller.screen
            visibleHeight: page.height
        }
    }
    Component {
        id: userProfileView
        UserProfile {
            controller: registration.controller.screen
            visibleHeight: page.height
        }
    }
    Component {
        id: completeView
        Complete {
            controller: registration.controller.screen
            visibleHeight: page.height
        }
    }
}
