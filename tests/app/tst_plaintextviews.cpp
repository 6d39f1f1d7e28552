/*
 * Checks that the app's QML shows text literally, first by scanning the QML sources in the
 * resources and then by running views against a local HTTP server. The server hands out a message
 * with an image tag and keeps the requests it got, so a request for /pic.png is the evidence that
 * markup was interpreted. One test shows that rich text does leave this evidence; the dialog test
 * then relies on its absence, which means nothing without the first. Both need the server's origin
 * filled in before the first request.
 */
#include "LocalHttpServer.h"
#include "Main.h"
#include "TestPlatform.h"
#include "ViewTest.h"
#include "mobile/popup/MainPopup.h"
#include "mobile/popup/Outcome.h"
#include "net/RequestChannel.h"
#include "platform/QtHttpClient.h"

#include <QDirIterator>
#include <QFile>
#include <QQuickItem>
#include <QRegularExpression>
#include <QtTest>

using testing::LocalHttpServer;
using testing::ViewTest;

namespace {

// The app's QML files as built into its module.
QStringList appQmlFiles()
{
    QStringList files;
    QDirIterator it(QStringLiteral(":/qt/qml/Vantora"), {QStringLiteral("*.qml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    // The iterator promises no order; sorting makes a run with several bad files stop at the same
    // one again.
    files.sort();
    return files;
}

// Gives the source without its comments, or an empty string if the file can't be opened, which the
// caller turns into a failure. The option lets a block comment span lines, while the line
// comment's own class still stops at the line end.
QString sourceOf(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    // Comments may name what they like.
    static const QRegularExpression comments(QStringLiteral("//[^\\n]*|/\\*.*?\\*/"),
                                             QRegularExpression::DotMatchesEverythingOption);
    return QString::fromUtf8(in.readAll()).remove(comments);
}

// A message with markup that, read as rich text, would fetch a picture.
QByteArray markupMessage(const QString& origin)
{
    // The quotes stay raw here. Whoever embeds the message, in JSON or in a QML string, has to
    // escape them first.
    return QStringLiteral(
               R"(<img src="%1/pic.png" width="40" height="40"><b>Seat 5</b> &amp; more)")
        .arg(origin)
        .toUtf8();
}

// Paths other than the picture and the sentinel get a 404 with the message in its JSON body, so a
// test may ask for whatever path it likes to get an error reply.
LocalHttpServer::Answer answerFor(const LocalHttpServer::Request& request, const QString& origin)
{
    if (request.path == "/pic.png")
        return {LocalHttpServer::answer(200, "image/png", "only its request counts")};
    if (request.path == "/sentinel")
        return {LocalHttpServer::answer(200, "text/plain", "OK")};
    // Escaping turns src="..." into src=\"...\"; without it the first quote in the markup would
    // end the JSON string.
    const QByteArray body = "{\"message\":\"" + markupMessage(origin).replace('"', "\\\"") + "\"}";
    return {LocalHttpServer::answer(404, "application/json", body)};
}

bool pictureRequested(const LocalHttpServer& server)
{
    for (const auto& request : server.received())
        if (request.path == "/pic.png")
            return true;
    return false;
}

// Waits until a request sent after every earlier one has been served, so
// that a picture fetch started while drawing would have arrived by then.
void roundTrip(const LocalHttpServer& server)
{
    platform::QtHttpClient http(5000);
    platform::HttpRequest request;
    request.method = "GET";
    request.url = QUrl(server.origin() + "/sentinel");
    bool done = false;
    http.send(request, [&](const platform::HttpResponse&) { done = true; });
    // The macro runs the event loop while it waits, which lets the server in this same process
    // answer.
    QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
    // A few more turns of the event loop handle what the reply left queued.
    for (int frame = 0; frame < 5; ++frame)
        QCoreApplication::processEvents();
}

} // namespace

// Every text the views draw is plain text: markup from a server or a setting
// is shown as it stands and can never make the app load anything.
class TestPlainTextViews : public QObject
{
    Q_OBJECT
private slots:
    void everyQmlFileDrawsPlainText()
    {
        const QStringList files = appQmlFiles();
        // Guards against a wrong resource path: with an empty list the loop below would pass
        // without checking anything.
        QVERIFY(files.contains(":/qt/qml/Vantora/src/mobile/popup/ConfirmationDialog.qml"));
        // Matches "Text {" and "Label{", but not "AppText {", where no word boundary comes before
        // Text, nor "TextInput {", where other letters follow it.
        static const QRegularExpression bareText(
            QStringLiteral(R"(\b(Text|TextEdit|TextArea|Label)\s*\{)"));
        static const QRegularExpression format(QStringLiteral(R"(textFormat\s*:\s*([\w.]+))"));
        for (const QString& file : files) {
            const QString source = sourceOf(file);
            QVERIFY2(!source.isEmpty(), qPrintable(file));
            // AppText.qml is the one file that may use a bare text element, as the others are told
            // to use AppText instead.
            const bool isAppText = file.endsWith(QLatin1String("/theme/AppText.qml"));
            const auto bare = bareText.match(source);
            QVERIFY2(isAppText || !bare.hasMatch(),
                     qPrintable(file + ": " + bare.captured(0) + " instead of AppText"));
            for (auto it = format.globalMatch(source); it.hasNext();) {
                const QString value = it.next().captured(1);
                QVERIFY2(value == QLatin1String("Text.PlainText"),
                         qPrintable(file + ": textFormat " + value));
            }
            // The pattern above needs a colon, so this search also catches an assignment such as
            // label.textFormat = Text.RichText.
            QVERIFY2(!source.contains(QLatin1String("RichText")) &&
                         !source.contains(QLatin1String("StyledText")) &&
                         !source.contains(QLatin1String("MarkdownText")),
                     qPrintable(file));
        }
    }

    // The fixture itself: a rich text does fetch the picture from the server.
    void richTextWouldFetchThePicture()
    {
        QString origin;
        // The lambda holds origin by reference and reads it when a request comes in. The address
        // is known only once the server exists, so it is filled in on the next line.
        LocalHttpServer server([&](const auto& request) { return answerFor(request, origin); });
        origin = server.origin();
        ViewTest view;
        // The picture's bytes are no real PNG, so warnings are expected here; "." matches any
        // warning that has text.
        view.allowWarning(QRegularExpression(QStringLiteral(".")));
        QVERIFY(view.loadSource("import QtQuick\nText { textFormat: Text.RichText; text: \"" +
                                markupMessage(origin).replace('"', "\\\"") + "\" }"));
        view.grab();
        // This waits for something to happen, so it can simply poll. The dialog test waits for
        // nothing to happen and needs roundTrip instead.
        QTRY_VERIFY_WITH_TIMEOUT(pictureRequested(server), 10000);
    }

    void serverMarkupInADialogIsShownAsText()
    {
        QString origin;
        LocalHttpServer server([&](const auto& request) { return answerFor(request, origin); });
        origin = server.origin();
        testing::TestPlatform t;
        Main main(t.platform);
        main.start(480, 800);
        // The view is declared after main and the platform, so it is destroyed before the objects
        // its QML refers to.
        ViewTest view(QSize(480, 800));
        view.setInitialProperties({{QStringLiteral("main"), QVariant::fromValue(&main)}});
        QVERIFY(view.loadModuleFile(QStringLiteral("src/Shell.qml")));

        // The dialog's text comes from the server's reply, as a screen gets it.
        platform::QtHttpClient http(5000);
        net::RequestChannel channel(http, net::RequestChannel::Logging::Silent);
        platform::HttpRequest request;
        // Neither the picture nor the sentinel path, so the answer is the 404 with the markup
        // message.
        request.url = QUrl(origin + "/mobile/customer/detail");
        bool answered = false;
        channel.send(request, [&](const net::Reply& reply, const QString& status) {
            const net::Rule rule;
            mobile::popup::Outcome(*main.mainPopup())
                .show(rule, rule.decide(reply, status), reply, status);
            // Set last, so that the wait below ends only after the outcome has been shown.
            answered = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(answered, 10000);
        QCOMPARE(main.mainPopup()->state(), QStringLiteral("confirmationDialog"));
        QCoreApplication::processEvents();

        QQuickItem* message = view.item(QStringLiteral("textMessage"));
        QVERIFY(message->isVisible());
        // The grab has to come before roundTrip: a fetch started by drawing must already be under
        // way when the sentinel is sent.
        QVERIFY(!view.grab().isNull());
        view.saveScreenshot(QStringLiteral("dialog-with-server-markup"));
        roundTrip(server);
        QVERIFY(!pictureRequested(server));
        // The text must match to the letter, with the tags and "&amp;" still in it; a decoded "&"
        // would mean it was read as markup.
        QCOMPARE(message->property("text").toString(), QString::fromUtf8(markupMessage(origin)));
        QCOMPARE(message->property("textFormat").toInt(), 0); // Text.PlainText
        QVERIFY(view.warnings().isEmpty());
    }
};

QTEST_MAIN(TestPlainTextViews)
#include "tst_plaintextviews.moc"
