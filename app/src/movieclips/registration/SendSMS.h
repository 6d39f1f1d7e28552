/*
 * Declares the phone-number form with its field, alert and hint, which QML reads through
 * properties while taps come in through one invokable method. The field and alert are fixed for
 * the screen's life; only the hint changes, and it has a signal for that.
 */
#pragma once

#include "movieclips/InputFieldAlert.h"
#include "movieclips/registration/RegistrationScreen.h"
#include "platform/TextFieldPart.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movieclips::registration {

// The phone-number screen: the number is typed, checked for length and a
// code is asked for by SMS. The accepted number becomes `mobile` of Main.
class SendSMS : public movieclips::registration::RegistrationScreen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SendSMSController)
    QML_UNCREATABLE("Shown by the registration container")
    Q_PROPERTY(platform::TextFieldPart* textPhoneNumber READ textPhoneNumber CONSTANT)
    Q_PROPERTY(
        QString textPhoneNumberHint READ textPhoneNumberHint NOTIFY textPhoneNumberHintChanged)
    Q_PROPERTY(movieclips::InputFieldAlert* alertPhone READ alertPhone CONSTANT)
public:
    // Kept in English as the translation key; display goes through shownHint().
    static inline const QString HINT =
        QStringLiteral(QT_TRANSLATE_NOOP("SendSMS", "- Your Phone Number -"));
    // The field's character pattern, set in the constructor; it does not check length.
    static inline const QString PATTERN = QStringLiteral("0-9");
    // Compared with the text's length in characters, and the minimum itself is accepted.
    static constexpr int MIN_LENGTH = 6;

    SendSMS(MainRegistration& registration, QObject* parent = nullptr);

    platform::TextFieldPart* textPhoneNumber() const { return m_textPhoneNumber; }
    const QString& textPhoneNumberHint() const { return m_textPhoneNumberHint; }
    // HINT in the app's language.
    static QString shownHint();
    InputFieldAlert* alertPhone() const { return m_alertPhone; }

    Q_INVOKABLE void tap(const QString& name);

signals:
    void textPhoneNumberHintChanged();

private:
    // Emits the change signal, so later changes to the hint must go through here and not to the
    // member directly.
    void setHint(const QString& hint);
    void requestCode(const QString& number);
    void accept(const QString& number);

    platform::TextFieldPart* m_textPhoneNumber;
    InputFieldAlert* m_alertPhone;
    // Starts out shown, as the field is empty and unfocused at first; the function is static and
    // needs no other member.
    QString m_textPhoneNumberHint = shownHint();
};

} // namespace movieclips::registration
