// Peak memory of the real app through one whole flow, each round a fresh
// process against its own stand-in (which runs in a process of its own and is
// not counted), from the main menu with both banners shown:
//   - booking: a booking on the 40-seat coach for two passengers with the
//     payment methods' logos, paid by ATM transfer, through both success
//     pages back to the menu;
//   - reschedule: a paid two-seat minibus booking (made on the stand-in
//     before the app starts) found in My bookings and moved to the dearer
//     coach, the shortfall paid by ATM transfer, through the result back to
//     the menu.
// The scene graph backend is the environment's (see bench/frames/run).
// Usage: bench_memory [ROUNDS] [booking|reschedule]   (default 5, at most 20;
// both flows)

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

const QString BOOKING = QStringLiteral("booking");
const QString RESCHEDULE = QStringLiteral("reschedule");

// The flow after the main menu; "" with `error` set when it cannot be played.
QString flowScript(const QString& flow, const testing::StandIn& server, QString& error)
{
    if (flow == BOOKING) {
        using namespace bench::booking;
        return toSchedule() + toSeats() + toTerms() + toTheEnd();
    }
    using namespace bench::reschedule;
    const QString row = paidBooking(server, error);
    if (row.isEmpty())
        return {};
    return toTerms(row) + toRoute() + toSchedule() + toSeats() + toSummary() + toPayment() +
           toResult() + toTheEnd();
}

// One flow; prints "menu MIB end MIB", the peak at the menu and at the end.
int runOnce(const QString& flow)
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
    QTextStream err(stderr);
    QString error;
    const QString script = flowScript(flow, server, error);
    if (script.isEmpty()) {
        err << error << Qt::endl;
        return 1;
    }
    App app(server.setup(), storage.path(), QSize(540, 960));
    if (!app.load())
        return 1;
    driver::AppDriver drive(*app.window(), app.root());
    app.start();
    if (const QString error = bench::play(drive, QStringLiteral("wait mainMenu 30\n"
                                                                "drag imageViewMc -250 0 250\n"
                                                                "sleep 800\n"));
        !error.isEmpty()) {
        err << error << Qt::endl;
        return 1;
    }
    const double menu = bench::peakMemoryMiB();
    if (const QString error = bench::play(drive, script); !error.isEmpty()) {
        err << error << Qt::endl;
        return 1;
    }
    QTextStream(stdout) << "menu " << menu << " end " << bench::peakMemoryMiB() << Qt::endl;
    return 0;
}

struct Peaks
{
    QList<double> menu, end;
};

// `rounds` fresh processes through `flow`; false when one failed.
bool measure(const QString& flow, int rounds, Peaks& peaks)
{
    for (int i = 0; i < rounds; ++i) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--once"), flow});
        if (!child.waitForFinished(120000) || child.exitCode() != 0) {
            QTextStream(stderr) << "bench_memory: a round of the " << flow
                                << " failed: " << child.readAllStandardError() << Qt::endl;
            return false;
        }
        const QList<QByteArray> f = child.readAllStandardOutput().simplified().split(' ');
        peaks.menu << f.value(1).toDouble();
        peaks.end << f.value(3).toDouble();
    }
    return true;
}

QString medianAndHighest(const QList<double>& values)
{
    return QStringLiteral("%1 / %2 MiB")
        .arg(bench::percentile(values, 0.5), 0, 'f', 1)
        .arg(*std::max_element(values.begin(), values.end()), 0, 'f', 1);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--once")
        return runOnce(QString::fromLocal8Bit(argv[2]));

    QCoreApplication application(argc, argv);
    const int rounds = std::clamp(argc > 1 ? QByteArray(argv[1]).toInt() : 5, 1, 20);
    const QStringList flows =
        argc > 2 ? QStringList{QString::fromLocal8Bit(argv[2])} : QStringList{BOOKING, RESCHEDULE};
    for (const QString& flow : flows) {
        if (flow != BOOKING && flow != RESCHEDULE) {
            QTextStream(stderr) << "bench_memory: no flow " << flow << Qt::endl;
            return 2;
        }
    }
    QTextStream out(stdout);
    out << "backend " << qEnvironmentVariable("QT_QUICK_BACKEND", QStringLiteral("default"))
        << ", platform " << qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("default"))
        << ", " << rounds << " rounds (median / highest)" << Qt::endl;
    for (const QString& flow : flows) {
        Peaks peaks;
        if (!measure(flow, rounds, peaks))
            return 1;
        if (flow == BOOKING)
            out << "peak at the main menu, both banners shown: " << medianAndHighest(peaks.menu)
                << "\npeak through the whole booking: " << medianAndHighest(peaks.end) << Qt::endl;
        else
            out << "peak through the whole reschedule with payment: " << medianAndHighest(peaks.end)
                << " (at the main menu before it " << medianAndHighest(peaks.menu) << ")"
                << Qt::endl;
    }
    return 0;
}
