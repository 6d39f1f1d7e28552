/*
 * Runs the refund form from its first showing to the sent request. show() asks for a quote in the
 * background, and the quote texts follow as its answer arrives. Lists are fetched on the first tap
 * and then held, and a choice comes back through a callback into the form's own Choice.
 * sendRefund() validates the fields, copies the form's choices into the refund state and sends
 * them; the flow finishes once the customer has confirmed the closing message.
 */
#include "movieclips/application/refund/RefundForm.h"

#include "Main.h"
#include "movieclips/InputFieldAlert.h"
#include "movieclips/application/Refund.h"
#include "movieclips/application/refund/SelectBank.h"
#include "movieclips/application/refund/SelectReason.h"
#include "net/Connect.h"
#include "net/ReplyTest.h"
#include "platform/TextFieldPart.h"
#include "platform/TwoState.h"
#include "utils/ScrollContent.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

namespace movieclips::application::refund {

RefundForm::RefundForm(Main& main, Refund& refund, const QString& label, QObject* parent)
    : RefundScreen(main, refund, label, parent), m_textName(new platform::TextFieldPart(this)),
      m_textPhone(new platform::TextFieldPart(this)), m_textNameHint(new platform::TwoState(this)),
      m_textPhoneHint(new platform::TwoState(this)), m_textReasonHint(new platform::TwoState(this)),
      m_alertName(new InputFieldAlert(main.platform().clock, this)),
      m_alertPhone(new InputFieldAlert(main.platform().clock, this)),
      m_alertReason(new InputFieldAlert(main.platform().clock, this)),
      m_contentMc(new utils::ScrollContent(main.platform().clock, this))
{
    // The hints over the typed fields show exactly while they are empty.
    connect(m_textName, &platform::TextFieldPart::textChanged, this, &RefundForm::updateTypedHints);
    connect(m_textPhone, &platform::TextFieldPart::textChanged, this,
            &RefundForm::updateTypedHints);
    // These texts are translated when read, so a language change has to announce them again for
    // QML to read them anew.
    connect(main.language(), &platform::Language::changed, this, [this] {
        emit textNextChanged();
        emit quoteChanged();
    });
}

namespace {

// The constants hold the English source text, which is also the translation key, so the lookup
// happens on each call and follows the language.
QString shown(const QString& source)
{
    return QCoreApplication::translate("RefundForm", source.toUtf8().constData());
}

// Inside a sentence; "Anda" further on keeps its capital.
QString lowerFirst(const QString& text)
{
    // For example, "Within 14 days" becomes "within 14 days"; an empty text stays empty.
    return text.left(1).toLower() + text.mid(1);
}

} // namespace

QString RefundForm::textNext() const
{
    return m_nextShown ? QCoreApplication::translate("RefundForm", "Refund") : QString();
}

void RefundForm::show()
{
    m_nextShown = true;
    emit textNextChanged();
    updateTypedHints();
    setVisible(true);
    // Showing the form again while the flag is set sends no second request.
    if (!m_quoteAsked)
        requestQuote();
}

void RefundForm::requestQuote()
{
    // The flag is set before sending, so a show() during the wait does not ask twice.
    m_quoteAsked = true;
    // Quietly: a server without quotes still takes the refund.
    net::Connect::refundQuote(this, m_refund.bookingId,
                              [this](const net::Reply& reply, const QString& status) {
                                  m_quote = RefundQuote::from(reply, status);
                                  // This is set even when the reply held no usable quote, which
                                  // lets textQuoteNote() tell "none" from "not yet".
                                  m_quoteAnswered = true;
                                  emit quoteChanged();
                              });
}

QVariantList RefundForm::quoteLines() const
{
    return m_quote ? m_quote->lines(m_main.language()->current()) : QVariantList();
}

QString RefundForm::textRefundAmount() const
{
    return m_quote ? m_quote->refundAmountText(m_main.language()->current()) : QString();
}

QString RefundForm::textRefundWhen() const
{
    return m_quote ? m_quote->whenText() : QString();
}

QString RefundForm::textQuoteHeadline() const
{
    if (!m_quote)
        return {};
    //: Above the refund form, such as "You get back IDR 243,000, within 14 working days of your
    //: request; the details are below the form."
    return QCoreApplication::translate("RefundForm",
                                       "You get back %1, %2; the details are below the form.")
        .arg(m_quote->refundAmountText(m_main.language()->current()),
             lowerFirst(m_quote->whenText()));
}

QString RefundForm::textQuoteNote() const
{
    // There are three cases: with a quote, only the cancellation note; answered without a quote,
    // the absence and then the cancellation note; not yet answered, the pending text.
    if (m_quote)
        return shown(BOOKING_CANCELLED);
    return m_quoteAnswered ? shown(QUOTE_ABSENT) + QLatin1Char(' ') + shown(BOOKING_CANCELLED)
                           : shown(QUOTE_PENDING);
}

void RefundForm::updateTypedHints()
{
    showHint(*m_textNameHint, m_textName->isEmpty());
    showHint(*m_textPhoneHint, m_textPhone->isEmpty());
}

void RefundForm::showHint(platform::TwoState& hint, bool shown)
{
    hint.setVisible(shown);
}

void RefundForm::onTap(const QString& name)
{
    // Names that are not shared buttons go to onOwnTap(), where a subclass handles its own.
    if (name == QLatin1String("selectReasonBtn"))
        refundReason();
    else if (name == QLatin1String("nextBtn"))
        sendRefund();
    else if (name == QLatin1String("backBtn"))
        hide(); // the method screen lies below, as it was left
    else
        onOwnTap(name);
}

void RefundForm::refundReason()
{
    openList(
        m_reasons,
        [](QObject* context, net::Handling done) {
            net::Connect::refundReason(context, std::move(done));
        },
        [this](const QJsonArray& reasons) {
            // The bank list is hidden first so that the two lists are not open together.
            m_refund.selectBankMc()->hide();
            showChoices(*m_refund.selectReasonMc(), reasons, m_reason, m_refund.reasonId,
                        *m_textReasonHint, [this] { emit textReasonChanged(); });
        });
}

// choice, chosenInState and hint are captured by reference, so they must be members of the form or
// of the refund state and never locals of the caller.
void RefundForm::showChoices(ChoiceList& list, const QJsonArray& rows, Choice& choice,
                             const QString& chosenInState, platform::TwoState& hint,
                             std::function<void()> changed)
{
    // The list keeps the callback and may outlive this form, so the callback checks the pointer
    // before it touches any member.
    QPointer<RefundForm> self(this);
    list.show(
        rows, choice.id,
        [self, &choice, &chosenInState, &hint, changed = std::move(changed)](const QString& name) {
            if (!self)
                return;
            // The id is read from the refund state only now, so the list must have written it
            // there before calling back; otherwise the name would be paired with an earlier id.
            choice = {chosenInState, name};
            showHint(hint, false);
            changed();
        });
}

void RefundForm::openList(std::optional<QJsonArray>& held, const Send& send,
                          const std::function<void(const QJsonArray&)>& open)
{
    // An empty list that was fetched also counts as held and is not asked for again.
    if (held) {
        open(*held);
        return;
    }
    request(send, [this, &held, open](const net::Reply& reply) {
        // held is a reference to a member of the form, because it is filled long after openList()
        // has returned.
        held = reply.list(QStringLiteral("refund"));
        popup().destroy();
        open(*held);
        // A list asked for before the quote came took its place on the channel.
        if (!m_quoteAnswered)
            requestQuote();
    });
}

QList<RefundForm::Field> RefundForm::fields() const
{
    // Only emptiness is checked here; the form of a name or a phone number is not.
    return {{!m_textName->isEmpty(), m_alertName},
            {!m_textPhone->isEmpty(), m_alertPhone},
            {!m_reason.text.isEmpty(), m_alertReason}};
}

bool RefundForm::validate()
{
    // fields() is virtual, so a subclass's extra fields are validated here as well.
    const QList<Field> all = fields();
    for (const Field& field : all) {
        // Alerts from an earlier attempt are hidden before their new state is set, and they stay
        // hidden when all fields are filled.
        field.alert->setVisible(false);
        field.alert->setState(field.filled ? QStringLiteral("valid") : QStringLiteral("invalid"));
    }
    const bool filled =
        std::all_of(all.begin(), all.end(), [](const Field& field) { return field.filled; });
    if (!filled) {
        // One missing field shows all the alerts: with only the phone empty, the phone reads
        // "invalid" and the others "valid".
        for (const Field& field : all)
            field.alert->setVisible(true);
    }
    return filled;
}

void RefundForm::sendRefund()
{
    if (!validate())
        return;
    // What this form shows is what it sends, whatever the other form chose.
    m_refund.reasonId = m_reason.id;
    // Both ids are overwritten on each send, so what the other form left in the shared state does
    // not go out with this one.
    m_refund.bankId = refundBankId();
    // The values are copied into locals for the send function to capture, so later edits to the
    // fields or the state do not change what it sends.
    const QString bookingId = m_refund.bookingId;
    const QString method = m_refund.paymentMethod;
    const QString bankId = m_refund.bankId;
    const QString reasonId = m_reason.id;
    const QString name = m_textName->value();
    const QString number = m_textPhone->value();
    // The dialog is answered some time later, when the refund flow may already be gone, so its
    // callback holds a QPointer.
    QPointer<Refund> refund(&m_refund);
    request(
        [=](QObject* context, net::Handling done) {
            net::Connect::refund(context, bookingId, method, bankId, reasonId, name, number,
                                 std::move(done));
        },
        [this, refund](const net::Reply& reply) {
            // A message in the reply takes precedence; the standard text stands in when there is
            // none.
            QString text = net::ReplyTest::errorMessageText(reply);
            if (text.isEmpty())
                text = shown(REFUND_RECEIVED);
            // finish() waits for the dialog's callback, so the customer can read the message
            // before the flow ends.
            popup().showConfirmationDialog({}, text, [refund] {
                if (refund)
                    refund->finish();
            });
        });
}

} // namespace movieclips::application::refund
