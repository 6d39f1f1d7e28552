#pragma once

#include "Statement.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;

// One SQLite connection in WAL mode with a busy timeout, so writers queue instead of failing.
// Statements are prepared once per connection and kept: compiling SQL costs more than most
// of the queries it runs. Reads between two writes share one read transaction, which ends
// before the next write and when the connection goes back to its pool: each statement of
// its own would take and drop a snapshot, under a lock that all connections share.
class Database
{
public:
    explicit Database(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void exec(std::string_view sql);
    // Must go before the connection does.
    Statement prepare(std::string_view sql);
    // For Statement: a read joins the open read transaction or opens one; a write ends it.
    void beforeStep(sqlite3_stmt* stmt);
    // Ends the read transaction, if one is open.
    void endReads() noexcept;
    std::int64_t lastInsertId() const;
    int changes() const;

private:
    struct TextHash
    {
        using is_transparent = void;
        size_t operator()(std::string_view text) const noexcept
        {
            return std::hash<std::string_view>{}(text);
        }
    };
    static constexpr size_t kMaxShelves = 256; // SQL texts kept; others are prepared each time
    static constexpr size_t kShelfSize = 4;    // kept copies of one text in use at once

    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    bool reading_ = false;
    std::unordered_map<std::string, Statement::Shelf, TextHash, std::equal_to<>> shelves_;
};
