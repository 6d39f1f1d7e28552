#pragma once

#include <QString>
#include <QVariantMap>

namespace movieclips::application {

// One line of a quote's breakdown as the views list it: a caption, its value,
// the value's object name and whether the line is set in bold.
class BreakdownLine
{
public:
    static QVariantMap make(const QString& caption, const QString& value, const QString& name,
                            bool strong = false);
};

} // namespace movieclips::application
