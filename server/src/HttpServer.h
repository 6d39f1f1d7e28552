#pragma once

#include <httplib.h>

#include <atomic>

class ConnectionLoop;

// httplib's server with the framing this API relies on:
// - Range headers are dropped before they are read, so an answer always goes out whole;
// - a request body is read by its Content-Length alone: no length means an empty body, and
//   a length that cannot be right (not digits, two different ones, over the payload limit,
//   or chunked transfer) is refused before a byte of the body is read;
// - after an answer to a request that could not be read, the connection is closed instead
//   of reading what is left of it as further requests;
// - a fixed number of threads serves every connection, and a request is answered once all
//   of it has arrived, so a slow client holds no thread; a request that is not whole within
//   the read time-out, or a connection idle for the keep-alive time-out, is closed;
// - an answer goes out in one send.
class HttpServer : public httplib::Server
{
public:
    explicit HttpServer(size_t threads);
    ~HttpServer() override;

    // For the pre-routing handler: gives a request whose framing was refused its status
    // (the error handler then writes the body) and says whether it did.
    static bool refuseUnframed(httplib::Response& res);
    // For the error handler: answers after which the connection cannot be read on are
    // marked "Connection: close", and the connection is closed once they are sent.
    static void closeIfUnreadable(httplib::Response& res);

private:
    bool process_and_close_socket(socket_t sock) override;

    class Session;

    std::atomic<ConnectionLoop*> loop_ = nullptr;
};
