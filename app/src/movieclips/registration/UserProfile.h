#pragma once

#include "movieclips/InputFieldAlert.h"
#include "movieclips/registration/RegistrationScreen.h"
#include "platform/TextFieldPart.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace net {
class Reply;
}

namespace movieclips::registration {

// Name and e-mail entry. The screen first signs in with the confirmed number
// and asks for its customer record: a known customer confirms the stored
// name and address, a new one fills in an empty form; either way the
// customer is then registered with the server.
class UserProfile : public movieclips::registration::RegistrationScreen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(UserProfileController)
    QML_UNCREATABLE("Shown by the registration container")
    Q_PROPERTY(platform::TextFieldPart* textUserName READ textUserName CONSTANT)
    Q_PROPERTY(platform::TextFieldPart* textEmail READ textEmail CONSTANT)
    Q_PROPERTY(movieclips::InputFieldAlert* alertUserName READ alertUserName CONSTANT)
    Q_PROPERTY(movieclips::InputFieldAlert* alertEmail READ alertEmail CONSTANT)
    Q_PROPERTY(bool editFormMcVisible READ isEditFormMcVisible NOTIFY stepChanged)
    Q_PROPERTY(bool formReady READ isFormReady NOTIFY stepChanged)
    Q_PROPERTY(bool knownCustomer READ isKnownCustomer NOTIFY stepChanged)
public:
    enum class Step { Token, Profile, FormReady, Registering, Done };
    Q_ENUM(Step)

    static inline const QString NAME_HINT =
        QStringLiteral(QT_TRANSLATE_NOOP("UserProfile", "Enter your name"));
    static inline const QString EMAIL_HINT =
        QStringLiteral(QT_TRANSLATE_NOOP("UserProfile", "Enter your email"));
    static inline const QString NAME_PATTERN = QStringLiteral("0-9 a-z A-Z .-_");
    static inline const QString EMAIL_PATTERN = QStringLiteral("0-9 a-z A-Z @.-_");
    // What a stored value that is null shows as, and is sent as.
    static inline const QString NO_VALUE = QStringLiteral("-");

    UserProfile(MainRegistration& registration, QObject* parent = nullptr);

    platform::TextFieldPart* textUserName() const { return m_textUserName; }
    platform::TextFieldPart* textEmail() const { return m_textEmail; }
    InputFieldAlert* alertUserName() const { return m_alertUserName; }
    InputFieldAlert* alertEmail() const { return m_alertEmail; }
    Step step() const { return m_step; }
    bool isEditFormMcVisible() const { return m_editFormMcVisible; }
    bool isFormReady() const { return m_step == Step::FormReady; }
    bool isKnownCustomer() const { return !m_foundCustomerId.isEmpty(); }

    Q_INVOKABLE void tap(const QString& name);

signals:
    void stepChanged();

private:
    void setStep(Step step);
    void tokenStep();
    void profileStep();
    void knownCustomerForm(const net::Reply& profile);
    void newCustomerForm();
    void setUpForm(const QString& nameHint, const QString& emailHint);
    bool validate();
    void registrationStep();

    platform::TextFieldPart* m_textUserName;
    platform::TextFieldPart* m_textEmail;
    InputFieldAlert* m_alertUserName;
    InputFieldAlert* m_alertEmail;
    Step m_step = Step::Token;
    // The panel stays hidden: continuing past an unready form would skip
    // the registration.
    bool m_editFormMcVisible = false;
    // The id the profile step found for this number; "" for a new customer.
    QString m_foundCustomerId;
};

} // namespace movieclips::registration
