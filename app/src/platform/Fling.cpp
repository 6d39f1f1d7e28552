/*
 * Plans and plays the coasting of a numeric property. start() reads the property, has plan() work
 * out the end, the peak and the times, and connects step() to the clock's ticks. Each tick writes
 * the value for the time elapsed since the start rather than adding to the last one, so late or
 * uneven ticks don't bend the path.
 */
#include "platform/Fling.h"

#include "platform/Clock.h"
#include "platform/Easing.h"

#include <QMetaProperty>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace platform {

double Fling::maxOvershoot(const Params& params)
{
    const double tolerance = std::max(0.0, params.overshootTolerance);
    // Resistance 2000 and a tolerance of 0.1 s give 2000 · 0.01 / 2 = 10 units.
    return params.resistance > 0 ? params.resistance * tolerance * tolerance / 2 : 0;
}

Fling::Plan Fling::plan(double start, double velocity, double minValue, double maxValue,
                        const Params& params)
{
    const auto [low, high] = std::minmax(minValue, maxValue);
    const qint64 minMs = std::max<qint64>(0, params.minDurationMs);
    const qint64 maxMs = std::max(minMs, params.maxDurationMs);

    // Without resistance nothing slows the value: it coasts for the longest time.
    const double naturalS = params.resistance > 0 ? std::abs(velocity) / params.resistance
                                                  : (velocity != 0 ? maxMs / 1000.0 : 0.0);
    // Velocity 1000 against resistance 2000 lasts 0.5 s and covers 1000 · 0.5 / 2 = 250 units.
    const double natural = start + velocity * naturalS / 2;

    Plan plan;
    plan.outMs = std::clamp<qint64>(std::llround(naturalS * 1000), minMs, maxMs);
    plan.end = std::clamp(natural, low, high);
    plan.peak = plan.end;
    if (natural == plan.end)
        return plan;

    // `side` points outwards, so distances past either limit come out positive. A natural end of
    // 250 with a limit at 200 is 50 past; an allowed overshoot of 10 cuts that to a peak of 210.
    const double side = natural > plan.end ? 1 : -1;
    const double limit = maxOvershoot(params);
    const double startPast = (start - plan.end) * side;
    const double peakPast = std::min((natural - plan.end) * side, limit);
    if (peakPast <= std::max(0.0, startPast))
        return plan; // already as far out as it may go: straight back to the limit
    // `peakPast` is above 0 here and at most `limit`, so the division holds. Passing by 5 of 10
    // allowed units with a tolerance of 0.1 s takes 50 ms to return.
    const qint64 backMs =
        std::llround(std::max(0.0, params.overshootTolerance) * 1000 * peakPast / limit);
    // With no time for the way back the value would jump from the peak to the end, so the
    // overshoot is dropped.
    if (backMs <= 0)
        return plan;
    plan.peak = plan.end + side * peakPast;
    plan.backMs = backMs;
    return plan;
}

Fling::Fling(Clock& clock, QObject* target, const char* property)
    : QObject(target), m_clock(clock), m_target(target), m_property(property)
{
    Q_ASSERT(target);
}

void Fling::start(double velocity, double minValue, double maxValue, const Params& params,
                  std::function<void()> done)
{
    stop();
    m_start = value();
    m_plan = plan(m_start, velocity, minValue, maxValue, params);
    m_startedAt = m_clock.now();
    m_done = std::move(done);
    m_running = true;
    // A plan of zero length is at its end with this write, but `done` still waits for the next
    // tick.
    write(valueAt(0));
    m_tick = connect(&m_clock, &Clock::ticked, this, &Fling::step);
}

void Fling::stop()
{
    disconnect(m_tick);
    m_running = false;
    m_done = {};
}

void Fling::step(qint64 now)
{
    const qint64 elapsed = now - m_startedAt;
    write(valueAt(elapsed));
    if (elapsed < m_plan.durationMs())
        return;
    // stop() clears m_done, so the callback is moved out first.
    auto done = std::move(m_done);
    stop();
    // `done` may start another fling or destroy the target (and this fling).
    if (done)
        done();
}

double Fling::valueAt(qint64 elapsed) const
{
    // The strict comparisons here and below skip a phase of zero length, which would otherwise
    // divide by zero.
    if (elapsed < m_plan.outMs) {
        const double t = double(elapsed) / double(m_plan.outMs);
        return m_start + (m_plan.peak - m_start) * ease(Easing::StrongOut, t);
    }
    const qint64 back = elapsed - m_plan.outMs;
    if (back < m_plan.backMs) {
        static const QEasingCurve settle(QEasingCurve::InOutQuad);
        const double t = double(back) / double(m_plan.backMs);
        return m_plan.peak + (m_plan.end - m_plan.peak) * settle.valueForProgress(t);
    }
    return m_plan.end;
}

double Fling::value() const
{
    return m_target->property(m_property.constData()).toDouble();
}

void Fling::write(double value)
{
    const int index = m_target->metaObject()->indexOfProperty(m_property.constData());
    const bool integral =
        index >= 0 && m_target->metaObject()->property(index).metaType().id() == QMetaType::Int;
    if (integral)
        m_target->setProperty(m_property.constData(), qRound(value));
    else
        m_target->setProperty(m_property.constData(), value);
}

} // namespace platform
