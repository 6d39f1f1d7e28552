// Tap to frame of the popup host's pickers: the time from the call that
// opens a picker to the first frame that shows it, in the real shell over
// the main menu, offscreen with the software renderer unless told otherwise.
// Usage: bench_pickers [RUNS]   (default 30, at most 500)

#include "Main.h"
#include "TestPlatform.h"
#include "ViewTest.h"
#include "mobile/popup/MainPopup.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickView>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

using Open = std::function<void(mobile::popup::MainPopup&)>;

// Runs the event loop until the window shows its next frame; false after 5 s.
bool nextFrame(QQuickView& view)
{
    // The local loop is also the context object of both the connection and the timer. A
    // five-second timer left over from a quick frame therefore dies with the loop and cannot reach
    // these locals after the return.
    QEventLoop loop;
    bool shown = false;
    const auto swapped = QObject::connect(&view, &QQuickWindow::frameSwapped, &loop, [&] {
        // Set only by a swapped frame, so when the timer ends the loop instead the function
        // returns false.
        shown = true;
        loop.quit();
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    // Asks for a frame even if nothing in the scene has changed; without it an idle window might
    // swap none and the wait would run into the timeout.
    view.update();
    loop.exec();
    QObject::disconnect(swapped);
    return shown;
}

// Labels count from 1 and the values beside them from 0: entries(4) runs from "Departure point 1"
// with 0 to "Departure point 4" with 3.
mobile::popup::ItemList::DataList entries(int count)
{
    mobile::popup::ItemList::DataList list;
    for (int i = 0; i < count; ++i)
        list.append({QStringLiteral("Departure point %1").arg(i + 1), i});
    return list;
}

} // namespace

int main(int argc, char** argv)
{
    // The platform is chosen while QGuiApplication is constructed, so these variables must be set
    // before it. A value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    // Set whatever the environment says, so that 540x960 means the same number of pixels on each
    // machine.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QGuiApplication application(argc, argv);
    const int runs = std::clamp(argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 30, 1, 500);

    testing::TestPlatform t;
    // A fixed date and time, so what is drawn from this clock does not change with the day the
    // benchmark is run.
    t.clock.setDateTime(QDateTime(QDate(2027, 1, 20), QTime(9, 0)));
    // Declared before the view and so destroyed after it: the QML holds a pointer to this object
    // as its "main" property.
    Main root(t.platform);
    root.start(540, 960);
    root.show(QStringLiteral("mainMenu"));

    QQuickView view;
    // The module and the initial property must both be in place before setSource(), which loads
    // the QML and creates the root object.
    testing::registerAppQmlModule(*view.engine());
    view.setInitialProperties({{QStringLiteral("main"), QVariant::fromValue(&root)}});
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Vantora/src/Shell.qml")));
    view.resize(540, 960);
    view.show();
    // Drawing one frame here keeps the cost of loading and first showing the shell out of the
    // first picker's times.
    if (view.status() != QQuickView::Ready || !nextFrame(view))
        return 1;

    // Each entry pairs the printed name with the call that is timed. Two list lengths show how the
    // cost grows with the number of rows.
    const QList<std::pair<const char*, Open>> pickers{
        {"item list, 4 rows",
         [](auto& host) { host.showItemList("Passengers", "1", entries(4), nullptr); }},
        {"item list, 60 rows",
         [](auto& host) { host.showItemList("Departure point", "", entries(60), nullptr); }},
        {"calendar", [](auto& host) { host.showCalender("Departure date", "", nullptr); }},
        {"booking status", [](auto& host) { host.showBookingStatus(2, 0, 3, 1, nullptr); }},
    };

    QTextStream out(stdout);
    out << "tap to frame, " << runs << " openings each, 540x960, " << qgetenv("QT_QPA_PLATFORM")
        << "/" << qgetenv("QT_QUICK_BACKEND") << '\n';
    for (const auto& [name, open] : pickers) {
        QList<double> ms;
        for (int i = 0; i < runs; ++i) {
            // Clears away the picker of the round before and waits for a frame, so that its
            // removal is not counted in the next opening. This is the host's own method, not its
            // destructor; the host is used again below.
            root.mainPopup()->destroy();
            if (!nextFrame(view))
                return 2;
            QElapsedTimer timer;
            timer.start();
            open(*root.mainPopup());
            // The clock is read only after the swap, so the time covers the opening call as well
            // as the drawing of the frame.
            if (!nextFrame(view))
                return 2;
            ms << double(timer.nsecsElapsed()) / 1e6;
        }
        // After sorting, the middle element is the median and the last one the maximum printed
        // beside it.
        std::sort(ms.begin(), ms.end());
        out << QStringLiteral("%1: median %2 ms, max %3 ms\n")
                   .arg(QLatin1String(name), -20)
                   .arg(ms[ms.size() / 2], 0, 'f', 2)
                   .arg(ms.last(), 0, 'f', 2);
    }
    return 0;
}
