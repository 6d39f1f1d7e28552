/*
 * Handles a typed SMS code and hands over to the profile screen once it is accepted. A tap arrives
 * as a button name and leads to a fresh code request or to the check. Both go through net::Connect
 * with this screen as context, so a reply that comes after the screen is destroyed runs nothing
 * here.
 */
#include "movieclips/registration/VerifyCode.h"

#include "Main.h"
#include "core/Message.h"
#include "mobile/popup/MainPopup.h"
#include "movieclips/InputFieldAlert.h"
#include "net/Connect.h"
#include "platform/TextFieldPart.h"

#include <QCoreApplication>

namespace movieclips::registration {

VerifyCode::VerifyCode(MainRegistration& registration, QObject* parent)
    : RegistrationScreen(registration, parent), m_textVerifyCode(new platform::TextFieldPart(this)),
      m_alertVerifyCode(new InputFieldAlert(main().platform().clock, this))
{
    const QString hint = QCoreApplication::translate("VerifyCode", HINT.toUtf8().constData());
    m_textVerifyCode->setHint(hint);
    // The hint is also the starting text, so an untouched field equals its hint; verify() depends
    // on that to spot it. Changing one without the other would send the hint as a code.
    m_textVerifyCode->setText(hint);
    m_textVerifyCode->setPattern(PATTERN);
    startScrolling();
}

QString VerifyCode::mobile() const
{
    return main().mobile();
}

void VerifyCode::tap(const QString& name)
{
    if (!isListening())
        return;
    if (name == QLatin1String("reSendCodeBtn"))
        resendCode();
    else if (name == QLatin1String("verifyCodeBtn"))
        verify();
}

void VerifyCode::resendCode()
{
    popup().showLoader();
    net::Connect::requestCodeVerification(
        this, main().mobile(),
        {net::Rules::CodeRequest, [this](const net::Reply&) {
             popup().showConfirmationDialog(
                 QString(),
                 QCoreApplication::translate(
                     "core::Message", core::Message::REQUEST_CODE_SUCCESS.toUtf8().constData()));
         }});
}

void VerifyCode::verify()
{
    if (m_textVerifyCode->text() == m_textVerifyCode->hint()) {
        m_alertVerifyCode->invalid();
        return;
    }
    m_alertVerifyCode->setVisible(false);
    // On this path no request is sent, so the loader is not shown and the typed text is not
    // compared.
    if (net::Connect::setup().skipsCodeCheck(main().mobile())) {
        moveOn(QStringLiteral("userProfile"));
        return;
    }
    popup().showLoader();
    net::Connect::smsVerificataion(this, main().mobile(), m_textVerifyCode->text(),
                                   {net::Rules::CodeCheck, [this](const net::Reply&) {
                                        popup().destroy();
                                        moveOn(QStringLiteral("userProfile"));
                                    }});
}

} // namespace movieclips::registration
