/*
 * Plays the network for tests: send() files the request with its callback, and nothing is answered
 * until the test calls respond() or respondAt(). Abandoned and answered exchanges stay in the list
 * with a flag, so indexes remain valid.
 */
#include "FakeHttp.h"

namespace testing {

platform::HttpClient::RequestId FakeHttp::send(const platform::HttpRequest& request,
                                                Callback done)
{
    // Ids start at 1 and indexes at 0, so the two must not be mixed up.
    const RequestId id = m_nextId++;
    m_exchanges.append(Exchange{id, request, std::move(done)});
    return id;
}

void FakeHttp::abandon(RequestId id)
{
    for (auto& exchange : m_exchanges)
        if (exchange.id == id)
            exchange.abandoned = true;
}

int FakeHttp::pendingCount() const
{
    int pending = 0;
    for (const auto& exchange : m_exchanges)
        pending += !exchange.abandoned && !exchange.answered;
    return pending;
}

bool FakeHttp::respond(int status, const QByteArray& body)
{
    for (int i = 0; i < m_exchanges.size(); ++i)
        if (!m_exchanges[i].abandoned && !m_exchanges[i].answered)
            return respondAt(i, status, body);
    return false;
}

bool FakeHttp::respondAt(int index, int status, const QByteArray& body)
{
    if (index < 0 || index >= m_exchanges.size())
        return false;
    Exchange& exchange = m_exchanges[index];
    if (exchange.abandoned || exchange.answered)
        return false;
    // Set before the callback runs, so a respond() made inside it moves on to the next pending
    // request.
    exchange.answered = true;
    Callback done = exchange.done; // the callback may send and grow the list
    done(platform::HttpResponse{status, body});
    return true;
}

} // namespace testing
