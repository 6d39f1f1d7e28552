/*
 * Turns one HTTP request into checked values for the handlers. field() finds the raw value;
 * text(), optionalText() and id() build on it and throw Refusal when the value breaks their rules,
 * so a handler need not check its form again. The phone number stays empty until setPhone() is
 * called, so requireOwnPhone() and customer(), which work with it, belong after that step.
 */
#include "Call.h"

#include "Refusal.h"
#include "TextRules.h"
#include "TokenStore.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>

// The clock is read once here, so now() gives the same second throughout the call. The request and
// the context are kept as references and must outlive this object.
Call::Call(const httplib::Request& request, const ServerContext& context, nlohmann::json body)
    : request_(request), context_(context), body_(std::move(body)), now_(context.clock.now())
{
}

std::string Call::origin() const
{
    // The Host header names how the caller reached us; accept only plain host[:port].
    const std::string host = request_.get_header_value("Host");
    const bool plain =
        !host.empty() && host.size() < 256 && std::all_of(host.begin(), host.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' ||
                   c == ':' || c == '[' || c == ']';
        });
    if (plain)
        return "http://" + host;
    // A missing header, or one with a character such as "/" or "@", falls back to the configured
    // address.
    return "http://" + context_.options.host + ":" + std::to_string(context_.options.port);
}

std::optional<std::string> Call::field(const std::string& name) const
{
    // A query parameter wins even when it is empty; the body is then not looked at.
    if (request_.has_param(name.c_str()))
        return request_.get_param_value(name.c_str());
    if (body_.is_object()) {
        const auto it = body_.find(name);
        if (it != body_.end()) {
            if (it->is_string())
                return it->get<std::string>();
            // A JSON 42 becomes "42", so id() reads it like a quoted one. Fractions, booleans,
            // null and nested values count as absent.
            if (it->is_number_integer())
                return std::to_string(it->get<std::int64_t>());
            if (it->is_number_unsigned())
                return std::to_string(it->get<std::uint64_t>());
        }
    }
    return std::nullopt;
}

std::string Call::text(const std::string& name, size_t maxLength, bool allowEmpty) const
{
    const auto value = field(name);
    if (!value || (!allowEmpty && value->empty()))
        throw Refusal("Please fill in " + name + ".");
    switch (TextRules::problemOf(*value, maxLength)) {
    case TextRules::Problem::NotUtf8:
        throw Refusal("The " + name + " is not valid UTF-8 text. Please type it again.");
    case TextRules::Problem::ControlCharacter:
        throw Refusal("The " + name + " holds a line break or another control character.");
    case TextRules::Problem::TooLong:
        throw Refusal("The " + name + " is longer than " + std::to_string(maxLength) +
                      " characters.");
    case TextRules::Problem::None:
        break;
    }
    return *value;
}

std::string Call::optionalText(const std::string& name, size_t maxLength) const
{
    return field(name) ? text(name, maxLength, true) : std::string();
}

std::int64_t Call::id(const std::string& name) const
{
    const auto value = field(name);
    if (!value || value->empty())
        throw Refusal("Please fill in " + name + ".");
    // Twelve digits keep the number below 10^12, so std::stoll cannot overflow.
    if (!TextRules::isDigits(*value) || value->size() > 12)
        throw Refusal("The value of " + name + " is not acceptable.");
    const std::int64_t number = std::stoll(*value);
    if (number <= 0)
        throw Refusal("The value of " + name + " is not acceptable.");
    return number;
}

std::string Call::bearerToken() const
{
    const std::string header = request_.get_header_value("Authorization");
    constexpr std::string_view scheme = "bearer ";
    // A header of seven characters or fewer has no room for a token; this also keeps the loop's
    // index in range.
    if (header.size() <= scheme.size())
        return {};
    for (size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(header[i])) != scheme[i])
            return {};
    return header.substr(scheme.size());
}

void Call::requireOwnPhone(const std::string& phone) const
{
    if (phone != phone_)
        throw Refusal("access forbidden.");
}

Customer Call::customer(Database& db) const
{
    auto customer = Customer::byPhone(db, phone_);
    if (!customer)
        throw Refusal("Please complete your registration first.");
    return *customer;
}
