#include "platform/db/ReadOnly.h"

namespace db
{

ReadOnlyTransaction::ReadOnlyTransaction(Database &db) : m_db(db)
{
    if (m_db.inTransaction())
        throw DbError(QStringLiteral("A read-only statement cannot run inside an open transaction."),
                      m_db.connectionName());
    m_db.startReadTransaction();
    if (m_db.engine() != Engine::Sqlite) return; // PostgreSQL's transaction began READ ONLY
    try {
        m_db.exec(QStringLiteral("PRAGMA query_only = ON"));
    } catch (...) {
        m_db.rollback();
        throw;
    }
}

ReadOnlyTransaction::~ReadOnlyTransaction()
{
    m_db.rollback();
    if (m_db.engine() == Engine::Sqlite) {
        try {
            m_db.exec(QStringLiteral("PRAGMA query_only = OFF"));
        } catch (...) {
            // A destructor must not throw: a connection still read-only refuses the next write itself.
        }
    }
}

} // namespace db
