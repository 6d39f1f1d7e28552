/*
 * Starts the app from the command line and runs it to its exit code. parse() turns the arguments
 * into Options; main() then loads the deployment settings, builds and loads App, attaches a drive
 * script or a picture recorder if asked, and enters the event loop. Failures before the loop end
 * the process at once, with 2 for bad arguments, settings or script and 1 when the app does not
 * load. After that the code comes from whoever ends the loop, such as the driver or the quit
 * timer.
 */
#include "App.h"
#include "driver/AppDriver.h"
#include "platform/AccessibleItem.h"
#include "platform/AtSpiAttributes.h"
#include "platform/Log.h"
#include "platform/ScreenRecorder.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>

#include <memory>

namespace {

struct Options
{
    QString settings;
    QString storage;
    QSize size{540, 960};
    QString screenshots;
    int quitAfterMs = 0;
    QString drive;
    bool debug = false;
    std::optional<platform::Language::Code> language;
};

std::optional<Options> parse(const QGuiApplication& app, QString* error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Vantora shuttle booking app"));
    parser.addHelpOption();
    const QCommandLineOption settings(QStringLiteral("settings"),
                                      QStringLiteral("The deployment settings file (JSON)."),
                                      QStringLiteral("FILE"));
    const QCommandLineOption storage(QStringLiteral("storage"),
                                     QStringLiteral("The app's storage directory."),
                                     QStringLiteral("DIR"));
    const QCommandLineOption size(QStringLiteral("size"),
                                  QStringLiteral("The display size in pixels."),
                                  QStringLiteral("WxH"));
    const QCommandLineOption screenshots(
        QStringLiteral("screenshots"),
        QStringLiteral("Save a picture of every screen and popup shown into DIR."),
        QStringLiteral("DIR"));
    const QCommandLineOption quitAfter(QStringLiteral("quit-after"),
                                       QStringLiteral("End the app after SECONDS."),
                                       QStringLiteral("SECONDS"));
    const QCommandLineOption drive(QStringLiteral("drive"),
                                   QStringLiteral("Play the customer actions of SCRIPT, then end."),
                                   QStringLiteral("SCRIPT"));
    const QCommandLineOption debug(
        QStringLiteral("debug"),
        QStringLiteral("Print requests and replies, customer data included, to the debug output "
                       "(credentials and tokens stay masked)."));
    const QCommandLineOption lang(
        QStringLiteral("lang"),
        QStringLiteral("Show the app in LANG (en or id) this time, whatever the phone's language "
                       "or the customer's choice."),
        QStringLiteral("LANG"));
    parser.addOptions({settings, storage, size, screenshots, quitAfter, debug, drive, lang});
    // process() ends the program itself for --help and for unknown options, so the code below runs
    // only with arguments it accepted.
    parser.process(app);

    Options options;
    options.settings = parser.value(settings);
    options.storage = parser.value(storage);
    options.screenshots = parser.value(screenshots);
    options.drive = parser.value(drive);
    options.debug = parser.isSet(debug);
    if (options.settings.isEmpty()) {
        *error = QStringLiteral("--settings FILE is required");
        return std::nullopt;
    }
    if (parser.isSet(size)) {
        // A missing part reads as an empty string and toInt() gives 0 for a non-number, so "540",
        // "x960" and "axb" all fail the lower limit of 120. The count of parts catches
        // "540x960x2".
        const QStringList parts = parser.value(size).split(QLatin1Char('x'));
        const int w = parts.value(0).toInt(), h = parts.value(1).toInt();
        if (parts.size() != 2 || w < 120 || h < 120 || w > 8000 || h > 8000) {
            *error = QStringLiteral("--size must be WIDTHxHEIGHT in pixels, such as 540x960");
            return std::nullopt;
        }
        options.size = QSize(w, h);
    }
    if (parser.isSet(lang)) {
        options.language = platform::Language::fromCode(parser.value(lang));
        if (!options.language) {
            *error = QStringLiteral("--lang must be en or id");
            return std::nullopt;
        }
    }
    // Fractions count: "1.5" becomes 1500 ms. Text that is not a number becomes 0, which main()
    // takes as no limit.
    if (parser.isSet(quitAfter))
        options.quitAfterMs = int(parser.value(quitAfter).toDouble() * 1000);
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    // One display pixel per root unit: the app does its own scaling.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // Qt reads the scaling variable while this object is built, so it has to be set before this
    // line.
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("vantora"));
    QGuiApplication::setOrganizationName(QStringLiteral("Vantora"));
    QTextStream err(stderr);

    QString error;
    const auto options = parse(application, &error);
    if (!options) {
        err << "vantora: " << error << Qt::endl;
        return 2;
    }
    if (options->debug)
        platform::Log::setDebugOutput(true);
    const auto setup = net::Setup::load(options->settings, &error);
    if (!setup) {
        err << "vantora: " << options->settings << ": " << error << Qt::endl;
        return 2;
    }

    // Both are installed before App is built, so they are in place for whatever it creates.
    platform::AccessibleItem::install();
    platform::AtSpiAttributes::install();
    App app(*setup, options->storage, options->size);
    // Applied before load() so that loading already runs in the chosen language.
    if (options->language)
        app.root().language()->apply(*options->language);
    if (!app.load())
        return 1;
    Main& root = app.root();
    QQuickWindow* window = app.window();

    // Declared after app so that it is destroyed first, because the driver keeps a reference to
    // root.
    std::unique_ptr<driver::AppDriver> drive;
    if (!options->drive.isEmpty()) {
        QFile script(options->drive);
        if (!script.open(QIODevice::ReadOnly | QIODevice::Text)) {
            err << "drive: " << options->drive << ": " << script.errorString() << Qt::endl;
            return 2;
        }
        drive = std::make_unique<driver::AppDriver>(*window, root, options->screenshots);
        // The whole script is parsed before app.start(), so a typo ends the run with code 2 and
        // nothing played.
        if (!drive->load(QString::fromUtf8(script.readAll()))) {
            err << drive->error() << Qt::endl;
            return 2;
        }
        // The lambda holds locals of main() by reference, which works because exec() returns
        // before they go out of scope. For a failed script the error is printed first, then the
        // loop ends with the driver's code.
        QObject::connect(drive.get(), &driver::AppDriver::finished, &application, [&](int code) {
            if (code != 0)
                err << drive->error() << Qt::endl;
            QCoreApplication::exit(code);
        });
    }

    // A drive script takes its own pictures.
    std::unique_ptr<platform::ScreenRecorder> recorder;
    if (!options->screenshots.isEmpty() && window && !drive) {
        recorder = std::make_unique<platform::ScreenRecorder>(*window, options->screenshots);
        QObject::connect(&root, &Main::screenChanged, recorder.get(),
                         [&] { recorder->record(root.label()); });
        QObject::connect(
            root.mainPopup(), &mobile::popup::MainPopup::stateChanged, recorder.get(), [&] {
                // The state can also change as a popup goes away, so a picture is taken only while
                // it is visible. Its name joins the screen's label and the state, such as
                // LABEL-itemList.
                if (root.mainPopup()->isVisible())
                    recorder->record(root.label() + QLatin1Char('-') + root.mainPopup()->state());
            });
    }
    // The time runs from here, before app.start(). The last picture is asked for before quit(),
    // which ends the loop with code 0 even if a script is still playing.
    if (options->quitAfterMs > 0)
        QTimer::singleShot(options->quitAfterMs, &application, [&] {
            if (recorder)
                recorder->recordNow(QStringLiteral("last-") + root.label());
            QGuiApplication::quit();
        });

    app.start();
    if (drive)
        drive->start();
    return QGuiApplication::exec();
}
