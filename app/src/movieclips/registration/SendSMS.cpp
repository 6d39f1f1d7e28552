/*
 * Takes a phone number from the field to the code screen. A tap checks the length, then either
 * asks the server for a code or, where the connection setup says so, skips the request. Both ways
 * end in accept(), which stores the number and moves on. Focus changes on the empty field switch
 * the separate hint text.
 */
#include "movieclips/registration/SendSMS.h"

#include "Main.h"
#include "mobile/popup/MainPopup.h"
#include "movieclips/InputFieldAlert.h"
#include "net/Connect.h"
#include "platform/TextFieldPart.h"

#include <QCoreApplication>

namespace movieclips::registration {

SendSMS::SendSMS(MainRegistration& registration, QObject* parent)
    : RegistrationScreen(registration, parent),
      m_textPhoneNumber(new platform::TextFieldPart(this)),
      m_alertPhone(new InputFieldAlert(main().platform().clock, this))
{
    m_textPhoneNumber->setPattern(PATTERN);
    startScrolling();
    // The hint is a text of its own over the field: shown only while the
    // field is empty and has no focus.
    connect(m_textPhoneNumber, &platform::TextFieldPart::focusedIn, this, [this] {
        if (m_textPhoneNumber->text().isEmpty())
            setHint(QString());
    });
    connect(m_textPhoneNumber, &platform::TextFieldPart::focusedOut, this, [this] {
        if (m_textPhoneNumber->text().isEmpty())
            setHint(shownHint());
    });
}

QString SendSMS::shownHint()
{
    // The context must match the one HINT is marked with, or the lookup finds no translation and
    // returns the English text.
    return QCoreApplication::translate("SendSMS", HINT.toUtf8().constData());
}

void SendSMS::setHint(const QString& hint)
{
    // The change signal is sent only for a real change.
    if (hint == m_textPhoneNumberHint)
        return;
    m_textPhoneNumberHint = hint;
    emit textPhoneNumberHintChanged();
}

void SendSMS::tap(const QString& name)
{
    if (!isListening() || name != QLatin1String("sendVerifyCodeBtn"))
        return;
    const QString number = m_textPhoneNumber->text();
    // Five characters raise the alert and send nothing; six go on to the request.
    if (number.size() < MIN_LENGTH) {
        m_alertPhone->invalid();
        return;
    }
    m_alertPhone->setVisible(false);
    requestCode(number);
}

void SendSMS::requestCode(const QString& number)
{
    // No loader is shown on this path, so there is none to take down before accepting.
    if (net::Connect::setup().skipsSmsRequest(number)) {
        accept(number);
        return;
    }
    popup().showLoader();
    net::Connect::requestCodeVerification(
        this, number, {net::Rules::CodeRequest, [this, number](const net::Reply&) {
                           popup().destroy();
                           accept(number);
                       }});
}

void SendSMS::accept(const QString& number)
{
    // Stored before the switch, so the next screen can read the number from Main as soon as it is
    // built.
    main().setMobile(number);
    moveOn(QStringLiteral("verifyCode"));
}

} // namespace movieclips::registration
