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
    // Test numbers of a test deployment; empty (the default) means none.
    // The phone-number screen sends no SMS request for `smsBypassNumber`,
    // and the code screen checks no code for `codeBypassNumber`.
    QString smsBypassNumber{};
    QString codeBypassNumber{};
    // What a server may send, with sound defaults: a reply body (the token
    // request's too) and a picture longer than these are given up, and a
    // request still running at its deadline ends as no answer.
    qint64 maxReplyBytes = DEFAULT_MAX_REPLY_BYTES;
    qint64 maxPictureBytes = DEFAULT_MAX_PICTURE_BYTES;
    int requestDeadlineMs = DEFAULT_REQUEST_DEADLINE_MS;

    static constexpr qint64 DEFAULT_MAX_REPLY_BYTES = 4 * 1024 * 1024;
    static constexpr qint64 DEFAULT_MAX_PICTURE_BYTES = 8 * 1024 * 1024;
    static constexpr int DEFAULT_REQUEST_DEADLINE_MS = 60000;

    // Base64 of the operator's 32-byte Ed25519 key that checks ticket codes;
    // empty means tickets cannot be checked on the phone.
    QString ticketPublicKey{};

    bool skipsSmsRequest(const QString& mobile) const;
    bool skipsCodeCheck(const QString& mobile) const;

    // Reads the JSON settings file. A missing key, an unreadable file, a
    // server address that is neither https:// nor a loopback host, or a
    // limit that is not a positive number in its range gives nothing, with
    // the reason in `error`.
    static std::optional<Setup> load(const QString& file, QString* error = nullptr);
    // The server address rule on its own: "" when acceptable, else why not.
    static QString checkHostName(const QString& hostName);
};

} // namespace net
