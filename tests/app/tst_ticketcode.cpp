/*
 * Tries ticket codes, good and bad, against the checker and expects each refusal to name its
 * cause. A code is a payload and a signature, both encoded as text and joined by a dot. Most tests
 * sign a payload with a TicketSigner, hand that signer's public key to a TicketCode and compare
 * the Result. The refusal table's _data function has to run before its test, as it leaves the
 * matching key in m_key. The last two tests take the key from a settings file instead.
 */
#include "TicketSigner.h"
#include "net/Setup.h"
#include "utils/TicketCode.h"

#include <QtTest>

using testing::TicketSigner;
using utils::TicketCode;

Q_DECLARE_METATYPE(TicketCode::Failure)

namespace {

// Puts 'A' at the position, or 'B' where an 'A' already stands, so the text is sure to change.
// Both letters belong to the base64url alphabet, so the result still decodes and has to be caught
// by the signature, not by the decoder.
QString flipped(const QString& code, qsizetype at)
{
    QString changed = code;
    changed[at] = changed[at] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    return changed;
}

} // namespace

class TestTicketCode : public QObject
{
    Q_OBJECT
private slots:
    void acceptsAGoodCodeWithItsFields()
    {
        const TicketSigner signer;
        const TicketCode checker(signer.publicKeyBase64());
        // The name comes last and may hold the separator itself.
        const QString code = signer.code(TicketSigner::payload(
            "1042", "1008100000000042", "2026-12-26T19:30:00+07:00", "5,6", "Ayu | Lestari"));

        const TicketCode::Result result = checker.checkFor(code, "1042", "1008100000000042");
        QVERIFY(result.ok());
        QCOMPARE(result.message(), QString());
        QCOMPARE(result.fields.bookingId, QString("1042"));
        QCOMPARE(result.fields.bookingNumber, QString("1008100000000042"));
        QCOMPARE(result.fields.manifestId, QString("77"));
        QCOMPARE(result.fields.seats, QString("5,6"));
        QCOMPARE(result.fields.passengerName, QString("Ayu | Lestari"));
        // 19:30 at +07:00 is 12:30 UTC, so the offset in the payload has to be applied and not
        // dropped.
        QCOMPARE(result.fields.departure, QDateTime(QDate(2026, 12, 26), QTime(12, 30), Qt::UTC));
    }

    void refusesWhatIsNotTheIssuedTicket_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<TicketCode::Failure>("failure");

        static const TicketSigner signer;
        const TicketSigner other;
        const QByteArray payload = TicketSigner::payload("1042");
        const QString good = signer.code(payload);
        const qsizetype dot = good.indexOf('.');

        QTest::newRow("signed by another key")
            << other.code(payload) << TicketCode::Failure::NotGenuine;
        // Characters 0 to 3 carry the first three bytes, "1|1", so this spoils the first digit of
        // the booking id. The answer is still NotGenuine and not Malformed: the signature is
        // judged before the fields are.
        QTest::newRow("one byte of the payload changed")
            << flipped(good, 3) << TicketCode::Failure::NotGenuine;
        QTest::newRow("one byte of the signature changed")
            << flipped(good, dot + 5) << TicketCode::Failure::NotGenuine;
        // mid(dot) keeps the dot, so both halves are well formed and only their pairing is wrong.
        QTest::newRow("another booking's payload under this signature")
            << TicketSigner::encode(TicketSigner::payload("1043")) + good.mid(dot)
            << TicketCode::Failure::NotGenuine;
        QTest::newRow("no dot") << QString(good).remove('.') << TicketCode::Failure::Malformed;
        QTest::newRow("two dots") << good + ".AA" << TicketCode::Failure::Malformed;
        QTest::newRow("not base64url") << "*" + good << TicketCode::Failure::Malformed;
        QTest::newRow("padded base64")
            << QString(good).insert(dot, "==") << TicketCode::Failure::Malformed;
        // Forty bytes of a real signature, encoded again: the text decodes, and its length makes
        // it Malformed rather than NotGenuine.
        QTest::newRow("a short signature")
            << good.left(dot + 1) + TicketSigner::encode(signer.sign(payload).left(40))
            << TicketCode::Failure::Malformed;
        QTest::newRow("empty") << QString() << TicketCode::Failure::Malformed;
        QTest::newRow("not Latin-1")
            << QString(good).replace(0, 1, QStringLiteral("€")) << TicketCode::Failure::Malformed;
        // Signed correctly, but more than 2000 payload bytes become over 2600 characters in
        // base64, and the size alone refuses it.
        QTest::newRow("far too long, though genuine")
            << signer.code(TicketSigner::payload("1042", "1", "2026-12-26T19:30:00+07:00", "5,6",
                                                 QString(2000, 'x')))
            << TicketCode::Failure::Malformed;
        // From here on the payloads are signed with the right key, so the signature holds and the
        // refusal comes from reading the content. In this row the leading version 1 becomes 2.
        QTest::newRow("wrong version") << signer.code(QByteArray(payload).replace(0, 1, "2"))
                                       << TicketCode::Failure::WrongVersion;
        QTest::newRow("missing fields")
            << signer.code("1|1042|1008100000000001|77") << TicketCode::Failure::Malformed;
        QTest::newRow("a booking id that is no number")
            << signer.code(TicketSigner::payload("10x2")) << TicketCode::Failure::Malformed;
        QTest::newRow("a departure without offset")
            << signer.code(TicketSigner::payload("1042", "1", "2026-12-26T19:30:00"))
            << TicketCode::Failure::Malformed;
        QTest::newRow("seats that are no list")
            << signer.code(TicketSigner::payload("1042", "1", "2026-12-26T19:30:00+07:00", "5,,6"))
            << TicketCode::Failure::Malformed;
        QTest::newRow("a payload that is not UTF-8")
            << signer.code(TicketSigner::payload("1042") + "\xff")
            << TicketCode::Failure::Malformed;

        // Kept for the test function, which runs once per row after this and cannot reach the
        // signer.
        m_key = signer.publicKeyBase64();
    }

    void refusesWhatIsNotTheIssuedTicket()
    {
        QFETCH(QString, code);
        QFETCH(TicketCode::Failure, failure);
        const TicketCode::Result result = TicketCode(m_key).checkFor(code, "1042");
        QCOMPARE(result.failure, failure);
        // All rows share one text, so the message does not tell which check failed, and no booking
        // id from a refused code is handed out.
        QCOMPARE(result.message(), TicketCode::NOT_CHECKED);
        QCOMPARE(result.fields.bookingId, QString());
    }

    void refusesAGenuineCodeShownForAnotherBooking()
    {
        const TicketSigner signer;
        const TicketCode checker(signer.publicKeyBase64());
        const QString code = signer.code(TicketSigner::payload("1042", "1008100000000042"));

        // The code is good in itself; what is asked for decides the next answers. The booking
        // number is compared when given, so one ending in 43 is refused against 42, while leaving
        // it out accepts the code.
        QVERIFY(checker.check(code).ok());
        QCOMPARE(checker.checkFor(code, "1043").failure, TicketCode::Failure::OtherBooking);
        QCOMPARE(checker.checkFor(code, "1042", "1008100000000043").failure,
                 TicketCode::Failure::OtherBooking);
        QVERIFY(checker.checkFor(code, "1042").ok());
    }

    void checksNothingWithoutAUsableKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("no key in the settings") << QString();
        QTest::newRow("not base64") << "not a key!";
        // 31 and 33 bytes are both valid base64, one byte below and above 32, so it is the decoded
        // length that has to refuse them.
        QTest::newRow("31 bytes") << QString::fromLatin1(QByteArray(31, 'k').toBase64());
        QTest::newRow("33 bytes") << QString::fromLatin1(QByteArray(33, 'k').toBase64());
    }

    void checksNothingWithoutAUsableKey()
    {
        QFETCH(QString, key);
        const TicketSigner signer;
        const TicketCode checker(key);
        QVERIFY(!checker.hasKey());
        // The code itself is genuine, which leaves the unusable key as the reason for the refusal.
        const TicketCode::Result result = checker.check(signer.code(TicketSigner::payload("1042")));
        QCOMPARE(result.failure, TicketCode::Failure::NoKey);
        QCOMPARE(result.message(), QString("This ticket could not be checked"));
    }

    void readsAStoredCodeWithoutTheKey()
    {
        const TicketSigner signer;
        const QString code = signer.code(TicketSigner::payload("1042"));
        const auto fields = TicketCode::readUnchecked(code);
        QVERIFY(fields);
        QCOMPARE(fields->bookingId, QString("1042"));
        QVERIFY(!TicketCode::readUnchecked(QString(code).remove('.')));
    }

    void theDemoSettingsCheckTheDemoStandInsTickets()
    {
        QString error;
        const auto setup = net::Setup::load(QFINDTESTDATA("../../config/demo.json"), &error);
        QVERIFY2(setup, qPrintable(error));
        const TicketSigner standIn(QFINDTESTDATA("../../config/demo-ticket-key.pem"));
        // The settings and the key file must be a pair: replacing one without the other fails
        // here.
        QCOMPARE(setup->ticketPublicKey, standIn.publicKeyBase64());
        const QString code = standIn.code(TicketSigner::payload("1042"));
        QVERIFY(TicketCode(setup->ticketPublicKey).checkFor(code, "1042").ok());
    }

    void aSettingsFileWithoutTheKeyChecksNothing()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("settings.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"HOST_NAME":"https://api.test.example","clientId":"1","clientSecret":"2",)"
                   R"("servicePhoneNumber":"3"})");
        file.close();
        const auto setup = net::Setup::load(file.fileName());
        QVERIFY(setup);
        // A missing key does not make the settings invalid: they load with an empty key, and the
        // checker then says that it has none.
        QCOMPARE(setup->ticketPublicKey, QString());
        QVERIFY(!TicketCode(setup->ticketPublicKey).hasKey());
    }

private:
    QString m_key;
};

QTEST_GUILESS_MAIN(TestTicketCode)
#include "tst_ticketcode.moc"
