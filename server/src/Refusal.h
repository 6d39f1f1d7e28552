#pragma once

#include <stdexcept>
#include <string>

// The operation said no. Turned into the operation's own refusal fields in a 200 reply,
// or, when `status` is not 200, into a JSON `message` with that status.
class Refusal : public std::runtime_error
{
public:
    explicit Refusal(const std::string& message, int status = 200)
        : std::runtime_error(message), status_(status)
    {
    }
    int status() const { return status_; }

private:
    int status_;
};
