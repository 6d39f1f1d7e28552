#include "movieclips/application/BookingRows.h"
#include "net/ReplyNormaliser.h"

#include <QJsonDocument>
#include <QtTest>

using movieclips::application::BookingRows;

namespace {

BookingRows rowsOf(const QByteArray& json)
{
    return BookingRows(net::ReplyNormaliser::completion(json));
}

QStringList summaries(const QList<BookingRows::Row>& rows)
{
    QStringList lines;
    for (const BookingRows::Row& row : rows)
        lines << QStringList{row.bookingId, row.textTime, row.textDate, row.textRoute, row.seatQty}
                     .join(QLatin1Char('|'));
    return lines;
}

// One booking with the given status and permissions, and payment records.
QByteArray oneBooking(const char* status, const char* canReschedule, const char* canRefund,
                      const char* payment)
{
    return QByteArrayLiteral(R"({"bookingStatus":[)") + status +
           R"(],"bookingTime":["2026-12-24 08:30:00"],"shelterDepartureName":["Jakarta"],)"
           R"("shelterDestinationName":["Bandung"],"bookingQuantity":[2],"bookingId":[1042],)"
           R"("canReschedule":[)" +
           canReschedule + R"(],"canRefund":[)" + canRefund + R"(],"payment":)" + payment + "}";
}

const QByteArray lists = R"(
    "shelterDepartureName":["Jakarta","Bogor","Depok"],
    "shelterDestinationName":["Bandung","Cirebon","Garut"],
    "bookingQuantity":[2,1,"1"],"canReschedule":[1,0,1],"canRefund":[1,1,0])";

} // namespace

class TestBookingRows : public QObject
{
    Q_OBJECT
private slots:
    void listsTheBookingsByStatus_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("pending");
        QTest::addColumn<QStringList>("paid");
        QTest::addColumn<QStringList>("cancel");
        // pending, rescheduled, paid and cancelled, as the status picker gets them
        QTest::addColumn<QList<int>>("counts");

        const QString first = "1|Time: 08:30:00|Date: 2026-12-24|Route: Jakarta - Bandung|2";
        const QString second = "2|Time: 09:00:00|Date: 2026-12-25|Route: Bogor - Cirebon|1";
        const QString third = "3|Time: 10:15:00|Date: 2026-12-26|Route: Depok - Garut|1";
        const auto reply = [](const char* statuses, const char* times, const char* ids) {
            return "{" + lists + R"(,"bookingStatus":[)" + statuses + R"(],"bookingTime":[)" +
                   times + R"(],"bookingId":[)" + ids + "]}";
        };
        const char* times =
            R"("2026-12-24 08:30:00.0","2026-12-25 09:00:00","2026-12-26 10:15:00.123")";

        QTest::newRow("one of each, in the order of the reply")
            << reply("1,2,3", times, "1,2,3") << QStringList{first} << QStringList{second}
            << QStringList{third} << QList<int>{1, 0, 1, 1};
        QTest::newRow("statuses as text")
            << reply(R"("2","2","1")", times, R"("1","2","3")") << QStringList{third}
            << QStringList{first, second} << QStringList{} << QList<int>{1, 0, 2, 0};
        QTest::newRow("status 4 is listed nowhere and not counted")
            << reply("1,4,3", times, "1,2,3") << QStringList{first} << QStringList{}
            << QStringList{third} << QList<int>{1, 0, 0, 1};
        QTest::newRow("a shorter list ends the rows")
            << reply("1,2,3", times, "1,2") << QStringList{first} << QStringList{second}
            << QStringList{} << QList<int>{1, 0, 1, 0};
        QTest::newRow("a shorter status list ends the rows")
            << reply("1", times, "1,2,3") << QStringList{first} << QStringList{} << QStringList{}
            << QList<int>{1, 0, 0, 0};
        QTest::newRow("a null entry drops only its booking")
            << reply("1,2,3", times, "1,null,3") << QStringList{first} << QStringList{}
            << QStringList{third} << QList<int>{1, 0, 0, 1};
        QTest::newRow("a booking time without a blank has no time")
            << reply("1", R"("2026-12-24")", "1")
            << QStringList{"1|Time: |Date: 2026-12-24|Route: Jakarta - Bandung|2"} << QStringList{}
            << QStringList{} << QList<int>{1, 0, 0, 0};
        QTest::newRow("a booking time with a zone after the time")
            << reply("1", R"("2026-12-24 08:30:00.0 WIB")", "1") << QStringList{first}
            << QStringList{} << QStringList{} << QList<int>{1, 0, 0, 0};
        QTest::newRow("a list missing altogether")
            << QByteArray(R"({"bookingStatus":[1],"bookingTime":["2026-12-24 08:30:00"],)"
                          R"("shelterDepartureName":["Jakarta"],"shelterDestinationName":["B"],)"
                          R"("bookingQuantity":[2],"bookingId":[1],"canReschedule":[1]})")
            << QStringList{} << QStringList{} << QStringList{} << QList<int>{0, 0, 0, 0};
        QTest::newRow("no booking lists")
            << QByteArray(R"({"payment":[]})") << QStringList{} << QStringList{} << QStringList{}
            << QList<int>{0, 0, 0, 0};
        QTest::newRow("the lists are not lists")
            << QByteArray(R"({"bookingStatus":"1","bookingId":1})") << QStringList{}
            << QStringList{} << QStringList{} << QList<int>{0, 0, 0, 0};
    }

    void listsTheBookingsByStatus()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, pending);
        QFETCH(QStringList, paid);
        QFETCH(QStringList, cancel);
        QFETCH(QList<int>, counts);

        const BookingRows rows = rowsOf(reply);
        QCOMPARE(summaries(rows.rows(BookingRows::PENDING)), pending);
        QCOMPARE(summaries(rows.rows(BookingRows::PAID)), paid);
        QCOMPARE(summaries(rows.rows(BookingRows::CANCEL)), cancel);
        QVERIFY(rows.rows(QStringLiteral("reschedule")).isEmpty());
        const BookingRows::Counts c = rows.counts();
        QCOMPARE((QList<int>{c.pending, c.reSchedule, c.paid, c.cancel}), counts);
    }

    void detailOfABooking_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("virtualAccount");
        QTest::addColumn<bool>("actionsShown");
        QTest::addColumn<bool>("rescheduleEnabled");
        QTest::addColumn<bool>("refundEnabled");

        QTest::newRow("pending shows no actions")
            << oneBooking("1", "1", "1",
                          R"([{"bookingId":1042,"companyCode":"8808",)"
                          R"("paymentToken":"0001"}])")
            << "88080001" << false << false << false;
        QTest::newRow("paid with canReschedule 0 and canRefund 1")
            << oneBooking("2", "0", "1", "[]") << "" << true << false << true;
        QTest::newRow("paid with canReschedule text 0")
            << oneBooking("2", R"("0")", R"("1")", "[]") << "" << true << false << true;
        QTest::newRow("paid with canRefund 0")
            << oneBooking("2", "1", "0", "[]") << "" << true << true << false;
        QTest::newRow("cancelled shows no actions")
            << oneBooking("3", "1", "1", "[]") << "" << false << false << false;
        QTest::newRow("no payment record")
            << oneBooking("1", "1", "1", R"([])") << "" << false << false << false;
        QTest::newRow("no payment list")
            << oneBooking("1", "1", "1", "null") << "" << false << false << false;
        QTest::newRow("two payment records: the last one")
            << oneBooking("1", "1", "1",
                          R"([{"bookingId":"1042","companyCode":"8808","paymentToken":"0001"},)"
                          R"({"bookingId":1042,"companyCode":"8808","paymentToken":"0002"},)"
                          R"({"bookingId":"99","companyCode":"7000","paymentToken":"0003"}])")
            << "88080002" << false << false << false;
        QTest::newRow("another booking's record only")
            << oneBooking("1", "1", "1",
                          R"([{"bookingId":"10420","companyCode":"8808","paymentToken":"1"}])")
            << "" << false << false << false;
        QTest::newRow("the last record without a token shows no older number")
            << oneBooking("1", "1", "1",
                          R"([{"bookingId":"1042","companyCode":"8808","paymentToken":"0001"},)"
                          R"({"bookingId":"1042","companyCode":"8808","paymentToken":null}])")
            << "" << false << false << false;
    }

    void detailOfABooking()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, virtualAccount);
        QFETCH(bool, actionsShown);
        QFETCH(bool, rescheduleEnabled);
        QFETCH(bool, refundEnabled);

        const BookingRows rows = rowsOf(reply);
        const auto counts = rows.counts();
        QCOMPARE(counts.pending + counts.paid + counts.cancel, 1);
        const BookingRows::Row row = (rows.rows(BookingRows::PENDING) +
                                      rows.rows(BookingRows::PAID) + rows.rows(BookingRows::CANCEL))
                                         .first();
        const BookingRows::Detail detail = rows.detail(row);
        QCOMPARE(detail.virtualAccount, virtualAccount);
        QCOMPARE(detail.actionsShown, actionsShown);
        QCOMPARE(detail.rescheduleEnabled, rescheduleEnabled);
        QCOMPARE(detail.refundEnabled, refundEnabled);

        QCOMPARE(detail.look, row.look);
        QCOMPARE(detail.bookingId, QStringLiteral("1042"));
        QCOMPARE(detail.seatQty, QStringLiteral("2"));
        QCOMPARE(detail.textBookingId, QStringLiteral("1042"));
        QCOMPARE(detail.textSeatQuantity, QStringLiteral("Seat quantity: 2"));
        QCOMPARE(detail.textTime, QStringLiteral("Time: 08:30:00"));
        QCOMPARE(detail.textDate, QStringLiteral("Date: 2026-12-24"));
        QCOMPARE(detail.textRoute, QStringLiteral("Route: Jakarta - Bandung"));
    }

    // A seat quantity other than one or two is not taken for two: the booking
    // is listed, and it cannot be moved, since its new seats cannot be counted.
    void aQuantityThatIsNotOneOrTwo_data()
    {
        QTest::addColumn<QByteArray>("quantity");
        QTest::addColumn<QString>("seatQty");
        QTest::newRow("one") << QByteArray("1") << "1";
        QTest::newRow("two as text") << QByteArray(R"("2")") << "2";
        QTest::newRow("zero") << QByteArray("0") << "";
        QTest::newRow("five") << QByteArray("5") << "";
        QTest::newRow("-1") << QByteArray("-1") << "";
        QTest::newRow("a half") << QByteArray("1.5") << "";
        QTest::newRow("a word") << QByteArray(R"("two")") << "";
        QTest::newRow("an object") << QByteArray("{}") << "";
    }
    void aQuantityThatIsNotOneOrTwo()
    {
        QFETCH(QByteArray, quantity);
        QFETCH(QString, seatQty);
        QByteArray reply = oneBooking("2", "1", "1", "[]");
        reply.replace(R"("bookingQuantity":[2])", R"("bookingQuantity":[)" + quantity + "]");
        const BookingRows rows = rowsOf(reply);
        QCOMPARE(rows.rows(BookingRows::PAID).size(), 1);
        const BookingRows::Detail detail = rows.detail(rows.rows(BookingRows::PAID).first());
        QCOMPARE(detail.seatQty, seatQty);
        QCOMPARE(detail.rescheduleEnabled, !seatQty.isEmpty());
        QVERIFY(detail.refundEnabled);
    }
};

QTEST_GUILESS_MAIN(TestBookingRows)
#include "tst_booking_rows.moc"
