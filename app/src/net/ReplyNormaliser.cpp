#include "net/ReplyNormaliser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace net {

namespace {

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

std::optional<QJsonValue> ReplyNormaliser::parseJson(const QByteArray& text)
{
    // Wrapped in a list so that scalars parse too; a valid one-element list
    // means the text itself was exactly one value.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson('[' + text + ']', &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    const QJsonArray wrapped = document.array();
    if (wrapped.size() != 1)
        return std::nullopt;
    return wrapped.first();
}

bool ReplyNormaliser::isJsonStringContent(const QByteArray& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c < 0x20)
            return false;
        if (c != '\\')
            continue;
        if (++i >= text.size())
            return false;
        switch (text[i]) {
        case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't':
            break;
        case 'u':
            for (int k = 1; k <= 4; ++k)
                if (i + k >= text.size() || !isHexDigit(text[i + k]))
                    return false;
            i += 4;
            break;
        default:
            return false;
        }
    }
    return true;
}

Reply ReplyNormaliser::completion(const QByteArray& body)
{
    const QByteArray text = QString::fromUtf8(body).toUtf8();
    if (text == "[]")
        return Reply(QJsonObject{{QStringLiteral("status"), QStringLiteral("[]")}});
    if (const auto parsed = parseJson(text))
        return Reply(*parsed);
    if (!isJsonStringContent(text))
        return {};
    const auto message = parseJson('"' + text + '"');
    if (!message)
        return {};
    return Reply(QJsonObject{{QStringLiteral("status"), QStringLiteral("fail")},
                             {QStringLiteral("message"), *message}});
}

Reply ReplyNormaliser::failure(const QByteArray& body)
{
    if (body.isEmpty())
        return {};
    if (const auto parsed = parseJson(QString::fromUtf8(body).toUtf8()))
        return Reply(*parsed);
    return {};
}

} // namespace net
