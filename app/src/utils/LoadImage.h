#pragma once

#include <QImage>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace platform {
class Clock;
class HttpClient;
} // namespace platform

namespace utils {

// Loads a JPEG, PNG or GIF picture from a web address, a file URL or a local
// path. The callback always runs later as an event, never inside `load`.
//
// A picture is read only up to a length and decoded only up to a pixel
// count; a longer or larger one gives nothing, so a broken or hostile source
// costs neither memory nor time.
class LoadImage
{
public:
    using Callback = std::function<void(std::optional<QImage>)>;

    // Pictures are often served through redirects; more than this many
    // give nothing.
    static constexpr int MAX_REDIRECTS = 5;

    static constexpr qint64 DEFAULT_MAX_BYTES = 8 * 1024 * 1024;
    // Above any banner or logo on any phone's display (a banner on a
    // 1644-pixel-wide one is 2.9 million), yet cheap to decode and save.
    static constexpr qint64 DEFAULT_MAX_PIXELS = 2048LL * 2048;
    struct Limits
    {
        qint64 bytes = DEFAULT_MAX_BYTES;
        qint64 pixels = DEFAULT_MAX_PIXELS;
    };

    // The clock that delivers file loads and the connection that fetches web
    // addresses; the root attaches the real ones at start. Attaching again
    // drops every load still being decoded.
    static void attach(platform::Clock* clock, platform::HttpClient* http);
    static void setLimits(Limits limits);
    static Limits limits();
    // With true, files are read and pictures decoded on a worker thread and
    // the callback comes back on this thread (the app); with false, the
    // default, they run in the clock's delayed call (tests step them).
    static void setDecodeOffThread(bool offThread);

    // A path the app itself names (a cache file, a bundled picture).
    // Backslashes become slashes; a path that names no "file:///", "http://"
    // or "https://" gets "file:///" in front. Only a plain file is read, never
    // a device or a directory. A web address may redirect up to
    // MAX_REDIRECTS times; it and every redirect go to https or a loopback
    // host only. Gives nothing, and logs "!Error Load Image" with the
    // address, when the picture cannot be had.
    static void load(const QString& path, Callback callback);
    // An address a server gave: only a web picture (below) is fetched;
    // anything else gives nothing without touching the file system.
    static void loadRemote(const QString& address, Callback callback);

    // https, or plain http to a loopback host (as for the server).
    static bool isWebPicture(const QUrl& url);

    // The address `load` tries for `path`.
    static QString address(const QString& path);
    // The local file a "file://" address names: extra leading slashes fold
    // into one, so "file:////data/b.jpg" is /data/b.jpg; "file:///C:/b.jpg"
    // is C:/b.jpg on Windows and /C:/b.jpg elsewhere. Text without that
    // scheme is a plain path and is returned as it is.
    static QString localFile(const QString& address);

    // The picture in `bytes` within `limits`; nothing for another format,
    // a cut-off JPEG or a picture past a limit.
    static std::optional<QImage> decode(const QByteArray& bytes, Limits limits);

private:
    using Job = std::function<std::optional<QImage>()>;

    static bool isWebAddress(const QString& address);
    static void loadFile(const QString& address, Callback callback);
    static void loadWeb(const QString& address, Callback callback);
    static void fetch(const QUrl& url, int redirectsLeft, const QString& address,
                      Callback callback);
    static bool isRedirect(int status);
    static void later(std::function<void()> fn);
    // Runs `job` where pictures are decoded, then finishes with its result;
    // on this thread, a `deferred` job waits for the clock's next step.
    static void work(Job job, const QString& address, Callback callback, bool deferred);
    static std::optional<QImage> readFile(const QString& file, Limits limits);
    static bool endsItsScan(const QByteArray& jpeg);
    static void finish(const QString& address, std::optional<QImage> image,
                       const Callback& callback);

    static QPointer<platform::Clock> s_clock;
    static QPointer<platform::HttpClient> s_http;
};

} // namespace utils
