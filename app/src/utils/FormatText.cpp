#include "utils/FormatText.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace utils {

QString FormatText::money(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    const double magnitude = std::fabs(value);
    if (std::isinf(magnitude))
        return sign + QStringLiteral("Infinity");

    const QString text = plainDecimal(magnitude);
    const qsizetype point = text.indexOf(u'.');
    const QString whole = point < 0 ? text : text.left(point);
    QString fraction = point < 0 ? QString() : text.mid(point + 1);
    if (fraction.size() == 1)
        fraction += u'0';
    return sign + groupThousands(whole) + (fraction.isEmpty() ? QString() : u'.' + fraction);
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

QString FormatText::plainDecimal(double magnitude)
{
    // Scientific notation without a precision gives the fewest significant
    // digits that read back as the same double; fixed notation would instead
    // print every digit of a large integer ("...683968" for 1.2345678901234568e20).
    char buffer[64]; // holds any double in this form
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    const std::string_view text(buffer, written.ptr - buffer);
    const size_t e = text.find('e');
    std::string digits(text.substr(0, e));
    std::erase(digits, '.');
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(),
                    exponent);

    // digits = d1 d2 d3 ..., value = d1.d2d3... x 10^exponent
    const int wholeDigits = exponent + 1;
    std::string plain;
    if (wholeDigits <= 0)
        plain = "0." + std::string(size_t(-wholeDigits), '0') + digits;
    else if (size_t(wholeDigits) >= digits.size())
        plain = digits + std::string(size_t(wholeDigits) - digits.size(), '0');
    else
        plain = digits.substr(0, size_t(wholeDigits)) + '.' + digits.substr(size_t(wholeDigits));
    return QString::fromStdString(plain);
}

QString FormatText::groupThousands(const QString& digits)
{
    QString grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    const qsizetype lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    grouped += digits.left(lead);
    for (qsizetype i = lead; i < digits.size(); i += 3)
        grouped += u',' + digits.mid(i, 3);
    return grouped;
}

} // namespace utils
