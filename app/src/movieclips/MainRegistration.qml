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

    // Qt 6.4's Loader cannot create bound components: what it loads reaches the ids around it unbound.
    // qmllint disable unqualified
    Component {
        id: sendSMSView
        SendSMS {
            controller: registration.controller.screen as SendSMSController
            visibleHeight: page.height
        }
    }
    Component {
        id: verifyCodeView
        VerifyCode {
            controller: registration.controller.screen as VerifyCodeController
            visibleHeight: page.height
        }
    }
    Component {
        id: userProfileView
        UserProfile {
            controller: registration.controller.screen as UserProfileController
            visibleHeight: page.height
        }
    }
    Component {
        id: completeView
        Complete {
            controller: registration.controller.screen as CompleteController
            visibleHeight: page.height
        }
    }
    // qmllint enable unqualified
}
