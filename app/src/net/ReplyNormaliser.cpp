#include "net/ReplyNormaliser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <vector>

namespace net {

namespace {

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The end of the JSON integer literal at `from` (optional minus, no leading
// zero), or `from` itself when none starts there or it goes on as a
// fraction or exponent.
qsizetype integerLiteralEnd(const QByteArray& text, qsizetype from)
{
    qsizetype i = from;
    if (i < text.size() && text[i] == '-')
        ++i;
    const qsizetype digits = i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    const qsizetype count = i - digits;
    if (count == 0 || (count > 1 && text[digits] == '0'))
        return from;
    if (i < text.size() && (text[i] == '.' || text[i] == 'e' || text[i] == 'E'))
        return from;
    return i;
}

// The end of the string whose opening quote is at `from`.
qsizetype stringEnd(const QByteArray& text, qsizetype from)
{
    qsizetype i = from + 1;
    while (i < text.size() && text[i] != '"')
        i += text[i] == '\\' ? 2 : 1;
    return std::min(i + 1, text.size());
}

// True when `text` holds a run of digits as long as the widest 64-bit
// integer; only then can a literal be too wide.
bool hasLongDigitRun(const QByteArray& text)
{
    constexpr int widest = 19;
    int run = 0;
    for (const char c : text) {
        run = isDigit(c) ? run + 1 : 0;
        if (run >= widest)
            return true;
    }
    return false;
}

} // namespace

QByteArray ReplyNormaliser::quoteWideIntegers(const QByteArray& text)
{
    if (!hasLongDigitRun(text))
        return text;
    QByteArray out;
    qsizetype copied = 0;
    // Open containers ('{' or '['); a literal is quoted only where a value
    // stands, so a body that is not JSON never turns into JSON.
    std::vector<char> open;
    char previous = 0;
    for (qsizetype i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '"') {
            i = stringEnd(text, i);
            previous = c;
            continue;
        }
        const bool valuePlace =
            previous == 0 || previous == ':' ||
            ((previous == '[' || previous == ',') && !open.empty() && open.back() == '[');
        const qsizetype end = valuePlace ? integerLiteralEnd(text, i) : i;
        if (end > i) {
            const QByteArray literal = text.sliced(i, end - i);
            bool fits = false;
            literal.toLongLong(&fits);
            if (!fits) {
                out += text.sliced(copied, i - copied) + '"' + literal + '"';
                copied = end;
            }
            i = end;
            previous = '0';
            continue;
        }
        if (c == '{' || c == '[')
            open.push_back(c);
        else if ((c == '}' || c == ']') && !open.empty())
            open.pop_back();
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            previous = c;
        ++i;
    }
    if (copied == 0)
        return text;
    return out + text.sliced(copied);
}

std::optional<QJsonValue> ReplyNormaliser::parseJson(const QByteArray& text)
{
    // Wrapped in a list so that scalars parse too; a valid one-element list
    // means the text itself was exactly one value.
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson('[' + quoteWideIntegers(text) + ']', &error);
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
        case '"':
        case '\\':
        case '/':
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't':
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

Reply ReplyNormaliser::replyOf(const QJsonValue& value)
{
    // A reply is an object or a list; `null`, a bare number or a bare
    // string carries no field a handler could read.
    if (value.isObject() || value.isArray())
        return Reply(value);
    return {};
}

Reply ReplyNormaliser::completion(const QByteArray& body)
{
    const QByteArray text = QString::fromUtf8(body).toUtf8();
    if (text == "[]")
        return Reply(QJsonObject{{QStringLiteral("status"), QStringLiteral("[]")}});
    if (const auto parsed = parseJson(text))
        return replyOf(*parsed);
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
        return replyOf(*parsed);
    return {};
}

} // namespace net
