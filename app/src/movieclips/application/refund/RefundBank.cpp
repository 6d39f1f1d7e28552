#include "movieclips/application/refund/RefundBank.h"

#include "Main.h"
#include "movieclips/InputFieldAlert.h"
#include "movieclips/application/Refund.h"
#include "movieclips/application/refund/SelectBank.h"
#include "net/Connect.h"
#include "platform/TwoState.h"

#include <QPointer>

namespace movieclips::application::refund {

RefundBank::RefundBank(Main& main, Refund& refund, QObject* parent)
    : RefundForm(main, refund, QStringLiteral("bank"), parent),
      m_textBankHint(new platform::TwoState(this)),
      m_alertBank(new InputFieldAlert(main.platform().clock, this))
{
}

QList<RefundForm::Field> RefundBank::fields() const
{
    return QList<Field>{{!m_textBank.isEmpty(), m_alertBank}} + RefundForm::fields();
}

QString RefundBank::refundBankId() const
{
    return m_bankId;
}

void RefundBank::onOwnTap(const QString& name)
{
    if (name == QLatin1String("selectBankBtn"))
        selectBank();
}

void RefundBank::selectBank()
{
    openList(
        m_banks, [](net::ReplyHandler done) { net::Connect::refundBank(std::move(done)); },
        [this](const QJsonArray& banks) {
            QPointer<RefundBank> self(this);
            m_refund.selectBankMc()->show(banks, m_bankId, [self](const QString& name) {
                if (!self)
                    return;
                self->m_bankId = self->m_refund.bankId;
                self->m_textBank = name;
                emit self->textBankChanged();
                showHint(*self->m_textBankHint, false);
            });
        });
}

} // namespace movieclips::application::refund
