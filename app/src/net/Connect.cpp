#include "net/Connect.h"

#include "platform/Log.h"

#include <QJsonDocument>
#include <QUrl>

namespace net {

namespace {

struct State
{
    Setup setup;
    std::unique_ptr<RequestChannel> channel;
    std::unique_ptr<RequestChannel> tokenConnection;
    QString accessToken;
    QString tokenType;
    QString moveAccessToken;
    QString moveTokenType;
};

State& state()
{
    static State instance;
    return instance;
}

QByteArray percentEncoded(const QString& value)
{
    return QUrl::toPercentEncoding(value);
}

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

QUrl urlOf(const QString& path, const Connect::Query& query)
{
    QByteArray url = state().setup.HOST_NAME.toUtf8() + path.toUtf8();
    if (!query.isEmpty())
        url += '?' + encodedPairs(query);
    return QUrl::fromEncoded(url, QUrl::StrictMode);
}

} // namespace

void Connect::attach(const Setup& setup, platform::HttpClient& channel,
                     platform::HttpClient& tokenConnection)
{
    State& s = state();
    s.setup = setup;
    s.channel = std::make_unique<RequestChannel>(channel, RequestChannel::Logging::Full);
    s.tokenConnection =
        std::make_unique<RequestChannel>(tokenConnection, RequestChannel::Logging::Silent);
    s.accessToken.clear();
    s.tokenType.clear();
    s.moveAccessToken.clear();
    s.moveTokenType.clear();
    for (const QString& secret : {setup.clientId, setup.clientSecret, setup.servicePhoneNumber})
        platform::Log::addSecret(secret);
}

void Connect::detach()
{
    State& s = state();
    s.channel.reset();
    s.tokenConnection.reset();
    s.accessToken.clear();
    s.tokenType.clear();
    s.moveAccessToken.clear();
    s.moveTokenType.clear();
}

const Setup& Connect::setup()
{
    return state().setup;
}

const QString& Connect::accessToken()
{
    return state().accessToken;
}

const QString& Connect::tokenType()
{
    return state().tokenType;
}

void Connect::storeToken(const QString& accessToken, const QString& tokenType)
{
    platform::Log::addSecret(accessToken);
    state().accessToken = accessToken;
    state().tokenType = tokenType;
}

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

platform::HttpRequest Connect::channelRequest(const QString& path, const Query& query,
                                              const QJsonObject& body, bool bearer)
{
    platform::HttpRequest request;
    request.url = urlOf(path, query);
    if (bearer)
        request.headers.append(qMakePair(
            QByteArray("Authorization"), bearerValue(state().tokenType, state().accessToken)));
    request.headers.append(qMakePair(QByteArray("Content-type"), QByteArray("application/json")));
    request.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    return request;
}

void Connect::send(const char* operation, const QString& path, const Query& query,
                   const QJsonObject& body, bool bearer, ReplyHandler handler)
{
    send(operation, channelRequest(path, query, body, bearer), std::move(handler));
}

void Connect::send(const char* operation, platform::HttpRequest request, ReplyHandler handler)
{
    platform::Log::line(QString::fromLatin1(operation));
    State& s = state();
    if (!s.channel) {
        if (handler)
            handler(Reply(), QStringLiteral("0"));
        return;
    }
    s.channel->send(request, std::move(handler));
}

void Connect::token(const QString& phone, ReplyHandler handler)
{
    platform::Log::line(QStringLiteral("token"));
    State& s = state();
    if (!s.tokenConnection) {
        if (handler)
            handler(Reply(), QStringLiteral("0"));
        return;
    }
    platform::HttpRequest request;
    request.url = urlOf(QStringLiteral("/oauth/token"), {});
    request.headers.append(
        qMakePair(QByteArray("Content-Type"), QByteArray("application/x-www-form-urlencoded")));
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

void Connect::imageView(ReplyHandler handler)
{
    send("imageView", QStringLiteral("/mobile/apps/banner"), {}, {}, true, std::move(handler));
}

void Connect::requestCodeVerification(const QString& mobile, ReplyHandler handler)
{
    send("requestCodeVerification", QStringLiteral("/mobile/apps/smsRequest"),
         {{QStringLiteral("mobile"), mobile}}, {}, false, std::move(handler));
}

void Connect::smsVerificataion(const QString& mobile, const QString& codeVerify,
                               ReplyHandler handler)
{
    send("smsVerificataion", QStringLiteral("/mobile/apps/validate"),
         {{QStringLiteral("mobile"), mobile}, {QStringLiteral("otp"), codeVerify}}, {}, false,
         std::move(handler));
}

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

void Connect::registerCustomer(const QString& customerId, const QString& mobile,
                               const QString& name, const QString& email,
                               const QString& address, ReplyHandler handler)
{
    send("register", QStringLiteral("/mobile/register/customer"),
         registerQuery(customerId, mobile, name, email, address), {}, false, std::move(handler));
}

void Connect::registerMovingCustomer(const QString& customerId, const QString& mobile,
                                     const QString& name, const QString& email,
                                     const QString& address, ReplyHandler handler)
{
    platform::HttpRequest request =
        channelRequest(QStringLiteral("/mobile/register/customer"),
                       registerQuery(customerId, mobile, name, email, address), {}, false);
    const State& s = state();
    if (!s.moveAccessToken.isEmpty())
        request.headers.prepend(qMakePair(QByteArray("Authorization"),
                                          bearerValue(s.moveTokenType, s.moveAccessToken)));
    send("register", std::move(request), std::move(handler));
}

void Connect::userProfile(const QString& mobile, ReplyHandler handler)
{
    send("userProfile", QStringLiteral("/mobile/customer/detail"),
         {{QStringLiteral("phone"), mobile}}, {{QStringLiteral("phone"), mobile}}, true,
         std::move(handler));
}

} // namespace net
