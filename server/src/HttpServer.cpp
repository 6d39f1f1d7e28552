#include "HttpServer.h"

#include "ConnectionLoop.h"
#include "TextRules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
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

constexpr size_t kMaxHeadLine = 16384; // longer lines are passed on for httplib to refuse
constexpr size_t kReadChunk = 8192;
constexpr size_t kMaxHead = 64 * 1024; // beyond a body, what is buffered before httplib reads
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

    enum class Pulled { Bytes, Nothing, Closed };
    // Takes what has arrived without waiting, up to the buffer's limit.
    Pulled pull(size_t limit)
    {
        Pulled result = Pulled::Nothing;
        while (buffered() < limit) {
            const ssize_t n = receive(MSG_DONTWAIT);
            if (n == 0 || (n < 0 && !wouldBlock())) {
                peerClosed_ = true;
                return buffered() > 0 ? Pulled::Bytes : Pulled::Closed;
            }
            if (n < 0)
                break;
            result = Pulled::Bytes;
            if (static_cast<size_t>(n) < kReadChunk)
                break;
        }
        return result;
    }
    size_t buffered() const { return in_.size() - at_; }
    void drop()
    {
        in_.clear();
        at_ = 0;
    }
    bool peerClosed() const { return peerClosed_; }

    // Whether the buffer holds a whole request (head and body), so httplib reads it without
    // waiting. A request with a length httplib refuses, or that asks for "100 Continue",
    // counts as whole once its head is.
    bool holdsRequest(size_t maxBody) const
    {
        size_t lineStart = at_;
        bool first = true;
        std::string_view length;
        bool lengthKnown = false;
        bool whole = false; // no need to wait for a body
        for (;;) {
            const size_t newline = in_.find('\n', lineStart);
            if (newline == std::string::npos)
                return false;
            const std::string_view line(in_.data() + lineStart, newline - lineStart);
            lineStart = newline + 1;
            if (!first && (line.empty() || line == "\r"))
                break;
            if (!first) {
                if (startsWithNoCase(line, "content-length:")) {
                    std::string_view value = line.substr(15);
                    while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
                        value.remove_prefix(1);
                    while (!value.empty() &&
                           (value.back() == ' ' || value.back() == '\t' || value.back() == '\r'))
                        value.remove_suffix(1);
                    if (lengthKnown && value != length)
                        whole = true;
                    length = value;
                    lengthKnown = true;
                } else if (startsWithNoCase(line, "transfer-encoding:") ||
                           startsWithNoCase(line, "expect:")) {
                    whole = true;
                }
            }
            first = false;
        }
        if (whole || !lengthKnown)
            return true;
        if (length.empty() || length.size() > 12 || !TextRules::isDigits(length))
            return true;
        const size_t body = std::stoull(std::string(length));
        return body > maxBody || in_.size() - lineStart >= body;
    }

    bool is_readable() const override
    {
        // Pending output is sent by the read that follows, before it waits.
        if ((inHead_ && lineAt_ < line_.size()) || at_ < in_.size() || !out_.empty())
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

    enum class Sent { All, Part, Failed };
    // Sends what it can without waiting; what is left stays for the next call.
    Sent sendSome()
    {
        size_t sent = 0;
        Sent result = Sent::All;
        while (!writeFailed_ && sent < out_.size()) {
            const ssize_t n =
                ::send(fd_, out_.data() + sent, out_.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) {
                sent += static_cast<size_t>(n);
            } else if (n < 0 && errno == EINTR) {
                continue;
            } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                result = Sent::Part;
                break;
            } else {
                writeFailed_ = true;
            }
        }
        out_.erase(0, sent);
        if (writeFailed_) {
            out_.clear();
            return Sent::Failed;
        }
        return result;
    }

    // Sends everything, waiting for the socket as long as the write time-out allows.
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

    // Asked for every request; the addresses of a connection do not change.
    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        if (!remote_.known)
            remote_.learn(fd_, true);
        ip = remote_.ip;
        port = remote_.port;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        if (!local_.known)
            local_.learn(fd_, false);
        ip = local_.ip;
        port = local_.port;
    }
    socket_t socket() const override { return fd_; }

private:
    // Refills the buffer once it is used up: the bytes now there, 0 at the end, -1 on error.
    ssize_t fill()
    {
        if (at_ < in_.size())
            return static_cast<ssize_t>(in_.size() - at_);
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

    // One recv onto the end of the buffer: the bytes, 0 at the end, -1 on error.
    ssize_t receive(int flags)
    {
        if (at_ == in_.size()) {
            in_.clear();
            at_ = 0;
        } else if (at_ > 0 && at_ >= in_.size() / 2) {
            in_.erase(0, at_);
            at_ = 0;
        }
        const size_t old = in_.size();
        in_.resize(old + kReadChunk);
        ssize_t n = 0;
        do {
            n = ::recv(fd_, in_.data() + old, kReadChunk, flags);
        } while (n < 0 && errno == EINTR);
        in_.resize(old + (n > 0 ? static_cast<size_t>(n) : 0));
        return n;
    }
    static bool wouldBlock() { return errno == EAGAIN || errno == EWOULDBLOCK; }

    ssize_t readRaw(char* ptr, size_t size)
    {
        const ssize_t available = fill();
        if (available <= 0)
            return available;
        const size_t n = std::min(size, static_cast<size_t>(available));
        std::memcpy(ptr, in_.data() + at_, n);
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
                const char* begin = in_.data() + at_;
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

    struct Endpoint
    {
        bool known = false;
        std::string ip;
        int port = 0;
        void learn(int fd, bool peer)
        {
            endpointOf(fd, peer, ip, port);
            known = true;
        }
    };

    int fd_;
    mutable Endpoint remote_;
    mutable Endpoint local_;
    int readTimeoutMs_;
    int writeTimeoutMs_;
    std::chrono::steady_clock::time_point readBy_;
    std::string out_;
    bool writeFailed_ = false;
    std::string in_;
    size_t at_ = 0;
    bool peerClosed_ = false;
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

} // namespace

// One connection: reads requests as they arrive and answers each once it is whole. After an
// answer that ends the connection (its request could not be read, it was the last one, or
// the client asked to close), what the client still sends is read and dropped for a while
// before the socket goes: closing with unread input would reset the connection and could
// throw the answer away.
class HttpServer::Session final : public ConnectionLoop::Session
{
    using Clock = ConnectionLoop::Clock;

public:
    Session(HttpServer& server, int fd)
        : server_(server), stream_(fd, millis(server.read_timeout_sec_, server.read_timeout_usec_),
                                   millis(server.write_timeout_sec_, server.write_timeout_usec_)),
          fd_(fd), deadline_(Clock::now() + idleTime())
    {
    }
    ~Session() override
    {
        if (!draining_)
            ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool serve() override
    {
        // An answer the client has not taken yet goes first; no request is read meanwhile.
        if (writing_) {
            const auto sent = stream_.sendSome();
            if (sent == ConnectionStream::Sent::Failed)
                return false;
            if (sent == ConnectionStream::Sent::Part)
                return true;
            writing_ = false;
            if (endAfterAnswer_) {
                startDraining();
                return true;
            }
        }
        const size_t maxBody = server_.payload_max_length_;
        const auto pulled = stream_.pull(maxBody + kMaxHead);
        if (draining_) {
            stream_.drop();
            return pulled != ConnectionStream::Pulled::Closed && !stream_.peerClosed();
        }
        if (pulled == ConnectionStream::Pulled::Closed)
            return false;
        if (stream_.buffered() > 0 && !requestSince_)
            requestSince_ = Clock::now();
        while (stream_.buffered() > 0 && (stream_.holdsRequest(maxBody) || stream_.peerClosed() ||
                                          stream_.buffered() >= maxBody + kMaxHead)) {
            if (server_.svr_sock_ == INVALID_SOCKET || !answer())
                return draining_ || writing_;
            requestSince_.reset();
            if (stream_.buffered() > 0)
                requestSince_ = Clock::now();
        }
        if (stream_.peerClosed() && stream_.buffered() == 0)
            return false;
        deadline_ = requestSince_ ? *requestSince_ + readTime() : Clock::now() + idleTime();
        return true;
    }

    Clock::time_point deadline() const override { return deadline_; }
    bool wantsToWrite() const override { return writing_; }
    int socket() const override { return fd_; }

private:
    // Answers the request at the start of the buffer; false when the connection ends.
    bool answer()
    {
        exchange = {};
        stream_.startRequest();
        const bool last = served_ + 1 >= server_.keep_alive_max_count_;
        const size_t maxBody = server_.payload_max_length_;
        bool closed = false;
        bool ok = server_.process_request(
            stream_, last, closed, [maxBody](httplib::Request& req) { frame(req, maxBody); });
        ++served_;
        const bool ends = exchange.close || closed || last;
        exchange = {};
        const auto sent = ok ? stream_.sendSome() : ConnectionStream::Sent::Failed;
        if (sent == ConnectionStream::Sent::Failed)
            return false;
        if (sent == ConnectionStream::Sent::Part) {
            // A client that reads slowly holds up none of this thread's other connections.
            writing_ = true;
            endAfterAnswer_ = ends;
            deadline_ = Clock::now() + writeTime();
            return false;
        }
        if (ends)
            startDraining();
        return !ends;
    }

    void startDraining()
    {
        ::shutdown(fd_, SHUT_WR);
        stream_.drop();
        draining_ = true;
        deadline_ = Clock::now() + kLingerFor;
    }

    Clock::duration idleTime() const
    {
        return std::chrono::seconds(server_.keep_alive_timeout_sec_);
    }
    Clock::duration writeTime() const
    {
        return std::chrono::milliseconds(
            millis(server_.write_timeout_sec_, server_.write_timeout_usec_));
    }
    Clock::duration readTime() const
    {
        return std::chrono::milliseconds(
            millis(server_.read_timeout_sec_, server_.read_timeout_usec_));
    }

    HttpServer& server_;
    ConnectionStream stream_;
    int fd_;
    size_t served_ = 0;
    bool draining_ = false;
    bool writing_ = false;        // an answer is still being sent
    bool endAfterAnswer_ = false; // and the connection ends after it
    Clock::time_point deadline_;
    std::optional<Clock::time_point> requestSince_; // first byte of the request not yet whole
};

HttpServer::HttpServer(size_t threads)
{
    // httplib owns the queue it is handed and keeps it while it listens.
    new_task_queue = [this, threads] {
        auto* loop =
            new ConnectionLoop(threads, [this](int fd) -> std::unique_ptr<ConnectionLoop::Session> {
                return std::make_unique<Session>(*this, fd);
            });
        loop_ = loop;
        return loop;
    };
}

HttpServer::~HttpServer() = default;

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
    ConnectionLoop* loop = loop_;
    if (!loop) {
        ::close(sock);
        return false;
    }
    loop->add(sock);
    return true;
}
