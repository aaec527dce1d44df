#include "platform/data/Provider.h"

#include "platform/db/Query.h"
#include "platform/db/SqlText.h"

#include <QRegularExpression>
#include <QSqlIndex>
#include <QSqlRecord>

namespace data
{
namespace
{

const QString kWhere = QStringLiteral("Provider");

[[noreturn]] void fail(const QString &text)
{
    throw db::DbError(text, kWhere);
}

bool isIdentifier(const QString &name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$#]*(\\.[A-Za-z_][A-Za-z0-9_$#]*)?$"));
    return re.match(name).hasMatch();
}

bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    if (a.typeId() == b.typeId()) return a == b;
    return db::variantText(a) == db::variantText(b);
}

QString param(int n)
{
    return QStringLiteral(":P") + QString::number(n);
}

} // namespace

QString tableOfStatement(const QString &sql)
{
    // Only the first FROM counts: a derived table or anything but a name there gives no table.
    static const QRegularExpression from(QStringLiteral("\\bFROM\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression name(
        QStringLiteral("\\G\\s+([A-Za-z_][A-Za-z0-9_$#]*(?:[@.][A-Za-z_][A-Za-z0-9_$#]*)?)(?![A-Za-z0-9_$#(@.])"));
    const QRegularExpressionMatch f = from.match(sql);
    if (!f.hasMatch()) return QString();
    const QRegularExpressionMatch m = name.match(sql, f.capturedEnd());
    return m.hasMatch() ? m.captured(1) : QString();
}

Provider::Provider(db::Database &db) : m_db(db) {}

void Provider::setTableName(const QString &table)
{
    m_table = table.trimmed();
}

void Provider::setKeyFields(const QStringList &fields)
{
    m_keyFields.clear();
    for (const QString &f : fields)
        m_keyFields << f.trimmed().toUpper();
}

void Provider::setExcludedFields(const QStringList &fields)
{
    m_excluded.clear();
    for (const QString &f : fields)
        m_excluded << f.trimmed().toUpper();
}

Provider::Target Provider::target(const ClientDataSet &dataSet) const
{
    QString written = m_table;
    if (written.isEmpty() && dataSet.query()) written = tableOfStatement(dataSet.query()->sql());
    if (written.isEmpty()) fail(QStringLiteral("Unable to resolve the table to update"));
    if (written.contains(u'@')) written = db::parseSql(written).text; // "TABLE@LINK" -> "LINK.TABLE"
    if (!isIdentifier(written)) fail(QStringLiteral("Invalid table name '%1'").arg(written));

    if (!m_db.isOpen()) m_db.open();
    // Unquoted names fold to lower case on PostgreSQL; SQLite ignores case.
    const QString catalogueName = written.toLower();
    const QSqlRecord columns = m_db.sql().record(catalogueName);
    if (columns.isEmpty()) fail(QStringLiteral("Table '%1' not found").arg(written));
    QSet<QString> names;
    for (int i = 0; i < columns.count(); ++i)
        names.insert(columns.fieldName(i).toUpper());

    Target t;
    t.table = written;
    const QList<FieldDef> &fields = dataSet.fieldDefs();
    const QHash<QString, int> &lengths = m_db.columnLengths(written);
    for (const FieldDef &f : fields) {
        t.writable << (!f.local && names.contains(f.name) && !m_excluded.contains(f.name) && isIdentifier(f.name));
        t.lengths << lengths.value(f.name);
    }

    QStringList keys = m_keyFields;
    if (keys.isEmpty()) {
        const QSqlIndex primary = m_db.sql().primaryIndex(catalogueName);
        for (int i = 0; i < primary.count(); ++i)
            keys << primary.fieldName(i).toUpper();
    }
    for (const QString &k : keys) {
        const int i = dataSet.fieldIndex(k);
        if (i < 0 || !t.writable[i]) fail(QStringLiteral("Key field '%1' is not a column of the dataset").arg(k));
        t.keys << i;
    }
    return t;
}

GeneratedStatement Provider::statementFor(const ClientDataSet &dataSet, const ChangeEntry &change)
{
    return build(target(dataSet), dataSet, change);
}

void Provider::checkValues(const Target &t, const ClientDataSet &dataSet, const ChangeEntry &change)
{
    if (change.status != UpdateStatus::Inserted && change.status != UpdateStatus::Modified) return;
    const QList<FieldDef> &fields = dataSet.fieldDefs();
    for (int i = 0; i < fields.size(); ++i)
        if (t.writable[i]) db::checkTextValue(fields[i].name, change.values.value(i), t.lengths[i]);
}

GeneratedStatement Provider::build(const Target &t, const ClientDataSet &dataSet, const ChangeEntry &change) const
{
    checkValues(t, dataSet, change);
    const QList<FieldDef> &fields = dataSet.fieldDefs();
    GeneratedStatement out;
    QStringList where;
    const auto addWhere = [&](int i, const QVariant &original) {
        if (original.isNull()) {
            where << fields[i].name + QStringLiteral(" IS NULL");
        } else {
            where << fields[i].name + QStringLiteral(" = ") + param(int(out.values.size()));
            out.values << original;
        }
    };

    switch (change.status) {
    case UpdateStatus::Inserted: {
        QStringList names, marks;
        for (int i = 0; i < fields.size(); ++i) {
            // Null columns are left out so the table's defaults apply.
            if (!t.writable[i] || change.values.value(i).isNull()) continue;
            names << fields[i].name;
            marks << param(int(out.values.size()));
            out.values << change.values[i];
        }
        if (names.isEmpty()) fail(QStringLiteral("No values to insert into %1").arg(t.table));
        out.sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(t.table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        return out;
    }
    case UpdateStatus::Modified: {
        QList<int> changed;
        for (int i = 0; i < fields.size(); ++i)
            if (t.writable[i] && !sameValue(change.values.value(i), change.original.value(i))) changed << i;
        if (changed.isEmpty()) return out; // nothing the table holds changed
        QStringList sets;
        for (int i : changed) {
            sets << fields[i].name + QStringLiteral(" = ") + param(int(out.values.size()));
            out.values << change.values[i];
        }
        QList<int> match = t.keys;
        if (m_mode == UpdateMode::WhereKeyOnly && match.isEmpty())
            fail(QStringLiteral("Unable to find record. No key specified"));
        if (m_mode == UpdateMode::WhereChanged) {
            for (int i : changed)
                if (!match.contains(i)) match << i;
        } else if (m_mode == UpdateMode::WhereAll) {
            for (int i = 0; i < fields.size(); ++i)
                if (t.writable[i] && !match.contains(i) && fields[i].kind != FieldKind::Blob) match << i;
        }
        for (int i : match)
            addWhere(i, change.original.value(i));
        out.sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                      .arg(t.table, sets.join(QStringLiteral(", ")), where.join(QStringLiteral(" AND ")));
        return out;
    }
    case UpdateStatus::Deleted: {
        if (!t.keys.isEmpty()) {
            for (int i : t.keys)
                addWhere(i, change.original.value(i));
        } else {
            for (int i = 0; i < fields.size(); ++i)
                if (t.writable[i] && !change.original.value(i).isNull() && fields[i].kind != FieldKind::Blob)
                    addWhere(i, change.original.value(i));
        }
        if (where.isEmpty()) fail(QStringLiteral("Unable to find record. No key specified"));
        out.sql = QStringLiteral("DELETE FROM %1 WHERE %2").arg(t.table, where.join(QStringLiteral(" AND ")));
        return out;
    }
    case UpdateStatus::Unmodified:
        break;
    }
    return out;
}

ApplyResult Provider::applyUpdates(ClientDataSet &dataSet, int maxErrors)
{
    ApplyResult result;
    dataSet.checkBrowseMode();
    const QList<ChangeEntry> changes = dataSet.changes();
    if (changes.isEmpty()) return result;
    const Target t = target(dataSet);

    // Deletions first (a key freed can be taken again), then changes, then insertions.
    QList<const ChangeEntry *> order;
    for (UpdateStatus pass : {UpdateStatus::Deleted, UpdateStatus::Modified, UpdateStatus::Inserted})
        for (const ChangeEntry &c : changes)
            if (c.status == pass) order << &c;

    db::TransactionGuard guard(m_db);
    m_db.exec(QStringLiteral("SAVEPOINT DATA_APPLY"));
    for (const ChangeEntry *change : order) {
        GeneratedStatement statement;
        try {
            statement = build(t, dataSet, *change);
        } catch (const db::DbError &e) {
            result.errors.append({change->rowId, change->status, e.text(), e.nativeCode()});
            continue;
        }
        if (statement.sql.isEmpty()) {
            result.applied << change->rowId;
            continue;
        }
        // A refused row must not poison the transaction (PostgreSQL aborts it on any error).
        m_db.exec(QStringLiteral("SAVEPOINT DATA_ROW"));
        QString refusal;
        QString code;
        try {
            db::Query q(m_db, statement.sql);
            for (int i = 0; i < statement.values.size(); ++i)
                q.setParam(QStringLiteral("P%1").arg(i), statement.values[i]);
            const int affected = q.execSql();
            if (affected == 0)
                refusal = QStringLiteral("Record not found or changed by another user");
            else if (affected > 1)
                refusal = QStringLiteral("Too many records found (%1)").arg(affected);
        } catch (const db::DbError &e) {
            refusal = e.text();
            code = e.nativeCode();
        }
        if (refusal.isEmpty()) {
            m_db.exec(QStringLiteral("RELEASE SAVEPOINT DATA_ROW"));
            result.applied << change->rowId;
        } else {
            m_db.exec(QStringLiteral("ROLLBACK TO SAVEPOINT DATA_ROW"));
            m_db.exec(QStringLiteral("RELEASE SAVEPOINT DATA_ROW"));
            result.errors.append({change->rowId, change->status, refusal, code});
        }
    }
    if (maxErrors >= 0 && result.errorCount() > maxErrors) {
        m_db.exec(QStringLiteral("ROLLBACK TO SAVEPOINT DATA_APPLY"));
        m_db.exec(QStringLiteral("RELEASE SAVEPOINT DATA_APPLY"));
        const ApplyError &first = result.errors.first();
        throw db::DbError(first.message, kWhere + QStringLiteral(" ") + t.table, first.nativeCode);
    }
    m_db.exec(QStringLiteral("RELEASE SAVEPOINT DATA_APPLY"));
    guard.commit();
    return result;
}

} // namespace data
