/*
 * Fills the reason list from the server's entries and closes it on the first valid choice. One tap
 * both picks the reason and hands it back, with no Next in between.
 */
#include "movieclips/application/refund/SelectReason.h"

#include "movieclips/application/Refund.h"

#include <QCoreApplication>

namespace movieclips::application::refund {

SelectReason::SelectReason(Main& main, Refund& refund, QObject* parent)
    : ChoiceList(main, refund, QStringLiteral("selectReason"), QStringLiteral("refundReasonBtn"),
                 {QStringLiteral("reasonId"),
                  QStringLiteral("textRefundName"),
                  {QStringLiteral("textRefundDescription")}},
                 QT_TRANSLATE_NOOP("ChoiceList", "Showing the first %1 reasons"), parent)
{
}

QVariantMap SelectReason::rowFrom(const net::Reply& element) const
{
    return {{QStringLiteral("reasonId"), element.text(QStringLiteral("id"))},
            {QStringLiteral("textRefundName"), element.text(QStringLiteral("refundName"))},
            {QStringLiteral("textRefundDescription"),
             element.text(QStringLiteral("refundDescription"))}};
}

QRectF SelectReason::scrollViewport() const
{
    // The list scrolls over the full page height, as no bar takes a strip at the bottom.
    return QRectF(0, 0, 480, pageHeight());
}

void SelectReason::onTap(const QString& name)
{
    // A tap that picks no row leaves the list open and the refund state as it was.
    if (!choose(name))
        return;
    hide();
    // The id has to be in the refund state before `callBack`, because the form takes it from
    // there.
    m_refund.reasonId = chosenId();
    callBack();
}

} // namespace movieclips::application::refund
