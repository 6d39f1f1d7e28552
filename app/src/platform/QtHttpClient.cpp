#include "platform/QtHttpClient.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace platform {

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

HttpClient::RequestId QtHttpClient::send(const HttpRequest& request, Callback done)
{
    QNetworkRequest netRequest(request.url);
    netRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                            QNetworkRequest::ManualRedirectPolicy);
    for (const auto& [name, value] : request.headers)
        netRequest.setRawHeader(name, value);

    QNetworkReply* reply = request.method == "GET"
                               ? m_manager->get(netRequest)
                               : m_manager->sendCustomRequest(netRequest, request.method,
                                                              request.body);
    const RequestId id = m_nextId++;
    m_pending.insert(id, reply);
    connect(reply, &QNetworkReply::finished, this,
            [this, id, reply, done = std::move(done)] {
                const bool wanted = m_pending.remove(id) > 0;
                reply->deleteLater();
                if (!wanted)
                    return;
                HttpResponse response;
                const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
                response.status = status.isValid() ? status.toInt() : 0;
                response.body = reply->readAll();
                done(response);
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
