#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Debug output, category "vantora". Its lines hold requests and replies with
// customer data, so it is off unless asked for: `--debug`, or Qt's logging
// rules ("vantora.debug=true"). Values registered as secret are masked in
// every line, so a credential or token can never reach the log even then.
class Log
{
public:
    static void line(const QString& text);
    // Switches the debug output on or back to its default (off, or as the
    // logging rules have it).
    static void setDebugOutput(bool on);
    static bool isDebugOutputOn();
    static void addSecret(const QString& value);
    static void clearSecrets();

private:
    static QStringList& secrets();
};

} // namespace platform
