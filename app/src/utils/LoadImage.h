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
class LoadImage
{
public:
    using Callback = std::function<void(std::optional<QImage>)>;

    // Pictures are often served through redirects; more than this many
    // give nothing.
    static constexpr int MAX_REDIRECTS = 5;

    // The clock that delivers file loads and the connection that fetches web
    // addresses; the root attaches the real ones at start.
    static void attach(platform::Clock* clock, platform::HttpClient* http);

    // Backslashes become slashes; a path that names no "file:///", "http://"
    // or "https://" gets "file:///" in front. A web address may redirect up
    // to MAX_REDIRECTS times, to https or a loopback host. Gives nothing,
    // and logs "!Error Load Image" with the address, when the picture cannot
    // be had.
    static void load(const QString& path, Callback callback);

    // The address `load` tries for `path`.
    static QString address(const QString& path);
    // The local file a "file://" address names: extra leading slashes fold
    // into one, so "file:////data/b.jpg" is /data/b.jpg; "file:///C:/b.jpg"
    // is C:/b.jpg on Windows and /C:/b.jpg elsewhere. Text without that
    // scheme is a plain path and is returned as it is.
    static QString localFile(const QString& address);

private:
    static bool isWebAddress(const QString& address);
    static void loadFile(const QString& address, Callback callback);
    static void loadWeb(const QString& address, Callback callback);
    static void fetch(const QUrl& url, int redirectsLeft, const QString& address,
                      Callback callback);
    static bool isRedirect(int status);
    // https only; plain http just to a loopback host, as for the server.
    static bool mayFollowTo(const QUrl& url);
    static void later(std::function<void()> fn);
    static std::optional<QImage> decode(const QByteArray& bytes);
    static bool endsItsScan(const QByteArray& jpeg);
    static void finish(const QString& address, std::optional<QImage> image,
                       const Callback& callback);

    static QPointer<platform::Clock> s_clock;
    static QPointer<platform::HttpClient> s_http;
};

} // namespace utils
