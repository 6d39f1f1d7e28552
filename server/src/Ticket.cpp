/*
 * Turns a booking into a signed ticket code and back. ofBooking() reads the ticket from the
 * database, code() signs its payload, and fromCode() checks the signature and splits the payload
 * into the same fields. payload() and fromCode() must agree on the field order.
 */
#include "Ticket.h"

#include "BookingLedger.h"
#include "Crypto.h"
#include "Database.h"
#include "Iso8601.h"
#include "TextRules.h"
#include "TicketKey.h"

#include <array>

namespace {

constexpr char kSeparator = '|';

std::optional<std::int64_t> number(const std::string& text)
{
    // Twelve digits at most fit easily into 64 bits, so stoll cannot throw for overflow.
    if (!TextRules::isDigits(text) || text.empty() || text.size() > 12)
        return std::nullopt;
    return std::stoll(text);
}

} // namespace

std::string Ticket::payload() const
{
    const std::string s(1, kSeparator);
    return "1" + s + std::to_string(bookingId) + s + bookingNumber + s +
           std::to_string(manifestId) + s + departure + s + seats + s + passengerName;
}

std::string Ticket::code(const TicketKey& key) const
{
    const std::string bytes = payload();
    // The signature covers the payload bytes, not their base64 form.
    return Crypto::base64Url(bytes) + "." + Crypto::base64Url(key.sign(bytes));
}

std::optional<Ticket> Ticket::ofBooking(Database& db, std::int64_t bookingId)
{
    // The inner query sorts the seats before they are joined, as the list is part of the signed
    // text.
    auto st = db.prepare(BookingLedger::withNumberColumn(
        "SELECT b.id, ", ", b.manifest_id, m.depart_at, c.name, "
                         "(SELECT group_concat(seat, ',') FROM (SELECT seat FROM seat_hold h "
                         " WHERE h.booking_id = b.id ORDER BY seat)) "
                         "FROM booking b JOIN manifest m ON m.id = b.manifest_id "
                         "JOIN customer c ON c.id = b.customer_id WHERE b.id = ?"));
    st.bindAll(bookingId);
    if (!st.step())
        return std::nullopt;
    // Seats come before the name in the struct but after it in the query, hence 5 before 4.
    return Ticket{st.integer(0), st.text(1), st.integer(2), Iso8601::local(st.integer(3)),
                  st.text(5),    st.text(4)};
}

std::optional<Ticket> Ticket::fromCode(const TicketKey& key, const std::string& code)
{
    const size_t dot = code.find('.');
    if (dot == std::string::npos)
        return std::nullopt;
    const auto bytes = Crypto::fromBase64Url(std::string_view(code).substr(0, dot));
    const auto signature = Crypto::fromBase64Url(std::string_view(code).substr(dot + 1));
    // Checked before splitting, so only bytes signed with this key are parsed.
    if (!bytes || !signature || !key.verify(*bytes, *signature))
        return std::nullopt;
    // Six separators; the name comes last and may hold the separator itself.
    std::array<std::string, 7> parts;
    // In "1|7|N|3|D|5,6|A|B" the six cuts leave "A|B" as the name. The fields before it must not
    // contain a separator.
    size_t from = 0;
    for (size_t i = 0; i < 6; ++i) {
        const size_t at = bytes->find(kSeparator, from);
        if (at == std::string::npos)
            return std::nullopt;
        parts[i] = bytes->substr(from, at - from);
        from = at + 1;
    }
    parts[6] = bytes->substr(from);
    const auto booking = number(parts[1]);
    const auto manifest = number(parts[3]);
    if (parts[0] != "1" || !booking || !manifest)
        return std::nullopt;
    return Ticket{*booking, parts[2], *manifest, parts[4], parts[5], parts[6]};
}
