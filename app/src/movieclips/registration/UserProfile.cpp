/*
 * Finds out whether the number belongs to a known customer, shows a filled or an empty form
 * accordingly, and registers what is entered. Construction starts the chain: a token is requested,
 * then the profile, and an unknown number at either point leads to the new-customer form. Both
 * forms meet in setUpForm(), which makes the step FormReady. Only then can a tap validate the
 * fields and send the registration, whose answer updates Main before the screen moves on.
 */
#include "movieclips/registration/UserProfile.h"

#include "Main.h"
#include "core/Message.h"
#include "mobile/popup/MainPopup.h"
#include "movieclips/InputFieldAlert.h"
#include "net/Connect.h"
#include "platform/TextFieldPart.h"
#include "utils/TextValidator.h"

#include <QCoreApplication>

namespace movieclips::registration {

using core::Message;

namespace {

// Stands in NO_VALUE for a field the reply lacks, for display only; Main is given the reply's own
// text.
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
    net::Connect::token(
        this, main().mobile(),
        net::Handling(net::Rules::RegistrationToken, [this](const net::Reply& reply) {
            // Stored before profileStep() runs, so the token is in place when the profile is
            // requested.
            net::Connect::storeToken(reply.text(QStringLiteral("access_token")),
                                     reply.text(QStringLiteral("token_type")));
            // An unknown number never gets this far: it goes straight to the empty form without a
            // profile request.
            profileStep();
        }).onUnknownNumber([this] { newCustomerForm(); }));
}

void UserProfile::profileStep()
{
    setStep(Step::Profile);
    popup().showLoader();
    net::Connect::userProfile(
        this, main().mobile(),
        net::Handling(net::Rules::RegistrationProfile, [this](const net::Reply& profile) {
            knownCustomerForm(profile);
        }).onUnknownNumber([this] { newCustomerForm(); }));
}

void UserProfile::knownCustomerForm(const net::Reply& profile)
{
    Main& root = main();
    root.userId = profile.text(QStringLiteral("id"));
    root.email = profile.text(QStringLiteral("customerEmail"));
    root.setUserName(profile.text(QStringLiteral("customerName")));
    // Remembers which id this number's own record gave; registrationStep() compares against it to
    // tell a moving customer from a known one.
    m_foundCustomerId = root.userId;
    m_textUserName->setText(shownValue(profile, QStringLiteral("customerName")));
    m_textEmail->setText(shownValue(profile, QStringLiteral("customerEmail")));
    popup().destroy();
    // Empty hints, because the fields now hold real values that must not be taken for
    // placeholders.
    setUpForm(QString(), QString());
}

void UserProfile::newCustomerForm()
{
    const QString nameHint =
        QCoreApplication::translate("UserProfile", NAME_HINT.toUtf8().constData());
    const QString emailHint =
        QCoreApplication::translate("UserProfile", EMAIL_HINT.toUtf8().constData());
    // Text and hint are set to the same translated string, which is how the field can count as
    // empty while it shows words.
    m_textUserName->setText(nameHint);
    m_textEmail->setText(emailHint);
    setUpForm(nameHint, emailHint);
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
    // Comes last, so that continueBtn starts working only once the patterns and hints are in
    // place.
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
    // The step check also keeps a second tap from sending again while a registration is under way.
    if (m_step == Step::FormReady && validate())
        registrationStep();
}

bool UserProfile::validate()
{
    // An emptied field is as empty as one still showing its hint.
    const bool nameValid = !m_textUserName->isEmpty();
    // The emptiness test comes first, so a hint still on show is never judged as an address.
    const bool emailValid =
        !m_textEmail->isEmpty() && utils::TextValidator::email(m_textEmail->text());
    // Both fields are marked before the method returns, so two mistakes show up in one tap.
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
    // With id 7 on Main and 7 found for this number, the plain call is used; with 7 on Main and
    // nothing found, the moving one. An empty id on Main is a new customer and also takes the
    // plain call.
    const auto send =
        moving ? &net::Connect::registerMovingCustomer : &net::Connect::registerCustomer;
    send(this, root.userId, root.mobile(), m_textUserName->text(), m_textEmail->text(), QString(),
         net::Handling(net::Rules::Registration, [this](const net::Reply& customer) {
             Main& root = main();
             // Main takes the values from the server's answer, not from the typed fields.
             root.userId = customer.text(QStringLiteral("id"));
             root.email = customer.text(QStringLiteral("customerEmail"));
             root.setUserName(customer.text(QStringLiteral("customerName")));
             // Runs after either kind of registration, once the answer has arrived and before the
             // next screen is shown.
             net::Connect::forgetTokenForMove();
             setStep(Step::Done);
             popup().destroy();
             // Last, as it stops this screen listening and brings up the next one.
             moveOn(QStringLiteral("complete"));
         }).onAnswer([this] { setStep(Step::FormReady); }));
}

} // namespace movieclips::registration
