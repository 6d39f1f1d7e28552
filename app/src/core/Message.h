#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {

// Fixed texts shown to the customer, exactly as the operator words them.
class Message
{
public:
    static inline const QString INTERNET_CONNECTION_ERROR =
        QStringLiteral("Please make sure you have an internet connection and try again.");
    static inline const QString ERROR_HTTP_STATUS_500 = QStringLiteral(
        "Sorry our system has experienced an internal error, we will fix it as soon possible.");
    static inline const QString ACCESS_FORBIDDEN = QStringLiteral("Your Session Has Expired.");
    static inline const QString REQUEST_CODE_SUCCESS =
        QStringLiteral(QT_TRANSLATE_NOOP("core::Message", "Request code success"));
    static inline const QString ALERT_CANCEL_BOOKING =
        QStringLiteral("Are you sure you want to cancel this booking?");
    static inline const QString ALERT_RE_REGISTRASI = QStringLiteral(QT_TRANSLATE_NOOP(
        "core::Message", "By re-registering you will need to validate your number again. Please "
                         "confirm to re-register?"));

    // The title of a server-error dialog for a status, such as "Vantora error(500)".
    static QString errorTitle(const QString& status)
    {
        return QStringLiteral("Vantora error(") + status + QLatin1Char(')');
    }
    static inline const QString CONNECTION_LOST_TITLE = QStringLiteral("Connetion lost");
    static inline const QString CONNECTION_LOST_TITLE_SPELLED = QStringLiteral("Connection lost");
};

} // namespace core
