#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {

// Fixed texts shown to the customer, exactly as the operator words them. They
// are the English source texts: `shown` gives one in the current language.
class Message
{
public:
    static inline const QString INTERNET_CONNECTION_ERROR = QStringLiteral(QT_TRANSLATE_NOOP(
        "core::Message", "Please make sure you have an internet connection and try again."));
    static inline const QString ERROR_HTTP_STATUS_500 = QStringLiteral(
        QT_TRANSLATE_NOOP("core::Message", "Sorry our system has experienced an internal error, "
                                           "we will fix it as soon possible."));
    static inline const QString ACCESS_FORBIDDEN =
        QStringLiteral(QT_TRANSLATE_NOOP("core::Message", "Your Session Has Expired."));
    static inline const QString REQUEST_CODE_SUCCESS =
        QStringLiteral(QT_TRANSLATE_NOOP("core::Message", "Request code success"));
    static inline const QString ALERT_CANCEL_BOOKING = QStringLiteral(
        QT_TRANSLATE_NOOP("core::Message", "Are you sure you want to cancel this booking?"));
    static inline const QString ALERT_RE_REGISTRASI = QStringLiteral(QT_TRANSLATE_NOOP(
        "core::Message", "By re-registering you will need to validate your number again. Please "
                         "confirm to re-register?"));
    static inline const QString CONNECTION_LOST_TITLE =
        QStringLiteral(QT_TRANSLATE_NOOP("core::Message", "Connetion lost"));
    static inline const QString CONNECTION_LOST_TITLE_SPELLED =
        QStringLiteral(QT_TRANSLATE_NOOP("core::Message", "Connection lost"));

    // One of the texts above in the current language.
    static QString shown(const QString& text)
    {
        return QCoreApplication::translate("core::Message", text.toUtf8().constData());
    }

    // The title of a server-error dialog for a status, such as "Vantora error(500)".
    static QString errorTitle(const QString& status)
    {
        //: The title of a server's error dialog; %1 is the reply's status, such as 500.
        return QCoreApplication::translate("core::Message", "Vantora error(%1)").arg(status);
    }
};

} // namespace core
