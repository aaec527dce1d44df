#pragma once

#include "platform/db/Database.h"

#include <QString>

#include <functional>

namespace db
{

// The transaction of one save, whoever opened the transaction around it.
// With none active it starts its own, as TransactionGuard does: commit()
// commits, leaving the scope otherwise rolls back. Inside a transaction
// someone else opened it sets a savepoint: commit() releases it and leaves
// the commit to the owner; leaving the scope otherwise rolls back to the
// savepoint, so a failed save undoes only its own work and the owner's
// transaction stays usable (PostgreSQL refuses every further statement of a
// transaction with a failed one in it).
class SavepointGuard
{
public:
    explicit SavepointGuard(Database &db);
    ~SavepointGuard();
    SavepointGuard(const SavepointGuard &) = delete;
    SavepointGuard &operator=(const SavepointGuard &) = delete;

    void commit();
    // Undoes the work now; the guard is then done.
    void rollback();
    bool ownsTransaction() const { return m_transaction.ownsTransaction(); }

private:
    Database &m_db;
    TransactionGuard m_transaction;
    QString m_savepoint; // empty when the guard owns the transaction
    bool m_done = false;
};

// Runs work as one transaction under a SavepointGuard. When the transaction
// is this call's own (none was active) and the server refused it for a
// conflict with another session (deadlock, serialization failure, a lock
// waited for too long, SQLite busy), nothing of it stayed: it is run again,
// up to ConflictRetries more times, before the conflict is raised. Inside
// someone else's transaction it runs once: only the owner may repeat it.
void runTransaction(Database &db, const std::function<void()> &work);
inline constexpr int ConflictRetries = 2;

// As runTransaction, for work that may decline without an error (a procedure
// refusing through its message code): work returning false rolls its own work
// back, and so does the call.
bool runTransactionIf(Database &db, const std::function<bool()> &work);

} // namespace db
