#pragma once

#include <QString>

#include <optional>

namespace net {

// Deployment settings, read from a settings file at start; never compiled in.
struct Setup
{
    QString HOST_NAME;
    QString clientId;
    QString clientSecret;
    QString servicePhoneNumber;
    QString customerServicePhone;
    QString customerServiceEmail;

    // Reads the JSON settings file. A missing key, an unreadable file or a
    // server address that is neither https:// nor a loopback host gives
    // nothing, with the reason in `error`.
    static std::optional<Setup> load(const QString& file, QString* error = nullptr);
    // The server address rule on its own: "" when acceptable, else why not.
    static QString checkHostName(const QString& hostName);
};

} // namespace net
