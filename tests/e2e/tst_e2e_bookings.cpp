/*
 * Sends the booking client's requests to a server that the test starts itself, and checks the
 * replies together with the booking list that follows. A slot hands ask a lambda holding one
 * Connect call, gets the reply back as an Answer, and uses myBookings and rowOf to see under which
 * status the booking now stands. The ids found by the picker slot are kept in members and used by
 * the slots after it, so it has to run first; Qt Test runs the slots in the order of their
 * declaration. The booking slots each make a booking of their own and follow its id from there.
 */
#include "StandIn.h"
#include "Trips.h"
#include "movieclips/application/BookingRows.h"
#include "net/Connect.h"
#include "net/ReplyTest.h"
#include "platform/QtHttpClient.h"

#include <QtTest>

#include <functional>

using movieclips::application::BookingRows;
using net::Connect;
using net::Reply;
using testing::Answer;
using testing::ask;
using testing::idOf;
using testing::travelDate;

namespace {

const QString customer = QStringLiteral("081200000001");

// Gives null when no row of that look has the id, so it serves for checks of presence and of
// absence. Callers that read through the pointer keep their BookingRows in a named variable; those
// that pass the temporary from myBookings() only test the result for null.
const BookingRows::Row* rowOf(const BookingRows& rows, const QString& look,
                              const QString& bookingId)
{
    for (const BookingRows::Row& row : rows.rows(look))
        if (row.bookingId == bookingId)
            return &row;
    return nullptr;
}

} // namespace

// Every trip, booking and refund operation of the app, as the stand-in
// server answers it over real HTTP.
class TestE2eBookings : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::StandIn> server;
    // The clients are members so that they outlive initTestCase, where Connect::attach receives
    // them. cleanupTestCase detaches Connect while they still exist.
    std::unique_ptr<platform::QtHttpClient> http;
    std::unique_ptr<platform::QtHttpClient> tokenHttp;

    // Route 3, Blok M - Pasteur, two days ahead.
    QString cityId, departureId, routeId, vehicleClassId, date;

    // Works only after pickerStepsLeadToADeparture has filled the members. The first value is used
    // as the manifest id and the second as the comma-separated seats. The reschedule slot passes 1
    // to get the departure it moves to; the other calls pass 0.
    QPair<QString, QString> departureAndSeats(int skip)
    {
        return testing::departureAndSeats({cityId, departureId, routeId, vehicleClassId, date},
                                          skip);
    }

    // Asks the server again on every call, so a status checked after a payment, refund or
    // cancellation is the server's present one and not a remembered one.
    static BookingRows myBookings()
    {
        const Answer list =
            ask([](auto h) { Connect::myOrder(QCoreApplication::instance(), customer, h); });
        // A refusal is only logged here, because QVERIFY leaves by a plain return and this
        // function has to return a value. The caller's own check on the row then fails, with this
        // warning to explain it.
        if (!net::ReplyTest::noErrorMessage(list.reply))
            qWarning("booking list refused: %s", qPrintable(list.reply.toDebugText()));
        return BookingRows(list.reply);
    }

private slots:
    void initTestCase()
    {
        server = std::make_unique<testing::StandIn>();
        QVERIFY(server->isRunning());
        http = std::make_unique<platform::QtHttpClient>(10000);
        tokenHttp = std::make_unique<platform::QtHttpClient>(10000);
        // The server has to be running by now, since its setup goes to Connect here, and the token
        // request below already depends on it.
        Connect::attach(server->setup(), *http, *tokenHttp);
        const Answer token =
            ask([](auto h) { Connect::token(QCoreApplication::instance(), customer, h); });
        QCOMPARE(token.status, QStringLiteral("200"));
        Connect::storeToken(token.reply.text(QStringLiteral("access_token")),
                            token.reply.text(QStringLiteral("token_type")));
    }
    // Qt Test calls this after the last slot, also when slots have failed, so Connect is detached
    // before the members are destroyed with the test object.
    void cleanupTestCase() { Connect::detach(); }

    // Each query adds the id found by the one before: nothing for the cities, the city for the
    // locations, the city and departure for the routes. When a step fails the later slots still
    // run, but with the remaining ids empty, so look at this slot first when several fail.
    void pickerStepsLeadToADeparture()
    {
        date = travelDate(2);
        const Answer cities = ask([&](auto h) {
            Connect::order(QCoreApplication::instance(), "city", {}, {}, {}, {}, date, {}, h);
        });
        QCOMPARE(cities.status, QStringLiteral("200"));
        QVERIFY(net::ReplyTest::noErrorMessage(cities.reply));
        cityId = idOf(cities.reply.list(QStringLiteral("shelterCities")),
                      QStringLiteral("cityName"), QStringLiteral("Jakarta"));
        // Stops here when Jakarta is not in the list, instead of asking for the locations of an
        // empty city.
        QVERIFY(!cityId.isEmpty());

        const Answer locations = ask([&](auto h) {
            Connect::order(QCoreApplication::instance(), "location", cityId, {}, {}, {}, date, {},
                           h);
        });
        departureId = idOf(locations.reply.list(QStringLiteral("shelterDepartures")),
                           QStringLiteral("shelterDepartureName"), QStringLiteral("Blok M"));
        QVERIFY(!departureId.isEmpty());

        const Answer routes = ask([&](auto h) {
            Connect::order(QCoreApplication::instance(), "route", cityId, departureId, {}, {}, date,
                           {}, h);
        });
        QVERIFY(net::ReplyTest::noErrorMessage(routes.reply));
        // The route is matched by a part of its description. The loop does not stop at a match, so
        // with several routes to Pasteur the last one counts, and its id and class are taken
        // together.
        for (const QJsonValue& value : routes.reply.list(QStringLiteral("routes"))) {
            const Reply route(value);
            if (route.text(QStringLiteral("routeDescription"))
                    .contains(QStringLiteral("Pasteur"))) {
                routeId = route.text(QStringLiteral("id"));
                vehicleClassId = route.text(QStringLiteral("routeClass"));
            }
        }
        QVERIFY(!routeId.isEmpty());

        const auto [manifestId, seats] = departureAndSeats(0);
        QVERIFY(!manifestId.isEmpty());
        // One comma means two seats, as in "5,6". The promo check passes a quantity of 2 and the
        // booking slot expects a seatQty of 2, so both rest on this.
        QCOMPARE(seats.count(QLatin1Char(',')), 1);
    }

    void promoAndPaymentOptions()
    {
        const auto [manifestId, seats] = departureAndSeats(0);
        // The lambda captures manifestId, which is a structured binding; the language allows that
        // from C++20 on.
        const Answer promo = ask([&](auto h) {
            Connect::checkPromoCode(QCoreApplication::instance(), manifestId, 2,
                                    QStringLiteral("HEMAT20"), h);
        });
        QVERIFY(net::ReplyTest::noErrorMessageOrSuccess(promo.reply));
        // A reply without an error does not yet say that the code was accepted, so the flag is
        // compared as well.
        QCOMPARE(promo.reply.text(QStringLiteral("promoValid")), QStringLiteral("1"));

        const Answer options = ask([&](auto h) {
            Connect::getPaymentMethod(QCoreApplication::instance(), customer, manifestId, h);
        });
        QVERIFY(net::ReplyTest::noErrorMessage(options.reply));
        QVERIFY(options.reply.equals(QStringLiteral("showPayNow"), QStringLiteral("1")));

        const Answer methods = ask([&](auto h) {
            Connect::getPaymentNowMethod(QCoreApplication::instance(), customer, manifestId, h);
        });
        // This reply is a list at its top level, so list() is called without a field name below.
        QVERIFY(methods.reply.isList());
        // The id is pinned to 2 because the virtual account and reschedule slots pass that same
        // literal instead of looking it up.
        QCOMPARE(idOf(methods.reply.list(), QStringLiteral("paymentMethod"), QStringLiteral("ATM")),
                 QStringLiteral("2"));
    }

    // Follows one booking through three lists: pending once booked, paid once the receipt is paid,
    // cancelled once refunded.
    void virtualAccountBookingIsPaidAndRefunded()
    {
        const auto [manifestId, seats] = departureAndSeats(0);
        const Answer booked = ask([&](auto h) {
            Connect::booking(QCoreApplication::instance(), customer, manifestId, departureId,
                             QStringLiteral("2"), seats, {}, h);
        });
        QVERIFY2(net::ReplyTest::noErrorMessage(booked.reply),
                 qPrintable(booked.reply.toDebugText()));
        const QString bookingId = booked.reply.text(QStringLiteral("bookingId"));
        const QString token = booked.reply.text(QStringLiteral("token"));
        QVERIFY(!token.isEmpty());

        BookingRows rows = myBookings();
        const BookingRows::Row* pending = rowOf(rows, BookingRows::PENDING, bookingId);
        QVERIFY(pending);
        QCOMPARE(pending->seatQty, QStringLiteral("2"));
        // The token from the booking reply must also end the virtual account number in the list;
        // the same token is used for the payment below.
        QVERIFY(rows.detail(*pending).virtualAccount.endsWith(token));

        QVERIFY(testing::payAtTheReceipt(server->setup().HOST_NAME, token));

        // The row in pending came from the old list, so it is not read any more once rows has been
        // assigned anew.
        rows = myBookings();
        const BookingRows::Row* row = rowOf(rows, BookingRows::PAID, bookingId);
        QVERIFY(row);
        const BookingRows::Detail detail = rows.detail(*row);
        QVERIFY(detail.actionsShown);
        QVERIFY(detail.refundEnabled);

        const Answer methods =
            ask([](auto h) { Connect::refundMethod(QCoreApplication::instance(), h); });
        const Answer banks =
            ask([](auto h) { Connect::refundBank(QCoreApplication::instance(), h); });
        const Answer reasons =
            ask([](auto h) { Connect::refundReason(QCoreApplication::instance(), h); });
        // Goes over the addresses of the three answers, so that none is copied and a failure
        // prints the reply it belongs to.
        for (const Answer* list : {&methods, &banks, &reasons})
            QVERIFY2(net::ReplyTest::errorCodeZero(list->reply),
                     qPrintable(list->reply.toDebugText()));
        // Calling first() on an empty array is not allowed, so a list without banks gives an empty
        // bankId.
        const QString bankId = banks.reply.list(QStringLiteral("refund")).isEmpty()
                                   ? QString()
                                   : Reply(banks.reply.list(QStringLiteral("refund")).first())
                                         .text(QStringLiteral("id"));
        const QString reasonId =
            Reply(reasons.reply.list(QStringLiteral("refund")).first()).text(QStringLiteral("id"));
        const Answer refunded = ask([&](auto h) {
            Connect::refund(QCoreApplication::instance(), bookingId, QStringLiteral("1"), bankId,
                            reasonId, QStringLiteral("Dewi & Lestari"),
                            QStringLiteral("1234567890"), h);
        });
        QVERIFY2(net::ReplyTest::errorCodeZero(refunded.reply),
                 qPrintable(refunded.reply.toDebugText()));

        // The stand-in lists a refunded booking with the cancelled ones.
        rows = myBookings();
        // Both checks are needed to show that the booking has moved from one list to the other and
        // does not stand in both.
        QVERIFY(!rowOf(rows, BookingRows::PAID, bookingId));
        QVERIFY(rowOf(rows, BookingRows::CANCEL, bookingId));
    }

    // Books with "0" where the virtual account slot passes "2". The booking waits as pending until
    // it is cancelled, and the list is fetched anew for each of the two checks.
    void payLaterBookingIsCancelled()
    {
        const auto [manifestId, seats] = departureAndSeats(0);
        const Answer booked = ask([&](auto h) {
            Connect::booking(QCoreApplication::instance(), customer, manifestId, departureId,
                             QStringLiteral("0"), seats, {}, h);
        });
        QVERIFY2(net::ReplyTest::noErrorMessage(booked.reply),
                 qPrintable(booked.reply.toDebugText()));
        const QString bookingId = booked.reply.text(QStringLiteral("bookingId"));
        QVERIFY(rowOf(myBookings(), BookingRows::PENDING, bookingId));

        const Answer cancelled = ask(
            [&](auto h) { Connect::cancelBooking(QCoreApplication::instance(), bookingId, h); });
        QVERIFY(net::ReplyTest::noErrorMessage(cancelled.reply));
        QVERIFY(rowOf(myBookings(), BookingRows::CANCEL, bookingId));
    }

    // With no payment method and the code GRATIS the booking is paid at once, so it can be
    // rescheduled without a payment step first.
    void freeBookingIsRescheduledAndThePaymentOpened()
    {
        const auto [manifestId, seats] = departureAndSeats(0);
        const Answer booked = ask([&](auto h) {
            Connect::booking(QCoreApplication::instance(), customer, manifestId, departureId, {},
                             seats, QStringLiteral("GRATIS"), h);
        });
        QVERIFY2(net::ReplyTest::noErrorMessage(booked.reply),
                 qPrintable(booked.reply.toDebugText()));
        const QString bookingId = booked.reply.text(QStringLiteral("bookingId"));
        QVERIFY(rowOf(myBookings(), BookingRows::PAID, bookingId));

        // Skips one departure, so that the move has another target than the departure just booked.
        const auto [newManifestId, newSeats] = departureAndSeats(1);
        const Answer moved = ask([&](auto h) {
            Connect::reschedule(QCoreApplication::instance(), bookingId, newManifestId, departureId,
                                newSeats, h);
        });
        QVERIFY2(net::ReplyTest::errorCodeZero(moved.reply), qPrintable(moved.reply.toDebugText()));
        const Reply payment(moved.reply.field(QStringLiteral("payment")));
        // Only the presence of the amount is checked, not its value.
        QVERIFY(payment.has(QStringLiteral("insufficientPayment")));
        const QString newBookingId =
            Reply(moved.reply.field(QStringLiteral("booking"))).text(QStringLiteral("bookingId"));
        QVERIFY(!newBookingId.isEmpty());
        // The booking being moved stands, paid, until the new one that waits is paid.
        const BookingRows rows = myBookings();
        QVERIFY(rowOf(rows, BookingRows::PAID, bookingId));
        // The old booking must stand under paid alone; a move that also listed it as pending or
        // cancelled would fail here.
        for (const QString& look : {BookingRows::PENDING, BookingRows::CANCEL})
            QVERIFY(!rowOf(rows, look, bookingId));
        QVERIFY(rowOf(rows, BookingRows::PENDING, newBookingId));

        // The methods are asked for with the old booking's id, while the payment below is opened
        // with the new one's. Swapping them would address the wrong booking.
        const Answer methods = ask([&](auto h) {
            Connect::getRePaymentMethod(QCoreApplication::instance(), bookingId, h);
        });
        QVERIFY(net::ReplyTest::noErrorMessage(methods.reply));
        const Answer opened = ask([&](auto h) {
            Connect::reschedulePayment(QCoreApplication::instance(), newBookingId,
                                       QStringLiteral("2"), h);
        });
        QVERIFY2(net::ReplyTest::errorCodeZero(opened.reply),
                 qPrintable(opened.reply.toDebugText()));
        QVERIFY(Reply(opened.reply.field(QStringLiteral("payment"))).has(QStringLiteral("token")));
    }
};

// No window is opened here, so a QCoreApplication is enough; it is the instance handed to the
// Connect calls.
QTEST_GUILESS_MAIN(TestE2eBookings)
#include "tst_e2e_bookings.moc"
