#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <map>

class QQuickWindow;

namespace platform {

// The one source of "now" and of delayed calls. Tweens and flings sample
// `now()` on every `ticked`; tests drive a ManualClock instead of waiting.
class Clock : public QObject
{
    Q_OBJECT
public:
    using CallId = quint64;

    virtual qint64 now() const = 0;
    // The local date and time on the same time line as `now()`, so a screen
    // that shows "today" agrees with every delay the clock runs.
    QDateTime currentDateTime() const
    {
        return QDateTime::fromMSecsSinceEpoch(m_epochAtZero + now());
    }
    QDate today() const { return currentDateTime().date(); }

    // Runs `fn` once, `delayMs` from now. With a `context`, the call is dropped
    // when the context is destroyed first.
    CallId callLater(qint64 delayMs, std::function<void()> fn, QObject* context = nullptr);
    void cancel(CallId id);
    bool isPending(CallId id) const { return m_calls.contains(id); }

signals:
    // Emitted after the due calls of a step have run; animations sample here.
    void ticked(qint64 now);

protected:
    using QObject::QObject;
    // Runs, in time order, every call due at or before `until`; calls its
    // subclass back with each due time so `now()` reads right inside a call.
    void runDueCalls(qint64 until, const std::function<void(qint64)>& setNow);
    void tick() { emit ticked(now()); }
    // When the earliest pending call falls due; -1 when none is pending.
    qint64 nextDue() const;
    // A call was added; a clock that sleeps between frames wakes for it.
    virtual void callAdded() {}
    // Milliseconds since the epoch at which `now()` read 0.
    qint64 m_epochAtZero = 0;

private:
    struct Call
    {
        qint64 due;
        std::function<void()> fn;
        QPointer<QObject> context;
        bool hasContext;
    };
    using Calls = std::map<CallId, Call>;
    // The call to run next: the earliest due, the first made among equals.
    Calls::const_iterator earliest() const;
    Calls m_calls;
    CallId m_nextId = 1;
};

// A clock that moves only when told to.
class ManualClock : public Clock
{
    Q_OBJECT
public:
    explicit ManualClock(QObject* parent = nullptr) : Clock(parent) {}
    qint64 now() const override { return m_now; }
    // Moves time forward in frames of at most `frameMs`, running due calls
    // and emitting `ticked` on each frame, as a display would.
    void advance(qint64 ms, qint64 frameMs = 16);
    // From here on `currentDateTime()` reads `at`; `now()` does not move.
    void setDateTime(const QDateTime& at) { m_epochAtZero = at.toMSecsSinceEpoch() - m_now; }

private:
    qint64 m_now = 0;
};

// Wall-clock time. Animations step once per frame of the window it follows,
// at the start of the frame, so every frame shown is one step further. While
// no window shows frames (none yet, hidden, not exposed), or one draws
// unpaced by a display, a 16 ms timer steps them and each step is drawn. A
// delayed call runs when it falls due, not at the next frame.
class RealClock : public Clock
{
    Q_OBJECT
public:
    // After this long without a frame the window is taken to have stopped
    // drawing, and the timer steps instead.
    static constexpr qint64 FRAME_SILENCE_MS = 50;

    explicit RealClock(QObject* parent = nullptr);
    qint64 now() const override;
    void followFrames(QQuickWindow* window);

protected:
    void connectNotify(const QMetaMethod& signal) override;

private:
    void callAdded() override;
    void runDue();
    void armForNextCall();
    void step();
    void frameStarted();
    qint64 refreshMs() const;
    void withoutFrames();
    bool isAnimating() const;
    bool showsFrames() const;
    qint64 wallNow() const;
    qint64 m_origin;
    qint64 m_stepping = -1;
    qint64 m_lastFrame = -1;
    QTimer* m_callTimer;
    QTimer* m_frameTimer;
    bool m_drawsUnpaced = false;
    QPointer<QQuickWindow> m_window;
};

} // namespace platform
