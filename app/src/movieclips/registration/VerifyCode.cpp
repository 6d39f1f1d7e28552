#include "movieclips/registration/VerifyCode.h"

#include "Main.h"
#include "core/Message.h"
#include "mobile/popup/MainPopup.h"
#include "movieclips/InputFieldAlert.h"
#include "net/Connect.h"
#include "platform/TextFieldPart.h"

namespace movieclips::registration {

VerifyCode::VerifyCode(MainRegistration& registration, QObject* parent)
    : RegistrationScreen(registration, parent), m_textVerifyCode(new platform::TextFieldPart(this)),
      m_alertVerifyCode(new InputFieldAlert(main().platform().clock, this))
{
    m_textVerifyCode->setHint(HINT);
    m_textVerifyCode->setText(HINT);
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
    net::Connect::requestCodeVerification(this, main().mobile(),
                                          {net::Rules::CodeRequest, [this](const net::Reply&) {
                                               popup().showConfirmationDialog(
                                                   QString(), core::Message::REQUEST_CODE_SUCCESS);
                                           }});
}

void VerifyCode::verify()
{
    if (m_textVerifyCode->text() == HINT) {
        m_alertVerifyCode->invalid();
        return;
    }
    m_alertVerifyCode->setVisible(false);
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
