/*
 * Keeps one code per phone under a mutex; a new delivery replaces the old code, and reading does
 * not remove it.
 */
#include "DevMailbox.h"

void DevMailbox::deliver(const std::string& phone, const std::string& code)
{
    std::lock_guard lock(mutex_);
    codes_[phone] = code;
}

std::optional<std::string> DevMailbox::latest(const std::string& phone) const
{
    std::lock_guard lock(mutex_);
    const auto it = codes_.find(phone);
    if (it == codes_.end())
        return std::nullopt;
    return it->second;
}
