/*
 * Reads the three required texts from a JSON file, stopping with a message in `error` at the first
 * one that is absent, not a string or empty.
 */
#include "Settings.h"

#include <nlohmann/json.hpp>

#include <fstream>

std::optional<Settings> Settings::load(const std::string& path, std::string& error)
{
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the settings file";
        return std::nullopt;
    }
    // With exceptions off, malformed input yields a discarded value, which is not an object
    // either, so one check catches both.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) {
        error = "the settings file is not a JSON object";
        return std::nullopt;
    }
    Settings settings;
    for (const auto& [key, target] :
         {std::pair<const char*, std::string*>{"clientId", &settings.clientId},
          {"clientSecret", &settings.clientSecret},
          {"servicePhoneNumber", &settings.servicePhoneNumber}}) {
        const auto it = json.find(key);
        if (it == json.end() || !it->is_string() || it->get<std::string>().empty()) {
            error = std::string("the settings file lacks the text ") + key;
            return std::nullopt;
        }
        *target = it->get<std::string>();
    }
    return settings;
}
