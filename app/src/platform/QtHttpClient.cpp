#include "platform/QtHttpClient.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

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

HttpResponse responseOf(QNetworkReply& reply, QByteArray body)
{
    // Headers followed by a cut-off body are no answer: a partial body
    // must never pass for a reply.
    if (brokeOff(reply.error()))
        return {};
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return {};
    return {status.toInt(), std::move(body), reply.rawHeaderPairs()};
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
    for (const Pending& pending : std::as_const(m_pending)) {
        if (pending.reply) {
            pending.reply->disconnect(this);
            pending.reply->abort();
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

void QtHttpClient::setMaxBodyBytes(qint64 bytes)
{
    m_maxBodyBytes = qMax<qint64>(1, bytes);
}

void QtHttpClient::setDeadline(int milliseconds)
{
    m_deadlineMs = qMax(1, milliseconds);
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
    m_pending.insert(id,
                     {reply, {}, request.maxBodyBytes > 0 ? request.maxBodyBytes : m_maxBodyBytes});

    // The body is taken as it comes, so that Qt never holds more of it than
    // one read and this client never more than the limit.
    connect(reply, &QNetworkReply::readyRead, this, [this, id] { take(id); });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, id] { checkDeclaredLength(id); });
    // The idle time-out restarts with every byte; this one does not.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this, [this, id] { cut(id); });
    deadline->start(m_deadlineMs);

    connect(reply, &QNetworkReply::finished, this, [this, id, reply, done = std::move(done)] {
        reply->deleteLater();
        const auto it = m_pending.find(id);
        if (it == m_pending.end())
            return;
        if (!it->cut) {
            it->body += reply->read(it->limit + 1 - it->body.size());
            it->cut = it->body.size() > it->limit;
        }
        const Pending pending = std::move(*it);
        m_pending.erase(it);
        done(pending.cut ? HttpResponse{} : responseOf(*reply, pending.body));
    });
    return id;
}

void QtHttpClient::take(RequestId id)
{
    const auto it = m_pending.find(id);
    if (it == m_pending.end() || it->cut || !it->reply)
        return;
    it->body += it->reply->read(it->limit + 1 - it->body.size());
    if (it->body.size() > it->limit)
        cut(id);
}

void QtHttpClient::checkDeclaredLength(RequestId id)
{
    const auto it = m_pending.find(id);
    if (it == m_pending.end() || it->cut || !it->reply)
        return;
    bool known = false;
    const qint64 length =
        it->reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (known && length > it->limit)
        cut(id);
}

void QtHttpClient::cut(RequestId id)
{
    const auto it = m_pending.find(id);
    if (it == m_pending.end() || it->cut)
        return;
    it->cut = true;
    it->body.clear();
    // Ends the reply at once; its `finished` delivers the missing answer.
    if (const QPointer<QNetworkReply> reply = it->reply)
        reply->abort();
}

void QtHttpClient::abandon(RequestId id)
{
    const QPointer<QNetworkReply> reply = m_pending.take(id).reply;
    if (reply)
        reply->abort();
}

} // namespace platform
