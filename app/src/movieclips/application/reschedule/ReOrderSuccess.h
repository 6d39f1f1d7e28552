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
    Q_PROPERTY(QString textInsufficientPayment READ textInsufficientPayment CONSTANT)
    // The fee within it; "" when the move carried none.
    Q_PROPERTY(QString textRescheduleFee READ textRescheduleFee CONSTANT)
    // The same breakdown as the summary's, so the figures agree.
    Q_PROPERTY(QVariantList breakdown READ breakdown CONSTANT)
    Q_PROPERTY(QString breakdownNote READ breakdownNote CONSTANT)
public:
    ReOrderSuccess(Main& main, Reschedule& reschedule, QObject* parent = nullptr);

    const QString& textInsufficientPayment() const { return m_textInsufficientPayment; }
    const QString& textRescheduleFee() const { return m_textRescheduleFee; }
    const QVariantList& breakdown() const { return m_breakdown; }
    const QString& breakdownNote() const { return m_breakdownNote; }
    QString textNext() const override { return QStringLiteral("Done"); }
    bool isBackShown() const override { return false; }

private:
    QString m_textInsufficientPayment;
    QString m_textRescheduleFee;
    QVariantList m_breakdown;
    QString m_breakdownNote;
};

} // namespace movieclips::application::reschedule
