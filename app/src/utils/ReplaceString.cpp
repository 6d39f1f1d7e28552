#include "utils/ReplaceString.h"

#include <algorithm>

namespace utils {

QString ReplaceString::replace(QString text, QString from, QString to)
{
    if (from.isEmpty())
        return text;
    if (to.contains(from))
        return text.replace(from, to);

    qsizetype at = text.indexOf(from);
    for (qsizetype steps = stepBudget(text); at >= 0 && steps > 0; --steps) {
        text.replace(at, from.size(), to);
        // Everything before `at` held no occurrence; a new one can only start
        // where its tail overlaps the replacement.
        at = text.indexOf(from, std::max<qsizetype>(0, at - from.size() + 1));
    }
    return text;
}

qsizetype ReplaceString::stepBudget(const QString& text)
{
    // Far above what any finishing rule needs on a path or a short text.
    return (qsizetype(1) << 16) + 4 * text.size();
}

} // namespace utils
