/*
 * Serves the device calls on a desktop through Qt's URL handlers, clipboard and application
 * object. Web addresses, mail drafts and files all end in QDesktopServices::openUrl(); a file is
 * first written to a folder in the cache.
 */
#include "platform/Device.h"

#include "platform/Storage.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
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

// `done` may be empty. It runs before this returns, with Saved once the URL handler took the
// address and never with Sent.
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

bool DesktopDevice::openFile(const QString& fileName, const QByteArray& bytes)
{
    // The name only: a path in it would write outside the cache.
    const QString name = QFileInfo(fileName).fileName();
    // A path that ends in a slash, such as `a/`, leaves an empty name. The dot test turns away `.`
    // and `..` along with hidden files.
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        return false;
    const QDir dir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                   QStringLiteral("/handed-over"));
    if (!dir.mkpath(QStringLiteral(".")))
        return false;
    const QString path = dir.filePath(name);
    // An empty result is taken as success here, so anything else ends the hand-over before a file
    // is opened.
    if (!Storage::writeAtomically(path, bytes).isEmpty())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void DesktopDevice::copyText(const QString& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

void DesktopDevice::quit()
{
    QCoreApplication::quit();
}

} // namespace platform
