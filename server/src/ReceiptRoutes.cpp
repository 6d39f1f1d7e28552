/*
 * Serves the payment page that a token leads to and, in dev mode, a button that marks the payment
 * as paid. The GET handler loads a Receipt and renders it without changing any booking. The POST
 * handler changes the booking through BookingLedger and then sends the browser back to the GET
 * page. Both handlers keep a reference to the ServerContext, so it must outlive the server.
 */
#include "ReceiptRoutes.h"

#include "Api.h"
#include "BookingLedger.h"
#include "CivilTime.h"
#include "Database.h"
#include "Money.h"
#include "ServerContext.h"
#include "Transaction.h"

#include <httplib.h>

#include <optional>

namespace {

// Everything the page shows, in the column order of the query in findReceipt(), which fills it by
// position. A new field has to go into the same place in both.
struct Receipt
{
    std::string token;
    std::string companyCode;
    std::int64_t amount = 0;
    std::int64_t methodId = 0;
    std::string methodName;
    std::string state;
    int bookingStatus = 0;
    std::int64_t bookingId = 0;
    std::int64_t deadline = 0;
    std::int64_t departAt = 0;
    std::string route;
};

std::optional<Receipt> findReceipt(Database& db, const std::string& token)
{
    // The LEFT JOIN keeps a payment whose method_id matches no pay_method row, and COALESCE then
    // supplies the name. A missing deadline becomes 0, which page() treats as already past. The
    // other joins are strict: without its booking, manifest or route a payment is not found.
    auto st = db.prepare(
        "SELECT p.token, p.company_code, p.amount, p.method_id, COALESCE(pm.name, 'Vantora'), "
        "p.state, b.status, b.id, COALESCE(b.deadline, 0), m.depart_at, r.description "
        "FROM payment p JOIN booking b ON b.id = p.booking_id "
        "JOIN manifest m ON m.id = b.manifest_id JOIN route r ON r.id = m.route_id "
        "LEFT JOIN pay_method pm ON pm.id = p.method_id WHERE p.token = ?");
    st.bindAll(token);
    if (!st.step())
        return std::nullopt;
    return Receipt{st.text(0),
                   st.text(1),
                   st.integer(2),
                   st.integer(3),
                   st.text(4),
                   st.text(5),
                   static_cast<int>(st.integer(6)),
                   st.integer(7),
                   st.integer(8),
                   st.integer(9),
                   st.text(10)};
}

// Makes text fit for HTML content and for quoted attributes. Each character is looked at once, so
// the ampersands it writes are not escaped again: "A&B" becomes "A&amp;B".
std::string escape(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out.push_back(c);
        }
    }
    return out;
}

std::string howToPay(const Receipt& r)
{
    // A company code selects the bank transfer text, where the account number is the company code
    // followed directly by the token. Without one, the method's name is shown instead.
    if (!r.companyCode.empty())
        return "<p>Transfer the amount from any ATM or mobile banking app to the virtual "
               "account below.</p><dl><dt>Company code</dt><dd class=\"mono\">" +
               escape(r.companyCode) + "</dd><dt>Virtual account number</dt><dd class=\"mono\">" +
               escape(r.companyCode + r.token) + "</dd></dl>";
    return "<p>Pay with <strong>" + escape(r.methodName) +
           "</strong> on this page before the deadline.</p>";
}

std::string page(const Receipt& r, bool dev, std::int64_t now)
{
    const bool paid = r.state == "paid";
    // All three conditions must hold, and the deadline itself is already too late. A payment still
    // stored as open therefore reads "No longer payable" as soon as its deadline passes, even
    // before anything has expired the booking.
    const bool open = r.state == "open" && r.bookingStatus == 1 && r.deadline > now;
    const std::string status = paid ? "Paid" : open ? "Awaiting payment" : "No longer payable";
    std::string html = R"(<!doctype html>
<html lang="en"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Vantora payment</title>
<style>
body{margin:0;font-family:system-ui,sans-serif;background:#f2f5f9;color:#1d2733}
header{background:#0b5fa5;color:#fff;padding:18px 20px;font-size:20px;font-weight:600}
main{max-width:460px;margin:20px auto;background:#fff;border-radius:12px;padding:20px;
box-shadow:0 2px 8px rgba(0,0,0,.08)}
.amount{font-size:30px;font-weight:700;margin:6px 0 14px}
.status{display:inline-block;padding:4px 10px;border-radius:12px;background:#e8eef6;
font-size:14px}
.status.paid{background:#d9f2e1;color:#17663a}
dl{display:grid;grid-template-columns:auto 1fr;gap:6px 14px}dt{color:#5b6776}dd{margin:0}
.mono{font-family:ui-monospace,monospace;font-size:17px}
button{width:100%;padding:14px;border:0;border-radius:10px;background:#f39c12;color:#fff;
font-size:17px;font-weight:600;margin-top:16px}
.note{color:#5b6776;font-size:13px;margin-top:14px}
</style></head><body><header>Vantora Shuttle</header><main>
)";
    html += "<div class=\"status" + std::string(paid ? " paid" : "") + "\">" + status + "</div>";
    html += "<div class=\"amount\">" + Money::text(r.amount) + "</div>";
    // The first 16 characters hold the date, hour and minute, so the seconds are dropped. The
    // route text comes from the database and is escaped; the number and the times need no
    // escaping.
    html += "<dl><dt>Booking</dt><dd>" + std::to_string(r.bookingId) + "</dd><dt>Trip</dt><dd>" +
            escape(r.route) + "</dd><dt>Departure</dt><dd>" +
            CivilTime::localDateTime(r.departAt).substr(0, 16) + "</dd>";
    if (open)
        html += "<dt>Pay before</dt><dd>" + CivilTime::localDateTime(r.deadline).substr(0, 16) +
                "</dd>";
    html += "</dl>";
    // Payment instructions appear only while the payment can still be made. The demo button also
    // needs dev mode, the same condition under which its POST route is installed.
    if (open) {
        html += howToPay(r);
        if (dev)
            html += "<form method=\"post\" action=\"/receipt/payment/" + escape(r.token) +
                    "/pay\"><button type=\"submit\">Mark as paid (demo)</button></form>";
    }
    html += "<p class=\"note\">Times are Western Indonesia Time (WIB).</p></main></body></html>\n";
    return html;
}

} // namespace

void ReceiptRoutes::install(httplib::Server& server, const ServerContext& context)
{
    // The pattern admits only 1 to 64 lower-case hex digits, so a path with any other token never
    // reaches this handler.
    server.Get(R"(/receipt/payment/([0-9a-f]{1,64}))",
               [&context](const httplib::Request& req, httplib::Response& res) {
                   auto db = context.pool.acquire();
                   const auto receipt = findReceipt(*db, req.matches[1]);
                   if (!receipt) {
                       Api::sendMessage(res, 404, "No payment has this token.");
                       return;
                   }
                   res.set_content(page(*receipt, context.options.dev, context.clock.now()),
                                   "text/html; charset=utf-8");
               });
    // Outside dev mode the route below is not registered at all, so no request can mark a payment
    // as paid through it.
    if (!context.options.dev)
        return;
    server.Post(R"(/receipt/payment/([0-9a-f]{1,64})/pay)", [&context](const httplib::Request& req,
                                                                       httplib::Response& res) {
        const std::string token = req.matches[1];
        auto db = context.pool.acquire();
        // Expiring and paying share one transaction, with overdue bookings expired first so that
        // the payment is judged against current states. The commit comes before the result is
        // checked, so those expiries are kept even when the payment is refused with 409.
        Transaction tx(*db);
        BookingLedger::expireOverdueInTransaction(*db, context.clock.now());
        const bool paid = BookingLedger::payInTransaction(*db, token, context.clock.now());
        tx.commit();
        if (!paid) {
            Api::sendMessage(res, 409, "This payment can no longer be paid.");
            return;
        }
        // 303 makes the browser fetch the receipt page with GET, so reloading it does not send the
        // payment again.
        res.status = 303;
        res.set_header("Location", "/receipt/payment/" + token);
        res.set_content("{\"message\":\"Paid.\"}", "application/json");
    });
}
