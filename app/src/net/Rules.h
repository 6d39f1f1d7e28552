#pragma once

#include "net/Rule.h"

namespace net {

// Every outcome rule in one table: first each operation's own, which its
// calls follow unless they name another; then the calls whose rule departs
// from their operation's.
class Rules
{
public:
    enum Call {
        // Most operations: no `errorMessage`.
        Default,
        // requestCodeVerification: `statusCode` 1, refused with `statusMessage`.
        CodeRequestDefault,
        // smsVerificataion: `status_code` 1, refused with `status_message`.
        CodeCheckDefault,
        // checkPromoCode: also `errorMessage` "Success".
        PromoCheckDefault,
        // Reschedule and refund operations but getRePaymentMethod: `errorCode` 0.
        ErrorCodeDefault,
        // order "schedule": no `errors`, refused with its first text.
        DepartureTimesDefault,
        // order "location": any reply that arrived.
        LocationsDefault,
        // order "seats": every 200, where no reply means no seat is taken.
        SeatsDefault,

        // The login, at start-up and when the token is renewed.
        Login,
        // The profile step of start-up: a 500 means an unknown number.
        StartupProfile,
        // The banner list: a refusal only means a menu without banners.
        Banners,
        // The code request and check of registration: a 401 renews nothing.
        CodeRequest,
        CodeCheck,
        // Registration's own token and profile steps.
        RegistrationToken,
        RegistrationProfile,
        Registration,
        // The city and route lists of booking and reschedule.
        CityAndRouteLists,
        BookingLocations,
        RescheduleLocations,
        DepartureTimes,
        RescheduleRequest,
        RefundMethods,
    };

    static Rule of(Call call);
};

} // namespace net
