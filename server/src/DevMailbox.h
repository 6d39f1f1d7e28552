#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

// Development only: the last SMS code sent to each number, kept in memory (never in the
// database) so tests can read what a phone would have received.
class DevMailbox
{
public:
    void deliver(const std::string& phone, const std::string& code);
    std::optional<std::string> latest(const std::string& phone) const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::string> codes_;
};
