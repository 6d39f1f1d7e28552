#include "ConnectionLoop.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <system_error>

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kWaitMs = 100; // how often a waiting thread looks for a stop and for deadlines
constexpr auto kSweepEvery = std::chrono::milliseconds(100);
constexpr unsigned kArmed = EPOLLIN | EPOLLRDHUP | EPOLLONESHOT;

} // namespace

ConnectionLoop::ConnectionLoop(size_t threads, Factory factory)
    : factory_(std::move(factory)), epoll_(::epoll_create1(EPOLL_CLOEXEC))
{
    if (epoll_ < 0)
        throw std::system_error(errno, std::generic_category(), "epoll_create1");
    // Never read: once written, it wakes every thread for the stop.
    wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.ptr = nullptr;
    if (wake_ < 0 || ::epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &event) != 0)
        throw std::system_error(errno, std::generic_category(), "eventfd");
    threads = std::max<size_t>(threads, 1);
    threads_.reserve(threads);
    for (size_t i = 0; i < threads; ++i)
        threads_.emplace_back([this] { work(); });
}

ConnectionLoop::~ConnectionLoop()
{
    shutdown();
    ::close(wake_);
    ::close(epoll_);
}

void ConnectionLoop::shutdown()
{
    if (stopping_.exchange(true))
        return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(wake_, &one, sizeof one);
    // A thread in the middle of a request finishes it first.
    for (auto& thread : threads_)
        thread.join();
    std::lock_guard lock(entriesMutex_);
    entries_.clear(); // ends the sessions, which close their sockets
}

void ConnectionLoop::add(int fd)
{
    auto owned = std::make_unique<Entry>();
    owned->session = factory_(fd);
    Entry* entry = owned.get();
    {
        std::lock_guard lock(entriesMutex_);
        if (stopping_)
            return;
        entries_.emplace(entry, std::move(owned));
    }
    arm(entry, EPOLL_CTL_ADD);
}

void ConnectionLoop::arm(Entry* entry, int op)
{
    entry->deadline = entry->session->deadline().time_since_epoch().count();
    entry->waiting = true;
    epoll_event event{};
    event.events = kArmed;
    event.data.ptr = entry;
    if (::epoll_ctl(epoll_, op, entry->session->socket(), &event) != 0) {
        entry->waiting = false;
        end(entry);
    }
}

void ConnectionLoop::work()
{
    epoll_event event{};
    while (!stopping_) {
        const int n = ::epoll_wait(epoll_, &event, 1, kWaitMs);
        if (n == 1 && event.data.ptr)
            serve(static_cast<Entry*>(event.data.ptr));
        // One thread at a time looks for connections past their deadline.
        const auto now = Clock::now().time_since_epoch().count();
        if (now >= nextSweep_.load(std::memory_order_relaxed) && sweepMutex_.try_lock()) {
            std::lock_guard lock(sweepMutex_, std::adopt_lock);
            if (now >= nextSweep_.load()) {
                nextSweep_ = (Clock::now() + kSweepEvery).time_since_epoch().count();
                sweep();
            }
        }
    }
}

void ConnectionLoop::serve(Entry* entry)
{
    // One-shot arming gives each ready connection to one thread only.
    entry->waiting = false;
    if (stopping_ || !entry->session->serve()) {
        end(entry);
        return;
    }
    arm(entry, EPOLL_CTL_MOD);
}

void ConnectionLoop::end(Entry* entry)
{
    std::unique_ptr<Entry> owned;
    {
        std::lock_guard lock(entriesMutex_);
        const auto found = entries_.find(entry);
        if (found == entries_.end())
            return;
        owned = std::move(found->second);
        entries_.erase(found);
    }
    ::epoll_ctl(epoll_, EPOLL_CTL_DEL, owned->session->socket(), nullptr);
    // The session's socket closes as it goes, outside the lock.
}

void ConnectionLoop::sweep()
{
    const auto now = Clock::now();
    std::lock_guard lock(entriesMutex_);
    for (auto& [raw, entry] : entries_) {
        // Shutting the socket down makes it readable: the thread that takes it ends it.
        if (!entry->expired && entry->waiting &&
            entry->deadline.load() <= now.time_since_epoch().count()) {
            entry->expired = true;
            ::shutdown(entry->session->socket(), SHUT_RDWR);
        }
    }
}
