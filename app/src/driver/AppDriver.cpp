/*
 * Plays a parsed script against the live window: a step finds its control in the item tree, sends
 * mouse or key events to the window and, after a frame, lets the next step start. runNext() is the
 * hub: it takes one step, whose action has to end in either runNext() or fail(), or the run would
 * stall. Waits, pauses and drags share one timer, and waits for drawing share one stored
 * continuation, so just one of each can be pending. finish() ends the run, with 0 after the last
 * step and 1 after a failure.
 */
#include "driver/AppDriver.h"

#include "Main.h"
#include "mobile/popup/MainPopup.h"
#include "platform/Clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextStream>

#include <algorithm>

namespace driver {

namespace {

// The names the pickers give their rows, calendar cells and month controls.
namespace picker {
QString row(int index)
{
    return QStringLiteral("itemRow%1").arg(index);
}
// A direction other than "next" counts as the previous month.
QString month(const QString& direction)
{
    return direction == QLatin1String("next") ? QStringLiteral("nextMonthBtn")
                                              : QStringLiteral("prevMonthBtn");
}
// Only the cells of the shown month carry the day's name; the others
// are dateCell_N.
QString day(int day)
{
    return QStringLiteral("day%1").arg(day);
}
} // namespace picker

constexpr int POLL_MS = 10;
// About one frame at 60 Hz, so a drag sends roughly one move for each frame drawn.
constexpr int GESTURE_STEP_MS = 16;
// A frame is asked for after every action; without one in this time (a
// hidden window) the driver goes on.
constexpr int FRAME_TIMEOUT_MS = 1000;

bool isText(const QQuickItem* item)
{
    // inherits() goes by class name, so these Qt types need no private headers, and types derived
    // from them count as well.
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") ||
           item->inherits("QQuickTextEdit");
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Children in the order they are drawn: by z, then as declared.
QList<QQuickItem*> paintOrder(const QQuickItem* item)
{
    QList<QQuickItem*> children = item->childItems();
    // The sort has to be stable: siblings of equal z keep their declared order, on which topmost()
    // relies to find the one drawn last.
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    return children;
}

void collect(QQuickItem* item, const std::function<bool(QQuickItem*)>& accepts,
             QList<QQuickItem*>& found)
{
    // A hidden or fully transparent item takes its whole subtree with it, so its children are not
    // looked at.
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    // The item goes in before its children, which leaves the list ordered from back to front.
    if (accepts(item))
        found.append(item);
    for (QQuickItem* child : paintOrder(item))
        collect(child, accepts, found);
}

// 'a' (0x61) becomes 0x41, which is Qt::Key_A. A character such as 'é' has no key code here, but
// the event still carries it as text.
Qt::Key keyOf(QChar character)
{
    // Below 0x80 Qt's key codes are the upper-case characters themselves.
    return character.unicode() < 0x80 ? Qt::Key(character.toUpper().unicode()) : Qt::Key_unknown;
}

} // namespace

AppDriver::AppDriver(QQuickWindow& window, Main& root, const QString& screenshotDir,
                     QObject* parent)
    : QObject(parent), m_window(&window), m_root(root), m_screenshotDir(screenshotDir)
{
    // Coarse timers may be off by some 5 percent; the polls and drag steps here are only
    // milliseconds apart.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_frameTimeout.setSingleShot(true);
    connect(&m_frameTimeout, &QTimer::timeout, this, [this] {
        // The timeout stands in for the frame. Disconnecting first keeps a late frame from setting
        // off the same wait again.
        disconnect(m_frame);
        if (auto then = std::exchange(m_afterFrame, {}))
            then();
    });
    // This clock gives the mouse events their timestamps.
    m_sinceStart.start();
}

AppDriver::~AppDriver()
{
    disconnect(m_frame);
}

bool AppDriver::load(const QString& scriptText)
{
    const DriveScript script = DriveScript::parse(scriptText);
    m_steps = script.steps;
    m_next = 0;
    // The steps are stored even when parsing failed, and start() clears the error, so the caller
    // has to heed a false result before starting.
    m_error = script.error.isEmpty() ? QString() : QStringLiteral("drive: ") + script.error;
    return m_error.isEmpty();
}

void AppDriver::start()
{
    m_running = true;
    m_error.clear();
    m_next = 0;
    if (m_window)
        m_window->requestActivate(); // key events go to the focused field
    // Queued, so that start() returns before the first step runs and finished() cannot be emitted
    // from inside it.
    QMetaObject::invokeMethod(this, &AppDriver::runNext, Qt::QueuedConnection);
}

void AppDriver::runNext()
{
    // A call that was already queued may still arrive after the run has finished.
    if (!m_running)
        return;
    // An empty script also ends here, as a success.
    if (m_next >= m_steps.size()) {
        finish(0);
        return;
    }
    // The index moves on before the step runs, because some steps, such as a passed Expect, call
    // runNext() again from inside run().
    const DriveStep& step = m_steps[m_next++];
    m_line = step.line;
    if (!m_window) {
        fail(QStringLiteral("the window is gone"));
        return;
    }
    run(step);
}

void AppDriver::run(const DriveStep& step)
{
    // The usual end of a tap: a frame is awaited first, so that the next step meets the screen as
    // the tap left it.
    const auto next = [this] { afterFrame([this] { runNext(); }); };
    switch (step.action) {
    case DriveStep::Tap:
        tap(step.name, next);
        break;
    case DriveStep::TapText:
        tapText(step.text);
        break;
    case DriveStep::Type:
        type(step);
        break;
    case DriveStep::Drag:
        drag(step);
        break;
    case DriveStep::Pick:
        tap(picker::row(step.number), next);
        break;
    case DriveStep::Day:
        if (step.fromToday)
            tapDayFromToday(step.number);
        else
            tap(picker::day(step.number), next);
        break;
    case DriveStep::Month:
        tap(picker::month(step.name), next);
        break;
    case DriveStep::Wait:
        // Having the right path is not enough: a loader may still be up over the new screen, so
        // its states have to be gone as well.
        waitUntil(step, step.name, [this, path = step.name] {
            const QStringList loaders = DriveScript::popupStates(QStringLiteral("loader"));
            return m_root.screenPath() == path && !loaders.contains(m_root.mainPopup()->state());
        });
        break;
    case DriveStep::WaitPopup:
        waitUntil(step, QStringLiteral("the popup ") + step.name,
                  [this, states = DriveScript::popupStates(step.name)] {
                      return states.contains(m_root.mainPopup()->state());
                  });
        break;
    case DriveStep::Expect:
        expect(step);
        break;
    case DriveStep::Shot:
        shot(step.name);
        break;
    case DriveStep::Sleep:
        later(step.number, [this] { runNext(); });
        break;
    case DriveStep::Key:
        // A name other than "Back" is sent as Escape.
        key(step.name == QLatin1String("Back") ? Qt::Key_Back : Qt::Key_Escape);
        break;
    case DriveStep::Absent:
        absent(step.text);
        break;
    }
}

void AppDriver::fail(const QString& what)
{
    m_error = QStringLiteral("drive: line %1: %2").arg(m_line).arg(what);
    finish(1);
}

void AppDriver::finish(int exitCode)
{
    // Everything pending is stopped before the signal goes out, so a listener finds the driver at
    // rest and no old callback can follow.
    m_running = false;
    m_timer.stop();
    m_frameTimeout.stop();
    disconnect(m_frame);
    m_afterFrame = {};
    emit finished(exitCode);
}

void AppDriver::afterFrame(std::function<void()> then)
{
    m_afterFrame = std::move(then);
    // The signal may come from a render thread; the driver goes on in its own.
    m_frame = connect(
        m_window, &QQuickWindow::frameSwapped, this,
        [this] {
            disconnect(m_frame);
            m_frameTimeout.stop();
            // The stored function is emptied before it is called, since it often ends in another
            // afterFrame() that stores the next one. Clearing it afterwards would lose that one.
            if (auto next = std::exchange(m_afterFrame, {}))
                next();
        },
        Qt::QueuedConnection);
    m_frameTimeout.start(FRAME_TIMEOUT_MS);
    // An idle scene draws nothing by itself; without this request the wait would often last until
    // the timeout.
    m_window->update();
}

void AppDriver::later(int ms, std::function<void()> then)
{
    // The timer is shared: the slot of an earlier wait or drag has to go, or it would fire along
    // with the new one.
    m_timer.disconnect();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, std::move(then));
    m_timer.start(ms);
}

void AppDriver::waitUntil(const DriveStep& step, const QString& awaited,
                          std::function<bool()> reached)
{
    QElapsedTimer waited;
    waited.start();
    m_timer.disconnect();
    m_timer.setSingleShot(false);
    // The lambda holds its own copy of the running clock and of the step's values, as it is called
    // long after this function has returned.
    const auto poll = [this, waited, timeoutMs = step.timeoutMs, awaited, reached] {
        // The condition is tested before the time, so one that comes true by the last poll still
        // passes. The first test comes after one poll interval.
        if (reached()) {
            m_timer.stop();
            afterFrame([this] { runNext(); });
        } else if (waited.elapsed() >= timeoutMs) {
            m_timer.stop();
            // A timeout of 5000 reads as "waited 5 s", followed by the screen and popup shown at
            // that moment.
            fail(QStringLiteral("waited %1 s for %2, still %3")
                     .arg(timeoutMs / 1000.0)
                     .arg(awaited, where()));
        }
    };
    connect(&m_timer, &QTimer::timeout, this, poll);
    m_timer.start(POLL_MS);
}

// `then` runs right after the release, without waiting for another frame; callers that need one
// wrap it in afterFrame(). If the control is not found, `then` is dropped and the run fails.
void AppDriver::tap(const QString& name, std::function<void()> then)
{
    if (QQuickItem* item = named(name))
        tapAt(shownRect(item).center(), std::move(then));
    else
        fail(QStringLiteral("no visible control named %1 on %2").arg(name, where()));
}

const ShownText& AppDriver::shownText()
{
    const platform::Language::Code language = m_root.language()->current();
    // The texts are built on first use and again when the app's language has changed, which may
    // happen in the middle of a script. The returned reference holds until such a rebuild.
    if (!m_shownText || m_shownTextLanguage != language) {
        m_shownText = std::make_unique<ShownText>(language);
        m_shownTextLanguage = language;
    }
    return *m_shownText;
}

void AppDriver::tapText(const QString& text)
{
    const ShownText& texts = shownText();
    // The match may be a plain label: the tap goes to the window at the label's middle, so the
    // control around it receives it.
    QQuickItem* item = topmost([&text, &texts](QQuickItem* candidate) {
        return isText(candidate) && texts.matches(candidate->property("text").toString(), text);
    });
    if (item)
        tapAt(shownRect(item).center(), [this] { afterFrame([this] { runNext(); }); });
    else
        fail(QStringLiteral("no visible text %1 on %2").arg(quoted(text), where()));
}

void AppDriver::key(int key)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier);
        // Sent to the window rather than to an item, so that Qt Quick passes it to whatever has
        // the focus.
        QCoreApplication::sendEvent(m_window, &event);
    }
    afterFrame([this] { runNext(); });
}

void AppDriver::absent(const QString& text)
{
    const ShownText& texts = shownText();
    // Looks once, at this moment; it does not wait for a text to go away. As nothing was touched,
    // the next step follows without a frame.
    const QQuickItem* item = topmost([&text, &texts](QQuickItem* candidate) {
        return isText(candidate) && texts.matches(candidate->property("text").toString(), text);
    });
    if (item)
        fail(QStringLiteral("the text %1 shows on %2").arg(quoted(text), where()));
    else
        runNext();
}

// A date that works whenever the script runs: the calendar shows today's
// month and the next, so the driver pages forward when the day lies there.
void AppDriver::tapDayFromToday(int days)
{
    // With today at 30 January, +3 gives 2 February.
    const QDate day = m_root.platform().clock.today().addDays(days);
    const mobile::popup::Calender* calendar = m_root.mainPopup()->calender();
    if (!calendar) {
        fail(QStringLiteral("day +%1: no calendar is open on %2").arg(days).arg(where()));
        return;
    }
    // activeMonth() counts from 0 and QDate from 1. In that example month() - 1 is 1 while the
    // calendar still has 0, so the next month is opened first. The year is compared too, as a step
    // from December to January changes it.
    const bool shown =
        calendar->activeMonth() == day.month() - 1 && calendar->activeYear() == day.year();
    // When the month was turned first, this runs a frame later, so that the day's name is looked
    // up among the cells of the new month.
    const auto tapTheDay = [this, day] {
        tap(picker::day(day.day()), [this] { afterFrame([this] { runNext(); }); });
    };
    if (shown)
        tapTheDay();
    else
        tap(picker::month(QStringLiteral("next")), [this, tapTheDay] { afterFrame(tapTheDay); });
}

// The press lands on whatever control lies there, as a finger's would.
void AppDriver::tapAt(QPointF at, std::function<void()> then)
{
    mouse(QEvent::MouseButtonPress, at);
    // A finger rests long enough for the pressed look to be drawn.
    afterFrame([this, at, then = std::move(then)] {
        // Released at the point of the press, even if the control has moved in between.
        mouse(QEvent::MouseButtonRelease, at);
        emit released();
        then();
    });
}

void AppDriver::type(const DriveStep& step)
{
    // The step is captured by value, since the callbacks run after this call has returned.
    tap(step.name, [this, step] {
        // The field takes the focus as the tap is delivered.
        afterFrame([this, step] {
            // Looked up again, because the tap may have replaced or hidden the field.
            QQuickItem* field = named(step.name);
            if (!field || !field->hasActiveFocus()) {
                fail(QStringLiteral("%1 did not take the keyboard focus (it is on %2)")
                         .arg(step.name, m_window->activeFocusItem()
                                             ? m_window->activeFocusItem()->objectName()
                                             : QStringLiteral("nothing")));
                return;
            }
            // The characters go out one after another with no frame between them; a single frame
            // is awaited after the last.
            for (const QChar character : step.text)
                key(character);
            afterFrame([this] { runNext(); });
        });
    });
}

void AppDriver::drag(const DriveStep& step)
{
    QQuickItem* item = named(step.name);
    if (!item) {
        fail(QStringLiteral("no visible control named %1 on %2").arg(step.name, where()));
        return;
    }
    const QPointF from = shownRect(item).center();
    // The duration is rounded to whole steps: 300 ms gives (300 + 8) / 16 = 19 moves. A duration
    // of 0 still gives one, which also keeps the division below valid.
    const int steps = std::max(1, (step.number + GESTURE_STEP_MS / 2) / GESTURE_STEP_MS);
    mouse(QEvent::MouseButtonPress, from);
    m_timer.disconnect();
    m_timer.setSingleShot(false);
    connect(&m_timer, &QTimer::timeout, this,
            [this, from, by = step.by, steps, done = 0]() mutable {
                ++done;
                // Worked out from the start each time instead of added up, so rounding does not
                // build up and the last move has the full distance.
                const QPointF at = from + by * (double(done) / steps);
                mouse(QEvent::MouseMove, at);
                if (done < steps)
                    return;
                m_timer.stop();
                mouse(QEvent::MouseButtonRelease, at);
                emit released();
                afterFrame([this] { runNext(); });
            });
    m_timer.start(GESTURE_STEP_MS);
}

// Reads the control once, without waiting; a text that arrives later needs a wait step before this
// one.
void AppDriver::expect(const DriveStep& step)
{
    QQuickItem* item = named(step.name);
    if (!item) {
        fail(QStringLiteral("expected %1 to read %2; there is no visible %1 on %3")
                 .arg(step.name, quoted(step.text), where()));
        return;
    }
    // Checked separately, because a missing property would read as an empty string and could pass
    // for an expected empty text.
    if (item->metaObject()->indexOfProperty("text") < 0) {
        fail(QStringLiteral("expected %1 to read %2; %1 shows no text")
                 .arg(step.name, quoted(step.text)));
        return;
    }
    const QString shown = item->property("text").toString();
    if (!shownText().matches(shown, step.text)) {
        fail(QStringLiteral("expected %1 to read %2; it reads %3")
                 .arg(step.name, quoted(step.text), quoted(shown)));
        return;
    }
    runNext();
}

void AppDriver::shot(const QString& name)
{
    if (m_screenshotDir.isEmpty()) {
        fail(QStringLiteral("shot %1 needs --screenshots DIR").arg(name));
        return;
    }
    const QString file = QDir(m_screenshotDir).filePath(name + QStringLiteral(".png"));
    // mkpath() makes missing parent directories too and succeeds when the directory is already
    // there.
    if (!QDir().mkpath(m_screenshotDir) || !m_window->grabWindow().save(file)) {
        fail(QStringLiteral("could not save %1").arg(file));
        return;
    }
    m_shots.append(file);
    // Qt::endl also flushes, so a program reading the output learns of each picture as soon as it
    // is saved.
    QTextStream(stdout) << file << Qt::endl;
    runNext();
}

QQuickItem* AppDriver::topmost(const std::function<bool(QQuickItem*)>& accepts) const
{
    QList<QQuickItem*> found;
    collect(m_window->contentItem(), accepts, found);
    // Goes from the item drawn last to the first, so the one in front wins when several match.
    for (auto it = found.crbegin(); it != found.crend(); ++it) {
        // An item scrolled or clipped out of sight is passed over, and a match further back may be
        // taken instead.
        if (!shownRect(*it).isEmpty())
            return *it;
    }
    return nullptr;
}

QQuickItem* AppDriver::named(const QString& name) const
{
    return topmost([&name](QQuickItem* item) { return item->objectName() == name; });
}

// The part of the item that shows: inside the window and inside every
// clipping item above it. A finger aims at its middle.
QRectF AppDriver::shownRect(const QQuickItem* item) const
{
    QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    // An item 100 high at y 750 in a window 800 high keeps 750 to 800, so the tap lands at 775 and
    // not on the window's edge.
    shown &= QRectF(QPointF(), m_window->size());
    // Each clipping ancestor can only make the rectangle smaller; with no overlap left it is
    // empty, and topmost() rejects it.
    for (const QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
        if (above->clip())
            shown &= above->mapRectToScene(QRectF(0, 0, above->width(), above->height()));
    }
    return shown;
}

// Ends the failure messages with the place reached, such as "main under the popup loader"; the
// popup is named just while it is visible.
QString AppDriver::where() const
{
    const QString path = m_root.screenPath();
    const QString popup = m_root.mainPopup()->state();
    return (path.isEmpty() ? QStringLiteral("no screen") : path) +
           (m_root.mainPopup()->isVisible() ? QStringLiteral(" under the popup ") + popup
                                            : QString());
}

void AppDriver::mouse(int type, QPointF at)
{
    const auto eventType = QEvent::Type(type);
    // Follows Qt's convention: a move names no button as its cause but reports the left one as
    // held, while a release names the left button and reports none as held.
    const Qt::MouseButton button = eventType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons =
        eventType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(eventType, at, at, m_window->mapToGlobal(at), button, buttons,
                      Qt::NoModifier);
    // Qt Quick works out flick speeds and double taps from these times, so they have to advance as
    // real ones do.
    event.setTimestamp(quint64(m_sinceStart.elapsed()));
    QCoreApplication::sendEvent(m_window, &event);
}

// Unlike key(int), this does not go on to the next step: type() calls it once for each character
// and goes on by itself afterwards.
void AppDriver::key(QChar character)
{
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, keyOf(character), Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(m_window, &event);
    }
}

} // namespace driver
