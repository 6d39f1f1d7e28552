/*
 * Splices number literals and malformed bodies into raw JSON text, passes them through
 * ReplyNormaliser and compares what the resulting Reply gives back as text. The numeric rows go
 * through completion() as an object member and as an array element, while nested values and bodies
 * that must be rejected go through failure(). The data functions fill the columns that the
 * function of the same name fetches, so a new literal needs a row and no new code.
 */
#include "net/ReplyNormaliser.h"

#include <QtTest>

using net::ReplyNormaliser;

// A number in a reply reads back as it was written: an integer as its exact
// decimal digits, a fraction in plain decimal, so ids and amounts compare
// with their text.
class TestReplyNumbers : public QObject
{
    Q_OBJECT
private slots:
    void numberText_data()
    {
        QTest::addColumn<QByteArray>("literal");
        QTest::addColumn<QString>("text");
        // A bare string literal is stored as a QString, which suits the text column; the literal
        // column holds QByteArray, so its values are wrapped explicitly.
        QTest::newRow("small") << QByteArray("3") << "3";
        QTest::newRow("zero") << QByteArray("0") << "0";
        QTest::newRow("negative") << QByteArray("-42") << "-42";
        QTest::newRow("1e15 written out") << QByteArray("1000000000000000") << "1000000000000000";
        QTest::newRow("16-digit id") << QByteArray("1234567890123457") << "1234567890123457";
        // This is 2^53 + 1, the first positive integer a double cannot hold: it would round to
        // 9007199254740992 and the last digit would differ.
        QTest::newRow("above 2^53") << QByteArray("9007199254740993") << "9007199254740993";
        QTest::newRow("19-digit id") << QByteArray("1234567890123456789") << "1234567890123456789";
        QTest::newRow("largest 64-bit")
            << QByteArray("9223372036854775807") << "9223372036854775807";
        // A signed 64-bit integer ends at 9223372036854775807, so from here on the digits fit
        // neither that type nor a double exactly.
        QTest::newRow("19 digits above 64 bits")
            << QByteArray("9999999999999999999") << "9999999999999999999";
        QTest::newRow("25 digits")
            << QByteArray("1234567890123456789012345") << "1234567890123456789012345";
        QTest::newRow("negative 21 digits")
            << QByteArray("-123456789012345678901") << "-123456789012345678901";
        QTest::newRow("fraction") << QByteArray("12.5") << "12.5";
        // The value counts here, not the spelling: 3.0 loses its empty fraction, and the exponent
        // rows below are written out, so 25e-6 becomes 0.000025.
        QTest::newRow("whole fraction") << QByteArray("3.0") << "3";
        QTest::newRow("tiny fraction") << QByteArray("0.0000001") << "0.0000001";
        QTest::newRow("exponent") << QByteArray("1.5e3") << "1500";
        QTest::newRow("negative exponent") << QByteArray("25e-6") << "0.000025";
        QTest::newRow("large exponent") << QByteArray("1e20") << "100000000000000000000";
    }

    void numberText()
    {
        QFETCH(QByteArray, literal);
        QFETCH(QString, text);
        const net::Reply reply = ReplyNormaliser::completion(R"({"id":)" + literal + "}");
        QCOMPARE(reply.text("id"), text);
        QVERIFY(reply.equals("id", text));
        // In the list the number is followed by a comma or a bracket instead of a brace. Reading
        // the second element also shows that the first one did not disturb its neighbour.
        const net::Reply list = ReplyNormaliser::completion("[" + literal + "," + literal + "]");
        QCOMPARE(net::Reply::textOf(list.list().at(1)), text);
    }

    void wideIntegersElsewhereInTheBody()
    {
        // The digits inside the note are part of a string and must stay untouched, although they
        // look like the wide bookingId beside them. The spaces around the colon and in the seats
        // list check that whitespace does not hide a number.
        const net::Reply reply = ReplyNormaliser::failure(
            R"({"rows":[{"bookingId":12345678901234567890,"note":"id 98765432109876543210"}],)"
            R"("seats" : [ 1, 20000000000000000000 ],"ok":true})");
        const QJsonObject row = reply.list("rows").at(0).toObject();
        QCOMPARE(net::Reply::textOf(row.value("bookingId")), "12345678901234567890");
        QCOMPARE(row.value("note").toString(), "id 98765432109876543210");
        QCOMPARE(net::Reply::textOf(reply.list("seats").at(1)), "20000000000000000000");
        QCOMPARE(reply.text("ok"), "true");
    }

    // Only a value is read as a number: a body that is not JSON stays so.
    void notJsonStaysNotJson_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("wide number as a key") << QByteArray(R"({12345678901234567890:1})");
        QTest::newRow("wide number after a key") << QByteArray(R"({"a":1,12345678901234567890:2})");
        // JSON allows no leading zero, so handling of wide numbers must not turn this into a valid
        // value.
        QTest::newRow("leading zero") << QByteArray(R"({"id":012345678901234567890})");
        QTest::newRow("two numbers") << QByteArray(R"([1 12345678901234567890])");
    }

    void notJsonStaysNotJson()
    {
        QFETCH(QByteArray, body);
        QVERIFY(!ReplyNormaliser::failure(body).exists());
    }
};

QTEST_APPLESS_MAIN(TestReplyNumbers)
#include "tst_replynumbers.moc"
