/*
 * Animates one property, found by name, along an easing curve. start() writes the first value and
 * connects to the clock's ticks, step() turns the time since the start into a value, and write()
 * sets it on the target. A run ends on the first tick at or past its duration, and stop() breaks
 * the connection.
 */
#include "platform/Tween.h"

#include "platform/Clock.h"

#include <QMetaProperty>
#include <QVariant>

#include <algorithm>

namespace platform {

namespace {

bool isIntegral(const QMetaType& type)
{
    switch (type.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

} // namespace

Tween::Tween(Clock& clock, QObject* target, const char* property)
    : QObject(target), m_clock(clock), m_target(target), m_property(property)
{
    Q_ASSERT(target);
}

void Tween::start(double from, double to, qint64 durationMs, Easing easing,
                  std::function<void()> done)
{
    stop();
    m_from = from;
    m_to = to;
    m_durationMs = std::max<qint64>(0, durationMs);
    m_easing = easing;
    m_done = std::move(done);
    m_startedAt = m_clock.now();
    m_running = true;
    // A zero duration still connects the tick below, so the next step() finds the time used up,
    // writes `to` again and calls `done`.
    write(m_durationMs == 0 ? to : from);
    m_tick = connect(&m_clock, &Clock::ticked, this, &Tween::step);
}

void Tween::startTo(double to, qint64 durationMs, Easing easing, std::function<void()> done)
{
    // value() is read before start() runs, so a tween under way carries on from its present
    // position.
    start(value(), to, durationMs, easing, std::move(done));
}

void Tween::stop()
{
    disconnect(m_tick);
    m_running = false;
    m_done = {};
}

double Tween::value() const
{
    return m_target->property(m_property.constData()).toDouble();
}

void Tween::step(qint64 now)
{
    const qint64 elapsed = now - m_startedAt;
    if (elapsed < m_durationMs) {
        const double t = double(elapsed) / double(m_durationMs);
        // From 10 to 20 over 200 ms, t is 0.25 at 50 ms; if ease() returns 0.25, the value is
        // 12.5, or 13 once rounded.
        write(m_from + (m_to - m_from) * ease(m_easing, t));
        return;
    }
    write(m_to);
    // Moved out first because stop() clears m_done.
    auto done = std::move(m_done);
    stop();
    // `done` may restart this tween or destroy the target (and so this tween).
    if (done)
        done();
}

void Tween::write(double value)
{
    const int index = m_target->metaObject()->indexOfProperty(m_property.constData());
    const bool integral =
        index >= 0 ? isIntegral(m_target->metaObject()->property(index).metaType())
                   : m_target->property(m_property.constData()).typeId() == QMetaType::Int;
    if (integral)
        m_target->setProperty(m_property.constData(), qRound64(value));
    else
        m_target->setProperty(m_property.constData(), value);
}

} // namespace platform
