/*
 * Turns each operation into an HTTP request and routes its reply back to the object that asked. An
 * operation lists its fields, channelRequest() builds URL, headers and JSON body, send() passes
 * them to the channel, and boundTo() wraps the caller's handling so that it runs under a rule and
 * only while the context lives. The token request takes a separate connection and a form body.
 * Settings, connections, tokens and the outcome view sit in one shared State. attach() has to come
 * first: without it an operation ends at once with status "0". The login's token must be stored
 * before bearer operations are built.
 */
#include "net/Connect.h"

#include "net/OutcomeView.h"
#include "platform/Log.h"

#include <QHash>
#include <QJsonDocument>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

namespace net {

namespace {

// The one set of data behind the static methods. The channels are owned here, while the clients
// and the view are plain pointers whose owners must keep them alive for as long as they are set.
// The move token is a second copy of the login, so a new login can replace the first pair without
// losing the old one.
struct State
{
    Setup setup;
    std::unique_ptr<RequestChannel> channel;
    std::unique_ptr<RequestChannel> tokenConnection;
    platform::HttpClient* channelClient = nullptr;
    platform::HttpClient* tokenClient = nullptr;
    QString accessToken;
    QString tokenType;
    QString moveAccessToken;
    QString moveTokenType;
    OutcomeView* view = nullptr;
};

// The instance is created on the first call, so there is no dependence on the start-up order of
// other static objects.
State& state()
{
    static State instance;
    return instance;
}

// Letters, digits and "-._~" stay as they are and the rest becomes %XX, so a value cannot break up
// the pairs or the path it is put into: "a b&c" gives "a%20b%26c".
QByteArray percentEncoded(const QString& value)
{
    return QUrl::toPercentEncoding(value);
}

// Serves both as URL query and as form body. The order of the list is kept, and an empty value
// still sends its key: {"mobile", "0 1"} and {"otp", ""} give "mobile=0%201&otp=".
QByteArray encodedPairs(const Connect::Query& pairs)
{
    QByteArray text;
    for (const auto& [key, value] : pairs) {
        if (!text.isEmpty())
            text += '&';
        text += percentEncoded(key) + '=' + percentEncoded(value);
    }
    return text;
}

QByteArray bearerValue(const QString& tokenType, const QString& accessToken)
{
    return (tokenType + QLatin1Char(' ') + accessToken).toUtf8();
}

// `path` must already be encoded, because the joined text is parsed as an encoded URL. Strict mode
// does not repair bad input; it yields an empty URL instead. Paths start with "/", so a HOST_NAME
// that ends in one would double it.
QUrl urlOf(const QString& path, const Connect::Query& query)
{
    QByteArray url = state().setup.HOST_NAME.toUtf8() + path.toUtf8();
    if (!query.isEmpty())
        url += '?' + encodedPairs(query);
    return QUrl::fromEncoded(url, QUrl::StrictMode);
}

// Operations whose body repeats their query, every value as text.
QJsonObject bodyOf(const Connect::Query& fields)
{
    // A key listed twice would appear twice in the query but only once here, with the last value,
    // so the keys of a list have to be distinct.
    QJsonObject body;
    for (const auto& [key, value] : fields)
        body.insert(key, value);
    return body;
}

// The query fields of each trip picker step, in the order they are sent.
const QHash<QString, QStringList>& pickerFields()
{
    // One shared table, built on first use. order() compares iterators taken from separate calls,
    // which works only because the same object is returned each time. The names must match the
    // keys of the value table in order().
    static const QHash<QString, QStringList> fields = {
        {QStringLiteral("city"), {QStringLiteral("date")}},
        {QStringLiteral("location"), {QStringLiteral("shelterCityId"), QStringLiteral("date")}},
        {QStringLiteral("route"),
         {QStringLiteral("shelterCityId"), QStringLiteral("shelterDepartureId"),
          QStringLiteral("date")}},
        {QStringLiteral("schedule"),
         {QStringLiteral("shelterCityId"), QStringLiteral("shelterDepartureId"),
          QStringLiteral("routeId"), QStringLiteral("vehicleClassId"), QStringLiteral("date")}},
        {QStringLiteral("seats"),
         {QStringLiteral("shelterCityId"), QStringLiteral("shelterDepartureId"),
          QStringLiteral("routeId"), QStringLiteral("vehicleClassId"), QStringLiteral("date"),
          QStringLiteral("manifestId")}},
    };
    return fields;
}

// "city" and "route" fall through to the default rule. So would an unknown method, but order()
// turns those away before asking.
Rules::Call pickerRule(const QString& method)
{
    if (method == QLatin1String("schedule"))
        return Rules::DepartureTimesDefault;
    if (method == QLatin1String("location"))
        return Rules::LocationsDefault;
    if (method == QLatin1String("seats"))
        return Rules::SeatsDefault;
    return Rules::Default;
}

// Derives the pay-now flag from the method: "" stays "", "0" stays "0", and another id such as "7"
// becomes "1".
QString payNowFor(const QString& paymentMethod)
{
    if (paymentMethod.isEmpty() || paymentMethod == QLatin1String("0"))
        return paymentMethod;
    return QStringLiteral("1");
}

} // namespace

// Both clients are kept by reference and must outlive the attachment. The tokens are cleared so
// that a login from an earlier attachment is not sent with the new settings; the outcome view is
// left as it was.
void Connect::attach(const Setup& setup, platform::HttpClient& channel,
                     platform::HttpClient& tokenConnection)
{
    State& s = state();
    s.setup = setup;
    s.channel = std::make_unique<RequestChannel>(channel, RequestChannel::Logging::Full);
    // This connection is created silent because its request body carries the client credentials
    // and the service phone number.
    s.tokenConnection =
        std::make_unique<RequestChannel>(tokenConnection, RequestChannel::Logging::Silent);
    s.channelClient = &channel;
    s.tokenClient = &tokenConnection;
    s.accessToken.clear();
    s.tokenType.clear();
    s.moveAccessToken.clear();
    s.moveTokenType.clear();
    // Registered during wiring, before a request can go out, since the main channel is created
    // with full logging.
    for (const QString& secret : {setup.clientId, setup.clientSecret, setup.servicePhoneNumber})
        platform::Log::addSecret(secret);
}

void Connect::openConnections()
{
    const State& s = state();
    const QUrl host(s.setup.HOST_NAME);
    // The token connection goes first because the login uses it before the channel is needed.
    // Before attach() and after detach() both pointers are null and the loop does nothing.
    for (platform::HttpClient* client : {s.tokenClient, s.channelClient})
        if (client)
            client->preconnect(host);
}

// Lets go of both clients, so their owner may destroy them afterwards. The settings and the
// outcome view stay. Operations called from here on find no channel and end with status "0" until
// the next attach().
void Connect::detach()
{
    State& s = state();
    s.channel.reset();
    s.tokenConnection.reset();
    s.channelClient = nullptr;
    s.tokenClient = nullptr;
    s.accessToken.clear();
    s.tokenType.clear();
    s.moveAccessToken.clear();
    s.moveTokenType.clear();
}

const Setup& Connect::setup()
{
    return state().setup;
}

// The view is not owned and is read when a reply is delivered, not when the request is sent.
// Whoever destroys the view must first set null here, or a late reply would use a dangling
// pointer.
void Connect::setOutcomeView(OutcomeView* view)
{
    state().view = view;
}

OutcomeView* Connect::outcomeView()
{
    return state().view;
}

// The reference points into the shared state, so its text changes with the next storeToken(),
// attach() or detach(). Copy it to hold on to the old value.
const QString& Connect::accessToken()
{
    return state().accessToken;
}

const QString& Connect::tokenType()
{
    return state().tokenType;
}

// The log learns the token before it is put to use. Requests already built keep the old one,
// because the header is written when the request is made.
void Connect::storeToken(const QString& accessToken, const QString& tokenType)
{
    platform::Log::addSecret(accessToken);
    state().accessToken = accessToken;
    state().tokenType = tokenType;
}

// Has to run before the new number's login reaches storeToken(), which overwrites the pair copied
// here. With nobody logged in it copies empty text, and hasTokenForMove() then stays false.
void Connect::keepTokenForMove()
{
    State& s = state();
    s.moveAccessToken = s.accessToken;
    s.moveTokenType = s.tokenType;
}

void Connect::forgetTokenForMove()
{
    state().moveAccessToken.clear();
    state().moveTokenType.clear();
}

bool Connect::hasTokenForMove()
{
    return !state().moveAccessToken.isEmpty();
}

// Encoding the token first is what keeps it in one segment: "a/b" becomes
// "/receipt/payment/a%2Fb". The encoded text is pure ASCII, so the Latin-1 conversion loses
// nothing.
QUrl Connect::receiptPage(const QString& token)
{
    return urlOf(QStringLiteral("/receipt/payment/") + QString::fromLatin1(percentEncoded(token)),
                 {});
}

// The bearer header takes the token held at this moment, so a later storeToken() does not touch a
// request already built.
platform::HttpRequest Connect::channelRequest(const QString& path, const Query& query,
                                              const QJsonObject& body, bool bearer)
{
    platform::HttpRequest request;
    request.url = urlOf(path, query);
    if (bearer)
        request.headers.append(qMakePair(QByteArray("Authorization"),
                                         bearerValue(state().tokenType, state().accessToken)));
    request.headers.append(qMakePair(QByteArray("Content-type"), QByteArray("application/json")));
    // An empty object is still written as "{}", so operations that carry their fields only in the
    // query also send a valid JSON body.
    request.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    return request;
}

void Connect::send(const char* operation, const QString& path, const Query& query,
                   const QJsonObject& body, bool bearer, Rules::Call rule, QObject* context,
                   Handling handling)
{
    send(operation, channelRequest(path, query, body, bearer), rule, context, std::move(handling));
}

void Connect::send(const char* operation, platform::HttpRequest request, Rules::Call rule,
                   QObject* context, Handling handling)
{
    platform::Log::line(QString::fromLatin1(operation));
    // Wrapped before the channel is checked, so the failure below reaches the caller the same way
    // as a server reply, with the same rule and context check.
    ReplyHandler handler = boundTo(rule, context, std::move(handling));
    State& s = state();
    if (!s.channel) {
        // Runs the handling before the operation returns, so a caller must have its own state
        // ready, such as a shown loader, before it makes the call.
        handler(Reply(), QStringLiteral("0"));
        return;
    }
    s.channel->send(request, std::move(handler));
}

// The QPointer turns null when the context is destroyed, which is how a late reply is recognised;
// a null context passed in drops its reply as well. The handling is moved into the handler, so it
// lives as long as the request does. Rule and view are looked up on delivery, so a view set while
// the request was under way is the one used.
ReplyHandler Connect::boundTo(Rules::Call rule, QObject* context, Handling handling)
{
    return [context = QPointer<QObject>(context), rule,
            handling = std::move(handling)](const Reply& reply, const QString& status) {
        // Whoever asked is gone: nothing of theirs may run, nothing is shown.
        if (!context) {
            platform::Log::line(QStringLiteral("reply dropped: its context is gone"));
            return;
        }
        handling.deliver(reply, status, Rules::of(rule), state().view);
    };
}

// Does not store anything: the caller reads the token from the reply and passes it to
// storeToken(). No bearer header is sent, since this request is what obtains the token.
void Connect::token(QObject* context, const QString& phone, Handling handling)
{
    platform::Log::line(QStringLiteral("token"));
    ReplyHandler handler = boundTo(Rules::Default, context, std::move(handling));
    State& s = state();
    if (!s.tokenConnection) {
        handler(Reply(), QStringLiteral("0"));
        return;
    }
    platform::HttpRequest request;
    request.url = urlOf(QStringLiteral("/oauth/token"), {});
    request.headers.append(
        qMakePair(QByteArray("Content-Type"), QByteArray("application/x-www-form-urlencoded")));
    // `phone` is the customer's number, while `phone_number` is the service number from the
    // settings; they must not be swapped. The pairs are form-encoded to match the content type
    // above, not JSON as on the channel.
    request.body = encodedPairs({
        {QStringLiteral("phone"), phone},
        {QStringLiteral("grant_type"), QStringLiteral("password")},
        {QStringLiteral("phone_number"), s.setup.servicePhoneNumber},
        {QStringLiteral("accept"), QStringLiteral("application/x-www-form-urlencoded")},
        {QStringLiteral("client_id"), s.setup.clientId},
        {QStringLiteral("client_secret"), s.setup.clientSecret},
    });
    s.tokenConnection->send(request, std::move(handler));
}

void Connect::imageView(QObject* context, Handling handling)
{
    send("imageView", QStringLiteral("/mobile/apps/banner"), {}, {}, true, Rules::Default, context,
         std::move(handling));
}

// Sent without a bearer, because the code is confirmed before the login asks for a token. The
// number travels in the query and the body is "{}".
void Connect::requestCodeVerification(QObject* context, const QString& mobile, Handling handling)
{
    send("requestCodeVerification", QStringLiteral("/mobile/apps/smsRequest"),
         {{QStringLiteral("mobile"), mobile}}, {}, false, Rules::CodeRequestDefault, context,
         std::move(handling));
}

// No bearer here either, for the same reason. The typed code goes out under the key "otp".
void Connect::smsVerificataion(QObject* context, const QString& mobile, const QString& codeVerify,
                               Handling handling)
{
    send("smsVerificataion", QStringLiteral("/mobile/apps/validate"),
         {{QStringLiteral("mobile"), mobile}, {QStringLiteral("otp"), codeVerify}}, {}, false,
         Rules::CodeCheckDefault, context, std::move(handling));
}

// Shared by both registrations, so that they differ in nothing but the bearer header.
Connect::Query Connect::registerQuery(const QString& customerId, const QString& mobile,
                                      const QString& name, const QString& email,
                                      const QString& address)
{
    return {{QStringLiteral("customerId"), customerId},
            {QStringLiteral("phoneList"), mobile},
            {QStringLiteral("name"), name},
            {QStringLiteral("email"), email},
            {QStringLiteral("address"), address}};
}

void Connect::registerCustomer(QObject* context, const QString& customerId, const QString& mobile,
                               const QString& name, const QString& email, const QString& address,
                               Handling handling)
{
    send("register", QStringLiteral("/mobile/register/customer"),
         registerQuery(customerId, mobile, name, email, address), {}, false, Rules::Default,
         context, std::move(handling));
}

void Connect::registerMovingCustomer(QObject* context, const QString& customerId,
                                     const QString& mobile, const QString& name,
                                     const QString& email, const QString& address,
                                     Handling handling)
{
    // Built without a bearer on purpose: asking for one would add the current login's token, and
    // the request would then carry two Authorization headers.
    platform::HttpRequest request =
        channelRequest(QStringLiteral("/mobile/register/customer"),
                       registerQuery(customerId, mobile, name, email, address), {}, false);
    const State& s = state();
    // Without a kept token the request equals the one registerCustomer() sends. The kept token is
    // not cleared here, so a failed move can be tried again; forgetTokenForMove() ends its use.
    if (!s.moveAccessToken.isEmpty())
        request.headers.prepend(qMakePair(QByteArray("Authorization"),
                                          bearerValue(s.moveTokenType, s.moveAccessToken)));
    send("register", std::move(request), Rules::Default, context, std::move(handling));
}

// The number is sent twice, in the query and in the JSON body, under the same key.
void Connect::userProfile(QObject* context, const QString& mobile, Handling handling)
{
    send("userProfile", QStringLiteral("/mobile/customer/detail"),
         {{QStringLiteral("phone"), mobile}}, {{QStringLiteral("phone"), mobile}}, true,
         Rules::Default, context, std::move(handling));
}

// Picks the fields of a step out of the full argument list. For "route" with city "3", departure
// "8" and a date, the query holds shelterCityId=3, shelterDepartureId=8 and the date; a route or
// manifest id passed along is left out.
void Connect::order(QObject* context, const QString& method, const QString& cityId,
                    const QString& departureId, const QString& routeId,
                    const QString& vehicleClassId, const QString& date, const QString& manifestId,
                    Handling handling)
{
    const auto step = pickerFields().constFind(method);
    if (step == pickerFields().cend()) {
        // A caller's slip, not the server's: still end the caller's wait.
        platform::Log::line(QStringLiteral("order: unknown method"));
        boundTo(Rules::Default, context, std::move(handling))(Reply(), QStringLiteral("0"));
        return;
    }
    const QHash<QString, QString> values = {
        {QStringLiteral("shelterCityId"), cityId},
        {QStringLiteral("shelterDepartureId"), departureId},
        {QStringLiteral("routeId"), routeId},
        {QStringLiteral("vehicleClassId"), vehicleClassId},
        {QStringLiteral("date"), date},
        {QStringLiteral("manifestId"), manifestId},
    };
    Query query;
    // Walks the step's list and not the hash, because a QHash has no fixed order. A listed name
    // missing from `values` would be sent with an empty value, so a new field has to be added to
    // both tables.
    for (const QString& key : *step)
        query.append({key, values.value(key)});
    send("order", QStringLiteral("/mobile/manifest/picker"), query, {}, true, pickerRule(method),
         context, std::move(handling));
}

// The seat count is text in the query but a number in the body: 3 gives totalSeat=3 and
// "totalSeat":3. That is why bodyOf(), which writes text only, does not fit here.
void Connect::checkPromoCode(QObject* context, const QString& manifestId, int totalSeat,
                             const QString& promoCode, Handling handling)
{
    const QString seats = QString::number(totalSeat);
    send("checkPromoCode", QStringLiteral("/mobile/manifest/voucher/check"),
         {{QStringLiteral("manifestId"), manifestId},
          {QStringLiteral("promoCode"), promoCode},
          {QStringLiteral("totalSeat"), seats}},
         {{QStringLiteral("manifestId"), manifestId},
          {QStringLiteral("promoCode"), promoCode},
          {QStringLiteral("totalSeat"), totalSeat}},
         true, Rules::PromoCheckDefault, context, std::move(handling));
}

void Connect::getPaymentMethod(QObject* context, const QString& mobile, const QString& manifestId,
                               Handling handling)
{
    send("getPaymentMethod", QStringLiteral("/mobile/manifest/check"),
         {{QStringLiteral("phone"), mobile}, {QStringLiteral("manifestId"), manifestId}}, {}, true,
         Rules::Default, context, std::move(handling));
}

void Connect::getPaymentNowMethod(QObject* context, const QString& /*mobile*/,
                                  const QString& /*manifestId*/, Handling handling)
{
    send("getPaymentNowMethod", QStringLiteral("/mobile/payment/method"), {}, {}, true,
         Rules::Default, context, std::move(handling));
}

// `payNow` always follows from `paymentMethod`: "0" sends payNow=0, an id such as "5" sends
// payNow=1, and "" sends both keys empty. The commas between seats are encoded, so "3,4" travels
// as seat=3%2C4.
void Connect::booking(QObject* context, const QString& mobile, const QString& manifestId,
                      const QString& shelterDepartureId, const QString& paymentMethod,
                      const QString& seat, const QString& promoCode, Handling handling)
{
    send("booking", QStringLiteral("/mobile/manifest/book"),
         {{QStringLiteral("phone"), mobile},
          {QStringLiteral("manifestId"), manifestId},
          {QStringLiteral("shelterDepartureId"), shelterDepartureId},
          {QStringLiteral("seat"), seat},
          {QStringLiteral("payNow"), payNowFor(paymentMethod)},
          {QStringLiteral("paymentMethod"), paymentMethod},
          {QStringLiteral("promoCode"), promoCode}},
         {}, true, Rules::Default, context, std::move(handling));
}

void Connect::myOrder(QObject* context, const QString& mobile, Handling handling)
{
    send("myOrder", QStringLiteral("/mobile/customer/booking"), {{QStringLiteral("phone"), mobile}},
         {}, true, Rules::Default, context, std::move(handling));
}

// The id goes in the query alone, unlike payBooking() and the reschedule operations, which repeat
// their fields in the body.
void Connect::cancelBooking(QObject* context, const QString& bookingId, Handling handling)
{
    send("cancelBooking", QStringLiteral("/mobile/manifest/cancel"),
         {{QStringLiteral("bookingId"), bookingId}}, {}, true, Rules::Default, context,
         std::move(handling));
}

void Connect::payBooking(QObject* context, const QString& bookingId, const QString& paymentMethod,
                         Handling handling)
{
    // One list feeds both the query and the body, so the two cannot drift apart when a field is
    // added.
    const Query fields = {{QStringLiteral("bookingId"), bookingId},
                          {QStringLiteral("paymentMethod"), paymentMethod}};
    send("payBooking", QStringLiteral("/mobile/payment/booking"), fields, bodyOf(fields), true,
         Rules::Default, context, std::move(handling));
}

// Follows the error-code rule, as do the payment, quote and refund operations below;
// getRePaymentMethod() is the exception and keeps the default one.
void Connect::reschedule(QObject* context, const QString& bookingId, const QString& manifestId,
                         const QString& shelterDepartureId, const QString& seat, Handling handling)
{
    const Query fields = {{QStringLiteral("bookingId"), bookingId},
                          {QStringLiteral("manifestId"), manifestId},
                          {QStringLiteral("shelterDepartureId"), shelterDepartureId},
                          {QStringLiteral("seat"), seat}};
    send("reschedule", QStringLiteral("/mobile/manifest/reschedule"), fields, bodyOf(fields), true,
         Rules::ErrorCodeDefault, context, std::move(handling));
}

void Connect::reschedulePayment(QObject* context, const QString& bookingId,
                                const QString& paymentMethod, Handling handling)
{
    const Query fields = {{QStringLiteral("bookingId"), bookingId},
                          {QStringLiteral("paymentMethod"), paymentMethod}};
    send("reschedulePayment", QStringLiteral("/mobile/manifest/reschedule/payment"), fields,
         bodyOf(fields), true, Rules::ErrorCodeDefault, context, std::move(handling));
}

void Connect::getRePaymentMethod(QObject* context, const QString& bookingId, Handling handling)
{
    const Query fields = {{QStringLiteral("bookingId"), bookingId}};
    send("getRePaymentMethod", QStringLiteral("/mobile/reschedule/payment/method"), fields,
         bodyOf(fields), true, Rules::Default, context, std::move(handling));
}

// Takes no seat or departure point, unlike reschedule(): the two ids are the whole request.
void Connect::rescheduleQuote(QObject* context, const QString& bookingId, const QString& manifestId,
                              Handling handling)
{
    const Query fields = {{QStringLiteral("bookingId"), bookingId},
                          {QStringLiteral("manifestId"), manifestId}};
    send("rescheduleQuote", QStringLiteral("/mobile/reschedule/quote"), fields, bodyOf(fields),
         true, Rules::ErrorCodeDefault, context, std::move(handling));
}

void Connect::refundQuote(QObject* context, const QString& bookingId, Handling handling)
{
    const Query fields = {{QStringLiteral("bookingId"), bookingId}};
    send("refundQuote", QStringLiteral("/mobile/refund/quote"), fields, bodyOf(fields), true,
         Rules::ErrorCodeDefault, context, std::move(handling));
}

// Needs nothing but the login, as do refundBank() and refundReason(): the query is empty, so the
// URL gets no "?".
void Connect::refundMethod(QObject* context, Handling handling)
{
    send("refundMethod", QStringLiteral("/mobile/manifest/refund/method"), {}, {}, true,
         Rules::ErrorCodeDefault, context, std::move(handling));
}

void Connect::refundBank(QObject* context, Handling handling)
{
    send("refundBank", QStringLiteral("/mobile/manifest/refund/bank"), {}, {}, true,
         Rules::ErrorCodeDefault, context, std::move(handling));
}

void Connect::refundReason(QObject* context, Handling handling)
{
    send("refundReason", QStringLiteral("/mobile/manifest/refund/reason"), {}, {}, true,
         Rules::ErrorCodeDefault, context, std::move(handling));
}

// The keys are sent even when a value is empty, so a refund without a bank carries "bankId=" in
// the query and "bankId":"" in the body. The account number stays text throughout, which preserves
// leading zeros: "0081" does not turn into 81.
void Connect::refund(QObject* context, const QString& bookingId, const QString& refundMethodId,
                     const QString& bankId, const QString& reasonId, const QString& accountName,
                     const QString& accountNumber, Handling handling)
{
    const Query fields = {{QStringLiteral("bookingId"), bookingId},
                          {QStringLiteral("refundMethodId"), refundMethodId},
                          {QStringLiteral("bankId"), bankId},
                          {QStringLiteral("reasonId"), reasonId},
                          {QStringLiteral("accountName"), accountName},
                          {QStringLiteral("accountNumber"), accountNumber}};
    send("refund", QStringLiteral("/mobile/manifest/refund"), fields, bodyOf(fields), true,
         Rules::ErrorCodeDefault, context, std::move(handling));
}

} // namespace net
