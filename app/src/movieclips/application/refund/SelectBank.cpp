/*
 * Fills the bank list from the server's entries and passes the chosen bank back to the form that
 * opened it. A tap on a row only marks it; the shared refund state changes when Next is tapped,
 * and Back leaves it untouched.
 */
#include "movieclips/application/refund/SelectBank.h"

#include "movieclips/application/Refund.h"

#include <QCoreApplication>

namespace movieclips::application::refund {

SelectBank::SelectBank(Main& main, Refund& refund, QObject* parent)
    : ChoiceList(
          main, refund, QStringLiteral("selectBank"), QStringLiteral("bankBtn"),
          {QStringLiteral("bankId"), QStringLiteral("textBankName"), {QStringLiteral("bankCode")}},
          QT_TRANSLATE_NOOP("ChoiceList", "Showing the first %1 banks"), parent)
{
}

QVariantMap SelectBank::rowFrom(const net::Reply& element) const
{
    return {{QStringLiteral("bankId"), element.text(QStringLiteral("id"))},
            {QStringLiteral("bankCode"), element.text(QStringLiteral("bankCode"))},
            {QStringLiteral("textBankName"), element.text(QStringLiteral("bankName"))}};
}

QRectF SelectBank::scrollViewport() const
{
    // The body matches the base class's, but here the constant is this class's 67; the inherited
    // method would take off 68.
    return QRectF(0, 0, 480, pageHeight() - BOTTOM_MENU_HEIGHT);
}

void SelectBank::onTap(const QString& name)
{
    if (name == QLatin1String("nextBtn")) {
        // An id of "0" counts as no choice, so Next does nothing and the list stays open.
        if (chosenId().isEmpty() || chosenId() == QLatin1String("0"))
            return;
        hide();
        m_refund.bankId = chosenId();
        callBack();
    } else if (name == QLatin1String("backBtn")) {
        hide();
    } else {
        choose(name);
    }
}

} // namespace movieclips::application::refund
