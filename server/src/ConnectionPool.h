#pragma once

#include "Database.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// Hands each request thread a connection of its own; connections are reused, not reopened.
// A thread gets back the connection it gave back last, without a lock that all threads
// share: request threads live as long as the server. While a thread holds a lease, what it
// acquires more shares that connection, so a request's reads see one snapshot.
class ConnectionPool
{
public:
    class Lease
    {
    public:
        Lease(ConnectionPool& pool, std::unique_ptr<Database> db);
        ~Lease();
        Lease(Lease&& other) noexcept;
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Lease& operator=(Lease&&) = delete;
        Database& operator*() const { return *shared_; }
        Database* operator->() const { return shared_; }

    private:
        friend class ConnectionPool;
        explicit Lease(Database& shared) : pool_(nullptr), shared_(&shared) {}

        ConnectionPool* pool_;
        std::unique_ptr<Database> db_; // empty for a lease that shares another's connection
        Database* shared_;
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
