#pragma once

#include "movieclips/application/refund/RefundForm.h"

namespace movieclips::application::refund {

// The refund to a bank account: the shared form with the bank in front,
// chosen from the bank list, which is fetched once per run.
class RefundBank : public movieclips::application::refund::RefundForm
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RefundBankController)
    QML_UNCREATABLE("Made by the refund container")
    Q_MOC_INCLUDE("movieclips/InputFieldAlert.h")
    Q_MOC_INCLUDE("platform/TwoState.h")
    Q_PROPERTY(QString textBank READ textBank NOTIFY textBankChanged)
    Q_PROPERTY(platform::TwoState* textBankHint READ textBankHint CONSTANT)
    Q_PROPERTY(movieclips::InputFieldAlert* alertBank READ alertBank CONSTANT)
public:
    RefundBank(Main& main, Refund& refund, QObject* parent = nullptr);

    const QString& textBank() const { return m_bank.text; }
    platform::TwoState* textBankHint() const { return m_textBankHint; }
    InputFieldAlert* alertBank() const { return m_alertBank; }

signals:
    void textBankChanged();

protected:
    QList<Field> fields() const override;
    QString refundBankId() const override;
    void onOwnTap(const QString& name) override;

private:
    void selectBank();

    platform::TwoState* m_textBankHint;
    InputFieldAlert* m_alertBank;
    // The bank this form shows; the refund state's field is cleared when
    // the customer turns to GoPay.
    Choice m_bank;
    std::optional<QJsonArray> m_banks;
};

} // namespace movieclips::application::refund
