// The input restriction against its rule: the pattern, read left to right, is
// a list of ranges "x-y" (either order) and single characters; the validator
// admits exactly the characters of that list, and a text exactly when it
// admits each of its characters. An empty pattern admits everything.
#include "platform/RestrictionValidator.h"

#include <QString>

#include <bitset>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

using Admitted = std::bitset<0x10000>;

void addRange(Admitted& set, char16_t a, char16_t b)
{
    if (a > b)
        std::swap(a, b);
    for (unsigned c = a; c <= b; ++c)
        set.set(c);
}

void collect(Admitted& set, QStringView pattern)
{
    if (pattern.isEmpty())
        return;
    if (pattern.size() >= 3 && pattern[1] == u'-') {
        addRange(set, pattern[0].unicode(), pattern[2].unicode());
        collect(set, pattern.mid(3));
    } else {
        set.set(pattern[0].unicode());
        collect(set, pattern.mid(1));
    }
}

QString utf16(const uint8_t* data, size_t units)
{
    QString text(qsizetype(units), Qt::Uninitialized);
    for (size_t i = 0; i < units; ++i)
        text[qsizetype(i)] = QChar(char16_t(data[2 * i] | data[2 * i + 1] << 8));
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // First byte: the pattern's length in UTF-16 units; then the pattern and
    // the text, two bytes a unit.
    if (size < 1)
        return 0;
    const size_t units = (size - 1) / 2;
    const size_t patternUnits = std::min<size_t>(data[0] % 64, units);
    const QString pattern = utf16(data + 1, patternUnits);
    const QString text = utf16(data + 1 + 2 * patternUnits, units - patternUnits);

    auto admitted = std::make_unique<Admitted>();
    if (pattern.isEmpty())
        admitted->set();
    collect(*admitted, pattern);

    // Every character of text and pattern, and the neighbours of each.
    bool all = true;
    for (const QChar c : text)
        all = all && admitted->test(c.unicode());
    for (const QString* source : {&pattern, &text})
        for (const QChar c : *source)
            for (const int step : {-1, 0, 1}) {
                const char16_t probe = char16_t(c.unicode() + step);
                if (platform::RestrictionValidator::admits(pattern, QChar(probe)) !=
                    admitted->test(probe))
                    std::abort();
            }
    if (platform::RestrictionValidator::admitsAll(pattern, text) != all)
        std::abort();

    platform::RestrictionValidator validator;
    validator.setPattern(pattern);
    QString input = text;
    int pos = int(input.size());
    const auto expected = all ? QValidator::Acceptable : QValidator::Invalid;
    if (validator.validate(input, pos) != expected || input != text)
        std::abort();
    return 0;
}
