#include "movieclips/registration/UserProfile.h"

#include "Main.h"
#include "core/Message.h"
#include "mobile/popup/MainPopup.h"
#include "mobile/popup/Outcome.h"
#include "movieclips/InputFieldAlert.h"
#include "net/Connect.h"
#include "platform/TextFieldPart.h"
#include "utils/TextValidator.h"

namespace movieclips::registration {

using core::Message;
using mobile::popup::Outcome;

namespace {

QString shownValue(const net::Reply& reply, const QString& key)
{
    return reply.has(key) ? reply.text(key) : UserProfile::NO_VALUE;
}

} // namespace

UserProfile::UserProfile(MainRegistration& registration, QObject* parent)
    : RegistrationScreen(registration, parent), m_textUserName(new platform::TextFieldPart(this)),
      m_textEmail(new platform::TextFieldPart(this)),
      m_alertUserName(new InputFieldAlert(main().platform().clock, this)),
      m_alertEmail(new InputFieldAlert(main().platform().clock, this))
{
    startScrolling();
    tokenStep();
}

void UserProfile::setStep(Step step)
{
    if (step == m_step)
        return;
    m_step = step;
    emit stepChanged();
}

void UserProfile::tokenStep()
{
    popup().showLoader();
    net::Connect::token(main().mobile(),
                        whileAlive([this](const net::Reply& reply, const QString& status) {
                            if (status == QLatin1String("200")) {
                                net::Connect::storeToken(reply.text(QStringLiteral("access_token")),
                                                         reply.text(QStringLiteral("token_type")));
                                profileStep();
                            } else if (status == QLatin1String("0")) {
                                popup().showConfirmationDialog(Message::CONNECTION_LOST_TITLE,
                                                               Message::INTERNET_CONNECTION_ERROR);
                            } else {
                                // The token service knows no customer by this number.
                                newCustomerForm();
                            }
                        }));
}

void UserProfile::profileStep()
{
    setStep(Step::Profile);
    popup().showLoader();
    net::Connect::userProfile(main().mobile(),
                              whileAlive([this](const net::Reply& reply, const QString& status) {
                                  profileAnswered(reply, status);
                              }));
}

void UserProfile::profileAnswered(const net::Reply& reply, const QString& status)
{
    const QString errorMessage = QStringLiteral("errorMessage");
    const QString message = QStringLiteral("message");
    if (status == QLatin1String("200") && reply.exists()) {
        if (!reply.has(errorMessage))
            knownCustomerForm(reply);
        else if (reply.text(message) == ACCESS_FORBIDDEN_MESSAGE)
            popup().showConfirmationDialog(QString(), Message::ACCESS_FORBIDDEN);
        else if (reply.has(message))
            popup().showConfirmationDialog(QString(), reply.text(message));
        else
            newCustomerForm();
    } else if (status == QLatin1String("500")) {
        newCustomerForm();
    } else if (status == QLatin1String("0")) {
        popup().showConfirmationDialog(Message::CONNECTION_LOST_TITLE,
                                       Message::INTERNET_CONNECTION_ERROR);
    } else if (!reply.exists() && status != QLatin1String("200")) {
        newCustomerForm();
    } else {
        const QString text =
            reply.has(message) ? reply.text(message) : Message::ERROR_HTTP_STATUS_500;
        popup().showConfirmationDialog(Message::errorTitle(status), text);
    }
}

void UserProfile::knownCustomerForm(const net::Reply& profile)
{
    Main& root = main();
    root.userId = profile.text(QStringLiteral("id"));
    root.email = profile.text(QStringLiteral("customerEmail"));
    root.setUserName(profile.text(QStringLiteral("customerName")));
    m_foundCustomerId = root.userId;
    m_textUserName->setText(shownValue(profile, QStringLiteral("customerName")));
    m_textEmail->setText(shownValue(profile, QStringLiteral("customerEmail")));
    popup().destroy();
    setUpForm(QString(), QString());
}

void UserProfile::newCustomerForm()
{
    m_textUserName->setText(NAME_HINT);
    m_textEmail->setText(EMAIL_HINT);
    setUpForm(NAME_HINT, EMAIL_HINT);
    popup().destroy();
}

void UserProfile::setUpForm(const QString& nameHint, const QString& emailHint)
{
    // With the hints in place the fields' focus rules apply.
    m_textUserName->setHint(nameHint);
    m_textEmail->setHint(emailHint);
    m_textUserName->setPattern(NAME_PATTERN);
    m_textEmail->setPattern(EMAIL_PATTERN);
    m_editFormMcVisible = false;
    setStep(Step::FormReady);
}

void UserProfile::tap(const QString& name)
{
    if (!isListening() || name != QLatin1String("continueBtn"))
        return;
    if (m_editFormMcVisible) {
        moveOn(QStringLiteral("complete"));
        return;
    }
    if (m_step == Step::FormReady && validate())
        registrationStep();
}

bool UserProfile::validate()
{
    // An emptied field is as empty as one still showing its hint.
    const bool nameValid = !m_textUserName->isEmpty();
    const bool emailValid =
        !m_textEmail->isEmpty() && utils::TextValidator::email(m_textEmail->text());
    nameValid ? m_alertUserName->valid() : m_alertUserName->invalid();
    emailValid ? m_alertEmail->valid() : m_alertEmail->invalid();
    if (!nameValid || !emailValid)
        return false;
    m_alertUserName->setVisible(false);
    m_alertEmail->setVisible(false);
    return true;
}

void UserProfile::registrationStep()
{
    setStep(Step::Registering);
    popup().showLoader();
    Main& root = main();
    // A customer id that this number's own record did not give is the record
    // of the number being left: only that number's token may move it.
    const bool moving = !root.userId.isEmpty() && root.userId != m_foundCustomerId;
    const auto send =
        moving ? &net::Connect::registerMovingCustomer : &net::Connect::registerCustomer;
    send(root.userId, root.mobile(), m_textUserName->text(), m_textEmail->text(), QString(),
         whileAlive([this](const net::Reply& reply, const QString& status) {
             setStep(Step::FormReady);
             Outcome::standard().withoutRefresh().apply(
                 popup(), reply, status, [this](const net::Reply& customer) {
                     Main& root = main();
                     root.userId = customer.text(QStringLiteral("id"));
                     root.email = customer.text(QStringLiteral("customerEmail"));
                     root.setUserName(customer.text(QStringLiteral("customerName")));
                     net::Connect::forgetTokenForMove();
                     setStep(Step::Done);
                     popup().destroy();
                     moveOn(QStringLiteral("complete"));
                 });
         }));
}

} // namespace movieclips::registration
