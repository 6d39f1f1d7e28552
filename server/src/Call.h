#pragma once

#include "Customer.h"
#include "ServerContext.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace httplib {
struct Request;
}

// One operation request as the handlers see it: its fields (query first, then the JSON
// body), the caller's phone number once the bearer token was checked, and the server's
// clock. Every reading helper refuses bad input instead of guessing.
class Call
{
public:
    Call(const httplib::Request& request, const ServerContext& context, nlohmann::json body);

    const ServerContext& context() const { return context_; }
    std::int64_t now() const { return now_; }
    std::string origin() const;

    std::optional<std::string> field(const std::string& name) const;
    // A text of at most maxLength characters: valid UTF-8 without control characters.
    std::string text(const std::string& name, size_t maxLength, bool allowEmpty = false) const;
    std::string optionalText(const std::string& name, size_t maxLength) const;
    // A positive whole number written in decimal digits.
    std::int64_t id(const std::string& name) const;

    // The token of an "Authorization: Bearer ..." header, or "" when there is none.
    std::string bearerToken() const;

    void setPhone(std::string phone) { phone_ = std::move(phone); }
    const std::string& phone() const { return phone_; }
    // The caller may only name their own phone number.
    void requireOwnPhone(const std::string& phone) const;
    Customer customer(Database& db) const;

    // A reply the handler wrote as JSON text itself; it then returns null.
    void setWrittenReply(std::string text) { writtenReply_ = std::move(text); }
    std::optional<std::string>& writtenReply() { return writtenReply_; }

private:
    const httplib::Request& request_;
    const ServerContext& context_;
    nlohmann::json body_;
    std::int64_t now_;
    std::string phone_;
    std::optional<std::string> writtenReply_;
};
