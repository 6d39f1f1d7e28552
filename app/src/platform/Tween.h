#pragma once

#include "platform/Easing.h"

#include <QByteArray>
#include <QObject>

#include <functional>

namespace platform {

class Clock;

// Moves one numeric property (double or int, ints rounded) of `target` on the
// clock's ticks. The tween is a child of its target, so it dies with it.
//
// `done` always runs from a clock tick, never from inside start(): a caller can
// finish its own bookkeeping after start() before `done` can run. A duration
// of 0 (or less) sets `to` at once and calls `done` on the next tick.
class Tween : public QObject
{
    Q_OBJECT
public:
    Tween(Clock& clock, QObject* target, const char* property);

    // Replaces a running tween; the replaced one's `done` is dropped.
    void start(double from, double to, qint64 durationMs, Easing easing,
               std::function<void()> done = {});
    void startTo(double to, qint64 durationMs, Easing easing, std::function<void()> done = {});
    // Leaves the property where it is; `done` is not called.
    void stop();
    bool isRunning() const { return m_running; }

    double value() const;
    double targetValue() const { return m_to; }

private:
    void step(qint64 now);
    void write(double value);

    Clock& m_clock;
    QObject* m_target;
    QByteArray m_property;
    QMetaObject::Connection m_tick;
    std::function<void()> m_done;
    double m_from = 0;
    double m_to = 0;
    qint64 m_startedAt = 0;
    qint64 m_durationMs = 0;
    Easing m_easing = Easing::Linear;
    bool m_running = false;
};

} // namespace platform
