#pragma once

#include <QString>

namespace mobile::popup::core {

// Fixed look settings of the popups.
struct Setup
{
    static inline const QString DEVICE_TYPE = QStringLiteral("ANDROID");
    static inline const QString THEME = QStringLiteral("THEME_DARK");
};

} // namespace mobile::popup::core
