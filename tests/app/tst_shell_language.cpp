/*
 * Switches the application's language while screens and tickets are alive and checks that their
 * texts and picture names change, with one change signal for the switch where a spy is set. A
 * FrameFixture supplies the running application, and its language object drives the switches.
 * Several tests first put the application in the opposite language, so that the switch under test
 * is a real change in either direction. One test goes further and loads the splash in a QML view,
 * to see the logo that is actually drawn. The last tests cover the fixed messages, which are
 * translated when they are asked for.
 */
#include "FrameFixture.h"
#include "TicketSigner.h"
#include "ViewTest.h"
#include "core/Message.h"
#include "movieclips/MainMenu.h"
#include "movieclips/MainSplashScreen.h"
#include "movieclips/MainTutorial.h"
#include "movieclips/application/TicketCard.h"
#include "platform/Language.h"

#include <QFile>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

using platform::Language;

// The texts and pictures of the home screen, the tour, the splash and the
// ticket follow a language switch at once, and read as before in English.
class TestShellLanguage : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::FrameFixture> f;

private slots:
    // Qt Test runs init and cleanup around each test function and each data row, so a language
    // applied in one row goes with its fixture. Tests that expect English before any call to
    // apply() rely on this.
    void init() { f = std::make_unique<testing::FrameFixture>(); }
    void cleanup() { f.reset(); }

    void theGreetingFollowsTheLanguage()
    {
        // The cast gives null if another screen is showing, and the QVERIFY then ends the test
        // before menu is used.
        auto* menu = qobject_cast<movieclips::MainMenu*>(f->main->screen());
        QVERIFY(menu);
        QCOMPARE(menu->textWelcome(), QStringLiteral("Welcome, Dewi Lestari"));
        // The spy is made just before the switch, so the count of 1 covers this switch alone: a
        // missing signal and a repeated one both fail.
        QSignalSpy changed(menu, &movieclips::MainMenu::textsChanged);
        f->main->language()->apply(Language::Indonesian);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(menu->textWelcome(), QStringLiteral("Selamat datang, Dewi Lestari"));

        // This frame is opened while Indonesian is already active, which checks the text a new
        // frame starts with; the switch back to English then checks that an open frame follows.
        movieclips::MainApplication* frame = f->open(QStringLiteral("location"));
        QCOMPARE(frame->textWelcome(), QStringLiteral("Selamat datang, Dewi Lestari"));
        QSignalSpy frameChanged(frame, &movieclips::MainApplication::textsChanged);
        f->main->language()->apply(Language::English);
        QCOMPARE(frameChanged.count(), 1);
        QCOMPARE(frame->textWelcome(), QStringLiteral("Welcome, Dewi Lestari"));
    }

    void thePicturesWithWordsFollowTheLanguage_data()
    {
        QTest::addColumn<Language::Code>("language");
        QTest::addColumn<QString>("firstPage");
        QTest::addColumn<QString>("logo");
        QTest::newRow("en") << Language::English << "tutorial-1-ios.png"
                            << "splash-logo.png";
        QTest::newRow("id") << Language::Indonesian << "tutorial-1-ios-id.png"
                            << "splash-logo-id.png";
    }

    void thePicturesWithWordsFollowTheLanguage()
    {
        QFETCH(Language::Code, language);
        QFETCH(QString, firstPage);
        QFETCH(QString, logo);
        // Starting from the other language makes apply(language) a real change in both rows: the
        // en row goes from Indonesian to English, the id row the other way.
        const Language::Code other =
            language == Language::English ? Language::Indonesian : Language::English;
        f->main->language()->apply(other);

        f->main->show(QStringLiteral("tutorial"));
        auto* tutorial = qobject_cast<movieclips::MainTutorial*>(f->main->screen());
        QVERIFY(tutorial);
        QSignalSpy pictures(tutorial, &movieclips::MainTutorial::picturesChanged);
        f->main->language()->apply(language);
        QCOMPARE(pictures.count(), 1);
        // The row names the first page alone; the loop after it covers the remaining pages by
        // checking that their files exist.
        QCOMPARE(tutorial->pictures().first(), firstPage);
        // Every page's picture is there to be shown.
        for (const QString& name : tutorial->pictures())
            QVERIFY2(QFile::exists(QStringLiteral(":/qt/qml/Vantora/assets/") + name),
                     qPrintable(name));

        // The tutorial half has left the row's language active, so it is set back before the
        // splash is shown; otherwise the second switch would change nothing.
        f->main->language()->apply(other);
        f->main->show(QStringLiteral("splashScreen"));
        auto* splash = qobject_cast<movieclips::MainSplashScreen*>(f->main->screen());
        QVERIFY(splash);
        QSignalSpy logoChanged(splash, &movieclips::MainSplashScreen::logoPictureChanged);
        f->main->language()->apply(language);
        QCOMPARE(logoChanged.count(), 1);
        QCOMPARE(splash->logoPicture(), logo);
        QVERIFY(QFile::exists(QStringLiteral(":/qt/qml/Vantora/assets/") + logo));
    }

    // The splash as the window draws it: its painted logo in the language,
    // swapped at once on a switch.
    void theSplashDrawsItsLogoInTheLanguage()
    {
        // A separate Main on the fixture's platform, started at the same 480 by 800 as the view.
        // It is declared before the view and so destroyed after it, which matters because the QML
        // bindings read from it.
        Main main(f->t.platform);
        main.start(480, 800);
        main.language()->apply(Language::Indonesian);
        testing::ViewTest view(QSize(480, 800));
        // The root item declares main as a required property, so the value has to be set before
        // the source is loaded.
        view.setInitialProperties({{QStringLiteral("main"), QVariant::fromValue(&main)}});
        QVERIFY(view.loadSource(R"(
            import QtQuick
            import Vantora
            import VantoraStart
            Item {
                id: root
                required property MainController main
                MainSplashScreen { anchors.fill: parent; controller: root.main.splash }
            })"));
        QQuickItem* logo = view.item(QStringLiteral("logoMc"));
        QVERIFY(logo && logo->isVisible());
        // An image may finish loading later, so the status is polled while events run, not
        // compared once.
        QTRY_COMPARE(logo->property("status").toInt(), 1); // Image.Ready
        QVERIFY(logo->property("source").toUrl().toString().endsWith("/splash-logo-id.png"));
        view.saveScreenshot(QStringLiteral("id-splash-logo"));

        main.language()->apply(Language::English);
        // No waiting here: the source must have changed by the time apply() returns. Only the
        // loading of the new picture is given time, on the next line.
        QVERIFY(logo->property("source").toUrl().toString().endsWith("/splash-logo.png"));
        QTRY_COMPARE(logo->property("status").toInt(), 1);
        // Checked last so that QML warnings from the switch are caught as well as those from
        // loading.
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void theTicketReadsInTheLanguage_data()
    {
        QTest::addColumn<Language::Code>("language");
        QTest::addColumn<qint64>("paid");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("amount");
        // The rows share one date and time and differ in how they are written: 19:30 against
        // 19.30, and 270000 as "IDR 270,000" against "Rp270.000". An amount of 0 also gets a word
        // saying that it is free.
        QTest::newRow("en") << Language::English << qint64(270000) << "Sat, 26 Dec 2026"
                            << "19:30"
                            << "IDR 270,000";
        QTest::newRow("en free") << Language::English << qint64(0) << "Sat, 26 Dec 2026"
                                 << "19:30"
                                 << "IDR 0 (free)";
        QTest::newRow("id") << Language::Indonesian << qint64(270000) << "Sab, 26 Des 2026"
                            << "19.30"
                            << "Rp270.000";
        QTest::newRow("id free") << Language::Indonesian << qint64(0) << "Sab, 26 Des 2026"
                                 << "19.30"
                                 << "Rp0 (gratis)";
    }

    void theTicketReadsInTheLanguage()
    {
        QFETCH(Language::Code, language);
        QFETCH(qint64, paid);
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, amount);
        testing::TicketSigner signer;
        // The code is signed for ticket 203, and the card gets the same number and the signer's
        // public key, so it counts as valid. The expected date and time are not passed to the card
        // separately; they come out of the signed code.
        const QString code = signer.code(testing::TicketSigner::payload("203"));
        movieclips::application::TicketCard card({"203", code, "Blok M", "Pasteur", paid},
                                                 signer.publicKeyBase64(), 1);
        QVERIFY(card.isValid());
        // The opposite language is set before the card is attached, and the card is attached
        // before the spy exists. The single signal counted is therefore the one from the switch,
        // not one from setLanguage().
        f->main->language()->apply(language == Language::English ? Language::Indonesian
                                                                 : Language::English);
        card.setLanguage(f->main->language());
        QSignalSpy changed(&card, &movieclips::application::TicketCard::textsChanged);
        f->main->language()->apply(language);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(card.textDate(), date);
        QCOMPARE(card.textTime(), time);
        QCOMPARE(card.textAmountPaid(), amount);
    }

    void aTicketThatDoesNotCheckOutSaysSoInTheLanguage()
    {
        // The code is not a signed one and the key is empty, so the card has a message to show in
        // place of ticket details.
        movieclips::application::TicketCard card({"203", "not-a-code", "Blok M", "Pasteur", {}},
                                                 QString(), 1);
        card.setLanguage(f->main->language());
        QCOMPARE(card.textMessage(), QStringLiteral("This ticket could not be checked"));
        // The same card must give the new text without being built again or handed the language a
        // second time.
        f->main->language()->apply(Language::Indonesian);
        QCOMPARE(card.textMessage(), QStringLiteral("Tiket ini tidak dapat diperiksa"));
    }

    void theFixedMessagesKeepTheirEnglishAndTranslate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("indonesian");
        // The expected English has to equal the constant letter for letter, spelling included, and
        // the Indonesian text is looked up from that same constant.
        QTest::newRow("misspelt title") << core::Message::CONNECTION_LOST_TITLE << "Connetion lost"
                                        << "Koneksi terputus";
        QTest::newRow("generic")
            << core::Message::ERROR_HTTP_STATUS_500
            << "Sorry our system has experienced an internal error, we will fix it as soon "
               "possible."
            << "Maaf, sistem kami mengalami gangguan internal. Kami akan segera memperbaikinya.";
    }

    void theFixedMessagesKeepTheirEnglishAndTranslate()
    {
        QFETCH(QString, text);
        QFETCH(QString, english);
        QFETCH(QString, indonesian);
        // Three steps: the constant itself is the English text, shown() returns it unchanged in
        // English, and after the switch shown() returns the translation while the constant stays
        // as it is.
        QCOMPARE(text, english);
        QCOMPARE(core::Message::shown(text), english);
        f->main->language()->apply(Language::Indonesian);
        QCOMPARE(core::Message::shown(text), indonesian);
    }

    void theErrorTitleCarriesTheStatusInBothLanguages()
    {
        // Two different statuses are used, so a number fixed in either text would be noticed. The
        // spacing differs by language: "error(500)" has no blank before the bracket, "Vantora
        // (401)" has one.
        QCOMPARE(core::Message::errorTitle(QStringLiteral("500")),
                 QStringLiteral("Vantora error(500)"));
        f->main->language()->apply(Language::Indonesian);
        QCOMPARE(core::Message::errorTitle(QStringLiteral("401")),
                 QStringLiteral("Kesalahan Vantora (401)"));
    }
};

// A GUI application object is needed here because one of the tests opens a view.
QTEST_MAIN(TestShellLanguage)
#include "tst_shell_language.moc"
