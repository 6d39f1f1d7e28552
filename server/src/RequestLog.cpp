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
    // The path arrives decoded: a line break in it must not start a line of its own.
    std::string clean = path.substr(0, 200);
    for (char& c : clean)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    return path.size() > 200 ? clean + "..." : clean;
}

void RequestLog::write(const httplib::Request& req, const httplib::Response& res)
{
    const auto elapsed = std::chrono::steady_clock::now() - requestStart;
    const double ms = std::chrono::duration<double, std::milli>(elapsed).count();
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    std::string method = req.method.substr(0, 10);
    std::lock_guard lock(outputMutex());
    std::printf("%s %s %s %d %.1fms\n", stamp, method.c_str(), redactedPath(req.path).c_str(),
                res.status, ms);
    std::fflush(stdout);
}
