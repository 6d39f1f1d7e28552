#pragma once

#include "Statement.h"

#include <string>
#include <string_view>

struct sqlite3;

// One SQLite connection in WAL mode with a busy timeout, so writers queue instead of failing.
class Database
{
public:
    explicit Database(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void exec(std::string_view sql);
    Statement prepare(std::string_view sql) { return Statement(db_, sql); }
    std::int64_t lastInsertId() const;
    int changes() const;

private:
    sqlite3* db_ = nullptr;
};
