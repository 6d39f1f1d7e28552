#pragma once

#include <mutex>

class Database;

// BEGIN IMMEDIATE takes the write lock up front, so two writers never deadlock mid-way.
// Writers of this process also queue on one mutex first: SQLite's busy handler would
// make them sleep and poll, which shows as long tails when many book at once.
// Rolls back unless commit() was called.
class Transaction
{
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    std::unique_lock<std::mutex> writer_;
    Database& db_;
    bool open_ = true;
};
