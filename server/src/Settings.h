#pragma once

#include <optional>
#include <string>

// Deployment settings shared with the app's settings file; other keys are ignored.
// The values are never printed.
struct Settings
{
    std::string clientId;
    std::string clientSecret;
    std::string servicePhoneNumber;

    static std::optional<Settings> load(const std::string& path, std::string& error);
};
