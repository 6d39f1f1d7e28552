#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QUrl>

#include <functional>

namespace platform {

struct HttpRequest
{
    QByteArray method = "POST";
    QUrl url;
    // Sent in this order.
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // The most body bytes taken before the request is given up as no
    // answer; 0 keeps the client's own limit.
    qint64 maxBodyBytes = 0;
};

struct HttpResponse
{
    HttpResponse() = default;
    HttpResponse(int status, QByteArray body, QList<QPair<QByteArray, QByteArray>> headers = {})
        : status(status), body(std::move(body)), headers(std::move(headers))
    {
    }

    // 0 when no whole answer arrived (refused, unresolved, dropped, cut off,
    // timed out, too long), whatever headers came first; the body is then
    // empty.
    int status = 0;
    QByteArray body;
    // As received; names in the server's spelling.
    QList<QPair<QByteArray, QByteArray>> headers;

    // The first header of that name, compared without regard to case.
    QByteArray header(const QByteArray& name) const
    {
        for (const auto& [key, value] : headers)
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return value;
        return {};
    }
};

// One request, one answer later as an event. An abandoned request never
// calls back.
class HttpClient : public QObject
{
    Q_OBJECT
public:
    using RequestId = quint64;
    using Callback = std::function<void(const HttpResponse&)>;

    virtual RequestId send(const HttpRequest& request, Callback done) = 0;
    virtual void abandon(RequestId id) = 0;
    // Opens a connection to `origin` (scheme, host and port) ahead of the
    // first request, which then finds it open. Sends nothing.
    virtual void preconnect(const QUrl& origin) { Q_UNUSED(origin); }

protected:
    using QObject::QObject;
};

} // namespace platform
