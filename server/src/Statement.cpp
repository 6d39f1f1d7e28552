/*
 * Wraps one SQLite statement from preparing to disposal. Values are bound from index 1, step()
 * moves through the rows, and columns are read from index 0 while a row is current.
 */
#include "Statement.h"

#include "Database.h"
#include "DatabaseError.h"

#include <sqlite3.h>

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db)
{
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) !=
        SQLITE_OK)
        throw DatabaseError(sqlite3_errmsg(db_), sqlite3_extended_errcode(db_));
}

Statement::~Statement()
{
    // Empty after a move: the new owner disposes of it.
    if (!stmt_)
        return;
    if (!home_) {
        sqlite3_finalize(stmt_);
        return;
    }
    // Also ends a read that stopped before its last row, as finalizing would.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    // Filling only reserved room means push_back never reallocates, so it cannot throw in this
    // destructor. The shelf's capacity is thus its limit.
    if (home_->size() < home_->capacity())
        home_->push_back(stmt_);
    else
        sqlite3_finalize(stmt_);
}

Statement::Statement(Statement&& other) noexcept
    : db_(other.db_), stmt_(other.stmt_), home_(other.home_), owner_(other.owner_)
{
    other.stmt_ = nullptr;
}

Statement& Statement::bind(int index, std::int64_t value)
{
    sqlite3_bind_int64(stmt_, index, value);
    return *this;
}

Statement& Statement::bind(int index, std::string_view value)
{
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go before step().
    sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::bind(int index, std::nullopt_t)
{
    sqlite3_bind_null(stmt_, index);
    return *this;
}

bool Statement::step()
{
    // A statement is busy between its first row and its end, so the owner is told once per run,
    // not per row.
    if (owner_ && !sqlite3_stmt_busy(stmt_))
        owner_->beforeStep(stmt_);
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Both are taken before the reset, as later calls on the connection may replace them.
    const int code = sqlite3_extended_errcode(db_);
    const std::string message = sqlite3_errmsg(db_);
    sqlite3_reset(stmt_);
    throw DatabaseError(message, code);
}

void Statement::run()
{
    while (step()) {
    }
}

Statement& Statement::reset()
{
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    return *this;
}

std::int64_t Statement::integer(int column) const
{
    return sqlite3_column_int64(stmt_, column);
}

std::string Statement::text(int column) const
{
    const auto* p = sqlite3_column_text(stmt_, column);
    // NULL reads as an empty string; isNull() tells the two apart.
    return p ? std::string(reinterpret_cast<const char*>(p),
                           static_cast<size_t>(sqlite3_column_bytes(stmt_, column)))
             : std::string();
}

bool Statement::isNull(int column) const
{
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}
