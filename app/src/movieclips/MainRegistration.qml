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

        Loader {
            active: registration.controller.label === ""
            sourceComponent: SendSMS {
                controller: registration.controller.screen
                visibleHeight: page.height
            }
        }
        Loader {
            active: registration.controller.label === "verifyCode"
            sourceComponent: VerifyCode {
                controller: registration.controller.screen
                visibleHeight: page.height
            }
        }
        Loader {
            active: registration.controller.label === "userProfile"
            sourceComponent: UserProfile {
                controller: registration.controller.screen
                visibleHeight: page.height
            }
        }
        Loader {
            active: registration.controller.label === "complete"
            sourceComponent: Complete {
                controller: registration.controller.screen
                visibleHeight: page.height
            }
        }
    }
}
