#include "utils/FormatText.h"

#include <QLocale>

#include <cmath>

namespace utils {

QString FormatText::money(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");

    // English groups the whole part by three with "," and writes "." before
    // the fraction; the shortest form never turns to an exponent in 'f'.
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    QString text = english.toString(value, 'f', QLocale::FloatingPointShortest);
    const qsizetype point = text.indexOf(u'.');
    if (point >= 0 && text.size() - point == 2)
        text += u'0';
    return text;
}

QString FormatText::amount(double value, platform::Language::Code language)
{
    if (language == platform::Language::English || std::isnan(value) || std::isinf(value))
        return QStringLiteral("IDR ") + money(value);
    const QLocale locale = platform::Language::localeOf(language);
    QString text = locale.toString(std::fabs(value), 'f', QLocale::FloatingPointShortest);
    const qsizetype point = text.indexOf(locale.decimalPoint());
    if (point >= 0 && text.size() - point - 1 == 1)
        text += locale.zeroDigit();
    return (value < 0 ? QStringLiteral("-Rp") : QStringLiteral("Rp")) + text;
}

} // namespace utils
