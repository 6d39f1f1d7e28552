/*
 * Sends one request at a time and hands its normalised reply to the stored handler. The response
 * callback carries the request's sequence number back, so that deliver can tell the current answer
 * from an outdated one.
 */
#include "net/RequestChannel.h"

#include "net/ReplyNormaliser.h"
#include "platform/Log.h"

namespace net {

RequestChannel::~RequestChannel()
{
    if (m_pendingSequence)
        m_http.abandon(m_pending);
}

void RequestChannel::send(const platform::HttpRequest& request, ReplyHandler handler)
{
    if (m_pendingSequence)
        m_http.abandon(m_pending);
    m_handler = std::move(handler);
    if (m_logging == Logging::Full)
        platform::Log::line(
            QStringLiteral("request %1 %2")
                .arg(request.url.toString(QUrl::FullyEncoded), QString::fromUtf8(request.body)));
    const quint64 sequence = ++m_sequence;
    // Set before the send, so that an answer arriving within that call still matches.
    m_pendingSequence = sequence;
    m_pending = m_http.send(request, [this, sequence](const platform::HttpResponse& response) {
        deliver(sequence, response);
    });
}

void RequestChannel::deliver(quint64 sequence, const platform::HttpResponse& response)
{
    // Numbers start at 1 and 0 means idle, so a repeated answer is dropped too.
    if (sequence != m_pendingSequence)
        return;
    const QString status = QString::number(response.status);
    const bool completed = response.status >= 200 && response.status <= 299;
    const Reply reply = completed ? ReplyNormaliser::completion(response.body)
                                  : ReplyNormaliser::failure(response.body);
    // The reply is written out only when someone reads it: a long one costs.
    if (m_logging == Logging::Full && platform::Log::isDebugOutputOn()) {
        platform::Log::line(QStringLiteral("status %1").arg(status));
        platform::Log::line(QStringLiteral("reply %1").arg(reply.toDebugText()));
    }
    m_pendingSequence = 0;
    m_pending = 0;
    // The pending state is cleared before the call, so the handler may send again without its new
    // request being wiped.
    const ReplyHandler handler = std::move(m_handler);
    m_handler = nullptr;
    if (handler)
        handler(reply, status);
}

} // namespace net
