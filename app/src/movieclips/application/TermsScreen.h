#pragma once

#include "movieclips/application/FlowScreen.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

class Main;

namespace movieclips::application {

class TermsAgreement;
class TripFlow;

// A terms page of the booking or reschedule flow: the terms for the trip's
// payment method, and the customer's agreement that Next waits for.
class TermsScreen : public movieclips::application::FlowScreen
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int contentState READ contentState CONSTANT)
    Q_PROPERTY(int checkBoxState READ checkBoxState NOTIFY checkBoxChanged)
public:
    // 1 the terms after a run that chose no payment method, 2 the terms
    // with a payment.
    int contentState() const { return m_contentState; }
    // 1 not agreed, 2 agreed.
    int checkBoxState() const;

    // `checkBoxBtn`, `nextBtn`, `backBtn`.
    Q_INVOKABLE void tap(const QString& name);

signals:
    void checkBoxChanged();

protected:
    TermsScreen(Main& main, TripFlow& flow, bool agreed, QObject* parent);
    // Next, once agreed.
    virtual void next() = 0;
    virtual void back() = 0;

private:
    int m_contentState;
    TermsAgreement* m_agreement;
};

} // namespace movieclips::application
