#include "WorkerPool.h"

#include <algorithm>
#include <system_error>

WorkerPool::WorkerPool(size_t maxThreads) : maxThreads_(std::max<size_t>(maxThreads, 1))
{
    threads_.reserve(maxThreads_);
}

WorkerPool::~WorkerPool()
{
    shutdown();
}

void WorkerPool::enqueue(std::function<void()> fn)
{
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(fn));
        // Threads that are idle now take the queued jobs; only the ones beyond them need
        // a new thread.
        if (jobs_.size() > idle_ + starting_ && threads_.size() < maxThreads_) {
            try {
                threads_.emplace_back([this] { work(); });
                ++starting_;
                return;
            } catch (const std::system_error&) {
                // Out of threads: the job waits for one that is running.
            }
        }
    }
    wake_.notify_one();
}

void WorkerPool::shutdown()
{
    {
        std::lock_guard lock(mutex_);
        if (shutdown_)
            return;
        shutdown_ = true;
    }
    wake_.notify_all();
    // Only the accepting thread starts threads, and it has stopped accepting.
    for (auto& thread : threads_)
        thread.join();
}

bool WorkerPool::crowded() const
{
    std::lock_guard lock(mutex_);
    return jobs_.size() > idle_ + starting_;
}

void WorkerPool::work()
{
    std::unique_lock lock(mutex_);
    --starting_;
    for (;;) {
        ++idle_;
        wake_.wait(lock, [this] { return !jobs_.empty() || shutdown_; });
        --idle_;
        if (jobs_.empty())
            return; // shut down with nothing left to do
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}
