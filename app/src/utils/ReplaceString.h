#pragma once

#include <QString>

namespace utils {

class ReplaceString
{
public:
    // Replaces the first occurrence of `from` until none is left, so the
    // result holds no `from`, not even one that a replacement created
    // ("aaaa", "aa", "a" gives "a").
    //
    // Rules that could never finish are made safe: an empty `from` leaves
    // `text` as it is; a `to` that contains `from` replaces each occurrence
    // of the original text once, left to right; and a rule that keeps making
    // new occurrences (such as "ab" to "bbaa") stops after a bounded number
    // of replacements and returns the text as it then stands.
    static QString replace(QString text, QString from, QString to);

private:
    static qsizetype stepBudget(const QString& text);
};

} // namespace utils
