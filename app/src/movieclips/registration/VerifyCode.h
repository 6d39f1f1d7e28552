#pragma once

#include "movieclips/InputFieldAlert.h"
#include "movieclips/registration/RegistrationScreen.h"
#include "platform/TextFieldPart.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movieclips::registration {

// The code screen: the code sent by SMS to `mobile` of Main is typed and
// checked by the server; a new code can be asked for as often as needed.
class VerifyCode : public movieclips::registration::RegistrationScreen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(VerifyCodeController)
    QML_UNCREATABLE("Shown by the registration container")
    Q_PROPERTY(platform::TextFieldPart* textVerifyCode READ textVerifyCode CONSTANT)
    Q_PROPERTY(movieclips::InputFieldAlert* alertVerifyCode READ alertVerifyCode CONSTANT)
    Q_PROPERTY(QString mobile READ mobile CONSTANT)
public:
    static inline const QString HINT =
        QStringLiteral(QT_TRANSLATE_NOOP("VerifyCode", "Enter your code"));
    static inline const QString PATTERN = QStringLiteral("0-9 a-z A-Z @.-_");

    VerifyCode(MainRegistration& registration, QObject* parent = nullptr);

    platform::TextFieldPart* textVerifyCode() const { return m_textVerifyCode; }
    InputFieldAlert* alertVerifyCode() const { return m_alertVerifyCode; }
    // The number the code went to, for the screen's explanation.
    QString mobile() const;

    Q_INVOKABLE void tap(const QString& name);

private:
    void resendCode();
    void verify();

    platform::TextFieldPart* m_textVerifyCode;
    InputFieldAlert* m_alertVerifyCode;
};

} // namespace movieclips::registration
