import QtQuick
import Vantora

// The registration screen of the container's label, scaled to the display.
Item {
    id: registration
    required property MainRegistrationController controller

    Item {
        id: page
        width: 480
        height: registration.controller.visibleHeight
        scale: registration.controller.screenScale
        transformOrigin: Item.TopLeft

        // Qt 6.4's Loader cannot create bound components: what it loads reaches the ids around it unbound.
        // qmllint disable unqualified
        Loader {
            active: registration.controller.label === ""
            sourceComponent: SendSMS {
                controller: registration.controller.screen as SendSMSController
                visibleHeight: page.height
            }
        }
        Loader {
            active: registration.controller.label === "verifyCode"
            sourceComponent: VerifyCode {
                controller: registration.controller.screen as VerifyCodeController
                visibleHeight: page.height
            }
        }
        Loader {
            active: registration.controller.label === "userProfile"
            sourceComponent: UserProfile {
                controller: registration.controller.screen as UserProfileController
                visibleHeight: page.height
            }
        }
        Loader {
            active: registration.controller.label === "complete"
            sourceComponent: Complete {
                controller: registration.controller.screen as CompleteController
                visibleHeight: page.height
            }
        }
        // qmllint enable unqualified
    }
}
