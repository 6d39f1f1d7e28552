// Frame figures of the real app at 540x960 against the local stand-in, in the
// scene graph backend of the environment (run it offscreen with
// QT_QUICK_BACKEND=software, and with QT_QUICK_BACKEND=rhi under Xvfb; see
// bench/frames/run):
//   - per frame, the cost of synchronising, rendering and swapping the scene
//     and the interval since the frame before, while a scenario plays;
//   - the same for a bare Qt Quick scene sliding one full-screen picture
//     (the floor of this machine and backend), played in every round after
//     the scenarios, and each scenario's worst and p99 frame cost against
//     the bare scene's worst and p99 (pooled, and the median of the rounds);
//   - tap to frame: from the release on a control to the first frame drawn
//     after the control's controller has acted;
//   - first show: from a switch of the root's label to its first frame.
// A scenario is a drive script; add one to `scenarios` below.
// Usage: bench_frames [ROUNDS] [SCENARIO]   (default 3 rounds; with SCENARIO,
// such as "(j)", only the scenarios whose names begin with it)

#include "App.h"
#include "Drive.h"
#include "StandIn.h"
#include "driver/AppDriver.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMutex>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>

namespace {

struct Scenario
{
    QString name;
    QString setup;  // brings the app to where the scenario starts
    QString script; // measured while it plays
    // What each release of the script is, in order, for a tap-to-frame
    // figure of its own ("" leaves one out); without them all are pooled.
    QStringList releases = {};
    // Played against a stand-in whose demo customer holds many bookings.
    bool seeded = false;
    // When given, each round plays against a fresh stand-in of its own, which
    // this prepares; it gives the setup ("" with the error set when it failed).
    std::function<QString(const testing::StandIn&, QString& error)> prepare = {};
};

using namespace bench::booking;

// The reschedule's steps forward that make no request, each named; the
// others (a picked date, city or location, the departures, the seats, the
// reschedule, its payment) are reached but not counted.
QStringList rescheduleReleases()
{
    QStringList releases{QString(), QStringLiteral("terms agreed"),
                         QStringLiteral("terms to route"), QStringLiteral("calendar opening")};
    for (int tap = 1; tap < bench::dayTaps(bench::reschedule::DAYS_AHEAD); ++tap)
        releases << QString();
    return releases << QStringLiteral("calendar day") << QString() << QStringLiteral("city picker")
                    << QString() << QStringLiteral("location picker") << QString()
                    << QStringLiteral("route picker") << QStringLiteral("route chosen") << QString()
                    << QStringLiteral("departure chosen") << QStringLiteral("departure chosen")
                    << QString() << QStringLiteral("seat chosen") << QStringLiteral("seat to seat")
                    << QStringLiteral("seat chosen") << QStringLiteral("seat to summary")
                    << QString() << QString() << QStringLiteral("payment choice") << QString()
                    << QString() << QStringLiteral("result to its second state")
                    << QStringLiteral("result to the main menu");
}

QString toRescheduleTerms(const testing::StandIn& server, QString& error)
{
    const QString row = bench::reschedule::paidBooking(server, error);
    return row.isEmpty() ? QString() : bench::reschedule::toTerms(row);
}

const QList<Scenario> scenarios{
    {QStringLiteral("(a) carousel swipe and slide back"), QStringLiteral("wait mainMenu 30\n"),
     QStringLiteral("drag imageViewMc -250 0 250\nsleep 800\n"
                    "drag imageViewMc 250 0 250\nsleep 800\n")},
    {QStringLiteral("(d) section bar switches"),
     QStringLiteral("wait mainMenu 30\ntap profileBtn\nwait main/myProfile 5\n"),
     QStringLiteral("tap locationBtn\nsleep 900\ntap otherBtn\nsleep 900\n"
                    "tap profileBtn\nsleep 900\ntap myOrderBtn\nsleep 900\n")},
    {QStringLiteral("(c) calendar paging"),
     QStringLiteral("wait mainMenu 30\ntap orderBtn\nwait main/order/route 5\n"
                    "tap dateBtn\nwait-popup calender 5\n"),
     QStringLiteral("month next\nsleep 500\nmonth prev\nsleep 500\n"
                    "month next\nsleep 500\nmonth prev\nsleep 500\n")},
    {QStringLiteral("(e) coach seat map appearing"),
     toSchedule(),
     toSeats() + QStringLiteral("sleep 500\n"),
     {QString()}},
    {QStringLiteral("(e) coach seat map paging"), toSchedule() + toSeats(),
     QStringLiteral("sleep 300\ntap seat21to40Btn\nsleep 500\ntap seat1to20Btn\n"
                    "sleep 500\ntap seat21to40Btn\nsleep 500\ntap seat1to20Btn\nsleep 500\n")},
    {QStringLiteral("(f) departure grid dragged and flung"), toSchedule(),
     QStringLiteral("drag bgMc 0 -300 600\nsleep 300\ndrag bgMc 0 300 600\nsleep 300\n"
                    "drag bgMc 0 -300 100\nsleep 1500\ndrag bgMc 0 300 100\nsleep 1500\n")},
    // The steps forward that make no request; the passengers' one does.
    {QStringLiteral("(g) booking steps"),
     toSchedule() + toSeats(),
     toTerms() + QStringLiteral("sleep 300\n"),
     {QStringLiteral("seat chosen"), QStringLiteral("seat to seat"), QStringLiteral("seat chosen"),
      QStringLiteral("seat to passengers"), QString(), QStringLiteral("payment choice"),
      QStringLiteral("payment to terms")}},
    {QStringLiteral("(h) 200 bookings loading, switching status and flung"),
     QStringLiteral("wait mainMenu 30\ntap profileBtn\nwait main/myProfile 5\n"),
     QStringLiteral("tap myOrderBtn\nwait main/myOrder 10\nsleep 300\n"
                    "tap statusBtn\nwait-popup bookingStatus 5\ntap paidBtn\nsleep 300\n"
                    "tap statusBtn\nwait-popup bookingStatus 5\ntap cancelBtn\nsleep 300\n"
                    "tap statusBtn\nwait-popup bookingStatus 5\ntap paidBtn\nsleep 300\n"
                    "drag bgMc 0 -600 100\nsleep 2500\ndrag bgMc 0 -600 100\nsleep 2500\n"
                    "drag bgMc 0 900 100\nsleep 2500\n"),
     {QString(), QStringLiteral("status picker"), QStringLiteral("status chosen"),
      QStringLiteral("status picker"), QStringLiteral("status chosen"),
      QStringLiteral("status picker"), QStringLiteral("status chosen")},
     true},
    {QStringLiteral("(i) refund's bank list flung"),
     QStringLiteral(
         "wait mainMenu 30\ntap profileBtn\nwait main/myProfile 5\n"
         "tap myOrderBtn\nwait main/myOrder 10\n"
         "tap statusBtn\nwait-popup bookingStatus 5\ntap paidBtn\n"
         "tap bookingRow0\nwait main/myOrder/detail 5\ntap refundBtn\n"
         "wait main/myOrder/refund/terms 5\n"
         "drag termsAndConditionsMc 0 -900 300\nsleep 600\ntap checkBoxBtn\ntap nextBtn\n"
         "wait main/myOrder/refund/method 10\ntap refundMethodBtn0\ntap nextBtn\n"
         "wait main/myOrder/refund/bank 5\ntap selectBankBtn\n"
         "wait main/myOrder/refund/selectBank 10\nsleep 300\n"),
     QStringLiteral("drag selectBankMc 0 -600 100\nsleep 2500\n"
                    "drag selectBankMc 0 -600 100\nsleep 2500\n"
                    "drag selectBankMc 0 900 100\nsleep 2500\n"),
     {},
     true},
    {QStringLiteral("(j) reschedule steps"), QString(),
     bench::reschedule::toRoute() + bench::reschedule::toSchedule() + bench::reschedule::toSeats() +
         bench::reschedule::toSummary() + bench::reschedule::toPayment() +
         bench::reschedule::toResult() + bench::reschedule::toTheEnd(),
     rescheduleReleases(), false, toRescheduleTerms},
};

constexpr int SEEDED_BOOKINGS = 200;

using Clock = std::chrono::steady_clock;
constexpr double IDLE_GAP_MS = 100;

double msSince(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Frames of one window: cost and interval of each, recorded on whichever
// thread renders.
class FrameLog
{
public:
    explicit FrameLog(QQuickWindow& window)
    {
        QObject::connect(
            &window, &QQuickWindow::beforeSynchronizing, &window,
            [this] { m_syncStart = Clock::now(); }, Qt::DirectConnection);
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window,
            [this] {
                const auto now = Clock::now();
                const QMutexLocker lock(&m_mutex);
                // A longer gap is a pause in which nothing moved.
                // Up to the swap: a GPU (or llvmpipe) does its part there.
                if (m_recording)
                    m_costs << msSince(m_syncStart, now);
                if (m_recording && m_lastSwap && msSince(*m_lastSwap, now) < IDLE_GAP_MS)
                    m_intervals << msSince(*m_lastSwap, now);
                m_lastSwap = now;
                m_lastSwapSyncStart = m_syncStart;
            },
            Qt::DirectConnection);
    }

    void record(bool on)
    {
        const QMutexLocker lock(&m_mutex);
        m_recording = on;
        m_lastSwap.reset();
        if (on) {
            m_costs.clear();
            m_intervals.clear();
        }
    }
    QList<double> costs() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_costs;
    }
    QList<double> intervals() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_intervals;
    }
    // When the last swapped frame began to synchronise, and when it swapped.
    std::pair<Clock::time_point, Clock::time_point> lastFrame() const
    {
        const QMutexLocker lock(&m_mutex);
        return {m_lastSwapSyncStart, m_lastSwap.value_or(Clock::time_point())};
    }

private:
    mutable QMutex m_mutex;
    bool m_recording = false;
    Clock::time_point m_syncStart;
    Clock::time_point m_lastSwapSyncStart;
    std::optional<Clock::time_point> m_lastSwap;
    QList<double> m_costs;
    QList<double> m_intervals;
};

QString summary(const QList<double>& costs, const QList<double>& intervals)
{
    const auto over = [&](double ms) {
        return std::count_if(costs.begin(), costs.end(), [ms](double c) { return c > ms; });
    };
    return QStringLiteral("%1 frames; cost median %2 / p99 %3 / worst %4 ms, over 8 ms %5, "
                          "over 16 ms %6; interval median %7 / p99 %8 / worst %9 ms")
        .arg(costs.size())
        .arg(bench::percentile(costs, 0.5), 0, 'f', 2)
        .arg(bench::percentile(costs, 0.99), 0, 'f', 2)
        .arg(costs.isEmpty() ? 0 : *std::max_element(costs.begin(), costs.end()), 0, 'f', 2)
        .arg(over(8))
        .arg(over(16))
        .arg(bench::percentile(intervals, 0.5), 0, 'f', 1)
        .arg(bench::percentile(intervals, 0.99), 0, 'f', 1)
        .arg(intervals.isEmpty() ? 0 : *std::max_element(intervals.begin(), intervals.end()), 0,
             'f', 1);
}

// Gives the demo customer `count` bookings through the stand-in's own
// operations, made by the server benchmark's client.
bool seedBookings(const testing::StandIn& server, int count, QTextStream& out)
{
    QString error;
    const QString made =
        bench::serverClient(server, QStringLiteral("seed"), QString::number(count), error);
    if (made.isEmpty()) {
        QTextStream(stderr) << "bench_frames: seeding the bookings failed: " << error << Qt::endl;
        return false;
    }
    out << made << " for the demo customer" << Qt::endl;
    return true;
}

double worst(const QList<double>& values)
{
    return values.isEmpty() ? 0 : *std::max_element(values.begin(), values.end());
}

// The floor: one full-screen picture sliding out and back, on Qt's own
// animation driver. Its frame costs and intervals, none when it failed.
std::pair<QList<double>, QList<double>> bareScene(QTextStream& out)
{
    QQuickView view;
    view.resize(540, 960);
    view.setColor(Qt::white);
    QQmlComponent component(view.engine());
    component.setData(R"(
        import QtQuick
        Image {
            width: 540; height: 960
            source: "qrc:/qt/qml/Vantora/assets/banner-placeholder-1.jpg"
            sourceSize: Qt.size(540, 960)
            SequentialAnimation on x {
                running: false; id: slide
                NumberAnimation { to: -540; duration: 500; easing.type: Easing.OutQuint }
                PauseAnimation { duration: 300 }
                NumberAnimation { to: 0; duration: 500; easing.type: Easing.OutQuint }
                PauseAnimation { duration: 300 }
            }
            function play() { slide.restart() }
        }
    )",
                      QUrl());
    auto* picture = qobject_cast<QQuickItem*>(component.create());
    if (!picture) {
        out << "bare scene: " << component.errorString() << Qt::endl;
        return {};
    }
    picture->setParentItem(view.contentItem());
    view.show();
    FrameLog frames(view);
    QEventLoop settle;
    QTimer::singleShot(300, &settle, &QEventLoop::quit);
    settle.exec();
    frames.record(true);
    QMetaObject::invokeMethod(picture, "play");
    QEventLoop loop;
    QTimer::singleShot(1700, &loop, &QEventLoop::quit);
    loop.exec();
    frames.record(false);
    delete picture;
    return {frames.costs(), frames.intervals()};
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QGuiApplication application(argc, argv);
    const int rounds = std::clamp(argc > 1 ? QByteArray(argv[1]).toInt() : 3, 1, 20);
    QList<Scenario> chosen;
    for (const Scenario& scenario : scenarios)
        if (argc < 3 || scenario.name.startsWith(QString::fromLocal8Bit(argv[2])))
            chosen << scenario;
    QTextStream out(stdout);

    testing::StandIn server, seededServer;
    if (!server.isRunning() || !seededServer.isRunning()) {
        QTextStream(stderr) << "bench_frames: the stand-in did not start" << Qt::endl;
        return 1;
    }
    out << "backend "
        << (qEnvironmentVariable("QT_QUICK_BACKEND").isEmpty()
                ? QStringLiteral("default")
                : qEnvironmentVariable("QT_QUICK_BACKEND"))
        << ", platform " << QGuiApplication::platformName() << ", 540x960, " << rounds << " rounds"
        << Qt::endl;
    const bool seeded =
        std::any_of(chosen.begin(), chosen.end(), [](const Scenario& s) { return s.seeded; });
    if (seeded && !seedBookings(seededServer, SEEDED_BOOKINGS, out))
        return 1;

    QMap<QString, QList<double>> costs, intervals, tapToFrame, replyToFrame, replyToSync, firstShow,
        built;
    // Per scenario, its worst and p99 frame cost over the bare scene's of
    // the same round.
    QMap<QString, QList<double>> worstRatio, p99Ratio;
    QList<double> bareCosts, bareIntervals;
    for (int round = 0; round < rounds; ++round) {
        QMap<QString, QList<double>> roundCosts;
        for (const Scenario& scenario : chosen) {
            QTemporaryDir storage;
            if (!testing::StandIn::signInDemoCustomer(storage.path()))
                return 1;
            std::optional<testing::StandIn> own;
            QString setup = scenario.setup;
            if (scenario.prepare) {
                own.emplace();
                QString error = QStringLiteral("the stand-in did not start");
                setup = own->isRunning() ? scenario.prepare(*own, error) : QString();
                if (setup.isEmpty()) {
                    out << scenario.name << ": not measured: " << error << Qt::endl;
                    continue;
                }
            }

            App app((own               ? *own
                     : scenario.seeded ? seededServer
                                       : server)
                        .setup(),
                    storage.path(), QSize(540, 960));
            // First show: from the label switch to the first frame that began
            // after it. The views build the screen before any C++ slot hears
            // of the switch, so it is timed from the call just before it:
            // start-up closes its loader, then switches.
            Clock::time_point switched, loaderClosed;
            bool closing = false;
            QString switchedTo;
            QObject::connect(app.root().mainPopup(), &mobile::popup::MainPopup::stateChanged,
                             &application, [&] {
                                 if (app.root().mainPopup()->isVisible())
                                     return;
                                 loaderClosed = Clock::now();
                                 closing = true;
                                 QMetaObject::invokeMethod(
                                     &application, [&] { closing = false; }, Qt::QueuedConnection);
                             });
            QObject::connect(&app.root(), &Main::screenChanged, &application, [&] {
                const auto now = Clock::now();
                switched = closing ? loaderClosed : now;
                switchedTo = app.root().label();
                built[switchedTo] << msSince(switched, now);
            });
            if (!app.load())
                return 1;
            // Queued frame reports die with the window, not after this round.
            FrameLog frames(*app.window());
            driver::AppDriver drive(*app.window(), app.root());
            QObject::connect(
                app.window(), &QQuickWindow::frameSwapped, app.window(),
                [&] {
                    const auto [syncStart, swapped] = frames.lastFrame();
                    if (!switchedTo.isEmpty() && syncStart > switched) {
                        firstShow[switchedTo] << msSince(switched, swapped);
                        switchedTo.clear();
                    }
                },
                Qt::QueuedConnection);

            // Tap to frame: the controller acts in the event loop turn after
            // the release; the first frame begun after that shows its result.
            // Only the scenario's own releases count, not its setup's.
            Clock::time_point releasedAt, actedAt;
            bool tapPending = false;
            bool measuring = false;
            qsizetype release = 0;
            QString tapKey;
            QObject::connect(&drive, &driver::AppDriver::released, &application, [&] {
                releasedAt = Clock::now();
                tapPending = false;
                if (!measuring)
                    return;
                if (scenario.releases.isEmpty()) {
                    tapKey = scenario.name;
                } else {
                    const QString label = scenario.releases.value(release++);
                    if (label.isEmpty())
                        return;
                    tapKey = scenario.name + QStringLiteral(": ") + label;
                }
                QMetaObject::invokeMethod(
                    &application,
                    [&] {
                        actedAt = Clock::now();
                        tapPending = true;
                    },
                    Qt::QueuedConnection);
            });
            QObject::connect(
                app.window(), &QQuickWindow::frameSwapped, app.window(),
                [&] {
                    const auto [syncStart, swapped] = frames.lastFrame();
                    if (tapPending && syncStart > actedAt) {
                        tapToFrame[tapKey] << msSince(releasedAt, swapped);
                        tapPending = false;
                    }
                },
                Qt::QueuedConnection);

            // Reply to frame: from a loader closing, as the reply it waited
            // for is applied, to the first frame begun after it.
            Clock::time_point repliedAt;
            bool replyPending = false;
            QString popupState;
            QObject::connect(
                app.root().mainPopup(), &mobile::popup::MainPopup::stateChanged, &application, [&] {
                    mobile::popup::MainPopup& popup = *app.root().mainPopup();
                    if (measuring && popupState == QLatin1String("loader") && !popup.isVisible()) {
                        repliedAt = Clock::now();
                        replyPending = true;
                    }
                    popupState = popup.state();
                });
            QObject::connect(
                app.window(), &QQuickWindow::frameSwapped, app.window(),
                [&] {
                    const auto [syncStart, swapped] = frames.lastFrame();
                    if (replyPending && syncStart > repliedAt) {
                        const QString key =
                            scenario.name + QStringLiteral(": ") + app.root().screenPath();
                        replyToFrame[key] << msSince(repliedAt, swapped);
                        replyToSync[key] << msSince(repliedAt, syncStart);
                        replyPending = false;
                    }
                },
                Qt::QueuedConnection);

            app.start();
            if (const QString error = bench::play(drive, setup); !error.isEmpty()) {
                if (round == 0)
                    out << scenario.name << ": not measured: " << error << Qt::endl;
                continue;
            }
            frames.record(true);
            measuring = true;
            if (const QString error = bench::play(drive, scenario.script); !error.isEmpty())
                out << scenario.name << ": " << error << Qt::endl;
            measuring = false;
            frames.record(false);
            costs[scenario.name] << frames.costs();
            intervals[scenario.name] << frames.intervals();
            roundCosts[scenario.name] << frames.costs();
        }
        const auto [bare, bareInterval] = bareScene(out);
        bareCosts << bare;
        bareIntervals << bareInterval;
        for (auto it = roundCosts.cbegin(); it != roundCosts.cend(); ++it) {
            if (bare.isEmpty() || it.value().isEmpty())
                continue;
            worstRatio[it.key()] << worst(it.value()) / worst(bare);
            p99Ratio[it.key()] << bench::percentile(it.value(), 0.99) /
                                      bench::percentile(bare, 0.99);
        }
    }

    for (const Scenario& scenario : chosen) {
        if (costs.contains(scenario.name))
            out << scenario.name << ": " << summary(costs[scenario.name], intervals[scenario.name])
                << Qt::endl;
    }
    out << "bare scene, one picture sliding, every round: " << summary(bareCosts, bareIntervals)
        << Qt::endl;
    for (const Scenario& scenario : chosen) {
        if (!costs.contains(scenario.name) || bareCosts.isEmpty())
            continue;
        const QList<double>& own = costs[scenario.name];
        out << scenario.name << " against the bare scene: worst "
            << QString::number(worst(own) / worst(bareCosts), 'f', 2) << "x, p99 "
            << QString::number(bench::percentile(own, 0.99) / bench::percentile(bareCosts, 0.99),
                               'f', 2)
            << "x (median of the rounds: worst "
            << QString::number(bench::percentile(worstRatio[scenario.name], 0.5), 'f', 2)
            << "x, p99 " << QString::number(bench::percentile(p99Ratio[scenario.name], 0.5), 'f', 2)
            << "x)" << Qt::endl;
    }
    const auto times = [&out](const char* what, const QMap<QString, QList<double>>& of,
                              const char* events) {
        for (auto it = of.cbegin(); it != of.cend(); ++it)
            out << what << ", " << it.key() << ": median " << bench::percentile(it.value(), 0.5)
                << " ms, worst " << *std::max_element(it.value().begin(), it.value().end())
                << " ms over " << it.value().size() << " " << events << Qt::endl;
    };
    times("tap to frame", tapToFrame, "taps");
    times("reply to frame", replyToFrame, "replies");
    times("reply to the start of that frame", replyToSync, "replies");
    for (auto it = firstShow.cbegin(); it != firstShow.cend(); ++it)
        out << "first show of " << it.key() << ": median " << bench::percentile(it.value(), 0.5)
            << " ms (views built in " << bench::percentile(built.value(it.key()), 0.5)
            << " ms), worst " << *std::max_element(it.value().begin(), it.value().end())
            << " ms over " << it.value().size() << " shows" << Qt::endl;
    return 0;
}
