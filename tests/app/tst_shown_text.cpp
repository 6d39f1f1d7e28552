/*
 * Checks how ShownText decides whether a text on the screen is the one a script names in English.
 * The first test gives it a language and compares pairs of shown and wanted texts, covering
 * identical texts, translations, translations with arguments and clock times. The second test
 * writes cut or altered copies of the Indonesian catalogue to a temporary file and checks what can
 * still be matched after reading them.
 */
#include "driver/ShownText.h"

#include <QTemporaryFile>
#include <QtTest>

using driver::ShownText;
using platform::Language;

// How the tour's English texts are found on a screen in another language.
class TestShownText : public QObject
{
    Q_OBJECT

private slots:
    void aScriptTextStandsForWhatTheScreenShows_data()
    {
        QTest::addColumn<Language::Code>("language");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<bool>("matches");
        const Language::Code en = Language::English;
        const Language::Code id = Language::Indonesian;
        QTest::newRow("itself") << id << "OK"
                                << "OK" << true;
        QTest::newRow("place name") << id << "Jakarta"
                                    << "Jakarta" << true;
        QTest::newRow("translation") << id << "Batal"
                                     << "Cancel" << true;
        // The script gives no context with its text, so a translation from whichever context holds
        // the word has to count.
        QTest::newRow("translation of another context") << id << "YA"
                                                        << "YES" << true;
        QTest::newRow("another word's translation") << id << "Kembali"
                                                    << "Cancel" << false;
        // The words around the argument are translated, but the argument itself must be equal on
        // both sides, and with two arguments each must keep its place.
        QTest::newRow("with its argument") << id << "Selamat datang, Dewi Lestari"
                                           << "Welcome, Dewi Lestari" << true;
        QTest::newRow("another argument") << id << "Selamat datang, Sari"
                                          << "Welcome, Dewi Lestari" << false;
        QTest::newRow("two arguments") << id << "2 dari 3"
                                       << "2 of 3" << true;
        QTest::newRow("arguments swapped") << id << "3 dari 2"
                                           << "2 of 3" << false;
        QTest::newRow("time as Indonesian writes it") << id << "10.00"
                                                      << "10:00" << true;
        QTest::newRow("time as the script writes it") << id << "10:00"
                                                      << "10:00" << true;
        QTest::newRow("another time") << id << "11.00"
                                      << "10:00" << false;
        // 25 is not an hour, so the exchange of colon and full stop does not apply and the two
        // stay different texts.
        QTest::newRow("no such time") << id << "25.00"
                                      << "25:00" << false;
        // In English neither translations nor the full stop in times are accepted; the texts must
        // be equal.
        QTest::newRow("English: no translation") << en << "Batal"
                                                 << "Cancel" << false;
        QTest::newRow("English: time as it is") << en << "10.00"
                                                << "10:00" << false;
        QTest::newRow("English: itself") << en << "Cancel"
                                         << "Cancel" << true;
    }

    void aScriptTextStandsForWhatTheScreenShows()
    {
        QFETCH(Language::Code, language);
        QFETCH(QString, shown);
        QFETCH(QString, wanted);
        QFETCH(bool, matches);
        const ShownText texts(language);
        // Without this, the rows that expect no match would also pass with a catalogue that had
        // failed to load.
        if (language != Language::English)
            QVERIFY(texts.size() > 0);
        QCOMPARE(texts.matches(shown, wanted), matches);
    }

    // A cut or damaged catalogue reads as far as it holds, and no further.
    void aDamagedCatalogueIsReadSafely_data()
    {
        // cut is the number of bytes kept and flipAt the offset of one byte to overwrite; -1 turns
        // either off. The row with both at -1 is the undamaged file, as a control.
        QTest::addColumn<int>("cut");
        QTest::addColumn<int>("flipAt");
        for (const int cut : {0, 10, 16, 17, 21, 100, 1000, -1})
            QTest::addRow("cut at %d", cut) << cut << -1;
        for (const int flip : {17, 18, 21, 22, 30})
            QTest::addRow("byte %d damaged", flip) << -1 << flip;
    }

    void aDamagedCatalogueIsReadSafely()
    {
        QFETCH(int, cut);
        QFETCH(int, flipAt);
        QFile whole(QStringLiteral(":/i18n/vantora_id.qm"));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QByteArray bytes = whole.readAll();
        // 0 is a real cut that leaves an empty file, so the test is for 0 or more.
        if (cut >= 0)
            bytes.truncate(cut);
        // The index must lie inside the array, so the catalogue has to be longer than the largest
        // offset in the rows, 30.
        if (flipAt >= 0)
            bytes[flipAt] = char(0xff);
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(bytes);
        // Closing flushes the bytes but keeps the file on disk until the object is destroyed, so
        // ShownText can open it by name.
        file.close();
        const ShownText texts(file.fileName(), Language::Indonesian);
        // Equal texts match without any translation, so this holds however much of the catalogue
        // is lost.
        QVERIFY(texts.matches(QStringLiteral("Jakarta"), QStringLiteral("Jakarta")));
        // With 16 bytes or fewer no entry may be read. For longer cuts and altered bytes the
        // number of entries is left open.
        if (cut >= 0 && cut <= 16)
            QCOMPARE(texts.size(), 0);
        if (cut < 0 && flipAt < 0)
            QVERIFY(texts.matches(QStringLiteral("Batal"), QStringLiteral("Cancel")));
    }
};

QTEST_MAIN(TestShownText)
#include "tst_shown_text.moc"
