/*
 * Handles making, listing, paying and cancelling a customer's bookings. Each operation finds the
 * customer from the call, and those that write do so in one transaction that expires overdue
 * bookings first, then checks, writes, and commits last. Refusals are thrown, which leaves that
 * transaction uncommitted. Booking is made repeatable: a request whose reply was lost is
 * recognised by its seats, payment method and promo code, and answered from the stored rows. The
 * listing returns parallel arrays in which one index stands for one booking.
 */
#include "BookingRoutes.h"

#include "Api.h"
#include "BookingLedger.h"
#include "CivilTime.h"
#include "Database.h"
#include "Iso8601.h"
#include "Manifest.h"
#include "OwnBooking.h"
#include "PayMethods.h"
#include "Promo.h"
#include "Refusal.h"
#include "TextRules.h"
#include "Ticket.h"
#include "TicketKey.h"
#include "Transaction.h"

#include <algorithm>
#include <optional>

using nlohmann::json;

namespace {

constexpr std::int64_t kMaxUnpaidBookings = 5;

// How the booking is paid: later (0), now with a method, or not at all (free).
struct Payment
{
    bool later = false;
    // Stored as NULL in pay_method when 0, so paying later and giving no method look the same in
    // the booking row.
    std::int64_t method = 0; // 0: none
};

// Three combinations pass: "0" with "0" is pay later, both empty is no payment, and a known method
// with "1" is pay now, so "2" with "1" gives {false, 2}. Whether the choice suits the route and
// the amount is decided in placeBooking, once the discount is known.
Payment paymentFields(Database& db, const Call& call)
{
    const std::string method = call.text("paymentMethod", 6, true);
    const std::string payNow = call.text("payNow", 2, true);
    if (method == "0" && payNow == "0")
        return {true, 0};
    if (method.empty() && payNow.empty())
        return {false, 0};
    // At most five digits reach stoll, so the value stays within 99999 and the conversion cannot
    // overflow.
    if (TextRules::isDigits(method) && payNow == "1" && method.size() < 6) {
        const std::int64_t id = std::stoll(method);
        if (PayMethods::exists(db, id))
            return {false, id};
    }
    throw Refusal("Please choose a payment method.");
}

// Counts lapsed bookings too until they are expired, so expiry has to run earlier in the same
// transaction. With five pending bookings the test is 5 >= 5 and the sixth is refused.
void checkUnpaidLimit(Database& db, std::int64_t customer)
{
    auto st = db.prepare("SELECT COUNT(*) FROM booking WHERE customer_id = ? AND status = 1");
    st.bindAll(customer).step();
    if (st.integer(0) >= kMaxUnpaidBookings)
        throw Refusal("Please pay or cancel your unpaid bookings first.");
}

// What a booking request asks for, read and checked.
struct BookingRequest
{
    Customer customer;
    Manifest manifest;
    std::vector<int> seats;
    Payment payment;
    std::optional<std::string> promoCode; // as stored
    // The one time used for expiry, promo, deadline and creation, so they cannot disagree within a
    // request.
    std::int64_t now = 0;
};

// A booking of this customer that already holds these seats on this departure, made with
// the same way of paying and promo code, and still waiting for its payment (or made free):
// the same request sent again after its reply was lost.
std::optional<std::int64_t> repeatedBooking(Database& db, const BookingRequest& r)
{
    // Only one booking can hold a seat: the one holding the first seat is the candidate.
    auto st =
        db.prepare("SELECT b.id FROM seat_hold h JOIN booking b ON b.id = h.booking_id "
                   "WHERE h.manifest_id = ? AND h.seat = ? AND b.customer_id = ? AND "
                   "b.rescheduled_from IS NULL AND b.pay_method IS ? AND b.promo_code IS ? AND "
                   "((b.status = 1 AND b.deadline > ?) OR (b.status = 2 AND b.amount_due = 0)) AND "
                   "(SELECT group_concat(seat, ',') FROM (SELECT seat FROM seat_hold s "
                   " WHERE s.booking_id = b.id ORDER BY seat)) = ?");
    // IS treats two NULLs as equal, so a request without a method or promo code matches a booking
    // stored without them. The last value must equal the booking's whole seat list, ascending and
    // joined by commas: a request for "3,4" does not match a booking holding "3,4,5". There must
    // be at least one seat for front().
    st.bindAll(r.manifest.id, r.seats.front(), r.customer.id,
               r.payment.method ? std::optional<std::int64_t>(r.payment.method) : std::nullopt,
               r.promoCode, r.now, Manifest::seatText(r.seats));
    if (!st.step())
        return std::nullopt;
    return st.integer(0);
}

// The reply of a booking request. A pending booking has a deadline, and a token when it is
// paid now; a booking made free has neither.
json bookingReply(std::int64_t bookingId, std::int64_t due, std::optional<std::int64_t> deadline,
                  const std::optional<BookingLedger::PaymentToken>& payment)
{
    json reply = {{"bookingId", bookingId}, {"totalPayment", due}};
    // No deadline stands for a booking made free, so the reply ends with the id and the total.
    if (!deadline)
        return reply;
    reply["paymentDeadline"] = CivilTime::localDateTime(*deadline);
    if (payment) {
        reply["token"] = payment->token;
        // Only virtual accounts have a company code; for other methods the field is left out
        // rather than sent empty.
        if (!payment->companyCode.empty())
            reply["companyCode"] = payment->companyCode;
    }
    return reply;
}

// Adds what the app may show beside a booking: its number, its payment deadline in a form
// that carries the zone, and the ticket once it is paid.
json withBookingFacts(Database& db, const TicketKey& key, json reply)
{
    // The reply must already hold the bookingId of an existing row, because the results of the
    // lookups below are used without a test.
    const std::int64_t bookingId = reply["bookingId"].get<std::int64_t>();
    auto st = db.prepare(BookingLedger::withNumberColumn(
        "SELECT ", ", b.status, b.deadline FROM booking b WHERE b.id = ?"));
    st.bindAll(bookingId).step();
    reply["bookingNumber"] = st.text(0);
    const int status = static_cast<int>(st.integer(1));
    if (status == BookingLedger::Pending && !st.isNull(2))
        reply["payBefore"] = Iso8601::local(st.integer(2));
    // A booking made free is stored as paid, so it gets its ticket in the reply to the booking
    // request itself.
    if (status == BookingLedger::Paid)
        reply["ticket"] = Ticket::ofBooking(db, bookingId)->code(key);
    return reply;
}

// The reply of a booking made before, from what was stored: a repeated request gets the
// very reply of the first.
json storedBookingReply(Database& db, std::int64_t bookingId)
{
    // The left join keeps the booking's row when it has no open payment, as with pay later; the
    // token columns are then NULL and no token is sent.
    auto st = db.prepare("SELECT b.status, b.amount_due, b.deadline, p.token, p.company_code "
                         "FROM booking b LEFT JOIN payment p ON p.booking_id = b.id AND "
                         "p.state = 'open' WHERE b.id = ? ORDER BY p.id DESC LIMIT 1");
    st.bindAll(bookingId).step();
    const bool pending = st.integer(0) == BookingLedger::Pending;
    std::optional<BookingLedger::PaymentToken> payment;
    if (pending && !st.isNull(3))
        payment = BookingLedger::PaymentToken{st.text(3), st.text(4)};
    return bookingReply(bookingId, st.integer(1),
                        pending ? std::optional<std::int64_t>(st.integer(2)) : std::nullopt,
                        payment);
}

// Every refusal here has to leave before the commit, including the one from taking seats, which
// comes after the booking row is inserted. The transaction then drops the row and any seats taken
// so far.
json placeBooking(Database& db, const BookingRequest& r, std::int64_t paymentTtl,
                  const TicketKey& key)
{
    const Manifest& manifest = r.manifest;
    const Payment& payment = r.payment;
    Transaction tx(db);
    // Comes first so that seats of lapsed bookings are free again and those bookings no longer
    // count towards the unpaid limit.
    BookingLedger::expireOverdueInTransaction(db, r.now);
    // For example, three seats at 50000 make a fare of 150000; a discount of 150000 would bring
    // the amount due to 0 and make the booking free.
    const std::int64_t fare = manifest.price * static_cast<std::int64_t>(r.seats.size());
    Promo promo;
    if (r.promoCode) {
        promo = Promo::apply(db, *r.promoCode, fare, r.now);
        if (promo.state != Promo::State::Valid)
            throw Refusal("This promo code cannot be used.");
    }
    const std::int64_t due = fare - promo.discount;
    // The three payment checks apply only when something is due. A booking that the promo code
    // makes free passes with whatever payment choice was sent.
    if (payment.later && !manifest.payLater && due > 0)
        throw Refusal("Pay later is not offered on this route. Please choose a way to pay now.");
    if (!payment.later && payment.method == 0 && due > 0)
        throw Refusal("Please choose a payment method.");
    if (payment.method != 0 && !manifest.payNow && due > 0)
        throw Refusal("Paying now is not offered on this route. Please choose pay later.");

    const bool free = due == 0;
    // Payment may not wait beyond departure: with an hour to pay and a bus leaving in 30 minutes,
    // the deadline is the departure. A free booking stores no deadline.
    const std::int64_t deadline = std::min(r.now + paymentTtl, manifest.departAt);
    if (!free)
        checkUnpaidLimit(db, r.customer.id);
    db.prepare("INSERT INTO booking (customer_id, manifest_id, shelter_id, quantity, status, "
               "fare, discount, amount_due, promo_code, pay_method, deadline, created_at) "
               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .bindAll(r.customer.id, manifest.id, manifest.fromShelter, static_cast<int>(r.seats.size()),
                 free ? 2 : 1, fare, promo.discount, due, r.promoCode,
                 payment.method ? std::optional<std::int64_t>(payment.method) : std::nullopt,
                 free ? std::optional<std::int64_t>() : deadline, r.now)
        .run();
    // Read before the seats are inserted, since those inserts could change the last id. The seats
    // need it, which is why the booking row comes first.
    const std::int64_t bookingId = db.lastInsertId();
    BookingLedger::takeSeatsInTransaction(db, manifest.id, r.seats, bookingId);
    std::optional<BookingLedger::PaymentToken> token;
    // Pay later opens no payment here; payBooking can open one while the booking is pending.
    if (!free && payment.method != 0)
        token = BookingLedger::openPaymentInTransaction(db, bookingId, payment.method, due, r.now);
    // Built before the commit, so the queries see the new rows and a failure here leaves no
    // booking behind.
    json reply = withBookingFacts(
        db, key,
        bookingReply(bookingId, due, free ? std::optional<std::int64_t>() : deadline, token));
    tx.commit();
    return reply;
}

json book(Call& call)
{
    call.requireOwnPhone(call.text("phone", 20));
    auto db = call.context().pool.acquire();
    const Customer customer = call.customer(*db);
    const auto manifest = Manifest::byId(*db, call.id("manifestId"));
    if (!manifest)
        throw Refusal("Please choose a departure time.");
    if (!manifest->bookable(call.now()))
        throw Refusal("This departure can no longer be booked.");
    // The shelter is sent beside the departure and has to agree with it, so a mismatched pair is
    // refused instead of booked from a place the customer did not choose.
    if (call.text("shelterDepartureId", 8) != manifest->fromShelter)
        throw Refusal("This departure does not leave from the chosen location.");
    const std::vector<int> seats = manifest->parseSeats(call.text("seat", 16));
    const Payment payment = paymentFields(*db, call);
    const std::string typedPromo = call.optionalText("promoCode", 32);
    // An empty promo code becomes no code at all, which is stored as NULL and matched as NULL by
    // repeatedBooking.
    const BookingRequest request{customer,
                                 *manifest,
                                 seats,
                                 payment,
                                 typedPromo.empty() ? std::optional<std::string>()
                                                    : Promo::normalized(typedPromo),
                                 call.now()};

    // Looked for outside the write transaction, which every booking waits for; and once
    // more when the seats turn out taken, in case the first request was still being booked.
    const TicketKey& key = call.context().ticketKey;
    if (const auto first = repeatedBooking(*db, request))
        return withBookingFacts(*db, key, storedBookingReply(*db, *first));
    try {
        return placeBooking(*db, request, call.context().options.paymentTtl, key);
    } catch (const Refusal&) {
        // Any refusal leads here, not only a taken seat: the first request may also have used up
        // the promo code or filled the unpaid limit. The transaction of placeBooking has ended by
        // now, so its own dropped row cannot be found. Without a match the original refusal goes
        // on.
        if (const auto first = repeatedBooking(*db, request))
            return withBookingFacts(*db, key, storedBookingReply(*db, *first));
        throw;
    }
}

json list(Call& call)
{
    call.requireOwnPhone(call.text("phone", 20));
    auto db = call.context().pool.acquire();
    const Customer customer = call.customer(*db);
    const std::int64_t now = call.now();
    // Runs before the query so that a lapsed booking is listed as cancelled and not as still
    // payable.
    BookingLedger::expireOverdue(*db, now);
    // A move that was replaced or lapsed unpaid is no booking of the customer's: the booking
    // it would have moved is still listed as it stands.
    auto st = db->prepare(BookingLedger::withNumberColumn(
        "SELECT b.id, b.status, m.depart_at, sf.name, sd.name, b.quantity, "
        "b.amount_paid - b.fees, ",
        ", b.amount_due, b.deadline, b.rescheduled_from, "
        "(SELECT p.company_code || p.token FROM payment p WHERE p.booking_id = b.id AND "
        " p.state = 'open' AND p.company_code <> '' ORDER BY p.id DESC LIMIT 1), "
        "EXISTS (SELECT 1 FROM booking n WHERE n.rescheduled_from = b.id AND n.status = 1), "
        "b.manifest_id, (SELECT group_concat(seat, ',') FROM (SELECT seat FROM seat_hold h "
        " WHERE h.booking_id = b.id ORDER BY seat)), "
        "rf.state, rf.amount, rf.created_at, COALESCE(bk.name, rm.name), b.amount_paid "
        "FROM booking b "
        "JOIN manifest m ON m.id = b.manifest_id JOIN route r ON r.id = m.route_id "
        "JOIN shelter sf ON sf.id = b.shelter_id JOIN shelter sd ON sd.id = r.to_shelter "
        "LEFT JOIN refund rf ON rf.booking_id = b.id AND b.status = 5 "
        "LEFT JOIN bank bk ON bk.id = rf.bank_id "
        "LEFT JOIN refund_method rm ON rm.id = rf.method_id "
        "WHERE b.customer_id = ? AND NOT (b.status = 3 AND b.rescheduled_from IS NOT NULL) "
        "ORDER BY m.depart_at DESC, b.id DESC"));
    // The number column sits between the two parts of the statement as column 7, so adding a
    // column to either part shifts the indexes read below.
    st.bindAll(customer.id);
    // Each array gets exactly one entry per row, null where a fact does not apply. Skipping a push
    // would shift every later booking in that array against the others.
    json status = json::array(), time = json::array(), from = json::array(), to = json::array(),
         quantity = json::array(), ids = json::array(), reschedule = json::array(),
         refund = json::array();
    json number = json::array(), amountDue = json::array(), payBefore = json::array(),
         account = json::array(), replaces = json::array(), ticket = json::array(),
         refundState = json::array(), refundAmount = json::array(), refundTo = json::array(),
         refundAt = json::array(), amountPaid = json::array();
    const TicketKey& key = call.context().ticketKey;
    // Turns an SQL NULL into a JSON null instead of a 0 or an empty text that could pass for a
    // real value.
    const auto orNull = [&st](int column, auto value) {
        return st.isNull(column) ? json() : json(value);
    };
    while (st.step()) {
        const int state = static_cast<int>(st.integer(1));
        // A change needs a paid booking and at least 7200 seconds to departure: for a 10:00 trip
        // it is offered at 08:00:00 and no longer at 08:00:01.
        const bool change = BookingLedger::canChange(state, st.integer(2), now);
        const bool moving = st.integer(12) != 0;
        const bool pending = state == BookingLedger::Pending;
        ids.push_back(st.integer(0));
        // A refunded booking is listed as cancelled, 5 becoming 3; the refund fields tell the two
        // apart.
        status.push_back(BookingLedger::listedStatus(state));
        time.push_back(CivilTime::localDateTime(st.integer(2)));
        from.push_back(st.text(3));
        to.push_back(st.text(4));
        quantity.push_back(st.integer(5));
        reschedule.push_back(change ? 1 : 0);
        // Beyond the rule for changes, something must be left after fees, and no move may be
        // waiting for its payment, since paying that move would replace this booking.
        refund.push_back(change && st.integer(6) > 0 && !moving ? 1 : 0);
        number.push_back(st.text(7));
        amountDue.push_back(pending ? json(st.integer(8)) : json());
        payBefore.push_back(pending && !st.isNull(9) ? json(Iso8601::local(st.integer(9)))
                                                     : json());
        replaces.push_back(orNull(10, st.integer(10)));
        account.push_back(pending ? orNull(11, st.text(11)) : json());
        // Made from columns of this row, so the list needs no further query for each ticket. The
        // number and seats must be those that Ticket::ofBooking would use for the same booking.
        ticket.push_back(
            state == BookingLedger::Paid
                ? json(Ticket{st.integer(0), st.text(7), st.integer(13),
                              Iso8601::local(st.integer(2)), st.text(14), customer.name}
                           .code(key))
                : json());
        refundState.push_back(orNull(15, st.text(15)));
        refundAmount.push_back(orNull(16, st.integer(16)));
        refundAt.push_back(st.isNull(17) ? json() : json(Iso8601::local(st.integer(17))));
        // Tests the refund's state, not the name, to tell whether there is a refund. The name is
        // the bank's when one is joined, else the refund method's.
        refundTo.push_back(st.isNull(15) ? json() : json(st.text(18)));
        // A move carries what was paid for the booking it moved, fees included.
        amountPaid.push_back(state == BookingLedger::Paid ? json(st.integer(19)) : json());
    }
    // Kept apart from the arrays above: a booking may have several entries here or none, so
    // entries are matched by bookingId and not by index. Ordering by id puts the newest last.
    auto pay = db->prepare("SELECT p.booking_id, p.company_code, p.token FROM payment p "
                           "JOIN booking b ON b.id = p.booking_id WHERE b.customer_id = ? AND "
                           "p.state <> 'void' AND p.company_code <> '' ORDER BY p.id");
    pay.bindAll(customer.id);
    // Virtual accounts still to pay and those paid; the app shows the last one of a booking.
    json payments = json::array();
    while (pay.step())
        payments.push_back({{"bookingId", pay.integer(0)},
                            {"companyCode", pay.text(1)},
                            {"paymentToken", pay.text(2)}});
    return {{"bookingStatus", status},
            {"bookingTime", time},
            {"shelterDepartureName", from},
            {"shelterDestinationName", to},
            {"bookingQuantity", quantity},
            {"bookingId", ids},
            {"canReschedule", reschedule},
            {"canRefund", refund},
            {"payment", payments},
            {"bookingNumber", number},
            {"amountDue", amountDue},
            {"payBefore", payBefore},
            {"virtualAccount", account},
            {"replacesBookingId", replaces},
            {"ticket", ticket},
            {"refundState", refundState},
            {"refundAmount", refundAmount},
            {"refundTo", refundTo},
            {"refundRequestedAt", refundAt},
            {"amountPaid", amountPaid}};
}

// Opens the payment of the customer's own pending booking with a pay-now method, as a
// booking paid now would have had it. Asked again with the same method while that payment
// is open, it gives the same token.
json payBooking(Call& call)
{
    auto db = call.context().pool.acquire();
    const Customer customer = call.customer(*db);
    const std::int64_t bookingId = call.id("bookingId");
    const std::string methodText = call.text("paymentMethod", 6);
    // Five digits at most keep stoll in range, as in paymentFields, but here a method is required
    // and pay later is no choice.
    if (!TextRules::isDigits(methodText) || methodText.size() > 5)
        throw Refusal("Please choose a payment method.");
    const std::int64_t method = std::stoll(methodText);
    if (!PayMethods::exists(*db, method))
        throw Refusal("Please choose a payment method.");
    Transaction tx(*db);
    BookingLedger::expireOverdueInTransaction(*db, call.now());
    const OwnBooking booking = OwnBooking::find(*db, bookingId, customer.id);
    // Expiry has just run, so a booking whose deadline passed arrives here as cancelled and falls
    // to the default, along with refunded ones. The refusal leaves the transaction uncommitted, so
    // that expiry is dropped with it and a later call does it again.
    switch (booking.status) {
    case BookingLedger::Pending:
        break;
    case BookingLedger::Paid:
    case BookingLedger::Rescheduled:
        throw Refusal("This booking is already paid.");
    default:
        throw Refusal("This booking is cancelled and can no longer be paid.");
    }
    if (!Manifest::byId(*db, booking.manifestId)->payNow)
        throw Refusal("Paying now is not offered on this route. Please pay as chosen when "
                      "booking.");
    // Reusing the open payment keeps a number valid that the customer may already be paying to.
    // Another method finds no row here, and opening its payment voids the old one.
    auto open = db->prepare("SELECT token, company_code FROM payment WHERE booking_id = ? AND "
                            "state = 'open' AND method_id = ? ORDER BY id DESC LIMIT 1");
    std::optional<BookingLedger::PaymentToken> token;
    if (open.bindAll(booking.id, method).step())
        token = BookingLedger::PaymentToken{open.text(0), open.text(1)};
    else
        token = BookingLedger::openPaymentInTransaction(*db, booking.id, method, booking.amountDue,
                                                        call.now());
    // The deadline is the one set at booking; opening a payment does not extend it.
    auto deadline = db->prepare("SELECT deadline FROM booking WHERE id = ?");
    deadline.bindAll(booking.id).step();
    json reply =
        withBookingFacts(*db, call.context().ticketKey,
                         bookingReply(booking.id, booking.amountDue, deadline.integer(0), token));
    tx.commit();
    return reply;
}

json cancel(Call& call)
{
    auto db = call.context().pool.acquire();
    const Customer customer = call.customer(*db);
    const std::int64_t bookingId = call.id("bookingId");
    Transaction tx(*db);
    // Without this a booking past its deadline would still be pending and the reply would report a
    // fresh cancellation.
    BookingLedger::expireOverdueInTransaction(*db, call.now());
    const OwnBooking booking = OwnBooking::find(*db, bookingId, customer.id);
    switch (booking.status) {
    case BookingLedger::Pending:
        // Also frees the seats and voids an open payment. When the booking is an unpaid move, the
        // booking it would have replaced stays valid.
        BookingLedger::cancelPendingInTransaction(*db, booking.id);
        tx.commit();
        return {{"bookingId", booking.id}, {"bookingStatus", BookingLedger::Cancelled}};
    case BookingLedger::Paid:
        throw Refusal("A paid booking cannot be cancelled. Please ask for a refund.");
    case BookingLedger::Rescheduled:
        throw Refusal("This booking was moved to another trip.");
    default:
        throw Refusal("This booking is already cancelled.");
    }
}

} // namespace

// Bearer access makes the wrapper resolve the token and set the phone before any of these handlers
// runs, and they depend on it to find the customer.
void BookingRoutes::install(Api& api)
{
    using A = Api::Access;
    using S = Api::Shape;
    api.post("/mobile/manifest/book", A::Bearer, S::ErrorMessage, book);
    api.post("/mobile/customer/booking", A::Bearer, S::ErrorMessage, list);
    api.post("/mobile/manifest/cancel", A::Bearer, S::ErrorMessage, cancel);
    api.post("/mobile/payment/booking", A::Bearer, S::ErrorMessage, payBooking);
}
