// The reply normaliser and reader against their rules, with nlohmann's parser
// standing in for "parses as JSON".
//
// Completion (status 200-299), the body read as UTF-8 with each ill-formed
// sequence replaced:
//   exactly "[]"           -> {"status": "[]"}
//   a JSON object or list  -> that value; any other JSON value -> nothing
//   '"' + text + '"' JSON  -> {"status": "fail", "message": that string}
//   otherwise              -> nothing
// Failure: empty -> nothing; a JSON object or list -> that value; otherwise
// nothing.
// Reading: a missing or null field is absent; a string reads as itself, a
// boolean as true/false, an integer as its exact digits (also one too wide
// for 64 bits), any other number as plain decimal that reads back as it.
#include "net/Reply.h"
#include "net/ReplyNormaliser.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QString>

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using nlohmann::json;

namespace {

bool startsWithByteOrderMark(const std::string& text)
{
    return text.starts_with("\xEF\xBB\xBF");
}

// Inputs on which the two parsers may rightly differ: Qt refuses deeper
// nesting than it allows and numbers beyond a double's range (too large, or
// so small that they would read as zero) and drops a byte order mark at the
// start of a string without escapes, nlohmann takes lone surrogate escapes.
// None is a reply a server gives.
bool comparableValue(const json& value, int depth = 0)
{
    if (depth > 500)
        return false;
    if (value.is_number_float())
        return std::isfinite(value.get<double>());
    if (value.is_string())
        return !startsWithByteOrderMark(value.get<std::string>());
    if (value.is_object())
        for (auto it = value.begin(); it != value.end(); ++it)
            if (startsWithByteOrderMark(it.key()) || !comparableValue(it.value(), depth + 1))
                return false;
    if (value.is_array())
        for (const auto& item : value)
            if (!comparableValue(item, depth + 1))
                return false;
    return true;
}

// A number literal outside strings that is not zero but reads as zero.
bool hasVanishingNumber(const std::string& text)
{
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
            continue;
        }
        if (c != '-' && (c < '0' || c > '9'))
            continue;
        size_t end = i;
        bool nonZero = false;
        while (end < text.size() &&
               std::string_view("-+.0123456789").find(text[end]) != std::string_view::npos) {
            nonZero = nonZero || (text[end] >= '1' && text[end] <= '9');
            ++end;
        }
        while (end < text.size() &&
               std::string_view("-+eE0123456789").find(text[end]) != std::string_view::npos)
            ++end;
        if (nonZero && std::strtod(text.substr(i, end - i).c_str(), nullptr) == 0)
            return true;
        i = end - 1;
    }
    return false;
}

// The body's text as JSON. Reading the body as UTF-8 has already dropped a
// leading byte order mark; one left after that is a character of the text,
// which nlohmann would skip as well.
json parseText(const std::string& text)
{
    if (startsWithByteOrderMark(text))
        return json(json::value_t::discarded);
    return json::parse(text, nullptr, false);
}

bool comparable(const json& value, const std::string& text)
{
    return comparableValue(value) && !hasVanishingNumber(text);
}

bool hasSurrogateEscape(const std::string& text)
{
    for (size_t i = 0; i + 5 < text.size(); ++i)
        if (text[i] == '\\' && text[i + 1] == 'u' && (text[i + 2] == 'd' || text[i + 2] == 'D') &&
            std::string_view("89abcdefABCDEF").find(text[i + 3]) != std::string_view::npos)
            return true;
    return false;
}

// Qt's reader takes raw control characters inside strings, which JSON
// forbids, and nlohmann stops at a NUL byte: texts holding one are left out.
bool hasRawControl(const std::string& text)
{
    for (const unsigned char c : text)
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            return true;
    return false;
}

bool isWideInteger(const QString& text)
{
    static const QRegularExpression integer(QStringLiteral("^-?[1-9][0-9]*$"));
    bool fits = false;
    text.toLongLong(&fits);
    return integer.match(text).hasMatch() && !fits;
}

bool same(const QJsonValue& mine, const json& theirs)
{
    switch (theirs.type()) {
    case json::value_t::null:
        return mine.isNull();
    case json::value_t::boolean:
        return mine.isBool() && mine.toBool() == theirs.get<bool>();
    case json::value_t::string:
        return mine.isString() &&
               mine.toString() == QString::fromStdString(theirs.get<std::string>());
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float:
        // An integer too wide for 64 bits is kept as the text of its digits.
        if (mine.isString())
            return isWideInteger(mine.toString()) &&
                   mine.toString().toDouble() == theirs.get<double>();
        return mine.isDouble() && mine.toDouble() == theirs.get<double>();
    case json::value_t::array: {
        const QJsonArray list = mine.toArray();
        if (!mine.isArray() || list.size() != qsizetype(theirs.size()))
            return false;
        for (size_t i = 0; i < theirs.size(); ++i)
            if (!same(list[qsizetype(i)], theirs[i]))
                return false;
        return true;
    }
    case json::value_t::object: {
        const QJsonObject object = mine.toObject();
        if (!mine.isObject() || object.size() != qsizetype(theirs.size()))
            return false;
        for (auto it = theirs.begin(); it != theirs.end(); ++it) {
            const QString key = QString::fromStdString(it.key());
            if (!object.contains(key) || !same(object.value(key), it.value()))
                return false;
        }
        return true;
    }
    default:
        return false;
    }
}

// The reader's view of every field of a parsed object.
void checkFields(const net::Reply& reply, const json& object)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = QString::fromStdString(it.key());
        const json& value = it.value();
        if (reply.has(key) == value.is_null())
            std::abort();
        const QString text = reply.text(key);
        if (value.is_null() && !text.isEmpty())
            std::abort();
        if (value.is_string() && text != QString::fromStdString(value.get<std::string>()))
            std::abort();
        if (value.is_boolean() && text != (value.get<bool>() ? "true" : "false"))
            std::abort();
        if (value.is_number()) {
            if (text.toDouble() != value.get<double>() || text.contains(u'e') ||
                text.contains(u'E'))
                std::abort();
            // An integer reads as its exact digits, so "3" equals 3.
            if (value.is_number_integer() && text != QString::fromStdString(value.dump()) &&
                text != QStringLiteral("-0"))
                std::abort();
        }
        if (!value.is_null() && !reply.equals(key, text))
            std::abort();
    }
    if (!object.contains("(absent)") && reply.has(QStringLiteral("(absent)")))
        std::abort();
}

void expect(const net::Reply& reply, const json& value)
{
    if (!value.is_structured()) {
        if (reply.exists())
            std::abort(); // a bare value carries no field to read
        return;
    }
    if (!reply.exists() || !same(reply.value(), value))
        std::abort();
    if (value.is_object())
        checkFields(reply, value);
}

void checkCompletion(const QByteArray& body, const std::string& text)
{
    const net::Reply reply = net::ReplyNormaliser::completion(body);
    if (text == "[]") {
        expect(reply, json{{"status", "[]"}});
        return;
    }
    const json parsed = parseText(text);
    if (!parsed.is_discarded()) {
        if (comparable(parsed, text))
            expect(reply, parsed);
        return;
    }
    // Qt's reader also takes some texts that JSON does not (lone surrogates,
    // unknown escapes such as "\["); those it reads as JSON are left out here.
    if (hasSurrogateEscape(text) ||
        net::ReplyNormaliser::parseJson(QByteArray::fromStdString(text)))
        return;
    const json message = json::parse('"' + text + '"', nullptr, false);
    if (message.is_discarded()) {
        if (reply.exists())
            std::abort();
        return;
    }
    if (!comparableValue(message)) {
        if (!reply.exists())
            std::abort();
        return;
    }
    expect(reply, json{{"status", "fail"}, {"message", message}});
}

void checkFailure(const QByteArray& body, const std::string& text)
{
    const net::Reply reply = net::ReplyNormaliser::failure(body);
    if (body.isEmpty()) {
        if (reply.exists())
            std::abort();
        return;
    }
    const json parsed = parseText(text);
    if (parsed.is_discarded()) {
        if (reply.exists() && !net::ReplyNormaliser::parseJson(QByteArray::fromStdString(text)))
            std::abort(); // the failure path never wraps text
        return;
    }
    if (comparable(parsed, text))
        expect(reply, parsed);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), qsizetype(size));
    // The body is read as UTF-8, each ill-formed sequence replaced and a
    // leading byte order mark dropped; every rule below is about that text.
    const std::string text = QString::fromUtf8(body).toStdString();
    if (hasRawControl(text))
        return 0;
    checkCompletion(body, text);
    checkFailure(body, text);
    return 0;
}
