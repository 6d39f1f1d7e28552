#include "platform/QtHttpClient.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace platform {

namespace {

// Errors of the connection itself (refused, closed early, timed out,
// abandoned, TLS), of a proxy on the way, or a garbled answer. Qt also
// reports an HTTP error status (400, 401, 500, ...) as an error; that one is
// a whole answer and keeps its status and body.
bool brokeOff(QNetworkReply::NetworkError error)
{
    const bool connection = error >= QNetworkReply::ConnectionRefusedError &&
                            error <= QNetworkReply::UnknownNetworkError;
    const bool proxy = error >= QNetworkReply::ProxyConnectionRefusedError &&
                       error <= QNetworkReply::UnknownProxyError &&
                       error != QNetworkReply::ProxyAuthenticationRequiredError;
    return connection || proxy || error == QNetworkReply::ProtocolFailure;
}

HttpResponse responseOf(QNetworkReply& reply)
{
    // Headers followed by a cut-off body are no answer: a partial body
    // must never pass for a reply.
    if (brokeOff(reply.error()))
        return {};
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return {};
    return {status.toInt(), reply.readAll(), reply.rawHeaderPairs()};
}

} // namespace

QtHttpClient::QtHttpClient(int transferTimeoutMs, QObject* parent)
    : HttpClient(parent), m_manager(new QNetworkAccessManager(this))
{
    m_manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    m_manager->setTransferTimeout(transferTimeoutMs);
}

QtHttpClient::~QtHttpClient()
{
    for (const auto& reply : std::as_const(m_pending)) {
        if (reply) {
            reply->disconnect(this);
            reply->abort();
        }
    }
}

void QtHttpClient::preconnect(const QUrl& origin)
{
    const QString scheme = origin.scheme().toLower();
    if (scheme == QLatin1String("https"))
        m_manager->connectToHostEncrypted(origin.host(), quint16(origin.port(443)));
    else if (scheme == QLatin1String("http"))
        m_manager->connectToHost(origin.host(), quint16(origin.port(80)));
}

HttpClient::RequestId QtHttpClient::send(const HttpRequest& request, Callback done)
{
    QNetworkRequest netRequest(request.url);
    netRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                            QNetworkRequest::ManualRedirectPolicy);
    for (const auto& [name, value] : request.headers)
        netRequest.setRawHeader(name, value);

    QNetworkReply* reply =
        request.method == "GET"
            ? m_manager->get(netRequest)
            : m_manager->sendCustomRequest(netRequest, request.method, request.body);
    const RequestId id = m_nextId++;
    m_pending.insert(id, reply);
    connect(reply, &QNetworkReply::finished, this, [this, id, reply, done = std::move(done)] {
        const bool wanted = m_pending.remove(id) > 0;
        reply->deleteLater();
        if (!wanted)
            return;
        done(responseOf(*reply));
    });
    return id;
}

void QtHttpClient::abandon(RequestId id)
{
    const QPointer<QNetworkReply> reply = m_pending.take(id);
    if (reply)
        reply->abort();
}

} // namespace platform
