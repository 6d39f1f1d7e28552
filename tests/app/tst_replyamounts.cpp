/*
 * Runs JSON literals through ReplyNormaliser and checks which of them Reply accepts as an amount,
 * as a whole number within bounds or as a time of day. Each data function pairs a literal with the
 * value expected, and the test of the same name wraps the literal in a small body, reads it and
 * compares. An empty optional is turned into a plain marker first, NONE for numbers and an empty
 * string for times, so one column can hold both outcomes.
 */
#include "net/ReplyNormaliser.h"

#include <QtTest>

#include <optional>

using net::Reply;
using net::ReplyNormaliser;

namespace {

// The value of `x` in a reply body, through the same normaliser as a real
// answer, so wide numbers arrive the way they really do.
QJsonValue valueOf(const QByteArray& literal)
{
    // The literal goes in as raw JSON: 150000 makes {"x":150000}, a number, while "150000" with
    // its quotes makes a string.
    return ReplyNormaliser::completion(R"({"x":)" + literal + "}").field(QStringLiteral("x"));
}

// No row expects a real value below 0, so -1 is free to mark nothing.
const qint64 NONE = -1;

// Keeps a value of 0 apart from nothing: 0 stays 0, and an empty optional becomes -1.
qint64 orNone(std::optional<qint64> value)
{
    return value.value_or(NONE);
}

} // namespace

// An amount, a count or a time of day that a reply carries is read only when
// it is one; anything else is nothing, never 0.
class TestReplyAmounts : public QObject
{
    Q_OBJECT
private slots:
    // Literals in R"("...")" are JSON strings, the bare ones are numbers or other JSON values.
    // Many cases come in both forms, because the two must be read by the same rule.
    void amounts_data()
    {
        QTest::addColumn<QByteArray>("literal");
        QTest::addColumn<qint64>("amount");
        QTest::newRow("number") << QByteArray("150000") << qint64(150000);
        QTest::newRow("digits") << QByteArray(R"("150000")") << qint64(150000);
        QTest::newRow("zero") << QByteArray("0") << qint64(0);
        QTest::newRow("zero digits") << QByteArray(R"("0")") << qint64(0);
        // A fraction made only of zeros is accepted, but it needs digits on both sides of the
        // point: "50000.00" is 50000, while "1500." and ".00" further down are nothing.
        QTest::newRow("digits with a zero fraction")
            << QByteArray(R"("50000.00")") << qint64(50000);
        QTest::newRow("digits with one zero") << QByteArray(R"("50000.0")") << qint64(50000);
        QTest::newRow("number written with a zero fraction")
            << QByteArray("1500.0") << qint64(1500);
        QTest::newRow("digits in blanks") << QByteArray(R"(" 150000 ")") << qint64(150000);
        // A fraction of a rupiah is the sender's fault: nothing, never cut off.
        QTest::newRow("number with a fraction") << QByteArray("1500.75") << NONE;
        QTest::newRow("digits with a fraction") << QByteArray(R"("1500.75")") << NONE;
        QTest::newRow("digits with a fraction below a sen") << QByteArray(R"("1500.001")") << NONE;
        QTest::newRow("half a rupiah") << QByteArray("0.5") << NONE;
        QTest::newRow("digits and a point") << QByteArray(R"("1500.")") << NONE;
        QTest::newRow("a point and zeros") << QByteArray(R"(".00")") << NONE;
        // The ceiling itself still counts, and the next whole number is already nothing.
        QTest::newRow("the ceiling") << QByteArray("999999999999") << Reply::MAX_AMOUNT;
        QTest::newRow("above the ceiling") << QByteArray("1000000000000") << NONE;
        QTest::newRow("object") << QByteArray(R"({"value":0})") << NONE;
        QTest::newRow("list") << QByteArray("[0]") << NONE;
        QTest::newRow("word") << QByteArray(R"("free")") << NONE;
        QTest::newRow("empty text") << QByteArray(R"("")") << NONE;
        QTest::newRow("NaN") << QByteArray(R"("NaN")") << NONE;
        QTest::newRow("Infinity") << QByteArray(R"("Infinity")") << NONE;
        // Still a finite double, but far beyond qint64. The range has to be checked before the
        // conversion, since converting such a value to an integer is undefined in C++.
        QTest::newRow("1e308") << QByteArray("1e308") << NONE;
        QTest::newRow("1e308 as text") << QByteArray(R"("1e308")") << NONE;
        QTest::newRow("-1") << QByteArray("-1") << NONE;
        QTest::newRow("-1 as text") << QByteArray(R"("-1")") << NONE;
        // 309 nines exceed the largest double, about 1.8e308, so this covers a number that
        // overflows while it is being parsed.
        QTest::newRow("309 digits") << QByteArray(309, '9') << NONE;
        QTest::newRow("309 digits negative") << "-" + QByteArray(309, '9') << NONE;
        // This is 2 to the power of 64, plus 1. Cut down to 64 bits it would wrap round to 1 and
        // look like a valid amount.
        QTest::newRow("above 64 bits") << QByteArray("18446744073709551617") << NONE;
        QTest::newRow("true") << QByteArray("true") << NONE;
        QTest::newRow("null") << QByteArray("null") << NONE;
        QTest::newRow("two points") << QByteArray(R"("1.2.3")") << NONE;
        QTest::newRow("digits then a word") << QByteArray(R"("100 IDR")") << NONE;
    }
    // Reads the literal by both routes, from a bare value with amountOf() and by field name with
    // amount(), which must agree on every row.
    void amounts()
    {
        QFETCH(QByteArray, literal);
        QFETCH(qint64, amount);
        QCOMPARE(orNone(Reply::amountOf(valueOf(literal))), amount);
        const Reply reply = ReplyNormaliser::completion(R"({"x":)" + literal + "}");
        QCOMPARE(orNone(reply.amount(QStringLiteral("x"))), amount);
    }

    // A missing field must give an empty optional, so a caller can tell it from an amount of 0.
    void absentAmountIsNothing()
    {
        const Reply reply = ReplyNormaliser::completion(R"({"y":1})");
        QVERIFY(!reply.amount(QStringLiteral("x")));
    }

    // The expected values belong to the bounds 1 and 2 used in the test below, so 0 and 5 are
    // nothing although they are whole numbers.
    void wholeNumbersInARange_data()
    {
        QTest::addColumn<QByteArray>("literal");
        QTest::addColumn<qint64>("number");
        QTest::newRow("one") << QByteArray("1") << qint64(1);
        QTest::newRow("two as text") << QByteArray(R"("2")") << qint64(2);
        QTest::newRow("two written 2.0") << QByteArray("2.0") << qint64(2);
        QTest::newRow("zero") << QByteArray("0") << NONE;
        QTest::newRow("five") << QByteArray("5") << NONE;
        QTest::newRow("a half") << QByteArray("1.5") << NONE;
        QTest::newRow("a half as text") << QByteArray(R"("1.5")") << NONE;
        QTest::newRow("-1") << QByteArray("-1") << NONE;
        QTest::newRow("word") << QByteArray(R"("two")") << NONE;
        QTest::newRow("object") << QByteArray("{}") << NONE;
        // 309 ones are about 1.1e308, which a double can still hold, so it is the bounds that must
        // turn it away.
        QTest::newRow("309 digits") << QByteArray(309, '1') << NONE;
    }
    void wholeNumbersInARange()
    {
        QFETCH(QByteArray, literal);
        QFETCH(qint64, number);
        // Both bounds are inclusive: 1 and 2 are each read as themselves.
        QCOMPARE(orNone(Reply::wholeOf(valueOf(literal), 1, 2)), number);
    }

    // Seconds may be left out and then count as 00. The hour may have one digit, but "007:30" is
    // refused.
    void timesOfDay_data()
    {
        QTest::addColumn<QByteArray>("literal");
        QTest::addColumn<QString>("time"); // "" for nothing
        QTest::newRow("with seconds") << QByteArray(R"("07:30:00")") << "07:30:00";
        QTest::newRow("hours and minutes") << QByteArray(R"("23:59")") << "23:59:00";
        QTest::newRow("one-digit hour") << QByteArray(R"("7:05")") << "07:05:00";
        QTest::newRow("midnight") << QByteArray(R"("00:00:00")") << "00:00:00";
        QTest::newRow("25:61") << QByteArray(R"("25:61")") << "";
        QTest::newRow("24:00") << QByteArray(R"("24:00")") << "";
        // QTime has no leap second, so 60 is out of range like hour 24 or minute 61.
        QTest::newRow("seconds 60") << QByteArray(R"("10:00:60")") << "";
        QTest::newRow("hour alone") << QByteArray(R"("10")") << "";
        QTest::newRow("four parts") << QByteArray(R"("10:00:00:00")") << "";
        QTest::newRow("negative") << QByteArray(R"("-1:30")") << "";
        QTest::newRow("word") << QByteArray(R"("soon")") << "";
        QTest::newRow("long digits") << QByteArray(R"("007:30")") << "";
        // A bare number is not taken for a time, so 730 does not become 07:30.
        QTest::newRow("number") << QByteArray("730") << "";
        QTest::newRow("object") << QByteArray(R"({"h":7})") << "";
    }
    void timesOfDay()
    {
        QFETCH(QByteArray, literal);
        QFETCH(QString, time);
        const std::optional<QTime> read = Reply::timeOf(valueOf(literal));
        // The HH format pads the hour, so "7:05" is compared as "07:05:00". Nothing becomes a null
        // QString, which compares equal to the empty one in the table.
        QCOMPARE(read ? read->toString(QStringLiteral("HH:mm:ss")) : QString(), time);
    }
};

// Needs no application object, since these tests only parse values and use neither events nor
// windows.
QTEST_APPLESS_MAIN(TestReplyAmounts)
#include "tst_replyamounts.moc"
