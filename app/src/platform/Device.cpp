#include "platform/Device.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrlQuery>

namespace platform {

void DesktopDevice::openUrl(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

void DesktopDevice::initMailComposer()
{
    m_mailReady = true;
}

void DesktopDevice::composeMail(const QString& subject, const QString& recipient,
                                const QString& body, MailCallback done)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(recipient);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), subject);
    query.addQueryItem(QStringLiteral("body"), body);
    url.setQuery(query);
    const bool opened = QDesktopServices::openUrl(url);
    // A desktop mail program reports nothing back; handing it over is as far
    // as we can see.
    if (done)
        done(opened ? MailResult::Saved : MailResult::Failed);
}

void DesktopDevice::quit()
{
    QCoreApplication::quit();
}

} // namespace platform
