#pragma once

#include "movieclips/application/order/OrderSuccess.h"

#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class Main;

namespace movieclips::application {
class Reschedule;
}

namespace movieclips::application::reschedule {

// The end of a reschedule that was paid for: the new trip, what was still to
// pay and, for an ATM transfer, where to pay it. Done throughout; the only
// way out is the main menu.
class ReOrderSuccess : public movieclips::application::order::OrderSuccess
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ReOrderSuccessController)
    QML_UNCREATABLE("Shown by the reschedule container")
    Q_PROPERTY(QString textInsufficientPayment READ textInsufficientPayment NOTIFY textsChanged)
    // The fee within it; "" when the move carried none.
    Q_PROPERTY(QString textRescheduleFee READ textRescheduleFee NOTIFY textsChanged)
    // The same breakdown as the summary's, so the figures agree.
    Q_PROPERTY(QVariantList breakdown READ breakdown NOTIFY textsChanged)
    Q_PROPERTY(QString breakdownNote READ breakdownNote NOTIFY textsChanged)
public:
    ReOrderSuccess(Main& main, Reschedule& reschedule, QObject* parent = nullptr);

    QString textInsufficientPayment() const;
    QString textRescheduleFee() const;
    QVariantList breakdown() const;
    QString breakdownNote() const;
    QString textNext() const override { return tr("Done"); }
    bool isBackShown() const override { return false; }

private:
    Reschedule& m_reschedule;
};

} // namespace movieclips::application::reschedule
