/*
 * Reads booking replies, written as JSON text, into BookingRows by way of net::ReplyNormaliser and
 * checks the rows, counts, details and tickets that come out. A reply holds parallel lists in
 * which the entries at one index belong to one booking, so the tests look at what a short list, a
 * null or a value of the wrong kind does to its own booking and to its neighbours. A gap in a list
 * that every booking needs costs rows; a gap in an optional list leaves just its own field empty.
 * The helpers at the top write the replies and turn the results into texts that compare easily.
 */
#include "BookingLists.h"
#include "TicketSigner.h"
#include "movieclips/application/BookingRows.h"
#include "net/ReplyNormaliser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using movieclips::application::BookingRows;

namespace {

// The text goes through the normaliser first, so an unexpected row can have its cause in either
// class.
BookingRows rowsOf(const QByteArray& json)
{
    return BookingRows(net::ReplyNormaliser::completion(json));
}

// Writes each row as one text, in the order of the list, so a comparison covers the order as well
// as the fields. Booking 1 becomes "1|Time: 08:30:00|Date: 2026-12-24|Route: Jakarta - Bandung|2".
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
    // The arguments are pasted in as raw JSON, so a caller can give 0, a quoted "0" or null. The
    // quantity must stay written exactly as "bookingQuantity":[2], because the quantity test
    // searches for that text and replaces it.
    return QByteArrayLiteral(R"({"bookingStatus":[)") + status +
           R"(],"bookingTime":["2026-12-24 08:30:00"],"shelterDepartureName":["Jakarta"],)"
           R"("shelterDestinationName":["Bandung"],"bookingQuantity":[2],"bookingId":[1042],)"
           R"("canReschedule":[)" +
           canReschedule + R"(],"canRefund":[)" + canRefund + R"(],"payment":)" + payment + "}";
}

// Has no braces of its own, since the callers add the status, time and id lists. The last quantity
// is text among numbers, so each test that uses these lists also covers mixed kinds.
const QByteArray lists = R"(
    "shelterDepartureName":["Jakarta","Bogor","Depok"],
    "shelterDestinationName":["Bandung","Cirebon","Garut"],
    "bookingQuantity":[2,1,"1"],"canReschedule":[1,0,1],"canRefund":[1,1,0])";

// Three bookings, pending, paid and cancelled, and the given optional lists.
QByteArray withAdditions(const QByteArray& additions)
{
    QByteArray json = "{" + lists +
                      R"(,"bookingStatus":[1,2,3],"bookingId":[1,2,3],"bookingTime":)"
                      R"(["2026-12-24 08:30:00","2026-12-25 09:00:00","2026-12-26 10:15:00"])";
    // The caller's text starts without a comma; it is put in here only when there is something to
    // add, so an empty argument still gives valid JSON.
    if (!additions.isEmpty())
        json += "," + additions;
    return json + "}";
}

// Turns an amount into a list so that absent and zero compare as different: no amount gives an
// empty list, 0 gives a list with "0".
QStringList amounts(const std::optional<qint64>& amount)
{
    return amount ? QStringList{QString::number(*amount)} : QStringList{};
}

} // namespace

// Keeps no state between the tests: each one builds its rows from its own reply.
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
        // Takes the three lists as JSON text, so they can be given different lengths or kinds.
        const auto reply = [](const char* statuses, const char* times, const char* ids) {
            return "{" + lists + R"(,"bookingStatus":[)" + statuses + R"(],"bookingTime":[)" +
                   times + R"(],"bookingId":[)" + ids + "]}";
        };
        // Three spellings of a time, two of them with a fraction of a second. The rows show whole
        // seconds for all: 10:15:00.123 becomes 10:15:00.
        const char* times =
            R"("2026-12-24 08:30:00.0","2026-12-25 09:00:00","2026-12-26 10:15:00.123")";

        QTest::newRow("one of each, in the order of the reply")
            << reply("1,2,3", times, "1,2,3") << QStringList{first} << QStringList{second}
            << QStringList{third} << QList<int>{1, 0, 1, 1};
        // Quoted statuses count like numbers. Two bookings share the paid list here and keep the
        // order of the reply.
        QTest::newRow("statuses as text")
            << reply(R"("2","2","1")", times, R"("1","2","3")") << QStringList{third}
            << QStringList{first, second} << QStringList{} << QList<int>{1, 0, 2, 0};
        QTest::newRow("status 4 is listed nowhere and not counted")
            << reply("1,4,3", times, "1,2,3") << QStringList{first} << QStringList{}
            << QStringList{third} << QList<int>{1, 0, 0, 1};
        // With two ids for three bookings the rows end after index 1, so the cancelled booking is
        // neither listed nor counted.
        QTest::newRow("a shorter list ends the rows")
            << reply("1,2,3", times, "1,2") << QStringList{first} << QStringList{second}
            << QStringList{} << QList<int>{1, 0, 1, 0};
        QTest::newRow("a shorter status list ends the rows")
            << reply("1", times, "1,2,3") << QStringList{first} << QStringList{} << QStringList{}
            << QList<int>{1, 0, 0, 0};
        // A null is not an end: the booking at index 1 is left out, and the one at index 2 is
        // still listed with its own time, route and quantity.
        QTest::newRow("a null entry drops only its booking")
            << reply("1,2,3", times, "1,null,3") << QStringList{first} << QStringList{}
            << QStringList{third} << QList<int>{1, 0, 0, 1};
        QTest::newRow("a booking time without a blank has no time")
            << reply("1", R"("2026-12-24")", "1")
            << QStringList{"1|Time: |Date: 2026-12-24|Route: Jakarta - Bandung|2"} << QStringList{}
            << QStringList{} << QList<int>{1, 0, 0, 0};
        // The time ends at the second blank and loses its fraction, so "08:30:00.0 WIB" reads as
        // 08:30:00.
        QTest::newRow("a booking time with a zone after the time")
            << reply("1", R"("2026-12-24 08:30:00.0 WIB")", "1") << QStringList{first}
            << QStringList{} << QStringList{} << QList<int>{1, 0, 0, 0};
        // The list left out is canRefund. No summary shows it, yet without it there are no rows at
        // all.
        QTest::newRow("a list missing altogether")
            << QByteArray(R"({"bookingStatus":[1],"bookingTime":["2026-12-24 08:30:00"],)"
                          R"("shelterDepartureName":["Jakarta"],"shelterDestinationName":["B"],)"
                          R"("bookingQuantity":[2],"bookingId":[1],"canReschedule":[1]})")
            << QStringList{} << QStringList{} << QStringList{} << QList<int>{0, 0, 0, 0};
        QTest::newRow("no booking lists")
            << QByteArray(R"({"payment":[]})") << QStringList{} << QStringList{} << QStringList{}
            << QList<int>{0, 0, 0, 0};
        // A text and a number stand where lists belong; the result is no rows, the same as when
        // the lists are absent.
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
        // There is no list under this word, although the counts have a place for rescheduled
        // bookings, which stays 0 in all the rows above.
        QVERIFY(rows.rows(QStringLiteral("reschedule")).isEmpty());
        const BookingRows::Counts c = rows.counts();
        // The outer parentheses keep the commas inside the braces from being read as further
        // arguments of the macro.
        QCOMPARE((QList<int>{c.pending, c.reSchedule, c.paid, c.cancel}), counts);
    }

    void detailOfABooking_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("virtualAccount");
        QTest::addColumn<bool>("actionsShown");
        QTest::addColumn<bool>("rescheduleEnabled");
        QTest::addColumn<bool>("refundEnabled");

        // Both permissions are 1, so it is the pending status that hides the actions. The account
        // number is the company code followed by the token: 8808 and 0001 give 88080001.
        QTest::newRow("pending shows no actions")
            << oneBooking("1", "1", "1",
                          R"([{"bookingId":1042,"companyCode":"8808",)"
                          R"("paymentToken":"0001"}])")
            << "88080001" << false << false << false;
        QTest::newRow("paid with canReschedule 0 and canRefund 1")
            << oneBooking("2", "0", "1", "[]") << "" << true << false << true;
        // The quoted "0" has to count as no. Taking any text that is not empty as a yes would
        // enable the move.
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
        // Records are matched by booking id, written as text or as a number, and the last match
        // wins: the second record gives 88080002. The third one comes later but belongs to booking
        // 99.
        QTest::newRow("two payment records: the last one")
            << oneBooking("1", "1", "1",
                          R"([{"bookingId":"1042","companyCode":"8808","paymentToken":"0001"},)"
                          R"({"bookingId":1042,"companyCode":"8808","paymentToken":"0002"},)"
                          R"({"bookingId":"99","companyCode":"7000","paymentToken":"0003"}])")
            << "88080002" << false << false << false;
        // 10420 begins with 1042, so this fails if the ids are compared by their beginning and not
        // as a whole.
        QTest::newRow("another booking's record only")
            << oneBooking("1", "1", "1",
                          R"([{"bookingId":"10420","companyCode":"8808","paymentToken":"1"}])")
            << "" << false << false << false;
        // The last record decides even when it has no token; falling back to 0001 would show a
        // number from an older payment.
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
        // Exactly one booking in the three lists together means that first() below has a row to
        // give and that it is the right one.
        QCOMPARE(counts.pending + counts.paid + counts.cancel, 1);
        const BookingRows::Row row = (rows.rows(BookingRows::PENDING) +
                                      rows.rows(BookingRows::PAID) + rows.rows(BookingRows::CANCEL))
                                         .first();
        const BookingRows::Detail detail = rows.detail(row);
        QCOMPARE(detail.virtualAccount, virtualAccount);
        QCOMPARE(detail.actionsShown, actionsShown);
        QCOMPARE(detail.rescheduleEnabled, rescheduleEnabled);
        QCOMPARE(detail.refundEnabled, refundEnabled);

        // These hold in every row of the data, as only the status, the permissions and the payment
        // records vary there.
        QCOMPARE(detail.look, row.look);
        QCOMPARE(detail.bookingId, QStringLiteral("1042"));
        QCOMPARE(detail.seatQty, QStringLiteral("2"));
        QCOMPARE(detail.textBookingId, QStringLiteral("1042"));
        QCOMPARE(detail.textSeatQuantity, QStringLiteral("Seat quantity: 2"));
        QCOMPARE(detail.textTime, QStringLiteral("Time: 08:30:00"));
        QCOMPARE(detail.textDate, QStringLiteral("Date: 2026-12-24"));
        QCOMPARE(detail.textRoute, QStringLiteral("Route: Jakarta - Bandung"));
    }

    // Optional lists some servers add: a refunded booking stays in the
    // cancelled list but reads as refunded, with where its money goes; a
    // move that waits for payment names the booking it replaces.
    void refundsAndMovesAreToldWhenSent_data()
    {
        // The extra lists go in directly after the opening brace, so each ends with a comma and an
        // empty text adds nothing. Index 0 is the cancelled booking 1040, index 1 the pending
        // booking 1042.
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<QString>("look");
        QTest::addColumn<bool>("refunded");
        QTest::addColumn<QString>("refund");
        QTest::addColumn<QString>("replaces");
        // The request time is told as 19:30, the clock time at its +07:00 offset, and not as 12:30
        // UTC.
        QTest::newRow("refunded to a bank")
            << QByteArray(R"("refundState":["requested",null],"refundAmount":[148500,null],)"
                          R"("refundTo":["BCA",null],)"
                          R"("refundRequestedAt":["2026-12-26T19:30:00+07:00",null],)")
            << "cancel" << true
            << "Refund: IDR 148,500 to BCA\nRequested Sat, 26 Dec 2026, 19:30\n"
               "The refund is on its way."
            << "";
        // The amount is text here and there is no list of request times, so the line with
        // "Requested" is left out and the others stay.
        QTest::newRow("refund sent, no date")
            << QByteArray(R"("refundState":["sent",null],"refundAmount":["90000",null],)"
                          R"("refundTo":["GoPay",null],)")
            << "cancel" << true << "Refund: IDR 90,000 to GoPay\nThe refund has been sent."
            << "";
        // The lists are there but hold null for this booking. That must read as not refunded and
        // not as a refund of nothing.
        QTest::newRow("cancelled, not refunded")
            << QByteArray(R"("refundState":[null,null],"refundAmount":[null,null],)") << "cancel"
            << false << ""
            << "";
        QTest::newRow("no optional lists") << QByteArray() << "cancel" << false << ""
                                           << "";
        // Booking 1041 is not in the reply itself. The text needs just its id, which comes from
        // the list.
        QTest::newRow("a move waiting for payment")
            << QByteArray(R"("replacesBookingId":[null,1041],)") << "pending" << false << ""
            << "This is the move of booking 1041 to a new trip. If it is not paid by its payment "
               "deadline, the move lapses and booking 1041 stays as it was.";
    }
    void refundsAndMovesAreToldWhenSent()
    {
        QFETCH(QByteArray, extra);
        QFETCH(QString, look);
        QFETCH(bool, refunded);
        QFETCH(QString, refund);
        QFETCH(QString, replaces);
        const BookingRows rows = rowsOf(
            "{" + extra +
            R"("bookingStatus":[3,1],"bookingTime":["2026-12-24 08:30:00","2026-12-27 07:00:00"],)"
            R"("shelterDepartureName":["Blok M","Blok M"],)"
            R"("shelterDestinationName":["Pasteur","Dipati Ukur"],"bookingQuantity":[1,1],)"
            R"("bookingId":[1040,1042],"canReschedule":[0,0],"canRefund":[0,0]})");
        // With one row in each of the two lists, taking the first row by look below cannot meet an
        // empty list.
        QCOMPARE(rows.rows(BookingRows::CANCEL).size(), 1);
        QCOMPARE(rows.rows(BookingRows::PENDING).size(), 1);
        const BookingRows::Row row = rows.rows(look).constFirst();
        QCOMPARE(row.isRefunded(), refunded);
        const BookingRows::Detail detail = rows.detail(row);
        QCOMPARE(detail.refunded, refunded);
        QCOMPARE(detail.textRefund, refund);
        QCOMPARE(detail.textReplaces, replaces);
        // The date and time texts stay as the server sends them.
        QVERIFY(detail.textDate.startsWith(QStringLiteral("Date: 2026-12-2")));
    }

    // A seat quantity other than one or two is not taken for two: the booking
    // is listed, and it cannot be moved, since its new seats cannot be counted.
    void aQuantityThatIsNotOneOrTwo_data()
    {
        // One and two are kept, as number or as text. Everything else gives an empty quantity,
        // including 1.5, which is not rounded.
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
        // Depends on the exact text that oneBooking() writes. If the two differed, nothing would
        // be replaced and every row would test a quantity of 2.
        reply.replace(R"("bookingQuantity":[2])", R"("bookingQuantity":[)" + quantity + "]");
        const BookingRows rows = rowsOf(reply);
        QCOMPARE(rows.rows(BookingRows::PAID).size(), 1);
        const BookingRows::Detail detail = rows.detail(rows.rows(BookingRows::PAID).first());
        QCOMPARE(detail.seatQty, seatQty);
        // The reply allows both the move and the refund, so the quantity alone turns the move off,
        // and the refund stays possible.
        QCOMPARE(detail.rescheduleEnabled, !seatQty.isEmpty());
        QVERIFY(detail.refundEnabled);
    }

    // A reply longer than any list is cut per status at the limit, keeping
    // the first bookings of each status in their order.
    void aLongListStopsAtItsLimit_data()
    {
        // 500 and 501 lie on either side of the limit. The last id is 503 for both, 500 pending
        // bookings and the 3 paid ones before it, so the booking that falls away is the last. 999
        // is 2 x 500 - 1, the 500th pending booking when the two statuses take turns.
        QTest::addColumn<int>("pending");
        QTest::addColumn<int>("paid");
        QTest::addColumn<int>("lastPendingId");
        QTest::newRow("both within") << 500 << 3 << 503;
        QTest::newRow("pending one over") << 501 << 3 << 503;
        QTest::newRow("both far over") << 3000 << 2000 << 999;
    }

    void aLongListStopsAtItsLimit()
    {
        QFETCH(int, pending);
        QFETCH(int, paid);
        QFETCH(int, lastPendingId);
        const BookingRows rows = rowsOf(testing::bookingList(pending, paid));
        // Gives the length expected after the cut: 501 becomes 500, and 3 stays 3. The explicit
        // qsizetype gives std::min two arguments of one type.
        const auto listed = [](int count) {
            return int(std::min<qsizetype>(count, BookingRows::LIMIT));
        };
        QCOMPARE(rows.rows(BookingRows::PENDING).size(), listed(pending));
        QCOMPARE(rows.rows(BookingRows::PAID).size(), listed(paid));
        // A list that is exactly full does not count as cut; one booking more does.
        QCOMPARE(rows.isCut(BookingRows::PENDING), pending > BookingRows::LIMIT);
        QCOMPARE(rows.isCut(BookingRows::PAID), paid > BookingRows::LIMIT);
        QVERIFY(!rows.isCut(BookingRows::CANCEL));
        QCOMPARE(rows.rows(BookingRows::PENDING).first().bookingId, QStringLiteral("1"));
        QCOMPARE(rows.rows(BookingRows::PENDING).last().bookingId, QString::number(lastPendingId));
        // The count follows the rows that were kept and not the reply, so 3000 pending bookings
        // count as 500.
        QCOMPARE(rows.counts().pending, listed(pending));
    }

    void withoutTheOptionalListsRowsAreAsBefore()
    {
        const BookingRows rows = rowsOf(withAdditions({}));
        QCOMPARE(rows.counts().pending + rows.counts().paid + rows.counts().cancel, 3);
        // The reply holds one booking of each status, so first() has a row for every look.
        for (const QString& look : {BookingRows::PENDING, BookingRows::PAID, BookingRows::CANCEL}) {
            const BookingRows::Row row = rows.rows(look).first();
            QCOMPARE(row.bookingNumber, QString());
            QCOMPARE(row.replacesBookingId, QString());
            // Asks whether the optional is empty and not whether the amount is zero; an amount of
            // 0 would fail here.
            QVERIFY(!row.amountDue);
            QVERIFY(!row.payBefore.isValid());
            QCOMPARE(row.virtualAccountNumber, QString());
            QCOMPARE(row.ticket, QString());
            QCOMPARE(row.refundState, QString());
            QVERIFY(!row.refundAmount);
            QVERIFY(!row.amountPaid);
        }
    }

    void readsTheOptionalLists()
    {
        // Most fields are given just at the index of the booking they apply to: 0 is pending, 1
        // paid and 2 cancelled. The third booking number is a bare 3 and not a text.
        const BookingRows rows = rowsOf(withAdditions(
            R"("bookingNumber":["100810000000000001","100810000000000002",3],)"
            R"("amountDue":[150000,null,null],"payBefore":["2026-12-24T09:30:00+07:00",null,null],)"
            R"("virtualAccount":["100810000000000001",null,null],"replacesBookingId":[null,9,null],)"
            R"("ticket":[null,"abc.def",null],"refundState":[null,null,"requested"],)"
            R"("refundAmount":[null,null,135000],"refundTo":[null,null,"BCA"],)"
            R"("refundRequestedAt":[null,null,"2026-12-20T11:00:00+07:00"],)"
            R"("amountPaid":[null,270000,null])"));
        const BookingRows::Row pending = rows.rows(BookingRows::PENDING).first();
        QCOMPARE(pending.bookingNumber, QString("100810000000000001"));
        QCOMPARE(amounts(pending.amountDue), QStringList{"150000"});
        // 09:30 at +07:00 is 02:30 UTC. The two are compared as moments, so the offset must have
        // been read and not dropped.
        QCOMPARE(pending.payBefore, QDateTime(QDate(2026, 12, 24), QTime(2, 30), Qt::UTC));
        QCOMPARE(pending.virtualAccountNumber, QString("100810000000000001"));
        // The list's own account wins over the payment records (there are none here).
        QCOMPARE(rows.detail(pending).virtualAccount, QString("100810000000000001"));

        const BookingRows::Row paid = rows.rows(BookingRows::PAID).first();
        QCOMPARE(paid.ticket, QString("abc.def"));
        // The id of the replaced booking is kept on a paid booking too, and the number 9 comes out
        // as text.
        QCOMPARE(paid.replacesBookingId, QString("9"));
        QCOMPARE(amounts(paid.amountPaid), QStringList{"270000"});

        const BookingRows::Row cancel = rows.rows(BookingRows::CANCEL).first();
        QCOMPARE(cancel.bookingNumber, QString("3"));
        QCOMPARE(cancel.refundState, QString("requested"));
        QCOMPARE(amounts(cancel.refundAmount), QStringList{"135000"});
        QCOMPARE(cancel.refundTo, QString("BCA"));
        // 11:00 at +07:00 is 04:00 UTC.
        QCOMPARE(cancel.refundRequestedAt, QDateTime(QDate(2026, 12, 20), QTime(4, 0), Qt::UTC));
    }

    void anAmountThatDoesNotReadIsAbsentNotZero_data()
    {
        // An empty list in the second column means that there is no amount, which the row with
        // zero must not be mixed up with.
        QTest::addColumn<QByteArray>("amount");
        QTest::addColumn<QStringList>("read");
        QTest::newRow("whole") << QByteArray("150000") << QStringList{"150000"};
        QTest::newRow("zero") << QByteArray("0") << QStringList{"0"};
        QTest::newRow("whole as text") << QByteArray(R"("150000")") << QStringList{"150000"};
        // 150000.0 is a whole number in spite of how it is written and is taken, while 1500.5 is
        // refused and not rounded.
        QTest::newRow("written with a fraction of zero")
            << QByteArray("150000.0") << QStringList{"150000"};
        QTest::newRow("a fraction") << QByteArray("1500.5") << QStringList{};
        QTest::newRow("negative") << QByteArray("-1") << QStringList{};
        QTest::newRow("negative text") << QByteArray(R"("-1")") << QStringList{};
        // Reading up to the comma would turn this into 150, so the whole text has to be a number
        // or it gives no amount.
        QTest::newRow("grouped text") << QByteArray(R"("150,000")") << QStringList{};
        QTest::newRow("words") << QByteArray(R"("a lot")") << QStringList{};
        QTest::newRow("empty text") << QByteArray(R"("")") << QStringList{};
        QTest::newRow("true") << QByteArray("true") << QStringList{};
        QTest::newRow("an object") << QByteArray(R"({"value":1})") << QStringList{};
        // A valid JSON number, but far beyond the roughly 9.2e18 that a qint64 holds, so it has to
        // be refused before it is converted.
        QTest::newRow("beyond any fare") << QByteArray("1e300") << QStringList{};
        QTest::newRow("null") << QByteArray("null") << QStringList{};
    }

    void anAmountThatDoesNotReadIsAbsentNotZero()
    {
        QFETCH(QByteArray, amount);
        QFETCH(QStringList, read);
        // Puts the same value into three fields, each at the index whose status uses it: due at 0,
        // paid at 1, refunded at 2. The refund state has to be a known one, since the amount
        // beside an unknown state is not read, as the next test shows.
        const BookingRows rows =
            rowsOf(withAdditions(R"("amountDue":[)" + amount +
                                 R"(],"refundState":[null,null,"sent"],)"
                                 R"("refundAmount":[null,null,)" +
                                 amount + R"(],"amountPaid":[null,)" + amount + "]"));
        QCOMPARE(amounts(rows.rows(BookingRows::PENDING).first().amountDue), read);
        QCOMPARE(amounts(rows.rows(BookingRows::PAID).first().amountPaid), read);
        QCOMPARE(amounts(rows.rows(BookingRows::CANCEL).first().refundAmount), read);
    }

    void readsOnlyWhatAppliesToTheRow()
    {
        // Pending fields on a paid booking, a ticket on a pending one, refund
        // words it does not know, values of the wrong kind.
        const BookingRows rows = rowsOf(withAdditions(
            R"("amountDue":[null,5000,5000],"payBefore":["tomorrow","2026-12-24T09:30:00+07:00"],)"
            R"("virtualAccount":["1008-1",null,null],"ticket":["abc.def",7,"abc.def"],)"
            R"("replacesBookingId":["x1",-2,0.5],"refundState":[null,null,"maybe"],)"
            R"("refundAmount":[null,null,1000],"bookingNumber":[true,{},null],)"
            R"("amountPaid":[5000,null,5000])"));
        // This row's own values are of the wrong kind: "tomorrow" is no time, "1008-1" no account
        // number, true no booking number and "x1" no booking id.
        const BookingRows::Row pending = rows.rows(BookingRows::PENDING).first();
        QVERIFY(!pending.payBefore.isValid());
        QCOMPARE(pending.virtualAccountNumber, QString());
        QCOMPARE(pending.ticket, QString());
        QCOMPARE(pending.bookingNumber, QString());
        QCOMPARE(pending.replacesBookingId, QString());
        // 5000 is a good amount, but a pending booking has nothing paid yet, so the status keeps
        // it out.
        QVERIFY(!pending.amountPaid);
        const BookingRows::Row paid = rows.rows(BookingRows::PAID).first();
        // The amount and the deadline given for this booking would both read well. They belong to
        // pending bookings, so a paid one does not take them over.
        QVERIFY(!paid.amountDue);
        QVERIFY(!paid.payBefore.isValid());
        // The ticket given here is the number 7, and a ticket has to be text. The id of the
        // replaced booking is -2 and is refused as well.
        QCOMPARE(paid.ticket, QString());
        QCOMPARE(paid.replacesBookingId, QString());
        const BookingRows::Row cancel = rows.rows(BookingRows::CANCEL).first();
        QCOMPARE(cancel.ticket, QString());
        // "maybe" is no state the class knows, so the state stays empty, and the 1000 beside it
        // goes with it.
        QCOMPARE(cancel.refundState, QString());
        QVERIFY(!cancel.refundAmount);
        QVERIFY(!cancel.amountPaid);
    }

    void thePaidBookingsTicketsForTheStore()
    {
        const testing::TicketSigner signer;
        // Each payload names a booking, so a code can be checked against the booking it is sent
        // with.
        const QString two = signer.code(testing::TicketSigner::payload("2"));
        const QString other = signer.code(testing::TicketSigner::payload("1"));
        // Written by QJsonDocument, so the codes are quoted and escaped as JSON needs. By index: a
        // text that is no code, the code of booking 2 for booking 2, and the code of booking 1 for
        // booking 3.
        const QByteArray codes =
            QJsonDocument(QJsonArray{"not a code", two, other}).toJson(QJsonDocument::Compact);
        const QByteArray reply =
            "{" + lists +
            R"(,"bookingStatus":[2,2,2],"bookingId":[1,2,3],"bookingTime":)"
            R"(["2026-12-24 08:30:00","2026-12-25 09:00:00","2026-12-26 10:15:00"],)"
            R"("amountPaid":[0,270000,"?"],"ticket":)" +
            codes + "}";
        const BookingRows rows = rowsOf(reply);
        // All paid bookings are named, also the two whose tickets are not kept, so the ids do not
        // depend on a ticket that reads.
        QCOMPARE(rows.paidBookingIds(), QStringList({"1", "2", "3"}));
        // 1's does not read, 3's names booking 1: only 2's is kept.
        const auto tickets = rows.paidTickets();
        // A wrong size ends the test here, so the entry at index 0 is read only when there is one.
        QCOMPARE(tickets.size(), 1);
        QCOMPARE(tickets[0].bookingId, QString("2"));
        QCOMPARE(tickets[0].code, two);
        // The places come from the booking's own index in the lists, 1 here, which gives Bogor and
        // Cirebon.
        QCOMPARE(tickets[0].from, QString("Bogor"));
        QCOMPARE(tickets[0].to, QString("Cirebon"));
        QCOMPARE(tickets[0].amountPaid, std::optional<qint64>(270000));
        // A paid booking sent without a ticket adds no empty entry.
        QVERIFY(rowsOf(withAdditions({})).paidTickets().isEmpty());
    }

    void aShortOptionalListDropsNoBooking()
    {
        // One entry for three bookings, and a plain text where the ticket list belongs. In a list
        // that every booking needs, either would cost rows; here all three bookings stay and the
        // fields without a value are empty.
        const BookingRows rows = rowsOf(withAdditions(R"("bookingNumber":["A"],"ticket":"abc")"));
        QCOMPARE(rows.rows(BookingRows::PENDING).first().bookingNumber, QString("A"));
        QCOMPARE(rows.rows(BookingRows::PAID).first().bookingNumber, QString());
        QCOMPARE(rows.rows(BookingRows::PAID).first().ticket, QString());
        QCOMPARE(rows.rows(BookingRows::CANCEL).size(), 1);
    }
};

// Runs with a core application and no GUI, since nothing tested here is a screen.
QTEST_GUILESS_MAIN(TestBookingRows)
#include "tst_booking_rows.moc"
