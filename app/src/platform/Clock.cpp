#include "platform/Clock.h"

#include <QDateTime>
#include <QMetaMethod>
#include <QQuickWindow>
#include <QScreen>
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

namespace {
constexpr int STEP_MS = 16;
} // namespace

RealClock::RealClock(QObject* parent)
    : Clock(parent), m_origin(QDateTime::currentMSecsSinceEpoch()), m_callTimer(new QTimer(this)),
      m_frameTimer(new QTimer(this))
{
    m_epochAtZero = m_origin;
    m_callTimer->setTimerType(Qt::PreciseTimer);
    m_callTimer->setSingleShot(true);
    connect(m_callTimer, &QTimer::timeout, this, &RealClock::runDue);

    m_frameTimer->setTimerType(Qt::PreciseTimer);
    m_frameTimer->setInterval(STEP_MS);
    connect(m_frameTimer, &QTimer::timeout, this, &RealClock::withoutFrames);
}

void RealClock::followFrames(QQuickWindow* window)
{
    if (m_window)
        m_window->disconnect(this);
    m_window = window;
    // Emitted on the GUI thread before the scene is synchronised with the
    // render thread, whichever render loop runs.
    if (m_window)
        connect(m_window, &QQuickWindow::afterAnimating, this, &RealClock::frameStarted);
}

void RealClock::connectNotify(const QMetaMethod& signal)
{
    if (signal != QMetaMethod::fromSignal(&Clock::ticked))
        return;
    // An animation starts: ask for frames, and keep time moving without them.
    if (!m_frameTimer->isActive())
        m_frameTimer->start();
    if (m_window)
        m_window->update();
}

bool RealClock::isAnimating() const
{
    // Counts live connections only: a tween that ends in a step disconnects
    // while the signal is still being emitted.
    return receivers(SIGNAL(ticked(qint64))) > 0;
}

bool RealClock::showsFrames() const
{
    return m_window && m_window->isExposed() && wallNow() - m_lastFrame < FRAME_SILENCE_MS;
}

void RealClock::frameStarted()
{
    const qint64 now = wallNow();
    // A display holds frames to its refresh. A window with none behind it
    // (offscreen, a virtual server) draws as soon as anything changes, so a
    // step taken in its frame asks for the next frame at once: there the
    // timer steps at the display's rate and each step brings one frame.
    if (isAnimating() && m_lastFrame >= 0 && now - m_lastFrame < refreshMs() / 2)
        m_drawsUnpaced = true;
    m_lastFrame = now;
    if (!isAnimating() || m_drawsUnpaced)
        return;
    step();
    if (isAnimating())
        m_window->update(); // the next frame is the next step
}

qint64 RealClock::refreshMs() const
{
    const double rate = m_window && m_window->screen() ? m_window->screen()->refreshRate() : 60;
    return qRound64(1000.0 / (rate > 1 ? rate : 60));
}

void RealClock::withoutFrames()
{
    if (!isAnimating()) {
        m_frameTimer->stop();
        return;
    }
    if (showsFrames() && !m_drawsUnpaced)
        return;
    step();
    if (m_window && m_window->isExposed())
        m_window->update();
}

qint64 RealClock::wallNow() const
{
    return QDateTime::currentMSecsSinceEpoch() - m_origin;
}

qint64 RealClock::now() const
{
    return m_stepping >= 0 ? m_stepping : wallNow();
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
    const qint64 until = wallNow();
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
