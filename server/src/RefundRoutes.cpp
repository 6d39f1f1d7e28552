/*
 * Serves the refund part of the app: three lists to choose from, a quote, and the refund itself.
 * The lists are read straight from their tables, and the ids in them are what the app sends back
 * with the request. Quote and refund both load the customer's own booking and take their figures
 * from RefundQuote::of, so they refuse the same bookings and agree on the amount. Only the refund
 * writes, in one transaction.
 */
#include "RefundRoutes.h"

#include "Api.h"
#include "BookingLedger.h"
#include "Database.h"
#include "Money.h"
#include "OwnBooking.h"
#include "RefundQuote.h"
#include "Refusal.h"
#include "TextRules.h"
#include "Transaction.h"

using nlohmann::json;

namespace {

// These two must match the ids in the refund_method table, where row 1 is the bank account and row
// 2 the GoPay wallet. A method added to the table alone would be listed but refused by refund().
constexpr std::int64_t kBankMethod = 1;
constexpr std::int64_t kGoPayMethod = 2;

// Methods, banks and reasons all go out under the same key, "refund".
json listReply(json list)
{
    return {{"errorCode", "0"}, {"errorMessage", "Success"}, {"refund", std::move(list)}};
}

json refundMethods(Call& call)
{
    auto db = call.context().pool.acquire();
    auto st = db->prepare("SELECT id, name, description FROM refund_method ORDER BY id");
    // Made an array from the start, so an empty table is sent as [] and not as null.
    json list = json::array();
    while (st.step())
        list.push_back({{"id", st.integer(0)},
                        {"refundMethod", st.text(1)},
                        {"refundMethodDescription", st.text(2)}});
    return listReply(list);
}

json banks(Call& call)
{
    auto db = call.context().pool.acquire();
    auto st = db->prepare("SELECT id, code, name FROM bank ORDER BY id");
    json list = json::array();
    while (st.step())
        list.push_back({{"id", st.integer(0)}, {"bankCode", st.text(1)}, {"bankName", st.text(2)}});
    return listReply(list);
}

json reasons(Call& call)
{
    auto db = call.context().pool.acquire();
    auto st = db->prepare("SELECT id, name, description FROM refund_reason ORDER BY id");
    json list = json::array();
    while (st.step())
        list.push_back(
            {{"id", st.integer(0)}, {"refundName", st.text(1)}, {"refundDescription", st.text(2)}});
    return listReply(list);
}

// The statement must have a single placeholder, for the id; the answer is whether it finds a row.
bool exists(Database& db, const char* sql, std::int64_t id)
{
    auto st = db.prepare(sql);
    return st.bindAll(id).step();
}

// The request is checked field by field before the transaction opens, so bad input is refused
// without touching the booking.
json refund(Call& call)
{
    auto db = call.context().pool.acquire();
    const Customer customer = call.customer(*db);
    const std::int64_t bookingId = call.id("bookingId");
    const std::int64_t method = call.id("refundMethodId");
    const std::int64_t reason = call.id("reasonId");
    const std::string name = call.text("accountName", 100);
    // Separators go first, so the digit and length checks below see the number as it will be
    // stored. The 40 characters allowed here leave room for them around a bank account number of
    // at most 20 digits.
    const std::string number = TextRules::withoutGroupSeparators(call.text("accountNumber", 40));
    // Stays empty for GoPay, which is why bank_id in the refund table may be null.
    std::optional<std::int64_t> bank;
    if (method == kBankMethod) {
        bank = call.id("bankId");
        if (!exists(*db, "SELECT 1 FROM bank WHERE id = ?", *bank))
            throw Refusal("Please choose a bank.");
        if (!TextRules::isDigits(number) || number.size() < 5 || number.size() > 20)
            throw Refusal("Please enter a valid bank account number.");
    } else if (method == kGoPayMethod) {
        if (!TextRules::isPhoneNumber(number))
            throw Refusal("Please enter the phone number of your GoPay account.");
    } else {
        throw Refusal("Please choose a refund method.");
    }
    if (!exists(*db, "SELECT 1 FROM refund_reason WHERE id = ?", reason))
        throw Refusal("Please choose a reason.");
    if (TextRules::isBlank(name))
        throw Refusal("Please fill in accountName.");

    // The booking is read and priced inside the transaction that changes it, so the status that
    // was checked belongs to the same state as the writes. The refund table also takes only one
    // row per booking.
    Transaction tx(*db);
    const OwnBooking booking = OwnBooking::find(*db, bookingId, customer.id);
    const std::int64_t amount = RefundQuote::of(*db, booking, call.now()).refundAmount;
    db->prepare("INSERT INTO refund (booking_id, method_id, bank_id, reason_id, account_name, "
                "account_number, amount, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
        .bindAll(booking.id, method, bank, reason, name, number, amount, call.now())
        .run();
    // 5 is the refunded status; from here on RefundQuote::of refuses the booking.
    db->prepare("UPDATE booking SET status = 5 WHERE id = ?").bindAll(booking.id).run();
    // A seat counts as taken as long as its row exists, so deleting the rows puts the seats on
    // sale again.
    db->prepare("DELETE FROM seat_hold WHERE booking_id = ?").bindAll(booking.id).run();
    tx.commit();
    const std::string where = method == kBankMethod ? "your bank account" : "your GoPay wallet";
    return {{"errorCode", "0"},
            {"errorMessage", "Your refund of " + Money::text(amount) + " will reach " + where +
                                 " within " + std::to_string(BookingLedger::kRefundWorkingDays) +
                                 " working days."},
            {"refundAmount", amount},
            {"refundWorkingDays", BookingLedger::kRefundWorkingDays}};
}

// What a refund would pay back, before it is asked for; the refund then pays exactly this.
json quote(Call& call)
{
    auto db = call.context().pool.acquire();
    const Customer customer = call.customer(*db);
    const OwnBooking booking = OwnBooking::find(*db, call.id("bookingId"), customer.id);
    const RefundQuote q = RefundQuote::of(*db, booking, call.now());
    // amountPaid includes reschedule fees. With 120,000 paid, 20,000 of it fees, and a charge of
    // 25 percent, refundFee would be 25,000 and refundAmount 75,000; the missing 20,000 is
    // rescheduleFeesKept, sent only when it is above zero.
    json reply = {{"errorCode", "0"},
                  {"errorMessage", "Success"},
                  {"amountPaid", q.amountPaid},
                  {"refundFee", q.refundFee},
                  {"refundAmount", q.refundAmount},
                  {"refundWorkingDays", BookingLedger::kRefundWorkingDays}};
    if (q.feesKept > 0)
        reply["rescheduleFeesKept"] = q.feesKept;
    return reply;
}

} // namespace

void RefundRoutes::install(Api& api)
{
    using A = Api::Access;
    using S = Api::Shape;
    api.post("/mobile/manifest/refund/method", A::Bearer, S::ErrorCode, refundMethods);
    api.post("/mobile/manifest/refund/bank", A::Bearer, S::ErrorCode, banks);
    api.post("/mobile/manifest/refund/reason", A::Bearer, S::ErrorCode, reasons);
    api.post("/mobile/manifest/refund", A::Bearer, S::ErrorCode, refund);
    api.post("/mobile/refund/quote", A::Bearer, S::ErrorCode, quote);
}
