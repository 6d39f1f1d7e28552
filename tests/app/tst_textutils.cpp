/*
 * Pins down three text helpers with tables of input and expected output: FormatText::money writes
 * a number with grouped digits, TextValidator::email looks for an address in a text, and
 * ReplaceString::replace substitutes until no occurrence is left, with exceptions for replacements
 * that would bring the searched text back. Two further tests give replace an input that would
 * never settle and a very long one. The helpers are called as static functions, so no state passes
 * between rows.
 */
#include "utils/FormatText.h"
#include "utils/ReplaceString.h"
#include "utils/TextValidator.h"

#include <QtTest>

#include <limits>

using utils::FormatText;
using utils::ReplaceString;
using utils::TextValidator;

class TestTextUtils : public QObject
{
    Q_OBJECT
private slots:
    void money_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        const double inf = std::numeric_limits<double>::infinity();

        QTest::newRow("zero") << 0.0 << "0";
        // -0.0 equals 0.0 in a comparison but carries a sign bit that number formatting can print,
        // so the sign has to be dropped.
        QTest::newRow("negative zero has no sign") << -0.0 << "0";
        QTest::newRow("three digits stay ungrouped") << 999.0 << "999";
        QTest::newRow("four digits") << 1000.0 << "1,000";
        // Groups of three are counted from the right and commas go between groups, so 100000
        // splits into 100 and 000 with nothing in front.
        QTest::newRow("six digits, no leading comma") << 100000.0 << "100,000";
        QTest::newRow("fare") << 150000.0 << "150,000";
        QTest::newRow("seven digits") << 1234567.0 << "1,234,567";
        // A fraction is padded to at least two digits but never cut or rounded: .5 becomes .50,
        // while .345 stays. Whole numbers get no fraction at all.
        QTest::newRow("one fraction digit is padded") << 1234.5 << "1,234.50";
        QTest::newRow("longer fraction kept, not rounded") << 12.345 << "12.345";
        QTest::newRow("two fraction digits kept") << 1234.05 << "1,234.05";
        QTest::newRow("half") << 0.5 << "0.50";
        QTest::newRow("negative") << -2500.0 << "-2,500";
        QTest::newRow("negative fraction") << -0.5 << "-0.50";
        // The double nearest 0.1 is not exactly 0.1. The text uses the fewest digits that read
        // back as the same double, here "0.1", and is then padded to "0.10".
        QTest::newRow("shortest text, not 17 digits") << 0.1 << "0.10";
        // This sum is a different double from 0.3, so its shortest text needs all 17 decimals.
        QTest::newRow("sum that is not 0.3") << 0.1 + 0.2 << "0.30000000000000004";
        // 9007199254740992 is 2^53; above it a double can no longer hold each whole number.
        QTest::newRow("largest exact integer") << 9007199254740992.0 << "9,007,199,254,740,992";
        QTest::newRow("large value, no exponent") << 1e21 << "1,000,000,000,000,000,000,000";
        // The stored double is really 123456789012345683968. The shortest digits that identify it
        // are 12345678901234568, and zeros fill the remaining places.
        QTest::newRow("large value, shortest digits then zeros")
            << 123456789012345680000.0 << "123,456,789,012,345,680,000";
        QTest::newRow("tiny value, no exponent") << 1e-7 << "0.0000001";
        // The smallest subnormal is about 4.94e-324, and the single digit 5 is enough to identify
        // it. Written without an exponent, that 5 is the 324th decimal, after 323 zeros.
        QTest::newRow("smallest subnormal")
            << std::numeric_limits<double>::denorm_min() << "0." + QString(323, u'0') + "5";
        // Values that are not finite become words, with neither grouping nor padding.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "NaN";
        QTest::newRow("infinity") << inf << "Infinity";
        QTest::newRow("negative infinity") << -inf << "-Infinity";
    }

    void money()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(FormatText::money(value), text);
    }

    void email_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");

        QTest::newRow("plain address") << "budi@mail.id" << true;
        QTest::newRow("name with dot, underscore, hyphen, digit")
            << "budi.santoso_1-x@mail-2.co.id" << true;
        // The address may stand anywhere in the text, so a true result does not mean that the
        // whole text is an address.
        QTest::newRow("words before and after") << "write to budi@mail.id today" << true;
        QTest::newRow("ending longer than four letters") << "budi@mail.museum" << true;
        QTest::newRow("four-letter ending") << "budi@mail.info" << true;
        QTest::newRow("digit host") << "budi@123.id" << true;
        QTest::newRow("upper case earlier in the name does not matter") << "Budi@mail.id" << true;
        QTest::newRow("host starts upper case") << "budi@Mail.id" << false;
        QTest::newRow("name ends upper case before @") << "budI@mail.id" << false;
        QTest::newRow("single-letter ending") << "budi@mail.i" << false;
        QTest::newRow("nothing before @") << "@mail.id" << false;
        QTest::newRow("no dot after host") << "budi@mailid" << false;
        QTest::newRow("digits do not end an address") << "budi@mail.12" << false;
        QTest::newRow("all upper case") << "BUDI@MAIL.ID" << false;
        // The accented letter is not accepted as part of a host, so the match breaks off before it
        // reaches a dot.
        QTest::newRow("non-ASCII letter in host") << "budi@máil.id" << false;
        QTest::newRow("blank inside host") << "budi@ma il.id" << false;
        // The first @ has no host after it and the second has no name before it.
        QTest::newRow("two @") << "budi@@mail.id" << false;
        QTest::newRow("empty") << "" << false;
    }

    void email()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(TextValidator::email(text), valid);
    }

    void replace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("result");

        QTest::newRow("backslashes to slashes") << "C:\\cache\\b.jpg"
                                                << "\\"
                                                << "/"
                                                << "C:/cache/b.jpg";
        // Replacing goes on until no occurrence is left: "aaaa" becomes "aa", and that becomes
        // "a".
        QTest::newRow("occurrences a replacement creates") << "aaaa"
                                                           << "aa"
                                                           << "a"
                                                           << "a";
        // Taking out the inner "ab" brings the outer letters together: "xaabb" becomes "xab", then
        // "x".
        QTest::newRow("occurrence formed across the replacement") << "xaabb"
                                                                  << "ab"
                                                                  << ""
                                                                  << "x";
        // The text grows but settles: "aab", "abba", "bbaba", "bbbbaa", and the last holds no
        // "ab".
        QTest::newRow("growing replacement that ends") << "aab"
                                                       << "ab"
                                                       << "bba"
                                                       << "bbbbaa";
        QTest::newRow("removal") << "08-12-345"
                                 << "-"
                                 << ""
                                 << "0812345";
        QTest::newRow("absent") << "/data/b.jpg"
                                << "\\"
                                << "/"
                                << "/data/b.jpg";
        QTest::newRow("empty text") << ""
                                    << "\\"
                                    << "/"
                                    << "";
        // An empty text can be found at every position, so it is treated as nothing to replace.
        QTest::newRow("empty from leaves the text") << "abc"
                                                    << ""
                                                    << "x"
                                                    << "abc";
        // Each replacement puts a "." back, so repeating until none is left would not end. Here
        // the original occurrences are replaced once each.
        QTest::newRow("to containing from: each original once") << "a.b.c"
                                                                << "."
                                                                << ".."
                                                                << "a..b..c";
        // The replacement restores what it removes, so this too must stop, with the text
        // unchanged.
        QTest::newRow("to equal to from") << "a.b"
                                          << "."
                                          << "."
                                          << "a.b";
    }

    void replace()
    {
        QFETCH(QString, text);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, result);
        QCOMPARE(ReplaceString::replace(text, from, to), result);
    }

    void replaceThatWouldNeverEndStops()
    {
        // "aab" with "ab" to "bbaa" makes a new "ab" with every step, forever.
        const QString result = ReplaceString::replace("aab", "ab", "bbaa");
        // The first steps are "aab", "abbaa", "bbaabaa", and an "ab" is there after each. The test
        // asks that the call returns and that an "ab" remains; it does not fix how many steps are
        // taken.
        QVERIFY(result.contains("ab"));
    }

    void replaceOnALongTextFinishes()
    {
        // The path has 80,005 characters and 20,000 backslashes. A search restarted from the first
        // character after each replacement would read about 40,000 characters on average, some 800
        // million in all.
        const QString path = QString("dir\\").repeated(20000) + "b.jpg";
        QCOMPARE(ReplaceString::replace(path, "\\", "/"),
                 QString("dir/").repeated(20000) + "b.jpg");
    }
};

// These helpers need no window, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(TestTextUtils)
#include "tst_textutils.moc"
