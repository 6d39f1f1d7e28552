#include "utils/LoadImage.h"

#include "platform/Clock.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "utils/ReplaceString.h"

#include <QBuffer>
#include <QFile>
#include <QHostAddress>
#include <QImageReader>
#include <QTimer>

namespace utils {

QPointer<platform::Clock> LoadImage::s_clock;
QPointer<platform::HttpClient> LoadImage::s_http;

namespace {
const QString filePrefix = QStringLiteral("file:///");
const QString httpPrefix = QStringLiteral("http://");
const QString httpsPrefix = QStringLiteral("https://");
} // namespace

void LoadImage::attach(platform::Clock* clock, platform::HttpClient* http)
{
    s_clock = clock;
    s_http = http;
}

void LoadImage::load(const QString& path, Callback callback)
{
    const QString target = address(path);
    if (isWebAddress(target))
        loadWeb(target, std::move(callback));
    else
        loadFile(target, std::move(callback));
}

QString LoadImage::address(const QString& path)
{
    const QString slashed = ReplaceString::replace(path, QStringLiteral("\\"), QStringLiteral("/"));
    const bool named = slashed.contains(filePrefix) || slashed.contains(httpPrefix) ||
                       slashed.contains(httpsPrefix);
    return named ? slashed : filePrefix + slashed;
}

QString LoadImage::localFile(const QString& address)
{
    if (!address.startsWith(QLatin1String("file://"), Qt::CaseInsensitive))
        return address;
    QString path = address.mid(qsizetype(sizeof "file://") - 1);
    qsizetype slashes = 0;
    while (slashes < path.size() && path.at(slashes) == u'/')
        ++slashes;
    path = u'/' + path.mid(slashes);
#ifdef Q_OS_WIN
    const bool drive = path.size() >= 3 && path.at(1).isLetter() && path.at(2) == u':';
    if (drive)
        path.remove(0, 1);
#endif
    return path;
}

bool LoadImage::isWebAddress(const QString& address)
{
    return address.startsWith(httpPrefix, Qt::CaseInsensitive) ||
           address.startsWith(httpsPrefix, Qt::CaseInsensitive);
}

void LoadImage::loadFile(const QString& address, Callback callback)
{
    later([address, callback = std::move(callback)] {
        QFile file(localFile(address));
        const auto image = file.open(QIODevice::ReadOnly) ? decode(file.readAll()) : std::nullopt;
        finish(address, image, callback);
    });
}

void LoadImage::loadWeb(const QString& address, Callback callback)
{
    if (!s_http) {
        later(
            [address, callback = std::move(callback)] { finish(address, std::nullopt, callback); });
        return;
    }
    fetch(QUrl(address), MAX_REDIRECTS, address, std::move(callback));
}

void LoadImage::fetch(const QUrl& url, int redirectsLeft, const QString& address, Callback callback)
{
    // Only the address travels: a picture request carries no credential, so
    // following its redirects leaks nothing.
    platform::HttpRequest request;
    request.method = "GET";
    request.url = url;
    s_http->send(request, [url, redirectsLeft, address, callback = std::move(callback)](
                              const platform::HttpResponse& response) mutable {
        if (!isRedirect(response.status)) {
            const bool ok = response.status >= 200 && response.status < 300;
            finish(address, ok ? decode(response.body) : std::nullopt, callback);
            return;
        }
        const QByteArray location = response.header("Location");
        const QUrl next = url.resolved(QUrl::fromEncoded(location));
        if (location.isEmpty() || redirectsLeft <= 0 || !mayFollowTo(next) || !s_http) {
            finish(address, std::nullopt, callback);
            return;
        }
        fetch(next, redirectsLeft - 1, address, std::move(callback));
    });
}

bool LoadImage::isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool LoadImage::mayFollowTo(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    const QHostAddress host(url.host());
    const bool loopback =
        url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
        (!host.isNull() && host.isLoopback());
    return scheme == QLatin1String("http") && loopback;
}

void LoadImage::later(std::function<void()> fn)
{
    if (s_clock)
        s_clock->callLater(0, std::move(fn));
    else
        QTimer::singleShot(0, std::move(fn));
}

std::optional<QImage> LoadImage::decode(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Only the three formats pictures arrive in; no other decoder sees the bytes.
    const QByteArray format = QImageReader::imageFormat(&buffer);
    if (format != "jpeg" && format != "png" && format != "gif")
        return std::nullopt;
    if (format == "jpeg" && !endsItsScan(bytes))
        return std::nullopt;
    QImageReader reader(&buffer, format);
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image;
}

bool LoadImage::endsItsScan(const QByteArray& jpeg)
{
    // The decoder pads a cut-off file with grey and calls it a success; a
    // complete file has its end marker after the last scan header (the
    // marker cannot occur inside the scan's stuffed data).
    const qsizetype lastScan = jpeg.lastIndexOf("\xFF\xDA");
    return lastScan >= 0 && jpeg.indexOf("\xFF\xD9", lastScan) > lastScan;
}

void LoadImage::finish(const QString& address, std::optional<QImage> image,
                       const Callback& callback)
{
    if (!image)
        platform::Log::line(QStringLiteral("!Error Load Image ") + address);
    if (callback)
        callback(std::move(image));
}

} // namespace utils
