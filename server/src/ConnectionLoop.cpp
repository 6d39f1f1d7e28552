#include "ConnectionLoop.h"

#include <algorithm>
#include <array>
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
constexpr int kEventsPerWait = 16;

} // namespace

ConnectionLoop::ConnectionLoop(size_t threads, Factory factory)
    : factory_(std::move(factory)), wake_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (wake_ < 0)
        throw std::system_error(errno, std::generic_category(), "eventfd");
    threads = std::max<size_t>(threads, 1);
    homes_ = std::vector<Home>(threads);
    for (Home& home : homes_) {
        home.epoll = ::epoll_create1(EPOLL_CLOEXEC);
        // Never read: once written, it wakes every thread for the stop.
        epoll_event event{};
        event.events = EPOLLIN;
        event.data.ptr = nullptr;
        if (home.epoll < 0 || ::epoll_ctl(home.epoll, EPOLL_CTL_ADD, wake_, &event) != 0)
            throw std::system_error(errno, std::generic_category(), "epoll");
    }
    threads_.reserve(threads);
    for (Home& home : homes_)
        threads_.emplace_back([this, &home] { work(home); });
}

ConnectionLoop::~ConnectionLoop()
{
    shutdown();
    for (const Home& home : homes_)
        ::close(home.epoll);
    ::close(wake_);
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
    // The thread with the fewest connections takes it.
    entry->home =
        &*std::min_element(homes_.begin(), homes_.end(), [](const Home& a, const Home& b) {
            return a.connections.load() < b.connections.load();
        });
    {
        std::lock_guard lock(entriesMutex_);
        if (stopping_)
            return;
        entries_.emplace(entry, std::move(owned));
    }
    ++entry->home->connections;
    entry->deadline = entry->session->deadline().time_since_epoch().count();
    entry->waiting = true;
    epoll_event event{};
    event.events = EPOLLIN | EPOLLRDHUP;
    event.data.ptr = entry;
    if (::epoll_ctl(entry->home->epoll, EPOLL_CTL_ADD, fd, &event) != 0) {
        entry->waiting = false;
        end(entry);
    }
}

void ConnectionLoop::work(Home& home)
{
    std::array<epoll_event, kEventsPerWait> events{};
    while (!stopping_) {
        const int n = ::epoll_wait(home.epoll, events.data(), kEventsPerWait, kWaitMs);
        for (int i = 0; i < n && !stopping_; ++i)
            if (events[i].data.ptr)
                serve(static_cast<Entry*>(events[i].data.ptr));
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
    // Only its home thread serves a connection, so its bytes wait until it is done.
    entry->waiting = false;
    if (stopping_ || !entry->session->serve()) {
        end(entry);
        return;
    }
    const bool writing = entry->session->wantsToWrite();
    if (writing != entry->writing) {
        // Not for bytes while an answer waits: those would wake the thread again and again.
        epoll_event event{};
        event.events = writing ? EPOLLOUT : EPOLLIN | EPOLLRDHUP;
        event.data.ptr = entry;
        if (::epoll_ctl(entry->home->epoll, EPOLL_CTL_MOD, entry->session->socket(), &event) != 0) {
            end(entry);
            return;
        }
        entry->writing = writing;
    }
    entry->deadline = entry->session->deadline().time_since_epoch().count();
    entry->waiting = true;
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
    ::epoll_ctl(owned->home->epoll, EPOLL_CTL_DEL, owned->session->socket(), nullptr);
    --owned->home->connections;
    // The session's socket closes as it goes, outside the lock.
}

void ConnectionLoop::sweep()
{
    const auto now = Clock::now();
    std::lock_guard lock(entriesMutex_);
    for (auto& [raw, entry] : entries_) {
        // Shutting the socket down makes it readable: its thread then ends it.
        if (!entry->expired && entry->waiting &&
            entry->deadline.load() <= now.time_since_epoch().count()) {
            entry->expired = true;
            ::shutdown(entry->session->socket(), SHUT_RDWR);
        }
    }
}
