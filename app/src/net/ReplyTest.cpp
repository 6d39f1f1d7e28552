/*
 * Reads signs of success and refusal texts out of a reply through its field access, keeping no
 * state. The optional results separate an absent field from a text that is present but empty. A
 * missing reply or a list has no fields, so the tests for absence pass on it and the tests for a
 * value fail.
 */
#include "net/ReplyTest.h"

#include <QJsonArray>
#include <QJsonObject>

namespace net {

namespace {

std::optional<QString> textOf(const Reply& reply, const QString& key)
{
    if (!reply.has(key))
        return std::nullopt;
    return reply.text(key);
}

// Searches depth first for a string that is not empty, passing over numbers, booleans and null.
// With {"a": [3, ""], "b": ["Full"]} the list under "a" yields nothing, so the result is "Full".
QString firstText(const QJsonValue& errors)
{
    if (errors.isString())
        return errors.toString();
    if (errors.isArray()) {
        for (const QJsonValue& entry : errors.toArray())
            if (const QString text = firstText(entry); !text.isEmpty())
                return text;
    } else if (errors.isObject()) {
        const QJsonObject object = errors.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            if (const QString text = firstText(it.value()); !text.isEmpty())
                return text;
    }
    return {};
}

} // namespace

bool ReplyTest::noErrorMessage(const Reply& reply)
{
    return !reply.has(QStringLiteral("errorMessage"));
}

bool ReplyTest::noErrorMessageOrSuccess(const Reply& reply)
{
    return noErrorMessage(reply) || errorMessageText(reply) == QLatin1String("Success");
}

bool ReplyTest::errorCodeZero(const Reply& reply)
{
    return reply.equals(QStringLiteral("errorCode"), QStringLiteral("0"));
}

bool ReplyTest::noErrors(const Reply& reply)
{
    // Presence alone counts: an empty `errors` list still fails this test.
    return !reply.has(QStringLiteral("errors"));
}

bool ReplyTest::codeSent(const Reply& reply)
{
    // The number 1 and the text "1" both match; an absent field does not.
    return reply.equals(QStringLiteral("statusCode"), QStringLiteral("1"));
}

bool ReplyTest::codeValid(const Reply& reply)
{
    return reply.equals(QStringLiteral("status_code"), QStringLiteral("1"));
}

bool ReplyTest::anyReply(const Reply&)
{
    return true;
}

std::optional<QString> ReplyTest::errorMessage(const Reply& reply)
{
    return textOf(reply, QStringLiteral("errorMessage"));
}

std::optional<QString> ReplyTest::statusMessage(const Reply& reply)
{
    return textOf(reply, QStringLiteral("statusMessage"));
}

std::optional<QString> ReplyTest::status_message(const Reply& reply)
{
    return textOf(reply, QStringLiteral("status_message"));
}

std::optional<QString> ReplyTest::message(const Reply& reply)
{
    return textOf(reply, QStringLiteral("message"));
}

std::optional<QString> ReplyTest::firstError(const Reply& reply)
{
    const QString text = firstText(reply.field(QStringLiteral("errors")));
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

QString ReplyTest::errorMessageText(const Reply& reply)
{
    return reply.text(QStringLiteral("errorMessage"));
}

} // namespace net
