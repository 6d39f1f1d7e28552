/*
 * Turns a path or address into a decoded picture, or nothing, and hands that to a callback. A file
 * is read and decoded in one job; a web address is fetched first, through its redirects, and the
 * body is then decoded in a job. work() runs the job on the calling thread or in a small pool that
 * posts the result back. Results leave through finish(), except a pooled one from before the
 * latest attach(), which is dropped with no callback. Without an attached client, web loads give
 * nothing.
 */
#include "utils/LoadImage.h"

#include "platform/Clock.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "utils/ReplaceString.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QImageReader>
#include <QThreadPool>
#include <QTimer>

#include <climits>

namespace utils {

// Each turns null when its object is destroyed: later() then falls back to a Qt timer, and web
// loads give nothing.
QPointer<platform::Clock> LoadImage::s_clock;
QPointer<platform::HttpClient> LoadImage::s_http;

namespace {
const QString filePrefix = QStringLiteral("file:///");
const QString httpPrefix = QStringLiteral("http://");
const QString httpsPrefix = QStringLiteral("https://");

// Copied into each job when the job is made, so a worker never reads this variable and setLimits()
// does not alter jobs already made.
LoadImage::Limits s_limits;
bool s_offThread = false;
// Loads started under an earlier attachment are dropped when they finish.
quint64 s_generation = 0;

// `home` outlives the pool: the pool waits for its last job on destruction,
// and that job's result is posted to `home`.
struct Decoders
{
    QObject home;
    QThreadPool pool;
    Decoders() { pool.setMaxThreadCount(2); }
};

Decoders& decoders()
{
    // Made on first use, by the thread that asks for the first pooled job. `home` belongs to that
    // thread, so results are delivered there and need its event loop to run.
    static Decoders instance;
    return instance;
}

// Qt's own cap on what one decoder allocates, for every reader of the app;
// the pixel limit is checked from the header before that.
void applyAllocationLimit(qint64 pixels)
{
    constexpr qint64 MiB = 1024 * 1024;
    constexpr qint64 QT_DEFAULT_MB = 128;
    // Four bytes a pixel: the largest form a decoder allocates.
    const qint64 needed = (pixels * 4 + MiB - 1) / MiB;
    // The default 2048 x 2048 pixels need only 16 MiB and so get the floor of 128; 64,000,000
    // pixels need 244.1 MiB, rounded up to 245.
    QImageReader::setAllocationLimit(int(qBound<qint64>(QT_DEFAULT_MB, needed, INT_MAX)));
}
} // namespace

void LoadImage::attach(platform::Clock* clock, platform::HttpClient* http)
{
    s_clock = clock;
    s_http = http;
    ++s_generation;
    applyAllocationLimit(s_limits.pixels);
}

void LoadImage::setLimits(Limits limits)
{
    // Zero and negative limits become 1, so the checks always compare against a positive number.
    s_limits = {qMax<qint64>(1, limits.bytes), qMax<qint64>(1, limits.pixels)};
    applyAllocationLimit(s_limits.pixels);
}

LoadImage::Limits LoadImage::limits()
{
    return s_limits;
}

void LoadImage::setDecodeOffThread(bool offThread)
{
    s_offThread = offThread;
}

void LoadImage::load(const QString& path, Callback callback)
{
    const QString target = address(path);
    if (isWebAddress(target))
        loadWeb(target, std::move(callback));
    else
        loadFile(target, std::move(callback));
}

void LoadImage::loadRemote(const QString& address, Callback callback)
{
    const QString target = LoadImage::address(address);
    if (isWebAddress(target))
        loadWeb(target, std::move(callback));
    else
        later([target, callback = std::move(callback)] { finish(target, std::nullopt, callback); });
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
    // After the folding above, a drive path reads "/C:/b.jpg": a letter at 1 and a colon at 2.
    // Only then is the leading slash dropped.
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
    const Limits limits = s_limits;
    work([file = localFile(address), limits] { return readFile(file, limits); }, address,
         std::move(callback), true);
}

void LoadImage::loadWeb(const QString& address, Callback callback)
{
    const QUrl url(address);
    // Nothing has been sent yet, so the refusal goes through later() to keep the callback from
    // running inside load().
    if (!s_http || !isWebPicture(url)) {
        later(
            [address, callback = std::move(callback)] { finish(address, std::nullopt, callback); });
        return;
    }
    fetch(url, MAX_REDIRECTS, address, std::move(callback));
}

void LoadImage::fetch(const QUrl& url, int redirectsLeft, const QString& address, Callback callback)
{
    // Only the address travels: a picture request carries no credential, so
    // following its redirects leaks nothing.
    platform::HttpRequest request;
    request.method = "GET";
    request.url = url;
    request.maxBodyBytes = s_limits.bytes;
    s_http->send(request, [url, redirectsLeft, address, callback = std::move(callback)](
                              const platform::HttpResponse& response) mutable {
        if (!isRedirect(response.status)) {
            // 300 and 304 end here too, since isRedirect() does not count them.
            if (response.status < 200 || response.status >= 300) {
                finish(address, std::nullopt, callback);
                return;
            }
            const Limits limits = s_limits;
            work([body = response.body, limits] { return decode(body, limits); }, address,
                 std::move(callback), false);
            return;
        }
        const QByteArray location = response.header("Location");
        // Location may be relative: "/b/2.png" keeps the scheme and host of the address just
        // fetched.
        const QUrl next = url.resolved(QUrl::fromEncoded(location));
        // An empty Location would resolve to the same address again, so it is refused by itself.
        // Starting from 5, the count reaches 0 after five redirects, so a sixth is not followed.
        // The client is tested again because it may have gone since the request was sent.
        if (location.isEmpty() || redirectsLeft <= 0 || !isWebPicture(next) || !s_http) {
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

bool LoadImage::isWebPicture(const QUrl& url)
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

void LoadImage::work(Job job, const QString& address, Callback callback, bool deferred)
{
    if (!s_offThread) {
        // A file job is deferred because load() is still on the stack; a web job comes from the
        // response handler and runs at once.
        if (!deferred)
            finish(address, job(), callback);
        else
            later([job = std::move(job), address, callback = std::move(callback)] {
                finish(address, job(), callback);
            });
        return;
    }
    Decoders& where = decoders();
    QObject* home = &where.home;
    // Taken when the job is queued and compared when its result is back, so an attach() in between
    // makes the two differ. Both reads happen outside the worker.
    const quint64 generation = s_generation;
    where.pool.start([job = std::move(job), home, generation, address,
                      callback = std::move(callback)]() mutable {
        std::optional<QImage> image = job();
        QMetaObject::invokeMethod(
            home,
            [generation, address, image = std::move(image), callback = std::move(callback)] {
                if (generation == s_generation)
                    finish(address, image, callback);
            },
            Qt::QueuedConnection);
    });
}

std::optional<QImage> LoadImage::readFile(const QString& file, Limits limits)
{
    // A plain file of a bounded length only: never a device, a pipe or a
    // directory, which could be endless.
    const QFileInfo info(file);
    // The size test turns away a long file before it is opened.
    if (!info.isFile() || info.size() > limits.bytes)
        return std::nullopt;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    // One byte past the limit is asked for, so a file that grew after the size test shows up as
    // too long instead of being cut off silently.
    const QByteArray bytes = in.read(limits.bytes + 1);
    if (bytes.size() > limits.bytes)
        return std::nullopt;
    return decode(bytes, limits);
}

std::optional<QImage> LoadImage::decode(const QByteArray& bytes, Limits limits)
{
    // Tested here as well because decode() is public and can be handed bytes of any length.
    if (bytes.size() > limits.bytes)
        return std::nullopt;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Only the three formats pictures arrive in; no other decoder sees the bytes.
    const QByteArray format = QImageReader::imageFormat(&buffer);
    // The format comes from the bytes, not from a file name or a content type. Empty or unknown
    // data has an empty format and stops here.
    if (format != "jpeg" && format != "png" && format != "gif")
        return std::nullopt;
    if (format == "jpeg" && !endsItsScan(bytes))
        return std::nullopt;
    QImageReader reader(&buffer, format);
    // The header tells the size; a picture too large is refused before a
    // pixel is decoded.
    const QSize size = reader.size();
    // Widened to 64 bits before multiplying, since 65536 x 65536 would overflow an int.
    const auto tooLarge = [&](QSize s) { return qint64(s.width()) * s.height() > limits.pixels; };
    if (size.isValid() && tooLarge(size))
        return std::nullopt;
    QImage image = reader.read();
    // The size is tested again on the decoded image, which covers a header that gave no size or a
    // different one.
    if (image.isNull() || tooLarge(image.size()))
        return std::nullopt;
    return image;
}

bool LoadImage::endsItsScan(const QByteArray& jpeg)
{
    // The decoder pads a cut-off file with grey and calls it a success; a
    // complete file has its end marker after the last scan header (the
    // marker cannot occur inside the scan's stuffed data).
    const qsizetype lastScan = jpeg.lastIndexOf("\xFF\xDA");
    // Searching from the last scan header skips end markers before it, such as that of an embedded
    // thumbnail. A missing end marker gives -1, which is never greater than lastScan.
    return lastScan >= 0 && jpeg.indexOf("\xFF\xD9", lastScan) > lastScan;
}

void LoadImage::finish(const QString& address, std::optional<QImage> image,
                       const Callback& callback)
{
    // Failures are logged even when the callback is empty, and the callback then receives nothing
    // rather than a null image.
    if (!image)
        platform::Log::line(QStringLiteral("!Error Load Image ") + address);
    if (callback)
        callback(std::move(image));
}

} // namespace utils
