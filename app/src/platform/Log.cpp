/*
 * Writes debug lines to one logging category after replacing each registered secret with
 * asterisks. The secrets form one list shared by the whole process, which addSecret() fills,
 * without duplicates or values under four characters, and clearSecrets() empties.
 */
#include "platform/Log.h"

#include <QDebug>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcVantora, "vantora", QtInfoMsg)

namespace platform {

QStringList& Log::secrets()
{
    static QStringList values;
    return values;
}

void Log::addSecret(const QString& value)
{
    if (value.size() >= 4 && !secrets().contains(value))
        secrets().append(value);
}

void Log::clearSecrets()
{
    secrets().clear();
}

void Log::setDebugOutput(bool on)
{
    // Replaces the rules of an earlier call; an empty string withdraws them.
    QLoggingCategory::setFilterRules(on ? QStringLiteral("vantora.debug=true") : QString());
}

bool Log::isDebugOutputOn()
{
    return lcVantora().isDebugEnabled();
}

void Log::line(const QString& text)
{
    if (!isDebugOutputOn())
        return;
    QString masked = text;
    for (const QString& secret : std::as_const(secrets()))
        masked.replace(secret, QStringLiteral("***"));
    qCDebug(lcVantora).noquote() << masked;
}

} // namespace platform
