// Start-up figures of the real app, offscreen, each from a fresh process:
//   - process start to the first frame of the splash, next to the same for a
//     bare Qt Quick window started in the same round, and peak memory;
//   - the splash's login to the main menu's first frame against the local
//     stand-in, with an empty banner cache and with a warm one.
// Usage: bench_startup [RUNS]   (default 7, at most 50)
// A child started with BENCH_STARTED_NS (CLOCK_MONOTONIC nanoseconds taken by
// its caller just before starting it) counts from there; without it, from
// the kernel's start time in /proc, which has 10 ms steps.

#include "App.h"
#include "Drive.h"
#include "StandIn.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <unistd.h>

namespace {

qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Milliseconds since this process was started: by its caller's clock when
// it passed one, else by the kernel's.
double processAgeMs()
{
    bool given = false;
    const qint64 startedNs = qEnvironmentVariable("BENCH_STARTED_NS").toLongLong(&given);
    if (given && startedNs > 0)
        return double(monotonicNs() - startedNs) / 1e6;
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble(); // field 22 of the whole line
    const double now = uptime.readAll().split(' ').value(0).toDouble();
    return (now - startTicks / double(sysconf(_SC_CLK_TCK))) * 1000.0;
}

// One measured start of the app; prints "splash MS login MS peak MIB".
int runOnce(const QString& host, const QString& storage)
{
    int argc = 1;
    char name[] = "bench_startup";
    char* argv[] = {name, nullptr};
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QGuiApplication application(argc, argv);
    net::Setup setup{host,
                     QStringLiteral("314159265"),
                     QStringLiteral("e2etestsecret0000000"),
                     QStringLiteral("620000000009"),
                     {},
                     {}};
    App app(setup, storage, QSize(540, 960));
    if (!app.load())
        return 1;

    double splashFrame = -1, menuFrame = -1;
    QElapsedTimer sinceStart;
    // Direct, so that the time is taken at the swap, before anything queued
    // behind it runs; the software renderer swaps on this thread.
    QObject::connect(
        app.window(), &QQuickWindow::frameSwapped, &application,
        [&] {
            const QString label = app.root().label();
            if (splashFrame < 0 && label == QLatin1String("splashScreen")) {
                splashFrame = processAgeMs();
            } else if (menuFrame < 0 && label == QLatin1String("mainMenu")) {
                // The splash logs in one second after start-up showed it.
                menuFrame = double(sinceStart.nsecsElapsed()) / 1e6 - 1000.0;
                QCoreApplication::quit();
            }
        },
        Qt::DirectConnection);
    QTimer::singleShot(20000, &application, [] { QCoreApplication::exit(3); });
    sinceStart.start();
    app.start();
    const int code = QGuiApplication::exec();
    QTextStream(stdout) << "splash " << splashFrame << " login " << menuFrame << " peak "
                        << bench::peakMemoryMiB() << Qt::endl;
    return code;
}

// A bare Qt Quick window of the app's size and colour, nothing in it; prints
// "splash MS".
int runBare()
{
    int argc = 1;
    char name[] = "bench_startup";
    char* argv[] = {name, nullptr};
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { visible: true; width: 540; height: 960; "
                    "color: \"#1E5FD8\" }\n");
    auto* window = engine.rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window)
        return 1;
    double frame = -1;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &application,
        [&] {
            if (frame < 0)
                frame = processAgeMs();
            QCoreApplication::quit();
        },
        Qt::DirectConnection);
    QTimer::singleShot(20000, &application, [] { QCoreApplication::exit(3); });
    const int code = QGuiApplication::exec();
    QTextStream(stdout) << "splash " << frame << Qt::endl;
    return code;
}

// Runs this program again with `arguments`; its output split at blanks, or
// nothing when it failed.
QList<QByteArray> child(const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Taken as late as possible: what QProcess does before the exec counts.
    environment.insert(QStringLiteral("BENCH_STARTED_NS"), QString::number(monotonicNs()));
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(), arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        QTextStream(stderr) << "bench_startup: a run failed: " << process.readAllStandardError()
                            << Qt::endl;
        return {};
    }
    return process.readAllStandardOutput().simplified().split(' ');
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && QByteArray(argv[1]) == "--once")
        return runOnce(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc == 2 && QByteArray(argv[1]) == "--bare")
        return runBare();

    QCoreApplication application(argc, argv);
    const int runs = std::clamp(argc > 1 ? QByteArray(argv[1]).toInt() : 7, 1, 50);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");

    testing::StandIn server;
    if (!server.isRunning()) {
        QTextStream(stderr) << "bench_startup: the stand-in did not start" << Qt::endl;
        return 1;
    }
    QList<double> bare, splash, ratio, cold, warm, peak;
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir storage;
        QFile session(QDir(storage.path()).filePath(QStringLiteral("mobile20")));
        if (!session.open(QIODevice::WriteOnly))
            return 1;
        session.write("081200000001");
        session.close();
        const QList<QByteArray> b = child({QStringLiteral("--bare")});
        if (b.isEmpty())
            return 1;
        bare << b.value(1).toDouble();
        for (QList<double>* login : {&cold, &warm}) {
            const QList<QByteArray> f =
                child({QStringLiteral("--once"), server.setup().HOST_NAME, storage.path()});
            if (f.isEmpty())
                return 1;
            if (login == &cold) {
                splash << f.value(1).toDouble();
                ratio << splash.last() / bare.last();
            }
            login->append(f.value(3).toDouble());
            peak << f.value(5).toDouble();
        }
    }
    QTextStream out(stdout);
    out.setRealNumberNotation(QTextStream::FixedNotation);
    out.setRealNumberPrecision(1);
    out << "runs: " << runs << " (median)\n"
        << "process start to first frame, bare Qt Quick window: " << bench::percentile(bare, 0.5)
        << " ms\n"
        << "process start to first splash frame: " << bench::percentile(splash, 0.5) << " ms\n";
    out.setRealNumberPrecision(2);
    out << "the same against the bare window of its round: " << bench::percentile(ratio, 0.5)
        << "x (highest " << *std::max_element(ratio.begin(), ratio.end()) << "x)\n";
    out.setRealNumberPrecision(1);
    out << "login to main menu, empty banner cache: " << bench::percentile(cold, 0.5) << " ms\n"
        << "login to main menu, warm banner cache: " << bench::percentile(warm, 0.5) << " ms\n"
        << "peak memory: " << *std::max_element(peak.begin(), peak.end()) << " MiB\n";
    return 0;
}
