/*
 * Turns the server's list of refund methods into entries that can be tapped, and opens the form
 * for the chosen one. `show` rebuilds the entries and forgets the earlier choice, a tap on a row
 * marks it, and Next copies its id into the shared refund state before a form opens. `m_chosen`
 * points into `m_items`, so the two are always reset together.
 */
#include "movieclips/application/refund/RefundMethod.h"

#include "Main.h"
#include "movieclips/application/Refund.h"
#include "movieclips/application/order/paynow/Refund.h"
#include "movieclips/application/refund/ReTermsAndConditions.h"
#include "movieclips/application/refund/RefundBank.h"
#include "movieclips/application/refund/RefundGoPay.h"
#include "platform/RowModel.h"
#include "utils/ScrollContent.h"

namespace movieclips::application::refund {

RefundMethod::RefundMethod(Main& main, Refund& refund, QObject* parent)
    : RefundScreen(main, refund, QStringLiteral("method"), parent),
      m_contentMc(new utils::ScrollContent(main.platform().clock, this))
{
}

QList<QObject*> RefundMethod::methods() const
{
    return {m_items.begin(), m_items.end()};
}

QString RefundMethod::chosenMethod() const
{
    return m_chosen ? m_chosen->idText() : Refund::NONE;
}

void RefundMethod::show(const QJsonArray& list)
{
    const QList<order::paynow::Refund*> old = m_items;
    m_items.clear();
    m_chosen = nullptr;
    for (const QJsonValue& element : list) {
        // An entry without a usable id is dropped, so row numbers count the kept entries: if the
        // first of three is dropped, row 0 is the server's second.
        if (order::paynow::MethodItem::hasUsableId(element.toObject()))
            m_items.append(new order::paynow::Refund(element.toObject(), this));
    }
    emit methodsChanged();
    // The views let go of the old entries first.
    for (order::paynow::Refund* item : old)
        item->deleteLater();
    m_contentMc->setY(m_contentMc->fullyUp());
    setVisible(true);
}

void RefundMethod::onTap(const QString& name)
{
    if (name == QLatin1String("nextBtn")) {
        next();
    } else if (name == QLatin1String("backBtn")) {
        m_refund.termsAndConditionsMc()->reveal();
        hide();
    } else if (const int entry =
                   platform::RowModel::rowOfControl(name, QStringLiteral("refundMethodBtn"));
               entry >= 0) {
        choose(entry);
    }
}

void RefundMethod::choose(int entry)
{
    // The row is read out of a control's name and may lie past the end of the list; `onTap` has
    // already ruled out negative ones.
    if (entry >= m_items.size())
        return;
    if (m_chosen)
        m_chosen->setState(1);
    m_chosen = m_items.at(entry);
    m_chosen->setState(2);
}

void RefundMethod::next()
{
    m_refund.paymentMethod = chosenMethod();
    if (m_refund.paymentMethod == Refund::BANK) {
        m_refund.refundBankMc()->show();
    } else if (m_refund.paymentMethod == Refund::GO_PAY) {
        // A bank picked earlier in the run would otherwise stay in the shared state beside a
        // wallet refund.
        m_refund.bankId.clear();
        m_refund.refundGoPayMc()->show();
    }
}

} // namespace movieclips::application::refund
