#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class Database;

// One prepared statement; values are always bound, never spliced into SQL text.
// A statement that came from a cache goes back to it, reset and unbound, when it goes.
class Statement
{
public:
    using Shelf = std::vector<sqlite3_stmt*>;

    Statement(sqlite3* db, std::string_view sql);
    // Takes a prepared one of `owner`; it is put on `home` at the end, or finalized without.
    Statement(Database& owner, sqlite3* db, sqlite3_stmt* stmt, Shelf* home)
        : db_(db), stmt_(stmt), home_(home), owner_(&owner)
    {
    }
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;

    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, int value) { return bind(index, static_cast<std::int64_t>(value)); }
    Statement& bind(int index, std::string_view value);
    Statement& bind(int index, const char* value) { return bind(index, std::string_view(value)); }
    Statement& bind(int index, const std::string& value)
    {
        return bind(index, std::string_view(value));
    }
    Statement& bind(int index, std::nullopt_t);
    template <typename T> Statement& bind(int index, const std::optional<T>& value)
    {
        return value ? bind(index, *value) : bind(index, std::nullopt);
    }

    template <typename... Args> Statement& bindAll(const Args&... args)
    {
        int index = 1;
        (bind(index++, args), ...);
        return *this;
    }

    // True while a row is available; throws on errors, including constraint violations.
    bool step();
    void run();
    // Ready to run again with new values.
    Statement& reset();

    std::int64_t integer(int column) const;
    std::string text(int column) const;
    bool isNull(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    Shelf* home_ = nullptr;
    Database* owner_ = nullptr;
};
