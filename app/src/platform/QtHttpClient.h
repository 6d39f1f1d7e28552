#pragma once

#include "platform/HttpClient.h"

#include <QHash>
#include <QPointer>

class QNetworkAccessManager;
class QNetworkReply;

namespace platform {

// HttpClient on its own QNetworkAccessManager, so each instance is a
// connection of its own. Redirects are not followed: a 3xx is an answer like
// any other, and a bearer header never travels to another host.
class QtHttpClient : public HttpClient
{
    Q_OBJECT
public:
    explicit QtHttpClient(int transferTimeoutMs = 30000, QObject* parent = nullptr);
    ~QtHttpClient() override;

    RequestId send(const HttpRequest& request, Callback done) override;
    void abandon(RequestId id) override;
    void preconnect(const QUrl& origin) override;

private:
    QNetworkAccessManager* m_manager;
    QHash<RequestId, QPointer<QNetworkReply>> m_pending;
    RequestId m_nextId = 1;
};

} // namespace platform
