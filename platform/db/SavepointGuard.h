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
//
// undone, when given, puts back what work changes outside the database (a
// key the server gave, a cell of the screen, a procedure's parameters). It
// runs whenever work's transaction is undone: before work is run again, and
// when it fails or declines for good. So every attempt starts from the
// caller's state, and a save that did not stay leaves it as it was.
void runTransaction(Database &db, const std::function<void()> &work, const std::function<void()> &undone = {});
inline constexpr int ConflictRetries = 2;
// As runTransaction, for work that may find it must not stay: when work
// returns false everything it did is undone and nothing is raised. Returns
// what work returned.
bool runTransactionIf(Database &db, const std::function<bool()> &work, const std::function<void()> &undone = {});

// A step of a larger piece of work (a number taken, a queue row written):
// inside a transaction someone else opened it joins it, with no savepoint of
// its own, so a failure is the owner's to undo; with none active it is its
// own transaction, committed when work returns and rolled back when it
// throws. Never run again after a conflict.
void joinTransaction(Database &db, const std::function<void()> &work);

} // namespace db
