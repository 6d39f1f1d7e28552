#include "RequestLog.h"

#include <httplib.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Each request runs start to finish on one worker thread.
thread_local std::chrono::steady_clock::time_point requestStart;

class Output
{
public:
    void setFd(int fd) { fd_ = fd; }

    void append(std::string_view line)
    {
        std::unique_lock lock(mutex_);
        pending_.append(line);
        if (writing_)
            return;
        writing_ = true;
        while (!pending_.empty()) {
            batch_.swap(pending_);
            lock.unlock();
            writeAll(batch_);
            batch_.clear();
            lock.lock();
        }
        writing_ = false;
    }

    void flush() { append({}); }

private:
    void writeAll(const std::string& bytes) const
    {
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return; // a log that cannot be written must not stop the server
            done += static_cast<size_t>(n);
        }
    }

    std::mutex mutex_;
    int fd_ = STDOUT_FILENO;
    bool writing_ = false;
    std::string pending_;
    std::string batch_;
};

Output& output()
{
    static Output out;
    return out;
}

// The path arrives decoded: blanks, line breaks and other bytes outside printable ASCII
// are written encoded, so every log line keeps its fields.
void appendPrintable(std::string& out, std::string_view text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7f) {
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 15];
        } else {
            out += c;
        }
    }
}

// The time stamp changes once a second; each thread keeps the text of its last second.
const char* utcStamp()
{
    thread_local std::time_t shown = -1;
    thread_local char stamp[32] = "";
    const std::time_t now = std::time(nullptr);
    if (now != shown) {
        std::tm utc{};
        gmtime_r(&now, &utc);
        std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
        shown = now;
    }
    return stamp;
}

} // namespace

bool RequestLog::open(const std::string& path, std::string& error)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot open the log " + path + ": " + std::strerror(errno);
        return false;
    }
    output().setFd(fd);
    return true;
}

void RequestLog::start()
{
    requestStart = std::chrono::steady_clock::now();
}

namespace {

// Appends the path as the log shows it.
void appendPath(std::string& out, std::string_view path)
{
    for (const std::string_view prefix :
         {std::string_view("/receipt/payment/"), std::string_view("/dev/sms/")}) {
        if (path.substr(0, prefix.size()) == prefix) {
            const bool pay = path.size() > 4 && path.substr(path.size() - 4) == "/pay";
            out += prefix;
            out += '*';
            if (pay && prefix == "/receipt/payment/")
                out += "/pay";
            return;
        }
    }
    appendPrintable(out, path.substr(0, 200));
    if (path.size() > 200)
        out += "...";
}

} // namespace

std::string RequestLog::redactedPath(const std::string& path)
{
    std::string out;
    appendPath(out, path);
    return out;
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
    char status[16];
    std::snprintf(status, sizeof status, " %d ", res.status);
    thread_local std::string line;
    line.clear();
    line += utcStamp();
    line += ' ';
    // A request the HTTP layer could not read has neither.
    if (req.method.empty())
        line += '-';
    else
        appendPrintable(line, std::string_view(req.method).substr(0, 10));
    line += ' ';
    if (req.path.empty())
        line += '-';
    else
        appendPath(line, req.path);
    line += status;
    line += took;
    line += '\n';
    output().append(line);
}

void RequestLog::note(std::string_view text)
{
    std::string line(text);
    line += '\n';
    output().append(line);
}

void RequestLog::flush()
{
    output().flush();
}
