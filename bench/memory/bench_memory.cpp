// Peak memory of the real app through one whole booking, each round a fresh
// process against its own stand-in (which runs in a process of its own and is
// not counted): the main menu with both banners shown, then a booking on the
// 40-seat coach for two passengers with the payment methods' logos, paid by
// ATM transfer, through both success pages back to the menu. The scene graph
// backend is the environment's (see bench/frames/run).
// Usage: bench_memory [ROUNDS]   (default 5, at most 20)

#include "App.h"
#include "Drive.h"
#include "StandIn.h"
#include "driver/AppDriver.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

// One booking; prints "menu MIB booking MIB", the peak at the menu and at the end.
int runOnce()
{
    int argc = 1;
    char name[] = "bench_memory";
    char* argv[] = {name, nullptr};
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QGuiApplication application(argc, argv);
    testing::StandIn server;
    QTemporaryDir storage;
    if (!server.isRunning() || !testing::StandIn::signInDemoCustomer(storage.path()))
        return 1;
    App app(server.setup(), storage.path(), QSize(540, 960));
    if (!app.load())
        return 1;
    driver::AppDriver drive(*app.window(), app.root());
    app.start();
    QTextStream err(stderr);
    if (const QString error = bench::play(drive, QStringLiteral("wait mainMenu 30\n"
                                                                "drag imageViewMc -250 0 250\n"
                                                                "sleep 800\n"));
        !error.isEmpty()) {
        err << error << Qt::endl;
        return 1;
    }
    const double menu = bench::peakMemoryMiB();
    using namespace bench::booking;
    if (const QString error = bench::play(drive, toSchedule() + toSeats() + toTerms() + toTheEnd());
        !error.isEmpty()) {
        err << error << Qt::endl;
        return 1;
    }
    QTextStream(stdout) << "menu " << menu << " booking " << bench::peakMemoryMiB() << Qt::endl;
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && QByteArray(argv[1]) == "--once")
        return runOnce();

    QCoreApplication application(argc, argv);
    const int rounds = std::clamp(argc > 1 ? QByteArray(argv[1]).toInt() : 5, 1, 20);
    QList<double> menu, booking;
    for (int i = 0; i < rounds; ++i) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--once")});
        if (!child.waitForFinished(120000) || child.exitCode() != 0) {
            QTextStream(stderr) << "bench_memory: a round failed: " << child.readAllStandardError()
                                << Qt::endl;
            return 1;
        }
        const QList<QByteArray> f = child.readAllStandardOutput().simplified().split(' ');
        menu << f.value(1).toDouble();
        booking << f.value(3).toDouble();
    }
    QTextStream out(stdout);
    out.setRealNumberNotation(QTextStream::FixedNotation);
    out.setRealNumberPrecision(1);
    out << "backend " << qEnvironmentVariable("QT_QUICK_BACKEND", QStringLiteral("default"))
        << ", platform " << qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("default"))
        << ", " << rounds << " rounds (median / highest)\n"
        << "peak at the main menu, both banners shown: " << bench::percentile(menu, 0.5) << " / "
        << *std::max_element(menu.begin(), menu.end()) << " MiB\n"
        << "peak through the whole booking: " << bench::percentile(booking, 0.5) << " / "
        << *std::max_element(booking.begin(), booking.end()) << " MiB\n";
    return 0;
}
