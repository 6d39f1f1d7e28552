#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

// Serves accepted connections with a fixed number of threads: a connection holds no thread
// while it waits for bytes. Each thread has its own epoll set and takes each new connection
// when it has the fewest, so no two threads ever contend for one set or one connection, and
// a busy thread goes on to its next ready connection without sleeping. A connection past
// its deadline is shut down and then ended by its thread, which sees it close.
//
// httplib hands it each accepted socket through enqueue(), on its accepting thread.
class ConnectionLoop final : public httplib::TaskQueue
{
public:
    using Clock = std::chrono::steady_clock;

    // What the loop serves on one connection. It owns the socket.
    class Session
    {
    public:
        virtual ~Session() = default;
        // The socket has bytes, or has closed: true to wait for more, false to end it.
        virtual bool serve() = 0;
        // When a connection that waits for bytes is given up.
        virtual Clock::time_point deadline() const = 0;
        // Waits for room to send instead of for bytes.
        virtual bool wantsToWrite() const = 0;
        virtual int socket() const = 0;
    };
    using Factory = std::function<std::unique_ptr<Session>(int fd)>;

    ConnectionLoop(size_t threads, Factory factory);
    ~ConnectionLoop() override;
    ConnectionLoop(const ConnectionLoop&) = delete;
    ConnectionLoop& operator=(const ConnectionLoop&) = delete;

    // Runs fn at once: it only adds a connection.
    void enqueue(std::function<void()> fn) override { fn(); }
    void shutdown() override;

    void add(int fd);

private:
    struct Home
    {
        int epoll = -1;
        std::atomic<size_t> connections{0};
    };
    struct Entry
    {
        Home* home = nullptr;
        std::unique_ptr<Session> session;
        std::atomic<bool> waiting{false}; // armed in the epoll set, not being served
        std::atomic<Clock::rep> deadline{0};
        bool expired = false;
        bool writing = false; // what the epoll set waits for
    };

    void work(Home& home);
    void serve(Entry* entry);
    void end(Entry* entry);
    void sweep();

    Factory factory_;
    int wake_ = -1;
    std::vector<Home> homes_; // one per thread
    std::atomic<bool> stopping_{false};
    std::vector<std::thread> threads_;
    std::mutex entriesMutex_;
    std::unordered_map<Entry*, std::unique_ptr<Entry>> entries_;
    std::mutex sweepMutex_;
    std::atomic<Clock::rep> nextSweep_{0};
};
