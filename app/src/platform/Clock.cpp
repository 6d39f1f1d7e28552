#include "platform/Clock.h"

#include <QDateTime>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace platform {

Clock::CallId Clock::callLater(qint64 delayMs, std::function<void()> fn, QObject* context)
{
    const CallId id = m_nextId++;
    m_calls.emplace(
        id, Call{now() + std::max<qint64>(0, delayMs), std::move(fn), context, context != nullptr});
    callAdded();
    return id;
}

Clock::Calls::const_iterator Clock::earliest() const
{
    return std::min_element(m_calls.begin(), m_calls.end(), [](auto& a, auto& b) {
        return a.second.due != b.second.due ? a.second.due < b.second.due : a.first < b.first;
    });
}

qint64 Clock::nextDue() const
{
    const auto next = earliest();
    return next == m_calls.end() ? -1 : next->second.due;
}

void Clock::cancel(CallId id)
{
    m_calls.erase(id);
}

void Clock::runDueCalls(qint64 until, const std::function<void(qint64)>& setNow)
{
    for (;;) {
        const auto next = earliest();
        if (next == m_calls.end() || next->second.due > until)
            return;
        Call call = std::move(m_calls.extract(next).mapped());
        if (call.due > now())
            setNow(call.due);
        if (call.hasContext && !call.context)
            continue;
        call.fn();
    }
}

void ManualClock::advance(qint64 ms, qint64 frameMs)
{
    const qint64 target = m_now + ms;
    const auto setNow = [this](qint64 t) { m_now = t; };
    do {
        const qint64 frameEnd = std::min(target, m_now + std::max<qint64>(1, frameMs));
        runDueCalls(frameEnd, setNow);
        m_now = frameEnd;
        tick();
    } while (m_now < target);
}

RealClock::RealClock(QObject* parent)
    : Clock(parent), m_origin(QDateTime::currentMSecsSinceEpoch()), m_callTimer(new QTimer(this))
{
    m_epochAtZero = m_origin;
    m_callTimer->setTimerType(Qt::PreciseTimer);
    m_callTimer->setSingleShot(true);
    connect(m_callTimer, &QTimer::timeout, this, &RealClock::runDue);

    auto* timer = new QTimer(this);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(16);
    connect(timer, &QTimer::timeout, this, &RealClock::step);
    timer->start();
}

qint64 RealClock::now() const
{
    return m_stepping >= 0 ? m_stepping : QDateTime::currentMSecsSinceEpoch() - m_origin;
}

void RealClock::callAdded()
{
    // Calls made while due calls run are armed for once those are done.
    if (m_stepping < 0)
        armForNextCall();
}

void RealClock::armForNextCall()
{
    const qint64 due = nextDue();
    if (due < 0)
        m_callTimer->stop();
    else
        m_callTimer->start(int(std::clamp<qint64>(due - now(), 0, 24 * 3600 * 1000)));
}

void RealClock::runDue()
{
    const qint64 until = QDateTime::currentMSecsSinceEpoch() - m_origin;
    runDueCalls(until, [this](qint64 t) { m_stepping = t; });
    m_stepping = -1;
    armForNextCall();
}

void RealClock::step()
{
    runDue();
    tick();
}

} // namespace platform
