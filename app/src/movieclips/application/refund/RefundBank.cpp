/*
 * Adds a bank to the shared refund form: a field that must be filled, an id to send and a button
 * that opens the bank list. A tap that the shared form does not know arrives in onOwnTap().
 */
#include "movieclips/application/refund/RefundBank.h"

#include "Main.h"
#include "movieclips/InputFieldAlert.h"
#include "movieclips/application/Refund.h"
#include "movieclips/application/refund/SelectBank.h"
#include "net/Connect.h"
#include "platform/TwoState.h"

namespace movieclips::application::refund {

RefundBank::RefundBank(Main& main, Refund& refund, QObject* parent)
    : RefundForm(main, refund, QStringLiteral("bank"), parent),
      m_textBankHint(new platform::TwoState(this)),
      m_alertBank(new InputFieldAlert(main.platform().clock, this))
{
}

QList<RefundForm::Field> RefundBank::fields() const
{
    // Joining the base list lets the shared validation cover the bank too, with its alert first.
    return QList<Field>{{!m_bank.text.isEmpty(), m_alertBank}} + RefundForm::fields();
}

QString RefundBank::refundBankId() const
{
    // The id comes from this form's own choice, since the field in the refund state may have been
    // cleared meanwhile.
    return m_bank.id;
}

void RefundBank::onOwnTap(const QString& name)
{
    if (name == QLatin1String("selectBankBtn"))
        selectBank();
}

void RefundBank::selectBank()
{
    // The first reply fills m_banks, and later taps open the list from there without a request.
    openList(
        m_banks,
        [](QObject* context, net::Handling done) {
            net::Connect::refundBank(context, std::move(done));
        },
        [this](const QJsonArray& banks) {
            showChoices(*m_refund.selectBankMc(), banks, m_bank, m_refund.bankId, *m_textBankHint,
                        [this] { emit textBankChanged(); });
        });
}

} // namespace movieclips::application::refund
