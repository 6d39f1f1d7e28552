/*
 * Packs its four arguments unchanged into a map, under the keys caption, value, name and strong
 * that a view looks up.
 */
#include "movieclips/application/BreakdownLine.h"

namespace movieclips::application {

QVariantMap BreakdownLine::make(const QString& caption, const QString& value, const QString& name,
                                bool strong)
{
    return {{QStringLiteral("caption"), caption},
            {QStringLiteral("value"), value},
            {QStringLiteral("name"), name},
            {QStringLiteral("strong"), strong}};
}

} // namespace movieclips::application
