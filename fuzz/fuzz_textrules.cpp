// The stand-in's text rules against their statement: a clean text is UTF-8
// that Qt's strict decoder reads without error and that holds no control
// character; its length is the number of code points it decodes to; digits
// are one or more of 0-9; a phone number is 8 to 15 digits after an optional "+".
#include "TextRules.h"

#include <QList>
#include <QStringDecoder>

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

bool isControl(char32_t c)
{
    return c < 0x20 || c == 0x7f;
}

bool expectedClean(std::string_view bytes, size_t& codePoints)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    if (decoder.hasError())
        return false;
    codePoints = 0;
    for (const char32_t c : text.toUcs4()) {
        if (isControl(c))
            return false;
        ++codePoints;
    }
    return true;
}

bool expectedDigits(std::string_view text)
{
    if (text.empty())
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    size_t codePoints = 0;
    const bool clean = expectedClean(text, codePoints);
    if (TextRules::isCleanUtf8(text) != clean)
        std::abort();
    if (clean && TextRules::characterCount(text) != codePoints)
        std::abort();
    if (TextRules::isDigits(text) != expectedDigits(text))
        std::abort();
    const std::string_view number = text.starts_with('+') ? text.substr(1) : text;
    const bool phone = number.size() >= 8 && number.size() <= 15 && expectedDigits(number);
    if (TextRules::isPhoneNumber(text) != phone)
        std::abort();
    // An address has one "@" with something before it, and no blank.
    if (TextRules::isEmail(text) && (text.find('@') == 0 || text.find('@') != text.rfind('@') ||
                                     text.find(' ') != std::string_view::npos))
        std::abort();
    return 0;
}
