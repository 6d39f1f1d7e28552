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
};

struct HttpResponse
{
    // 0 when no HTTP status arrived (refused, unresolved, dropped, timed out).
    int status = 0;
    QByteArray body;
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

protected:
    using QObject::QObject;
};

} // namespace platform
