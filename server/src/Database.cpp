/*
 * Opens a SQLite connection, reuses prepared statements by their SQL text and lets successive
 * reads share one snapshot. beforeStep() opens a read transaction for a read-only statement, and
 * later reads join it until a write, exec(), endReads() or the destructor ends it. reading_ marks
 * a transaction opened this way, so endReads() leaves one begun through exec() alone.
 */
#include "Database.h"

#include "DatabaseError.h"

#include <sqlite3.h>

#include <mutex>

namespace {

void configureOnce()
{
    // Before SQLite starts: each connection serves one thread at a time, and without the
    // memory statistics every allocation no longer passes one process-wide mutex.
    static std::once_flag once;
    std::call_once(once, [] {
        sqlite3_config(SQLITE_CONFIG_MULTITHREAD);
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    });
}

} // namespace

Database::Database(const std::string& path)
{
    configureOnce();
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails. Its message is copied before
        // the handle is closed, because closing frees it.
        const std::string message = db_ ? sqlite3_errmsg(db_) : "cannot open database";
        sqlite3_close(db_);
        throw DatabaseError(message, SQLITE_CANTOPEN);
    }
    sqlite3_busy_timeout(db_, 10000);
    exec("PRAGMA journal_mode=WAL");
    exec("PRAGMA synchronous=NORMAL");
    // SQLite keeps this setting per connection, so each one has to turn it on.
    exec("PRAGMA foreign_keys=ON");
}

Database::~Database()
{
    // sqlite3_close refuses to close while prepared statements remain, so the transaction's and
    // the shelved ones go first.
    endReads();
    sqlite3_finalize(begin_);
    sqlite3_finalize(commit_);
    for (auto& [sql, shelf] : shelves_)
        for (sqlite3_stmt* stmt : shelf)
            sqlite3_finalize(stmt);
    sqlite3_close(db_);
}

Statement Database::prepare(std::string_view sql)
{
    auto found = shelves_.find(sql);
    if (found == shelves_.end()) {
        // Once kMaxShelves different texts are known, a new one gets a statement without a shelf,
        // which keeps the cache bounded.
        if (shelves_.size() >= kMaxShelves) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr) !=
                SQLITE_OK)
                throw DatabaseError(sqlite3_errmsg(db_), sqlite3_extended_errcode(db_));
            return Statement(*this, db_, stmt, nullptr);
        }
        found = shelves_.emplace(std::string(sql), Statement::Shelf{}).first;
        found->second.reserve(kShelfSize);
    }
    Statement::Shelf& shelf = found->second;
    // A statement leaves the shelf while in use, so two live ones with the same SQL do not share a
    // cursor or bindings.
    if (!shelf.empty()) {
        sqlite3_stmt* stmt = shelf.back();
        shelf.pop_back();
        return Statement(*this, db_, stmt, &shelf);
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr) !=
        SQLITE_OK)
        throw DatabaseError(sqlite3_errmsg(db_), sqlite3_extended_errcode(db_));
    return Statement(*this, db_, stmt, &shelf);
}

void Database::beforeStep(sqlite3_stmt* stmt)
{
    // In WAL mode a write from inside an outdated snapshot fails at once as busy, so the snapshot
    // is given up first.
    if (!sqlite3_stmt_readonly(stmt)) {
        endReads();
        return;
    }
    // Autocommit is off inside a transaction begun elsewhere; reads already share that one, and a
    // second BEGIN would fail.
    if (reading_ || !sqlite3_get_autocommit(db_))
        return;
    if (!begin_ && sqlite3_prepare_v2(db_, "BEGIN", -1, &begin_, nullptr) != SQLITE_OK)
        throw DatabaseError(sqlite3_errmsg(db_), sqlite3_extended_errcode(db_));
    const int rc = sqlite3_step(begin_);
    sqlite3_reset(begin_);
    if (rc != SQLITE_DONE)
        throw DatabaseError(sqlite3_errmsg(db_), sqlite3_extended_errcode(db_));
    reading_ = true;
}

void Database::endReads() noexcept
{
    if (!reading_)
        return;
    reading_ = false;
    // SQLite may have rolled the transaction back itself after an error; then there is nothing to
    // commit.
    if (sqlite3_get_autocommit(db_))
        return;
    if (!commit_ && sqlite3_prepare_v2(db_, "COMMIT", -1, &commit_, nullptr) != SQLITE_OK)
        commit_ = nullptr;
    const int rc = commit_ ? sqlite3_step(commit_) : SQLITE_ERROR;
    if (commit_)
        sqlite3_reset(commit_);
    // A read transaction has nothing to lose; it must not outlive this.
    if (rc != SQLITE_DONE)
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::exec(std::string_view sql)
{
    // The text may hold a BEGIN, which SQLite refuses inside an open read transaction.
    endReads();
    char* error = nullptr;
    const std::string text(sql);
    if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "sqlite error";
        sqlite3_free(error);
        throw DatabaseError(message, sqlite3_extended_errcode(db_));
    }
}

std::int64_t Database::lastInsertId() const
{
    return sqlite3_last_insert_rowid(db_);
}

int Database::changes() const
{
    return sqlite3_changes(db_);
}
