#pragma once

#include "platform/HttpClient.h"

#include <QList>

namespace testing {

// Records every request; the test answers them.
class FakeHttp : public platform::HttpClient
{
    Q_OBJECT
public:
    struct Exchange
    {
        RequestId id;
        platform::HttpRequest request;
        Callback done;
        bool abandoned = false;
        bool answered = false;
    };

    explicit FakeHttp(QObject* parent = nullptr) : HttpClient(parent) {}

    RequestId send(const platform::HttpRequest& request, Callback done) override;
    void abandon(RequestId id) override;
    void preconnect(const QUrl& origin) override { m_preconnected.append(origin); }

    const QList<Exchange>& exchanges() const { return m_exchanges; }
    int count() const { return int(m_exchanges.size()); }
    // Requests sent and neither answered nor abandoned.
    int pendingCount() const;
    const platform::HttpRequest& last() const { return m_exchanges.last().request; }
    // Answers the oldest pending request; false when none is pending.
    bool respond(int status, const QByteArray& body = {});
    // Answers the request at `index` of exchanges(), like a late network
    // reply: an abandoned one is dropped, as a real client drops it.
    bool respondAt(int index, int status, const QByteArray& body = {});
    void clear() { m_exchanges.clear(); }
    // The origins opened ahead of a request, in order.
    const QList<QUrl>& preconnected() const { return m_preconnected; }

private:
    QList<Exchange> m_exchanges;
    QList<QUrl> m_preconnected;
    RequestId m_nextId = 1;
};

} // namespace testing
