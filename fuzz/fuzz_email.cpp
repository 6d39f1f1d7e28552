// email(text) against its rule, by a plain scan: somewhere in the text a run
// of [a-z0-9._-], "@", a run of [a-z0-9.-], ".", and two lower-case letters
// (two suffice: the test is not anchored, so a longer ending contains them).
#include "utils/TextValidator.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

bool isLower(QChar c)
{
    return c >= u'a' && c <= u'z';
}
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}
bool inName(QChar c)
{
    return isLower(c) || isDigit(c) || c == u'.' || c == u'_' || c == u'-';
}
bool inHost(QChar c)
{
    return isLower(c) || isDigit(c) || c == u'.' || c == u'-';
}

bool looksLikeAddress(const QString& text)
{
    const qsizetype n = text.size();
    for (qsizetype at = 1; at < n; ++at) {
        if (text[at] != u'@' || !inName(text[at - 1]))
            continue;
        // The host run may hold dots; the ending's "." is any of them that
        // has at least one host character before it.
        for (qsizetype dot = at + 2; dot < n && inHost(text[dot - 1]); ++dot)
            if (text[dot] == u'.' && dot + 2 < n && isLower(text[dot + 1]) &&
                isLower(text[dot + 2]))
                return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 512)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    if (utils::TextValidator::email(text) != looksLikeAddress(text))
        std::abort();
    return 0;
}
