#pragma once

#include "platform/db/Database.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

namespace server
{

// Inserts rows through one prepared multi-row statement, many rows per
// round trip; flush() writes the rest (call it: nothing is written on
// destruction). Table and columns come from code.
class BulkInsert
{
public:
    BulkInsert(db::Database &db, const QString &table, const QStringList &columns, int rowsPerStatement = 100);
    void add(const QVariantList &row);
    void flush();

private:
    QString statement(int rows) const;
    void run(QSqlQuery &q, int rows);

    db::Database &m_db;
    QString m_table;
    QStringList m_columns;
    int m_batch;
    QVariantList m_pending;
    QSqlQuery m_full;
    bool m_prepared = false;
};

} // namespace server
