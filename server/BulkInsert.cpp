/*
 * Gathers rows in m_pending and writes them in fixed-size multi-row inserts, with a final insert
 * sized to whatever is left.
 */
#include "server/BulkInsert.h"

#include "platform/db/Query.h"

#include <QSqlError>

namespace server
{

BulkInsert::BulkInsert(db::Database &db, const QString &table, const QStringList &columns, int rowsPerStatement)
    : m_db(db), m_table(table), m_columns(columns), m_batch(rowsPerStatement)
{
}

// For columns A and B and two rows this builds "INSERT INTO T (A, B) VALUES (?, ?), (?, ?)".
QString BulkInsert::statement(int rows) const
{
    QString one = QStringLiteral("(");
    for (int i = 0; i < m_columns.size(); ++i)
        one += i ? QStringLiteral(", ?") : QStringLiteral("?");
    one += u')';
    QStringList values;
    for (int r = 0; r < rows; ++r)
        values << one;
    return QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
        .arg(m_table, m_columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
}

// Binds the first rows × width pending values positionally, and drops them only after exec
// succeeds, so a failed insert leaves them pending.
void BulkInsert::run(QSqlQuery &q, int rows)
{
    const int width = int(m_columns.size());
    for (int i = 0; i < rows * width; ++i)
        q.addBindValue(m_pending.at(i));
    if (!q.exec()) throw db::DbError(q.lastError().text(), QStringLiteral("seed ") + m_table);
    m_pending.remove(0, qsizetype(rows) * width);
}

void BulkInsert::add(const QVariantList &row)
{
    Q_ASSERT(row.size() == m_columns.size());
    m_pending += row;
    // A statement runs only once a full batch has gathered, and the full-batch statement is
    // prepared once and reused for every later batch.
    if (m_pending.size() < m_batch * m_columns.size()) return;
    if (!m_prepared) {
        m_full = QSqlQuery(m_db.sql());
        if (!m_full.prepare(statement(m_batch)))
            throw db::DbError(m_full.lastError().text(), QStringLiteral("seed ") + m_table);
        m_prepared = true;
    }
    run(m_full, m_batch);
}

void BulkInsert::flush()
{
    // The remainder gets a freshly prepared statement of its own size; with nothing pending, flush
    // does nothing.
    const int rows = int(m_pending.size() / m_columns.size());
    if (rows == 0) return;
    QSqlQuery tail(m_db.sql());
    if (!tail.prepare(statement(rows))) throw db::DbError(tail.lastError().text(), QStringLiteral("seed ") + m_table);
    run(tail, rows);
}

} // namespace server
