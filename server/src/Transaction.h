#pragma once

class Database;

// BEGIN IMMEDIATE takes the write lock up front, so two writers never deadlock mid-way.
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
    Database& db_;
    bool open_ = true;
};
