/*
 * Writes a small settings file, has net::Setup::load read it, and checks either the three limits
 * that come out or the error text when the file is refused. The load() helper writes four fixed
 * keys and splices a test's extra JSON in after them, so the tests that use it differ in the limit
 * keys alone. The last test loads the example configuration from the source tree instead.
 */
#include "net/Setup.h"

#include <QTemporaryDir>
#include <QtTest>

// The limits a server is held to come from the settings file, each optional
// with a sound default; a value out of its range refuses the file.
class TestSettingsLimits : public QObject
{
    Q_OBJECT

    static std::optional<net::Setup> load(const QByteArray& extra, QString* error = nullptr)
    {
        // Removed with its contents on return, so the caller checks a Setup whose file is already
        // gone.
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("settings.json")));
        // This path leaves error empty, so the refusal test still fails on its key check instead
        // of taking an unopened file for a refusal.
        if (!file.open(QIODevice::WriteOnly))
            return std::nullopt;
        // extra goes straight after the last pair, so it must be empty or begin with a comma:
        // ,"maxReplyBytes":65536 gives "3","maxReplyBytes":65536}.
        file.write(R"({"HOST_NAME":"https://api.test.example","clientId":"1",)"
                   R"("clientSecret":"2","servicePhoneNumber":"3")" +
                   extra + "}");
        // Closing flushes the buffered bytes before Setup opens the file by name.
        file.close();
        return net::Setup::load(file.fileName(), error);
    }

private slots:
    void absentKeysKeepTheDefaults()
    {
        const auto setup = load("");
        QVERIFY(setup);
        QCOMPARE(setup->maxReplyBytes, net::Setup::DEFAULT_MAX_REPLY_BYTES);
        QCOMPARE(setup->maxPictureBytes, net::Setup::DEFAULT_MAX_PICTURE_BYTES);
        QCOMPARE(setup->requestDeadlineMs, net::Setup::DEFAULT_REQUEST_DEADLINE_MS);
    }

    void givenKeysAreRead()
    {
        const auto setup = load(R"(,"maxReplyBytes":65536,"maxPictureBytes":200000,)"
                                R"("requestDeadlineSeconds":2.5)");
        QVERIFY(setup);
        QCOMPARE(setup->maxReplyBytes, 65536);
        QCOMPARE(setup->maxPictureBytes, 200000);
        // The key is in seconds and the field in milliseconds, and the fraction must survive: 2.5
        // becomes 2500.
        QCOMPARE(setup->requestDeadlineMs, 2500);
    }

    void aValueOutOfItsRangeRefusesTheFile_data()
    {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<QString>("key");
        QTest::newRow("text") << QByteArray(R"(,"maxReplyBytes":"4194304")") << "maxReplyBytes";
        QTest::newRow("zero") << QByteArray(R"(,"maxPictureBytes":0)") << "maxPictureBytes";
        QTest::newRow("negative") << QByteArray(R"(,"maxReplyBytes":-1)") << "maxReplyBytes";
        // 2147483648 is 2^31, one more than a signed 32-bit int holds, so the range has to be
        // checked before any narrowing to int.
        QTest::newRow("more than a GiB")
            << QByteArray(R"(,"maxReplyBytes":2147483648)") << "maxReplyBytes";
        // A key set to null counts as given, not as absent, so the default does not step in.
        QTest::newRow("null") << QByteArray(R"(,"requestDeadlineSeconds":null)")
                              << "requestDeadlineSeconds";
        QTest::newRow("no deadline")
            << QByteArray(R"(,"requestDeadlineSeconds":0)") << "requestDeadlineSeconds";
        QTest::newRow("endless deadline")
            << QByteArray(R"(,"requestDeadlineSeconds":1e9)") << "requestDeadlineSeconds";
    }

    void aValueOutOfItsRangeRefusesTheFile()
    {
        QFETCH(QByteArray, extra);
        QFETCH(QString, key);
        QString error;
        QVERIFY(!load(extra, &error));
        // The message has to begin with the offending key, which also shows that the file was
        // refused for that key and not for another reason.
        QVERIFY2(error.startsWith(key), qPrintable(error));
    }

    void theDocumentedExampleHoldsTheDefaults()
    {
        QString error;
        const auto setup = net::Setup::load(QFINDTESTDATA("../../config/example.json"), &error);
        QVERIFY2(setup, qPrintable(error));
        QCOMPARE(setup->maxReplyBytes, net::Setup::DEFAULT_MAX_REPLY_BYTES);
        QCOMPARE(setup->maxPictureBytes, net::Setup::DEFAULT_MAX_PICTURE_BYTES);
        QCOMPARE(setup->requestDeadlineMs, net::Setup::DEFAULT_REQUEST_DEADLINE_MS);
    }
};

QTEST_GUILESS_MAIN(TestSettingsLimits)
#include "tst_settingslimits.moc"
