/*
 * Checks how platform::Language settles on English or Indonesian, and that a switch reaches texts,
 * screens and popups at once but not the requests to the server. A choice lives in one file in
 * Storage: choose() writes it and switches, apply() switches without writing, and a new Language
 * on the same storage picks it up. The first tests use a Language alone on a temporary directory,
 * the last two run the app through fixtures. Translations are installed for the whole process, so
 * each Language has to be gone before the next test looks at texts.
 */
#include "BookingFixture.h"
#include "FrameFixture.h"
#include "mobile/popup/Calender.h"
#include "mobile/popup/MessageAlert.h"
#include "movieclips/application/order/Route.h"
#include "platform/Language.h"
#include "platform/Storage.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

using movieclips::application::MyProfile;
using platform::Language;

namespace {

void write(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The marker for a file that cannot be opened differs from empty content, so a failed comparison
// tells the two cases apart.
QByteArray contentOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Looks the text up at the moment of the call. With no matching translation Qt hands back the
// source text itself, which is how English shows here.
QString shown(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source);
}

} // namespace

// The app's language: the phone's, or the customer's stored choice, switched
// at once without leaving the screen.
class TestLanguage : public QObject
{
    Q_OBJECT
private slots:
    // Empty stored bytes mean no file is written, leaving the phone's language to decide:
    // Indonesian gives id, anything else en. A stored code wins over the phone even with a line
    // break after it, and an unknown one such as klingon counts as no choice.
    void startsInTheStoredOrThePhonesLanguage_data()
    {
        QTest::addColumn<QLocale>("phone");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("code");
        const QLocale indonesian(QLocale::Indonesian, QLocale::Indonesia);
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale dutch(QLocale::Dutch, QLocale::Netherlands);
        QTest::newRow("an Indonesian phone") << indonesian << QByteArray() << "id";
        QTest::newRow("an English phone") << english << QByteArray() << "en";
        QTest::newRow("any other language") << dutch << QByteArray() << "en";
        QTest::newRow("English chosen on an Indonesian phone")
            << indonesian << QByteArray("en") << "en";
        QTest::newRow("Indonesian chosen on a Dutch phone") << dutch << QByteArray("id\n") << "id";
        QTest::newRow("an unreadable choice") << indonesian << QByteArray("klingon") << "id";
    }

    void startsInTheStoredOrThePhonesLanguage()
    {
        QFETCH(QLocale, phone);
        QFETCH(QByteArray, stored);
        QFETCH(QString, code);
        QTemporaryDir dir;
        platform::Storage storage(dir.path());
        // The choice has to be on disk before the Language is constructed, since the test only
        // reads from it afterwards.
        if (!stored.isEmpty())
            write(storage.path(Language::FILE_NAME), stored);
        const Language language(&storage, phone);
        QCOMPARE(language.code(), code);
        QCOMPARE(language.locale().language(),
                 code == QLatin1String("id") ? QLocale::Indonesian : QLocale::English);
    }

    void aChoiceIsKeptAndTranslatesAtOnce()
    {
        QTemporaryDir dir;
        platform::Storage storage(dir.path());
        {
            // Lives in an inner scope so that its end can be tested: the translation has to go
            // with it.
            Language language(&storage, QLocale(QLocale::English));
            QSignalSpy changed(&language, &Language::changed);
            QCOMPARE(shown("MyProfile", "Re-register"), QStringLiteral("Re-register"));
            // choose() returns an error text, and an empty one means that the choice was stored.
            QCOMPARE(language.choose(Language::Indonesian), QString());
            QCOMPARE(changed.count(), 1);
            QCOMPARE(shown("MyProfile", "Re-register"), QStringLiteral("Registrasi ulang"));
            QCOMPARE(contentOf(storage.path(Language::FILE_NAME)), QByteArray("id"));
            // The same choice again changes nothing.
            language.choose(Language::Indonesian);
            QCOMPARE(changed.count(), 1);
        }
        // Gone with its owner: nothing stays translated.
        QCOMPARE(shown("MyProfile", "Re-register"), QStringLiteral("Re-register"));
        // The phone is English here, so Indonesian can only come from the file that the first
        // Language wrote.
        const Language next(&storage, QLocale(QLocale::English));
        QCOMPARE(next.current(), Language::Indonesian);
    }

    void theCommandLinesLanguageIsNotKept()
    {
        QTemporaryDir dir;
        platform::Storage storage(dir.path());
        Language language(&storage, QLocale(QLocale::English));
        language.apply(Language::Indonesian);
        QCOMPARE(language.current(), Language::Indonesian);
        QVERIFY(!QFile::exists(storage.path(Language::FILE_NAME)));
    }

    // Storing and switching are separate results: the returned text reports the failed write, yet
    // the new language is in force until the app ends.
    void aFailedWriteStillSwitchesAndSaysSo()
    {
        QTemporaryDir dir;
        platform::Storage storage(dir.path());
        // A directory where the file would go: the write cannot succeed.
        QVERIFY(QDir(dir.path()).mkdir(Language::FILE_NAME));
        Language language(&storage, QLocale(QLocale::English));
        QVERIFY(!language.choose(Language::Indonesian).isEmpty());
        QCOMPARE(language.current(), Language::Indonesian);
    }

    void theProfileSwitchesWithoutLeavingTheScreen()
    {
        testing::FrameFixture f;
        f.open(QStringLiteral("myProfile"));
        MyProfile& profile = *f.frame()->myProfileMc();
        QVERIFY(!profile.isIndonesian());
        QSignalSpy languageChanged(&profile, &MyProfile::languageChanged);
        QSignalSpy screenChanged(f.main.get(), &Main::screenChanged);

        profile.tap(QStringLiteral("languageIdBtn"));
        QVERIFY(profile.isIndonesian());
        QCOMPARE(languageChanged.count(), 1);
        // Texts change through the profile's own signal. A screen change would mean that the
        // customer had been taken away from the page.
        QCOMPARE(screenChanged.count(), 0);
        QCOMPARE(f.main->label(), QStringLiteral("main"));
        QCOMPARE(f.main->mainPopup()->state(), QStringLiteral("blank"));
        QCOMPARE(contentOf(f.t.storage.path(Language::FILE_NAME)), QByteArray("id"));

        // The question comes in Indonesian, and its Indonesian yes still answers it.
        profile.tap(QStringLiteral("reRegistrasiBtn"));
        // The pointer is used again after the next switch, which works because the open popup
        // stays and is not built anew.
        auto* alert = f.main->mainPopup()->messageAlert();
        QVERIFY(alert);
        QCOMPARE(alert->header(), QStringLiteral("Registrasi ulang"));
        QCOMPARE(alert->leftLabelButton(), QStringLiteral("YA"));

        // A popup open during a switch stays open.
        f.main->language()->choose(Language::English);
        QCOMPARE(f.main->mainPopup()->state(), QStringLiteral("messageAlert"));
        QVERIFY(!profile.isIndonesian());
        // The popup was opened with Indonesian labels and is answered after the switch to English,
        // so the answer cannot depend on the label's text in the current language.
        alert->tap(QStringLiteral("leftBtn"));
        // The splash screen may come a little later, so this runs the event loop and retries until
        // the label matches or time runs out.
        QTRY_COMPARE(f.main->label(), QStringLiteral("splashScreen"));
    }

    // What goes to the server is one form whatever the customer reads.
    void aRequestsDateIsTheSameInBothLanguages()
    {
        // One entry per language in loop order: first() is English, last() is Indonesian.
        QStringList queries, labels;
        for (const Language::Code code : {Language::English, Language::Indonesian}) {
            // A new app for each language. The language is applied before the order screens are
            // set up, so they start out in it.
            testing::BookingFixture f;
            f.main->language()->apply(code);
            f.order->init();
            f.order->show();
            auto* route =
                qobject_cast<movieclips::application::order::Route*>(f.order->screens()->screen());
            QVERIFY(route);
            route->tap(QStringLiteral("dateBtn"));
            mobile::popup::Calender* calender = f.main->mainPopup()->calender();
            QVERIFY(calender);
            // Both runs pick the cell of the current day, so that their requests can be compared.
            calender->press(QStringLiteral("dateCell_") + QString::number(calender->dateNowCell()));
            calender->tap(QStringLiteral("setBtn"));
            QVERIFY(f.t.http.count() > 0);
            queries.append(QUrlQuery(f.t.http.last().url).queryItemValue(QStringLiteral("date")));
            labels.append(route->textDate());
        }
        // Two missing dates would also be equal, so the comparison means nothing until one is
        // known to be there.
        QVERIFY(!queries.first().isEmpty());
        QCOMPARE(queries.last(), queries.first());
        // The labels must differ, or the language had no effect and equal requests would prove
        // nothing. On failure both are printed with a bar between them.
        QVERIFY2(labels.first() != labels.last(), qPrintable(labels.join(u'|')));
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
