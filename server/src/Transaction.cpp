#include "Transaction.h"

#include "Database.h"

namespace {

std::mutex& writerMutex()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace

Transaction::Transaction(Database& db) : writer_(writerMutex()), db_(db)
{
    db_.exec("BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    if (!open_)
        return;
    try {
        db_.exec("ROLLBACK");
    } catch (...) {
        // Nothing sensible is left to do: the connection rolls back on its own when reused.
    }
}

void Transaction::commit()
{
    db_.exec("COMMIT");
    open_ = false;
    writer_.unlock();
}
