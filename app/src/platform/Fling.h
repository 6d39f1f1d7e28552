#pragma once

#include <QByteArray>
#include <QEasingCurve>
#include <QObject>

#include <functional>

namespace platform {

class Clock;

// Coasts one numeric property of `target` from its current value after a
// release with an initial velocity, to rest within [minValue, maxValue].
//
// Motion law: the natural coast decelerates at `resistance` units/s², so it
// lasts T = |v| / resistance and covers v·T/2. The motion is a strong
// ease-out over T clamped to [minDurationMs, maxDurationMs]:
// - natural end within the limits: straight to it;
// - natural end past a limit: the value may pass that limit by at most
//   resistance·tol²/2 units (what the coast covers in its last `tol` =
//   overshootTolerance seconds), then returns to the limit in up to `tol`
//   extra seconds, in proportion to how far it passed;
// - a start already outside the limits (a pulled rubber band) comes back to
//   the nearer limit, passing it further only if thrown outwards.
// So the value never passes a limit by more than that bound, always ends
// inside the limits, and the whole fling lasts at least minDurationMs and at
// most maxDurationMs + tol.
class Fling : public QObject
{
    Q_OBJECT
public:
    struct Params
    {
        double resistance; // units per second per second
        qint64 minDurationMs;
        qint64 maxDurationMs;
        double overshootTolerance; // seconds
    };

    // What a fling from `start` will do, without running it.
    struct Plan
    {
        double end = 0;    // the resting value, inside the limits
        double peak = 0;   // the farthest value reached (== end without overshoot)
        qint64 outMs = 0;  // time to reach the peak
        qint64 backMs = 0; // time from the peak back to the end (0 without overshoot)
        qint64 durationMs() const { return outMs + backMs; }
    };
    static Plan plan(double start, double velocity, double minValue, double maxValue,
                     const Params& params);
    static double maxOvershoot(const Params& params);

    // The fling is a child of its target, so it dies with it.
    Fling(Clock& clock, QObject* target, const char* property);

    // Replaces a running fling without calling its `done`. `done` runs once,
    // from a clock tick, when the value rests at the plan's end.
    void start(double velocity, double minValue, double maxValue, const Params& params,
               std::function<void()> done = {});
    void stop();
    bool isRunning() const { return m_running; }
    const Plan& currentPlan() const { return m_plan; }

private:
    void step(qint64 now);
    double valueAt(qint64 elapsed) const;
    double value() const;
    void write(double value);

    Clock& m_clock;
    QObject* m_target;
    QByteArray m_property;
    QMetaObject::Connection m_tick;
    std::function<void()> m_done;
    Plan m_plan;
    double m_start = 0;
    qint64 m_startedAt = 0;
    bool m_running = false;
};

} // namespace platform
