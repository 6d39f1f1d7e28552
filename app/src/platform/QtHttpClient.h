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
//
// A server cannot hold the app: a request ends as no answer (status 0) when
// nothing arrives for the idle time-out, when its deadline passes however
// slowly bytes still come, or as soon as its body passes the size limit.
// Only up to the limit is ever held.
class QtHttpClient : public HttpClient
{
    Q_OBJECT
public:
    static constexpr qint64 DEFAULT_MAX_BODY_BYTES = 4 * 1024 * 1024;
    static constexpr int DEFAULT_DEADLINE_MS = 60000;

    explicit QtHttpClient(int transferTimeoutMs = 30000, QObject* parent = nullptr);
    ~QtHttpClient() override;

    // Both apply to requests sent afterwards.
    void setMaxBodyBytes(qint64 bytes);
    qint64 maxBodyBytes() const { return m_maxBodyBytes; }
    // The whole request, from sending to the last byte.
    void setDeadline(int milliseconds);
    int deadline() const { return m_deadlineMs; }

    RequestId send(const HttpRequest& request, Callback done) override;
    void abandon(RequestId id) override;
    void preconnect(const QUrl& origin) override;

private:
    struct Pending
    {
        QPointer<QNetworkReply> reply;
        QByteArray body;
        qint64 limit = 0;
        bool cut = false;
    };

    void take(RequestId id);
    void checkDeclaredLength(RequestId id);
    void cut(RequestId id);

    QNetworkAccessManager* m_manager;
    QHash<RequestId, Pending> m_pending;
    RequestId m_nextId = 1;
    qint64 m_maxBodyBytes = DEFAULT_MAX_BODY_BYTES;
    int m_deadlineMs = DEFAULT_DEADLINE_MS;
};

} // namespace platform
