#pragma once

#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Runs each accepted connection on a thread of its own: a thread is started when a
// connection arrives and every thread is busy, up to a most. A connection keeps its thread
// while it is open, so with fewer threads than connections the others wait; crowded() tells
// connections that sit idle between requests to give their thread up.
class WorkerPool final : public httplib::TaskQueue
{
public:
    explicit WorkerPool(size_t maxThreads);
    ~WorkerPool() override;
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void enqueue(std::function<void()> fn) override;
    void shutdown() override;

    // A connection waits for a thread.
    bool crowded() const;

private:
    void work();

    const size_t maxThreads_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    size_t idle_ = 0;
    size_t starting_ = 0; // started, not yet waiting for a job
    bool shutdown_ = false;
};
