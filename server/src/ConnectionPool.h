#pragma once

#include "Database.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// Hands each request thread a connection of its own; connections are reused, not reopened.
// A thread gets back the connection it gave back last, without a lock that all threads
// share: request threads live as long as the server.
class ConnectionPool
{
public:
    class Lease
    {
    public:
        Lease(ConnectionPool& pool, std::unique_ptr<Database> db) : pool_(&pool), db_(std::move(db))
        {
        }
        ~Lease();
        Lease(Lease&& other) noexcept = default;
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Lease& operator=(Lease&&) = delete;
        Database& operator*() const { return *db_; }
        Database* operator->() const { return db_.get(); }

    private:
        ConnectionPool* pool_;
        std::unique_ptr<Database> db_;
    };

    explicit ConnectionPool(std::string path);
    Lease acquire();

private:
    void release(std::unique_ptr<Database> db);

    const std::uint64_t id_; // tells this pool's connections from those of a pool gone
    std::string path_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Database>> idle_;
};
