#include "RequestLog.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace {

// Each request runs start to finish on one worker thread.
thread_local std::chrono::steady_clock::time_point requestStart;

std::mutex& outputMutex()
{
    static std::mutex mutex;
    return mutex;
}

// The path arrives decoded: blanks, line breaks and other bytes outside printable ASCII
// are written encoded, so every log line keeps its fields.
std::string printable(const std::string& text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string clean;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7f) {
            clean += '%';
            clean += hex[byte >> 4];
            clean += hex[byte & 15];
        } else {
            clean += c;
        }
    }
    return clean;
}

} // namespace

void RequestLog::start()
{
    requestStart = std::chrono::steady_clock::now();
}

std::string RequestLog::redactedPath(const std::string& path)
{
    for (const char* prefix : {"/receipt/payment/", "/dev/sms/"}) {
        const std::string p = prefix;
        if (path.rfind(p, 0) == 0) {
            const bool pay = path.size() > 4 && path.compare(path.size() - 4, 4, "/pay") == 0;
            return p + "*" + (pay && p == "/receipt/payment/" ? "/pay" : "");
        }
    }
    const std::string clean = printable(path.substr(0, 200));
    return path.size() > 200 ? clean + "..." : clean;
}

void RequestLog::write(const httplib::Request& req, const httplib::Response& res)
{
    // Requests the HTTP layer refuses before routing were never started: no time for them.
    char took[32] = "-";
    if (requestStart != std::chrono::steady_clock::time_point{}) {
        const auto elapsed = std::chrono::steady_clock::now() - requestStart;
        std::snprintf(took, sizeof took, "%.1fms",
                      std::chrono::duration<double, std::milli>(elapsed).count());
        requestStart = {};
    }
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    // A request the HTTP layer could not read has neither.
    const std::string method = req.method.empty() ? "-" : printable(req.method.substr(0, 10));
    const std::string path = req.path.empty() ? "-" : redactedPath(req.path);
    std::lock_guard lock(outputMutex());
    std::printf("%s %s %s %d %s\n", stamp, method.c_str(), path.c_str(), res.status, took);
    std::fflush(stdout);
}
