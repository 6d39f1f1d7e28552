// The stand-in's text rules against their statement: strict UTF-8 is what
// Qt's decoder reads without error; a control character is a C0 control or
// DEL; a clean text is strict and holds none; its length is the number of
// code points it decodes to; digits are one or more of 0-9; a phone number is
// 8 to 15 digits after an optional "+"; a blank text holds only blanks.
#include "TextRules.h"

#include <QList>
#include <QStringDecoder>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

struct Decoded
{
    bool strict = false;
    bool control = false;
    size_t codePoints = 0;
};

Decoded decode(std::string_view bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    Decoded decoded;
    decoded.strict = !decoder.hasError();
    decoded.control = std::any_of(bytes.begin(), bytes.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
    if (decoded.strict)
        decoded.codePoints = size_t(text.toUcs4().size());
    return decoded;
}

bool allDigits(std::string_view text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void check(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const size_t limit = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const Decoded expected = decode(text);

    check(TextRules::isStrictUtf8(text) == expected.strict);
    check(TextRules::hasControlCharacter(text) == expected.control);
    check(TextRules::isCleanUtf8(text) == (expected.strict && !expected.control));
    if (expected.strict)
        check(TextRules::characterCount(text) == expected.codePoints);

    using Problem = TextRules::Problem;
    const Problem problem = !expected.strict              ? Problem::NotUtf8
                            : expected.control            ? Problem::ControlCharacter
                            : expected.codePoints > limit ? Problem::TooLong
                                                          : Problem::None;
    check(TextRules::problemOf(text, limit) == problem);

    check(TextRules::isDigits(text) == allDigits(text));
    const std::string_view number = text.starts_with('+') ? text.substr(1) : text;
    check(TextRules::isPhoneNumber(text) ==
          (number.size() >= 8 && number.size() <= 15 && allDigits(number)));
    check(TextRules::isBlank(text) == (text.find_first_not_of(' ') == std::string_view::npos));

    std::string kept(text);
    std::erase_if(kept, [](char c) { return c == ' ' || c == '-'; });
    check(TextRules::withoutGroupSeparators(text) == kept);

    // An address has one "@" with something before it, and no blank.
    if (TextRules::isEmail(text))
        check(text.find('@') != 0 && text.find('@') == text.rfind('@') &&
              text.find(' ') == std::string_view::npos);
    return 0;
}
