#include "utils/VirtualAccount.h"

namespace utils {

QString VirtualAccount::digits(const QString& number)
{
    QString out;
    for (const QChar c : number) {
        // ASCII digits only: other scripts' digits are no account number.
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out += c;
    }
    return out;
}

QString VirtualAccount::grouped(const QString& number)
{
    const QString plain = digits(number);
    QString out;
    for (qsizetype i = 0; i < plain.size(); i += 4) {
        if (i > 0)
            out += QLatin1Char(' ');
        out += plain.mid(i, 4);
    }
    return out;
}

} // namespace utils
