#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Debug output. Values registered as secret are masked in every line, so a
// credential or token can never reach the log even by mistake.
class Log
{
public:
    static void line(const QString& text);
    static void addSecret(const QString& value);
    static void clearSecrets();

private:
    static QStringList& secrets();
};

} // namespace platform
