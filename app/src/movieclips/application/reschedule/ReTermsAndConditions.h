#pragma once

#include "movieclips/application/TermsScreen.h"

class Main;

namespace movieclips::application {
class Reschedule;
}

namespace movieclips::application::reschedule {

// The reschedule terms, which the customer accepts before choosing the new
// trip. Back leaves the flow for the booking's details.
//
// Registered for QML as RescheduleTermsController by RescheduleQmlTypes.h:
// the refund flow has a class of this name too.
class ReTermsAndConditions : public movieclips::application::TermsScreen
{
    Q_OBJECT
public:
    ReTermsAndConditions(Main& main, Reschedule& reschedule, QObject* parent = nullptr);

protected:
    // On to the route, agreed for the rest of the run.
    void next() override;
    void back() override;

private:
    Reschedule& m_reschedule;
};

} // namespace movieclips::application::reschedule
