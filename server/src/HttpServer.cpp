#include "HttpServer.h"

#include "TextRules.h"
#include "WorkerPool.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <string_view>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// What the steps of one exchange tell each other. An exchange runs start to finish on one
// worker thread, from reading the request to writing the answer.
struct Exchange
{
    int refusal = 0;    // status for a request whose framing was refused
    bool close = false; // the connection cannot be read on after this answer
};
thread_local Exchange exchange;

constexpr int kPollSliceMs = 100;      // how often an idle connection checks for a stop
constexpr size_t kMaxHeadLine = 16384; // longer lines are passed on for httplib to refuse
constexpr auto kLingerFor = std::chrono::milliseconds(500);
constexpr size_t kOutputChunk = 256 * 1024; // larger answers (static files) go out in parts

bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

bool takesBody(const std::string& method)
{
    return method == "POST" || method == "PUT" || method == "PATCH" || method == "DELETE" ||
           method == "PRI";
}

int waitFor(int fd, short events, int timeoutMs)
{
    pollfd p{fd, events, 0};
    int n = 0;
    do {
        n = ::poll(&p, 1, timeoutMs);
    } while (n < 0 && errno == EINTR);
    return n;
}

int millis(time_t sec, time_t usec)
{
    return static_cast<int>(sec * 1000 + usec / 1000);
}

void endpointOf(int fd, bool peer, std::string& ip, int& port)
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    auto* raw = reinterpret_cast<sockaddr*>(&address);
    if ((peer ? ::getpeername(fd, raw, &length) : ::getsockname(fd, raw, &length)) != 0)
        return;
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    if (::getnameinfo(raw, length, host.data(), host.size(), service.data(), service.size(),
                      NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
        ip = host.data();
        port = std::atoi(service.data());
    }
}

// The socket of one connection. While a request head is being read it hands it on line by
// line and leaves out Range headers: the API's answers are small and always sent whole.
class ConnectionStream final : public httplib::Stream
{
public:
    ConnectionStream(int fd, int readTimeoutMs, int writeTimeoutMs)
        : fd_(fd), readTimeoutMs_(readTimeoutMs), writeTimeoutMs_(writeTimeoutMs)
    {
    }

    // The read time-out bounds the whole request, not each read: a client that sends a byte
    // now and then cannot hold on to its thread.
    void startRequest()
    {
        readBy_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(readTimeoutMs_);
        inHead_ = true;
        firstLine_ = true;
        endsHead_ = false;
        line_.clear();
        lineAt_ = 0;
    }

    // Waits for the next request; false when the client went quiet or the server stops.
    template <typename Stopped> bool waitForRequest(int idleMs, Stopped stopped)
    {
        if (at_ < filled_)
            return true;
        // A request that is already there is read without waiting for it first.
        if (const ssize_t n = receive(MSG_DONTWAIT); n >= 0 || !wouldBlock())
            return n > 0;
        for (int waited = 0; waited < idleMs && !stopped(); waited += kPollSliceMs) {
            const int n = waitFor(fd_, POLLIN, std::min(kPollSliceMs, idleMs - waited));
            if (n != 0)
                return n > 0;
        }
        return false;
    }

    bool is_readable() const override
    {
        // Pending output is sent by the read that follows, before it waits.
        if ((inHead_ && lineAt_ < line_.size()) || at_ < filled_ || !out_.empty())
            return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            readBy_ - std::chrono::steady_clock::now());
        return left.count() > 0 && waitFor(fd_, POLLIN, static_cast<int>(left.count())) > 0;
    }
    // Output is gathered and sent by flush().
    bool is_writable() const override { return !writeFailed_; }

    ssize_t read(char* ptr, size_t size) override
    {
        if (!inHead_)
            return readRaw(ptr, size);
        // httplib reads the head a byte at a time.
        if (size == 1 && lineAt_ + 1 < line_.size()) {
            *ptr = line_[lineAt_++];
            return 1;
        }
        if (lineAt_ == line_.size()) {
            const ssize_t n = nextHeadLine();
            if (n <= 0)
                return n;
        }
        const size_t n = std::min(size, line_.size() - lineAt_);
        std::memcpy(ptr, line_.data() + lineAt_, n);
        lineAt_ += n;
        if (lineAt_ == line_.size() && endsHead_)
            inHead_ = false;
        return static_cast<ssize_t>(n);
    }

    // The head and the body of an answer go out in one send.
    ssize_t write(const char* ptr, size_t size) override
    {
        if (writeFailed_)
            return -1;
        out_.append(ptr, size);
        if (out_.size() >= kOutputChunk && !flush())
            return -1;
        return static_cast<ssize_t>(size);
    }

    bool flush()
    {
        size_t sent = 0;
        while (!writeFailed_ && sent < out_.size()) {
            const ssize_t n =
                ::send(fd_, out_.data() + sent, out_.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0)
                sent += static_cast<size_t>(n);
            else if (n < 0 && errno == EINTR)
                continue;
            else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) &&
                     waitFor(fd_, POLLOUT, writeTimeoutMs_) > 0)
                continue;
            else
                writeFailed_ = true;
        }
        out_.clear();
        return !writeFailed_;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        endpointOf(fd_, true, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        endpointOf(fd_, false, ip, port);
    }
    socket_t socket() const override { return fd_; }

private:
    // Refills the buffer once it is used up: the bytes now there, 0 at the end, -1 on error.
    ssize_t fill()
    {
        if (at_ < filled_)
            return static_cast<ssize_t>(filled_ - at_);
        // What was written so far may be what the client waits for ("100 Continue").
        if (!flush())
            return -1;
        for (;;) {
            const ssize_t n = receive(MSG_DONTWAIT);
            if (n >= 0 || !wouldBlock())
                return n;
            if (!is_readable())
                return -1;
        }
    }

    // One recv into the emptied buffer: the bytes, 0 at the end, -1 on error.
    ssize_t receive(int flags)
    {
        ssize_t n = 0;
        do {
            n = ::recv(fd_, buffer_.data(), buffer_.size(), flags);
        } while (n < 0 && errno == EINTR);
        at_ = 0;
        filled_ = n > 0 ? static_cast<size_t>(n) : 0;
        return n;
    }
    static bool wouldBlock() { return errno == EAGAIN || errno == EWOULDBLOCK; }

    ssize_t readRaw(char* ptr, size_t size)
    {
        const ssize_t available = fill();
        if (available <= 0)
            return available;
        const size_t n = std::min(size, static_cast<size_t>(available));
        std::memcpy(ptr, buffer_.data() + at_, n);
        at_ += n;
        return static_cast<ssize_t>(n);
    }

    // The next line of the head that httplib may see, Range headers left out.
    ssize_t nextHeadLine()
    {
        for (;;) {
            const bool continued = !line_.empty() && line_.back() != '\n';
            line_.clear();
            lineAt_ = 0;
            ssize_t n = 0;
            while (line_.size() < kMaxHeadLine && (n = fill()) > 0) {
                const char* begin = buffer_.data() + at_;
                const size_t take = std::min(static_cast<size_t>(n), kMaxHeadLine - line_.size());
                const char* newline = std::find(begin, begin + take, '\n');
                const bool whole = newline != begin + take;
                const char* stop = whole ? newline + 1 : newline;
                line_.append(begin, stop);
                at_ += static_cast<size_t>(stop - begin);
                if (whole)
                    break;
            }
            if (line_.empty())
                return n;
            const bool header = !firstLine_ && !continued;
            firstLine_ = false;
            endsHead_ = header && (line_ == "\r\n" || line_ == "\n");
            if (!(header && startsWithNoCase(line_, "range:")))
                return static_cast<ssize_t>(line_.size());
        }
    }

    int fd_;
    int readTimeoutMs_;
    int writeTimeoutMs_;
    std::chrono::steady_clock::time_point readBy_;
    std::string out_;
    bool writeFailed_ = false;
    std::array<char, 4096> buffer_{};
    size_t at_ = 0;
    size_t filled_ = 0;
    bool inHead_ = true;
    bool firstLine_ = true;
    bool endsHead_ = false;
    std::string line_;
    size_t lineAt_ = 0;
};

// 0 when the body can be read by its length, otherwise the status that refuses it.
int framingRefusal(const httplib::Request& req, size_t maxBody)
{
    if (req.has_header("Transfer-Encoding"))
        return 411;
    const size_t count = req.get_header_value_count("Content-Length");
    if (count == 0)
        return 0;
    const std::string length = req.get_header_value("Content-Length");
    for (size_t i = 1; i < count; ++i)
        if (req.get_header_value("Content-Length", i) != length)
            return 400;
    if (!TextRules::isDigits(length))
        return 400;
    const size_t digits = length.find_first_not_of('0');
    if (digits == std::string::npos)
        return 0;
    if (length.size() - digits > 12 || std::stoull(length.substr(digits)) > maxBody)
        return 413;
    return takesBody(req.method) ? 0 : 400;
}

// Runs after the head is read and before anything of the body is.
void frame(httplib::Request& req, size_t maxBody)
{
    exchange.refusal = framingRefusal(req, maxBody);
    if (exchange.refusal != 0 || !req.has_header("Content-Length")) {
        req.headers.erase("Transfer-Encoding");
        req.headers.erase("Content-Length");
        req.set_header("Content-Length", "0");
    }
}

// Lets the client read the answer before the socket goes: closing with unread input
// would reset the connection and could throw the answer away.
void lingeringClose(int fd)
{
    ::shutdown(fd, SHUT_WR);
    const auto until = std::chrono::steady_clock::now() + kLingerFor;
    std::array<char, 4096> sink{};
    for (auto now = std::chrono::steady_clock::now(); now < until;
         now = std::chrono::steady_clock::now()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - now);
        if (waitFor(fd, POLLIN, static_cast<int>(left.count()) + 1) <= 0 ||
            ::recv(fd, sink.data(), sink.size(), 0) <= 0)
            break;
    }
    ::close(fd);
}

} // namespace

HttpServer::HttpServer(size_t maxThreads)
{
    // httplib owns the queue it is handed and keeps it while it listens.
    new_task_queue = [this, maxThreads] {
        auto* pool = new WorkerPool(maxThreads);
        pool_ = pool;
        return pool;
    };
}

bool HttpServer::refuseUnframed(httplib::Response& res)
{
    if (exchange.refusal == 0)
        return false;
    res.status = exchange.refusal;
    return true;
}

void HttpServer::closeIfUnreadable(httplib::Response& res)
{
    const int s = res.status;
    if (s == 400 || s == 411 || s == 413 || s == 414 || s == 431 || exchange.refusal != 0) {
        res.set_header("Connection", "close");
        exchange.close = true;
    }
}

bool HttpServer::process_and_close_socket(socket_t sock)
{
    ConnectionStream stream(sock, millis(read_timeout_sec_, read_timeout_usec_),
                            millis(write_timeout_sec_, write_timeout_usec_));
    const auto stopped = [this] { return svr_sock_ == INVALID_SOCKET; };
    bool served = false;
    // A connection that sits idle between requests gives its thread to one that waits.
    const auto giveWay = [this, &served, &stopped] {
        WorkerPool* pool = pool_;
        return stopped() || (served && pool && pool->crowded());
    };
    const size_t maxBody = payload_max_length_;
    const int idleMs = static_cast<int>(keep_alive_timeout_sec_ * 1000);
    bool ok = false;
    bool refused = false;
    for (size_t left = keep_alive_max_count_; left > 0 && !stopped(); --left) {
        if (!stream.waitForRequest(idleMs, giveWay))
            break;
        exchange = {};
        stream.startRequest();
        bool closed = false;
        ok = process_request(stream, left == 1, closed,
                             [maxBody](httplib::Request& req) { frame(req, maxBody); });
        ok = stream.flush() && ok;
        served = true;
        refused = exchange.close;
        if (!ok || closed || refused)
            break;
    }
    exchange = {};
    if (refused) {
        lingeringClose(sock);
    } else {
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
    }
    return ok;
}
