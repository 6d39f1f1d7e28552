/*
 * Pairs a message with an SQLite result code.
 */
#pragma once

#include <stdexcept>
#include <string>

class DatabaseError : public std::runtime_error
{
public:
    DatabaseError(const std::string& message, int code) : std::runtime_error(message), code_(code)
    {
    }
    int code() const { return code_; }
    // Extended codes keep the primary one in the low byte: 2067 & 0xff is 19.
    bool isConstraint() const { return (code_ & 0xff) == 19; } // SQLITE_CONSTRAINT

private:
    int code_;
};
