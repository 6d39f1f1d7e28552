/*
 * Reads the deployment settings from a JSON file and gives them back only when the required texts,
 * the server address and the numeric limits all pass. `load` runs these checks in that order and
 * stops at the first failure, whose reason goes to the caller's optional error string. Limits the
 * file leaves out keep the defaults of `Setup`. The two bypass questions are later answered from
 * the loaded numbers alone.
 */
#include "net/Setup.h"

#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace net {

namespace {

bool isLoopback(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

void fail(QString* error, const QString& why)
{
    // Callers may pass null when they don't want the reason.
    if (error)
        *error = why;
}

// An optional number of `key` within [least, most], times `unit`; absent
// keeps `value`. False when the key holds anything else.
template <typename T>
bool readLimit(const QJsonObject& settings, const char* key, double least, double most, double unit,
               T& value, QString* error)
{
    // An explicit JSON null is not undefined, so it is refused below instead of keeping the
    // default.
    const QJsonValue field = settings.value(QLatin1String(key));
    if (field.isUndefined())
        return true;
    const double number = field.toDouble(-1);
    if (!field.isDouble() || !(number >= least && number <= most)) {
        fail(error, QStringLiteral("%1 must be a number from %2 to %3")
                        .arg(QLatin1String(key))
                        .arg(least)
                        .arg(most));
        return false;
    }
    // The range is checked before the unit is applied, and the conversion drops any fraction: 0.1
    // seconds becomes 100 ms, and 3600 becomes 3600000, which still fits an int.
    value = T(number * unit);
    return true;
}

} // namespace

QString Setup::checkHostName(const QString& hostName)
{
    const QUrl url(hostName, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return QStringLiteral("HOST_NAME is not a server address");
    if (!url.path().isEmpty() || url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty())
        return QStringLiteral(
            "HOST_NAME must be a scheme and host only, without a path or a trailing slash");
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return {};
    if (scheme == QLatin1String("http") && isLoopback(url.host()))
        return {};
    return QStringLiteral(
        "HOST_NAME must use https:// (plain http is allowed only for a loopback host)");
}

bool Setup::skipsSmsRequest(const QString& mobile) const
{
    // Without the emptiness test, an empty `mobile` would match a bypass number that was never
    // set.
    return !smsBypassNumber.isEmpty() && mobile == smsBypassNumber;
}

bool Setup::skipsCodeCheck(const QString& mobile) const
{
    return !codeBypassNumber.isEmpty() && mobile == codeBypassNumber;
}

std::optional<Setup> Setup::load(const QString& file, QString* error)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        fail(error, QStringLiteral("cannot read the settings file: ") + in.errorString());
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(in.readAll(), &parseError);
    // Malformed JSON yields a null document, so it ends here with the same message as a top-level
    // array.
    if (!document.isObject()) {
        fail(error, QStringLiteral("the settings file is not a JSON object"));
        return std::nullopt;
    }
    const QJsonObject settings = document.object();
    // Anything but a JSON string reads as empty, so a required key holding a number is reported as
    // missing.
    const auto text = [&](const char* key) {
        return settings.value(QLatin1String(key)).toString();
    };

    // The values are matched by position, so their order must follow the declaration order of the
    // fields in `Setup`.
    Setup setup{text("HOST_NAME"),
                text("clientId"),
                text("clientSecret"),
                text("servicePhoneNumber"),
                text("customerServicePhone"),
                text("customerServiceEmail"),
                text("smsBypassNumber"),
                text("codeBypassNumber")};
    setup.ticketPublicKey = text("ticketPublicKey");
    for (const char* key : {"HOST_NAME", "clientId", "clientSecret", "servicePhoneNumber"}) {
        if (text(key).isEmpty()) {
            fail(error, QStringLiteral("the settings file has no ") + QLatin1String(key));
            return std::nullopt;
        }
    }
    if (const QString why = checkHostName(setup.HOST_NAME); !why.isEmpty()) {
        fail(error, why);
        return std::nullopt;
    }
    constexpr double GiB = 1024.0 * 1024.0 * 1024.0;
    // The chain stops at the first bad limit, which keeps that limit's reason in `error`. The
    // deadline is given in seconds and stored in milliseconds.
    if (!readLimit(settings, "maxReplyBytes", 1024, GiB, 1, setup.maxReplyBytes, error) ||
        !readLimit(settings, "maxPictureBytes", 1024, GiB, 1, setup.maxPictureBytes, error) ||
        !readLimit(settings, "requestDeadlineSeconds", 0.1, 3600, 1000, setup.requestDeadlineMs,
                   error))
        return std::nullopt;
    return setup;
}

} // namespace net
