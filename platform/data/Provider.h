#pragma once

#include "platform/data/ClientDataSet.h"
#include "platform/db/Database.h"

#include <QStringList>

namespace data
{

// How an UPDATE finds its row: by the key only, by the key and every original
// value, or by the key and the original values of the fields that changed.
enum class UpdateMode { WhereKeyOnly, WhereAll, WhereChanged };

// One generated statement with its values, for the apply and for tests.
struct GeneratedStatement {
    QString sql; // ":P0".. placeholders, one per value
    QVariantList values;
};

// Applies a dataset's change log to one table with generated, bound INSERT,
// UPDATE and DELETE statements, in place of the platform's provider.
//
// Table and field names come from code and from the database's own
// catalogue, never from typed text: only fields that are columns of the
// table are written; the key is the declared key fields, else the table's
// primary key.
class Provider
{
public:
    explicit Provider(db::Database &db);

    // The table written; when not set, the first table after FROM of the
    // dataset's statement.
    void setTableName(const QString &table);
    QString tableName() const { return m_table; }
    void setKeyFields(const QStringList &fields);
    const QStringList &keyFields() const { return m_keyFields; }
    void setUpdateMode(UpdateMode mode) { m_mode = mode; }
    UpdateMode updateMode() const { return m_mode; }
    // Fields of the dataset never written even when the table has them.
    void setExcludedFields(const QStringList &fields);

    // Applies the change log inside the caller's transaction (one of its own,
    // committed here, when none is active): deletions, then changes, then
    // insertions, all in one go. When the database refuses a row (an error,
    // or no row found for an update or delete because another workstation
    // changed or removed it), that is undone and the rows go again one by one
    // under savepoints, so the refused row is reported and the others applied. More than maxErrors refusals (-1: any
    // number) undo the whole apply and throw db::DbError with the first refusal's text. The change log itself is
    // untouched: after the commit the caller merges it (ClientDataSet::mergeChangeLog(result)) or refreshes.
    ApplyResult applyUpdates(ClientDataSet &dataSet, int maxErrors = 0);

    // The statement one change would run (throws db::DbError when it cannot
    // be built: no table, no key for a delete, no writable field).
    GeneratedStatement statementFor(const ClientDataSet &dataSet, const ChangeEntry &change);

private:
    struct Target {
        QString table;        // as the driver takes it ("LINK.TABLE" for a link)
        QList<int> keys;      // dataset field indexes
        QList<bool> writable; // per dataset field
        QList<int> lengths;   // per dataset field: its column's length (0: not limited)
    };
    Target target(const ClientDataSet &dataSet) const;
    GeneratedStatement build(const Target &t, const ClientDataSet &dataSet, const ChangeEntry &change,
                             QByteArray *shape) const;
    // Refuses a value the column cannot hold, the same on every engine.
    static void checkValues(const Target &t, const ClientDataSet &dataSet, const ChangeEntry &change);

    db::Database &m_db;
    QString m_table;
    QStringList m_keyFields;
    QStringList m_excluded;
    UpdateMode m_mode = UpdateMode::WhereChanged;
};

// The first table after FROM of a statement ("" when none); "TABLE@LINK" as
// written. Identifiers only: anything else gives "".
QString tableOfStatement(const QString &sql);

} // namespace data
