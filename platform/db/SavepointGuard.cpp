#include "platform/db/SavepointGuard.h"
#include "platform/db/DbError.h"

#include <QRandomGenerator>
#include <QThread>

namespace db
{

namespace
{
// Nested guards each get their own name, so an inner rollback never reaches
// past its own savepoint. Per thread: each thread has connections of its own
// (workstations in tests run on threads of their own).
int &depth()
{
    thread_local int value = 0;
    return value;
}
} // namespace

SavepointGuard::SavepointGuard(Database &db) : m_db(db), m_transaction(db)
{
    if (m_transaction.ownsTransaction()) return;
    const QString name = QStringLiteral("save_sp%1").arg(depth());
    m_db.exec(QStringLiteral("SAVEPOINT ") + name);
    m_savepoint = name;
    ++depth();
}

SavepointGuard::~SavepointGuard()
{
    if (m_done) return;
    try {
        rollback();
    } catch (const DbError &) {
        // A destructor must not throw: the owner's transaction is broken anyway
        // and sees that on its own commit.
    }
}

void SavepointGuard::commit()
{
    if (m_done) return;
    m_done = true;
    if (!m_savepoint.isEmpty()) {
        --depth();
        m_db.exec(QStringLiteral("RELEASE SAVEPOINT ") + m_savepoint);
    }
    m_transaction.commit();
}

void SavepointGuard::rollback()
{
    if (m_done) return;
    m_done = true;
    if (m_savepoint.isEmpty()) {
        m_transaction.rollback();
        return;
    }
    --depth();
    m_db.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + m_savepoint);
    m_db.exec(QStringLiteral("RELEASE SAVEPOINT ") + m_savepoint);
}

void runTransaction(Database &db, const std::function<void()> &work, const std::function<void()> &undone)
{
    runTransactionIf(
        db,
        [&work] {
            work();
            return true;
        },
        undone);
}

bool runTransactionIf(Database &db, const std::function<bool()> &work, const std::function<void()> &undone)
{
    const auto putBack = [&undone] {
        if (undone) undone();
    };
    for (int attempt = 0;; ++attempt) {
        const bool outermost = !db.inTransaction();
        try {
            SavepointGuard transaction(db);
            if (!work()) {
                transaction.rollback();
                putBack();
                return false;
            }
            transaction.commit();
            return true;
        } catch (const DbError &e) {
            putBack();
            // A lock waited for until the session's limit (55P03) is not tried
            // again: the clerk would wait that limit once more for each try.
            const bool waitedOut = e.nativeCode() == QLatin1String("55P03");
            if (!outermost || attempt >= ConflictRetries || !e.isConflict() || waitedOut) throw;
        } catch (...) {
            putBack();
            throw;
        }
        // The other session is likely still finishing: give it a moment, not
        // the same moment for every desk that met it.
        QThread::msleep(QRandomGenerator::global()->bounded(20, 80) * (attempt + 1));
    }
}

void joinTransaction(Database &db, const std::function<void()> &work)
{
    TransactionGuard transaction(db);
    work();
    transaction.commit();
}

} // namespace db
