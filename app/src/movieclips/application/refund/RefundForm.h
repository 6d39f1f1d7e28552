#pragma once

#include "movieclips/application/refund/RefundQuote.h"
#include "movieclips/application/refund/RefundScreen.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QList>
#include <QVariantList>

#include <optional>

namespace movieclips {
class InputFieldAlert;
}
namespace platform {
class TextFieldPart;
class TwoState;
} // namespace platform

namespace movieclips::application::refund {

class ChoiceList;

// What the bank and the GoPay forms share: the holder's name, the account or
// wallet number, the refund reason from the reason list, their hints and
// markers, and the refund request with its ending. The reason list is
// fetched once per run of the flow, by each form for itself.
class RefundForm : public movieclips::application::refund::RefundScreen
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_MOC_INCLUDE("movieclips/InputFieldAlert.h")
    Q_MOC_INCLUDE("platform/TextFieldPart.h")
    Q_MOC_INCLUDE("platform/TwoState.h")
    Q_MOC_INCLUDE("utils/ScrollContent.h")
    Q_PROPERTY(platform::TextFieldPart* textName READ textName CONSTANT)
    Q_PROPERTY(platform::TextFieldPart* textPhone READ textPhone CONSTANT)
    Q_PROPERTY(QString textReason READ textReason NOTIFY textReasonChanged)
    Q_PROPERTY(platform::TwoState* textNameHint READ textNameHint CONSTANT)
    Q_PROPERTY(platform::TwoState* textPhoneHint READ textPhoneHint CONSTANT)
    Q_PROPERTY(platform::TwoState* textReasonHint READ textReasonHint CONSTANT)
    Q_PROPERTY(movieclips::InputFieldAlert* alertName READ alertName CONSTANT)
    Q_PROPERTY(movieclips::InputFieldAlert* alertPhone READ alertPhone CONSTANT)
    Q_PROPERTY(movieclips::InputFieldAlert* alertReason READ alertReason CONSTANT)
    Q_PROPERTY(QString textNext READ textNext NOTIFY textNextChanged)
    Q_PROPERTY(utils::ScrollContent* contentMc READ contentMc CONSTANT)
    // What comes back, from the server's quote when it gave one.
    Q_PROPERTY(QVariantList quoteLines READ quoteLines NOTIFY quoteChanged)
    Q_PROPERTY(QString textRefundAmount READ textRefundAmount NOTIFY quoteChanged)
    Q_PROPERTY(QString textRefundWhen READ textRefundWhen NOTIFY quoteChanged)
    Q_PROPERTY(QString textQuoteNote READ textQuoteNote NOTIFY quoteChanged)
    // The quote in one line for the top of the form; "" without a quote.
    Q_PROPERTY(QString textQuoteHeadline READ textQuoteHeadline NOTIFY quoteChanged)
public:
    // In English; shown in the "RefundForm" translations.
    static inline const QString QUOTE_PENDING =
        QStringLiteral(QT_TRANSLATE_NOOP("RefundForm", "Working out your refund…"));
    static inline const QString QUOTE_ABSENT = QStringLiteral(QT_TRANSLATE_NOOP(
        "RefundForm", "The amount refunded will be shown in the answer to your request."));
    static inline const QString BOOKING_CANCELLED = QStringLiteral(
        QT_TRANSLATE_NOOP("RefundForm", "Your booking will be cancelled and its seats released."));

    // Shown after a refund that the server accepted without a text of its own.
    static inline const QString REFUND_RECEIVED =
        QStringLiteral(QT_TRANSLATE_NOOP("RefundForm", "Your refund request has been received."));

    platform::TextFieldPart* textName() const { return m_textName; }
    platform::TextFieldPart* textPhone() const { return m_textPhone; }
    const QString& textReason() const { return m_reason.text; }
    platform::TwoState* textNameHint() const { return m_textNameHint; }
    platform::TwoState* textPhoneHint() const { return m_textPhoneHint; }
    platform::TwoState* textReasonHint() const { return m_textReasonHint; }
    InputFieldAlert* alertName() const { return m_alertName; }
    InputFieldAlert* alertPhone() const { return m_alertPhone; }
    InputFieldAlert* alertReason() const { return m_alertReason; }
    QString textNext() const;
    utils::ScrollContent* contentMc() const { return m_contentMc; }
    QVariantList quoteLines() const;
    QString textRefundAmount() const;
    QString textRefundWhen() const;
    QString textQuoteNote() const;
    QString textQuoteHeadline() const;
    const std::optional<RefundQuote>& quote() const { return m_quote; }

    // Asks for the quote on the first showing of the run.
    void show();
    // Fetches the reasons on first use, then opens their list.
    void refundReason();

signals:
    void textReasonChanged();
    void textNextChanged();
    void quoteChanged();

protected:
    struct Field
    {
        bool filled;
        InputFieldAlert* alert;
    };

    RefundForm(Main& main, Refund& refund, const QString& label, QObject* parent);

    // The fields in the order of the form.
    virtual QList<Field> fields() const;
    // The bank the refund goes to, "" for none.
    virtual QString refundBankId() const = 0;
    // Controls of the form that are not shared.
    virtual void onOwnTap(const QString&) {}
    void onTap(const QString& name) override;
    utils::ScrollContent* scrollContent() const override { return m_contentMc; }

    // A field filled from a list: the chosen row's id and name.
    struct Choice
    {
        QString id;
        QString text;
    };

    // Opens a list from its reply, fetching that once with `send`.
    void openList(std::optional<QJsonArray>& held, const Send& send,
                  const std::function<void(const QJsonArray&)>& open);
    // Shows `rows` in `list` with the form's earlier choice marked; a new
    // choice takes the id the list wrote into the refund state.
    void showChoices(ChoiceList& list, const QJsonArray& rows, Choice& choice,
                     const QString& chosenInState, platform::TwoState& hint,
                     std::function<void()> changed);
    static void showHint(platform::TwoState& hint, bool shown);

private:
    void updateTypedHints();
    // Markers for every field; true when all are filled.
    bool validate();
    void sendRefund();
    void requestQuote();

    platform::TextFieldPart* m_textName;
    platform::TextFieldPart* m_textPhone;
    platform::TwoState* m_textNameHint;
    platform::TwoState* m_textPhoneHint;
    platform::TwoState* m_textReasonHint;
    InputFieldAlert* m_alertName;
    InputFieldAlert* m_alertPhone;
    InputFieldAlert* m_alertReason;
    utils::ScrollContent* m_contentMc;
    bool m_nextShown = false;
    // The reason this form's customer chose; the refund state's field is
    // shared with the other form.
    Choice m_reason;
    std::optional<QJsonArray> m_reasons;
    bool m_quoteAsked = false;
    bool m_quoteAnswered = false;
    std::optional<RefundQuote> m_quote;
};

} // namespace movieclips::application::refund
