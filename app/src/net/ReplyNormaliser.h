#pragma once

#include "net/Reply.h"

#include <QByteArray>

namespace net {

// Turns an answer's body into the reply that handlers receive.
class ReplyNormaliser
{
public:
    // Status 200-299.
    static Reply completion(const QByteArray& body);
    // Any other status, or no answer.
    static Reply failure(const QByteArray& body);

    // Parses any JSON value, scalars included; nothing when `text` is not
    // exactly one JSON value.
    static std::optional<QJsonValue> parseJson(const QByteArray& text);
    // True when `text` may stand between the quotes of a JSON string: no
    // bare double quote, no control character, only valid escapes.
    static bool isJsonStringContent(const QByteArray& text);
    // `text` with every integer literal too wide for 64 bits put in quotes,
    // so that its digits survive parsing; a number and its decimal text
    // count as the same reply value.
    static QByteArray quoteWideIntegers(const QByteArray& text);

private:
    static Reply replyOf(const QJsonValue& value);
};

} // namespace net
