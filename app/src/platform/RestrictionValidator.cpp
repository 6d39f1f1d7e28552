/*
 * Checks text character by character against a pattern of single characters and ranges. Text is
 * either Acceptable or Invalid, never Intermediate, and empty text passes under every pattern.
 */
#include "platform/RestrictionValidator.h"

#include <algorithm>

namespace platform {

void RestrictionValidator::setPattern(const QString& pattern)
{
    if (pattern == m_pattern)
        return;
    m_pattern = pattern;
    emit patternChanged();
    // Tells whoever uses the validator that text already entered may be judged differently now.
    emit changed();
}

QValidator::State RestrictionValidator::validate(QString& input, int& pos) const
{
    Q_UNUSED(pos);
    return admitsAll(m_pattern, input) ? Acceptable : Invalid;
}

bool RestrictionValidator::admits(const QString& pattern, QChar c)
{
    if (pattern.isEmpty())
        return true;
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n;) {
        // A hyphen makes a range only with a character on both sides that no earlier range has
        // used: in "0-9.-" the last one stands for itself, and "a-c-e" admits a to c, the hyphen
        // and e.
        if (i + 2 < n && pattern[i + 1] == u'-') {
            // Copies: std::minmax would hand back references to the temporaries.
            const char16_t a = pattern[i].unicode();
            const char16_t b = pattern[i + 2].unicode();
            if (c.unicode() >= std::min(a, b) && c.unicode() <= std::max(a, b))
                return true;
            i += 3;
        } else {
            if (pattern[i] == c)
                return true;
            ++i;
        }
    }
    return false;
}

bool RestrictionValidator::admitsAll(const QString& pattern, const QString& text)
{
    return std::all_of(text.begin(), text.end(), [&](QChar c) { return admits(pattern, c); });
}

} // namespace platform
