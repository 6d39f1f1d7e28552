// Start-up figures of the real app, offscreen, each from a fresh process:
//   - process start to the first frame of the splash, and peak memory;
//   - the splash's login to the main menu's first frame against the local
//     stand-in, with an empty banner cache and with a warm one.
// Usage: bench_startup [RUNS]   (default 7, at most 50)

#include "App.h"
#include "Drive.h"
#include "StandIn.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <unistd.h>

namespace {

// Milliseconds since this process was started by the kernel.
double processAgeMs()
{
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
    QElapsedTimer sinceSplash;
    QObject::connect(app.window(), &QQuickWindow::frameSwapped, &application, [&] {
        const QString label = app.root().label();
        if (splashFrame < 0 && label == QLatin1String("splashScreen")) {
            splashFrame = processAgeMs();
            sinceSplash.start();
        } else if (menuFrame < 0 && label == QLatin1String("mainMenu")) {
            // The splash waits one second before it logs in.
            menuFrame = double(sinceSplash.nsecsElapsed()) / 1e6 - 1000.0;
            QCoreApplication::quit();
        }
    });
    QTimer::singleShot(20000, &application, [] { QCoreApplication::exit(3); });
    app.start();
    const int code = QGuiApplication::exec();
    QTextStream(stdout) << "splash " << splashFrame << " login " << menuFrame << " peak "
                        << bench::peakMemoryMiB() << Qt::endl;
    return code;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && QByteArray(argv[1]) == "--once")
        return runOnce(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));

    QCoreApplication application(argc, argv);
    const int runs = std::clamp(argc > 1 ? QByteArray(argv[1]).toInt() : 7, 1, 50);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");

    testing::StandIn server;
    if (!server.isRunning()) {
        QTextStream(stderr) << "bench_startup: the stand-in did not start" << Qt::endl;
        return 1;
    }
    QList<double> splash, cold, warm, peak;
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir storage;
        QFile session(QDir(storage.path()).filePath(QStringLiteral("mobile20")));
        if (!session.open(QIODevice::WriteOnly))
            return 1;
        session.write("081200000001");
        session.close();
        for (QList<double>* login : {&cold, &warm}) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--once"), server.setup().HOST_NAME, storage.path()});
            if (!child.waitForFinished(30000) || child.exitCode() != 0) {
                QTextStream(stderr) << "bench_startup: a run failed: "
                                    << child.readAllStandardError() << Qt::endl;
                return 1;
            }
            const QList<QByteArray> f = child.readAllStandardOutput().simplified().split(' ');
            if (login == &cold)
                splash << f.value(1).toDouble();
            login->append(f.value(3).toDouble());
            peak << f.value(5).toDouble();
        }
    }
    QTextStream out(stdout);
    out.setRealNumberNotation(QTextStream::FixedNotation);
    out.setRealNumberPrecision(1);
    out << "runs: " << runs << " (median)\n"
        << "process start to first splash frame: " << bench::percentile(splash, 0.5) << " ms\n"
        << "login to main menu, empty banner cache: " << bench::percentile(cold, 0.5) << " ms\n"
        << "login to main menu, warm banner cache: " << bench::percentile(warm, 0.5) << " ms\n"
        << "peak memory: " << *std::max_element(peak.begin(), peak.end()) << " MiB\n";
    return 0;
}
