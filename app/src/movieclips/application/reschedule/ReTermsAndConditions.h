#pragma once

#include "movieclips/application/FlowScreen.h"

#include <QString>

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
class ReTermsAndConditions : public movieclips::application::FlowScreen
{
    Q_OBJECT
    Q_PROPERTY(int contentState READ contentState CONSTANT)
    Q_PROPERTY(int checkBoxState READ checkBoxState NOTIFY checkBoxChanged)
public:
    ReTermsAndConditions(Main& main, Reschedule& reschedule, QObject* parent = nullptr);

    // 1 the terms after a run that paid nothing, 2 the terms with a payment.
    int contentState() const { return m_contentState; }
    // 1 not agreed, 2 agreed.
    int checkBoxState() const { return m_checkBoxState; }

    // `checkBoxBtn`, `nextBtn`, `backBtn`.
    Q_INVOKABLE void tap(const QString& name);

signals:
    void checkBoxChanged();

private:
    Reschedule& m_reschedule;
    int m_contentState;
    int m_checkBoxState;
};

} // namespace movieclips::application::reschedule
