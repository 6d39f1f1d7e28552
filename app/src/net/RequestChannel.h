#pragma once

#include "net/Reply.h"
#include "platform/HttpClient.h"

#include <functional>

namespace net {

using ReplyHandler = std::function<void(const Reply& reply, const QString& status)>;

// One request at a time over one connection: a newer request abandons the
// pending one, whose handler is then never called. Every answer is
// normalised and delivered exactly once.
class RequestChannel
{
public:
    enum class Logging { Full, Silent };

    RequestChannel(platform::HttpClient& http, Logging logging) : m_http(http), m_logging(logging)
    {}
    ~RequestChannel();
    RequestChannel(const RequestChannel&) = delete;
    RequestChannel& operator=(const RequestChannel&) = delete;

    void send(const platform::HttpRequest& request, ReplyHandler handler);
    bool isPending() const { return m_pendingSequence != 0; }

private:
    void deliver(quint64 sequence, const platform::HttpResponse& response);

    platform::HttpClient& m_http;
    Logging m_logging;
    platform::HttpClient::RequestId m_pending = 0;
    // Numbers each request, so a late answer to an abandoned one is known.
    quint64 m_sequence = 0;
    quint64 m_pendingSequence = 0;
    ReplyHandler m_handler;
};

} // namespace net
