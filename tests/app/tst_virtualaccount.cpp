/*
 * Checks how VirtualAccount turns a number as it arrives into two forms, one spaced in fours and
 * one of bare digits. The rows come from the data function, and the test function of the same name
 * runs once for each, with no GUI application.
 */
#include "utils/VirtualAccount.h"

#include <QtTest>

using utils::VirtualAccount;

class TestVirtualAccount : public QObject
{
    Q_OBJECT
private slots:
    void groupsInFoursAndCopiesDigitsOnly_data()
    {
        // The values of each row below must follow the order of these columns.
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("grouped");
        QTest::addColumn<QString>("digits");
        QTest::newRow("company code and token") << "10081000000000042"
                                                << "1008 1000 0000 0004 2"
                                                << "10081000000000042";
        QTest::newRow("a whole last group") << "1008100000000042"
                                            << "1008 1000 0000 0042"
                                            << "1008100000000042";
        QTest::newRow("short") << "123"
                               << "123"
                               << "123";
        QTest::newRow("already grouped") << "1008 1000 42"
                                         << "1008 1000 42"
                                         << "1008100042";
        // The hyphen and the no-break space are both dropped, and the ten digits left are grouped
        // afresh. An escape takes exactly four hex digits, so the 42 after it is text.
        QTest::newRow("other marks go") << "1008-1000\u00a042"
                                        << "1008 1000 42"
                                        << "1008100042";
        // These are Arabic-Indic digits, which QChar::isDigit would accept.
        QTest::newRow("other scripts' digits are not digits") << "12\u0663\u0664"
                                                              << "12"
                                                              << "12";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
    }

    void groupsInFoursAndCopiesDigitsOnly()
    {
        QFETCH(QString, number);
        QFETCH(QString, grouped);
        QFETCH(QString, digits);
        QCOMPARE(VirtualAccount::grouped(number), grouped);
        QCOMPARE(VirtualAccount::digits(number), digits);
        // Grouping must lose nothing: the digits of the spaced form are those of the number
        // itself.
        QCOMPARE(VirtualAccount::digits(VirtualAccount::grouped(number)), digits);
    }
};

QTEST_GUILESS_MAIN(TestVirtualAccount)
#include "tst_virtualaccount.moc"
