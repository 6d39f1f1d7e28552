#include "ConnectionPool.h"

#include <atomic>

namespace {

// The connection this thread gave back last, and the pool it belongs to.
struct Parked
{
    std::uint64_t pool = 0;
    std::unique_ptr<Database> db;
};
thread_local Parked parked;

// The connection of the lease this thread holds now, if any.
struct Held
{
    std::uint64_t pool = 0;
    Database* db = nullptr;
};
thread_local Held held;

std::uint64_t nextPoolId()
{
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

} // namespace

ConnectionPool::ConnectionPool(std::string path) : id_(nextPoolId()), path_(std::move(path)) {}

ConnectionPool::Lease::Lease(ConnectionPool& pool, std::unique_ptr<Database> db)
    : pool_(&pool), db_(std::move(db)), shared_(db_.get())
{
    held = {pool.id_, shared_};
}

ConnectionPool::Lease::Lease(Lease&& other) noexcept
    : pool_(other.pool_), db_(std::move(other.db_)), shared_(other.shared_)
{
}

ConnectionPool::Lease::~Lease()
{
    if (!db_)
        return;
    if (held.db == db_.get())
        held = {};
    pool_->release(std::move(db_));
}

ConnectionPool::Lease ConnectionPool::acquire()
{
    if (held.db && held.pool == id_)
        return Lease(*held.db);
    if (parked.db && parked.pool == id_)
        return Lease(*this, std::move(parked.db));
    {
        std::lock_guard lock(mutex_);
        if (!idle_.empty()) {
            auto db = std::move(idle_.back());
            idle_.pop_back();
            return Lease(*this, std::move(db));
        }
    }
    return Lease(*this, std::make_unique<Database>(path_));
}

void ConnectionPool::release(std::unique_ptr<Database> db)
{
    // The next request may come much later: it must not see the data as it was now.
    db->endReads();
    if (!parked.db) {
        parked.pool = id_;
        parked.db = std::move(db);
        return;
    }
    std::lock_guard lock(mutex_);
    idle_.push_back(std::move(db));
}
