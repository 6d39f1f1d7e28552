#include "Transaction.h"

#include "Database.h"

Transaction::Transaction(Database& db) : db_(db)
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
}
