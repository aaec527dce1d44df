#include "platform/data/Provider.h"

#include "platform/db/DbClock.h"
#include "platform/db/Query.h"
#include "platform/db/ReadDialect.h"
#include "platform/db/SavepointGuard.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include <QSqlIndex>
#include <QSqlRecord>
#include <optional>

namespace data
{
namespace
{

const QString kProviderWhere = QStringLiteral("Provider");

[[noreturn]] void providerFail(const QString &text)
{
    throw db::DbError(text, kProviderWhere);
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
    if (written.isEmpty()) providerFail(QStringLiteral("Unable to resolve the table to update"));
    if (written.contains(u'@')) written = db::parseSql(written).text; // "TABLE@LINK" -> "LINK.TABLE"
    if (!isIdentifier(written)) providerFail(QStringLiteral("Invalid table name '%1'").arg(written));

    if (!m_db.isOpen()) m_db.open();
    // Unquoted names fold to lower case on PostgreSQL; SQLite ignores case.
    const QString catalogueName = written.toLower();
    const QSqlRecord columns = m_db.sql().record(catalogueName);
    if (columns.isEmpty()) providerFail(QStringLiteral("Table '%1' not found").arg(written));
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
        if (i < 0 || !t.writable[i])
            providerFail(QStringLiteral("Key field '%1' is not a column of the dataset").arg(k));
        t.keys << i;
    }
    return t;
}

GeneratedStatement Provider::statementFor(const ClientDataSet &dataSet, const ChangeEntry &change)
{
    return build(target(dataSet), dataSet, change, nullptr);
}

void Provider::checkValues(const Target &t, const ClientDataSet &dataSet, const ChangeEntry &change)
{
    if (change.status != UpdateStatus::Inserted && change.status != UpdateStatus::Modified) return;
    const QList<FieldDef> &fields = dataSet.fieldDefs();
    for (int i = 0; i < fields.size(); ++i)
        if (t.writable[i]) db::checkTextValue(fields[i].name, change.values.value(i), t.lengths[i]);
}

// The statement of one change. With shape, no text is made: shape gets what
// decides the text (which fields go where), so rows of one shape share one
// text, made once.
GeneratedStatement Provider::build(const Target &t, const ClientDataSet &dataSet, const ChangeEntry &change,
                                   QByteArray *shape) const
{
    checkValues(t, dataSet, change);
    const QList<FieldDef> &fields = dataSet.fieldDefs();
    GeneratedStatement out;
    // Room for every column and the key once: the values and shape of most
    // rows then grow without copying.
    const qsizetype items = fields.size() + t.keys.size();
    out.values.reserve(items);
    if (shape) shape->reserve(1 + items * qsizetype(1 + sizeof(int)));
    QStringList names, marks, where;
    // One item of the statement: a field with its value, or a field IS NULL.
    enum Part : char { Column = 'c', Where = 'w', WhereNull = 'n' };
    const auto add = [&](Part part, int i, const QVariant *value) {
        if (shape) {
            shape->append(char(part));
            shape->append(reinterpret_cast<const char *>(&i), sizeof i);
        } else if (part == WhereNull) {
            where << fields[i].name + QStringLiteral(" IS NULL");
        } else {
            const QString mark = param(int(out.values.size()));
            if (part == Where)
                where << fields[i].name + QStringLiteral(" = ") + mark;
            else if (change.status == UpdateStatus::Inserted)
                names << fields[i].name, marks << mark;
            else
                names << fields[i].name + QStringLiteral(" = ") + mark;
        }
        if (value) out.values << *value;
    };
    const auto addWhere = [&](int i, const QVariant &original) {
        if (original.isNull())
            add(WhereNull, i, nullptr);
        else
            add(Where, i, &original);
    };
    // A non-empty text (or shape) marks a statement to run.
    const auto finish = [&](const QString &text) {
        if (shape)
            shape->prepend(char(change.status));
        else
            out.sql = text;
    };

    switch (change.status) {
    case UpdateStatus::Inserted: {
        for (int i = 0; i < fields.size(); ++i) {
            // Null columns are left out so the table's defaults apply.
            if (!t.writable[i] || change.values.value(i).isNull()) continue;
            add(Column, i, &change.values[i]);
        }
        if (out.values.isEmpty()) providerFail(QStringLiteral("No values to insert into %1").arg(t.table));
        if (shape) return finish({}), out;
        finish(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(t.table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
        return out;
    }
    case UpdateStatus::Modified: {
        QList<int> changed;
        for (int i = 0; i < fields.size(); ++i)
            if (t.writable[i] && !sameValue(change.values.value(i), change.original.value(i))) changed << i;
        if (changed.isEmpty()) return out; // nothing the table holds changed
        for (int i : changed)
            add(Column, i, &change.values[i]);
        QList<int> match = t.keys;
        if (m_mode == UpdateMode::WhereKeyOnly && match.isEmpty())
            providerFail(QStringLiteral("Unable to find record. No key specified"));
        if (m_mode == UpdateMode::WhereChanged) {
            for (int i : changed)
                if (!match.contains(i)) match << i;
        } else if (m_mode == UpdateMode::WhereAll) {
            for (int i = 0; i < fields.size(); ++i)
                if (t.writable[i] && !match.contains(i) && fields[i].kind != FieldKind::Blob) match << i;
        }
        for (int i : match)
            addWhere(i, change.original.value(i));
        finish(shape ? QString()
                     : QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                           .arg(t.table, names.join(QStringLiteral(", ")), where.join(QStringLiteral(" AND "))));
        return out;
    }
    case UpdateStatus::Deleted: {
        int parts = 0;
        if (!t.keys.isEmpty()) {
            for (int i : t.keys)
                addWhere(i, change.original.value(i)), ++parts;
        } else {
            for (int i = 0; i < fields.size(); ++i)
                if (t.writable[i] && !change.original.value(i).isNull() && fields[i].kind != FieldKind::Blob)
                    addWhere(i, change.original.value(i)), ++parts;
        }
        if (parts == 0) providerFail(QStringLiteral("Unable to find record. No key specified"));
        finish(shape ? QString()
                     : QStringLiteral("DELETE FROM %1 WHERE %2").arg(t.table, where.join(QStringLiteral(" AND "))));
        return out;
    }
    case UpdateStatus::Unmodified:
        break;
    }
    return out;
}

namespace
{

// One statement to run: its text (shared by the rows of its shape) and values.
struct Planned {
    const ChangeEntry *change;
    const QString *sql; // null: nothing to run (nothing the table holds changed, or unbuildable)
    QVariantList values;
    std::optional<ApplyError> unbuildable;
};

// Runs one planned statement on a prepared statement of its text, bound by
// position. Empty when the row was written; else the refusal and its code.
std::pair<QString, QString> runPlanned(db::Database &db, const Planned &row)
{
    const db::ParsedSql &parsed = db::parseSql(*row.sql);
    const QString &text = db::preparedText(parsed, db.engine());
    db::DbClock::Scope clock;
    bool prepared = false;
    QSqlQuery q = db.takeStatement(text, prepared);
    // The clerk reads the refusal: the kinds a clerk can meet are said in Korean.
    auto refused = [](const QSqlError &error) {
        const QString driverText = error.databaseText().isEmpty() ? error.text() : error.databaseText();
        return std::pair{db::DbError::fromDriver(driverText, kProviderWhere, error.nativeErrorCode()).text(),
                         error.nativeErrorCode()};
    };
    if (!prepared && !q.prepare(text)) return refused(q.lastError()); // a statement that failed is not kept
    for (int i = 0; i < row.values.size(); ++i)
        q.bindValue(i, row.values.at(i));
    if (!q.exec()) return refused(q.lastError());
    const int affected = q.numRowsAffected();
    db.giveBackStatement(text, std::move(q));
    if (affected == 0) return {QStringLiteral("다른 사용자가 이미 변경하였거나 삭제한 자료입니다."), QString()};
    if (affected > 1) return {QStringLiteral("Too many records found (%1)").arg(affected), QString()};
    return {};
}

// Runs planned rows in the apply's first pass, keeping the prepared
// statement while consecutive rows share its text (most applies are of one
// shape), so a row costs its binds and its run alone. What is kept goes back
// to the database's statements at the end; a statement that failed does not.
class PlannedRun
{
public:
    explicit PlannedRun(db::Database &db) : m_db(db) {}
    ~PlannedRun() { giveBack(); }
    PlannedRun(const PlannedRun &) = delete;
    PlannedRun &operator=(const PlannedRun &) = delete;

    // True when the row was written as planned.
    bool run(const Planned &row)
    {
        if (row.sql != m_sql) {
            giveBack();
            m_text = db::preparedText(db::parseSql(*row.sql), m_db.engine());
            db::DbClock::Scope clock;
            bool prepared = false;
            m_query = m_db.takeStatement(m_text, prepared);
            if (!prepared && !m_query.prepare(m_text)) return false;
            m_sql = row.sql;
        }
        db::DbClock::Scope clock;
        for (int i = 0; i < row.values.size(); ++i)
            m_query.bindValue(i, row.values.at(i));
        if (!m_query.exec() || m_query.numRowsAffected() != 1) {
            m_sql = nullptr; // not kept: the row goes again on its own
            m_query = QSqlQuery();
            return false;
        }
        return true;
    }

    void giveBack()
    {
        if (!m_sql) return;
        m_sql = nullptr;
        m_db.giveBackStatement(m_text, std::move(m_query));
    }

private:
    db::Database &m_db;
    const QString *m_sql = nullptr; // the planned text m_query runs
    QString m_text;                 // its prepared form
    QSqlQuery m_query;
};

} // namespace

ApplyResult Provider::applyUpdates(ClientDataSet &dataSet, int maxErrors)
{
    ApplyResult result;
    dataSet.checkBrowseMode();
    const QList<ChangeEntry> changes = dataSet.changes();
    if (changes.isEmpty()) return result;
    const Target t = target(dataSet);

    // Deletions first (a key freed can be taken again), then changes, then
    // insertions; each statement's text made once per shape.
    QHash<QByteArray, QString> texts;
    std::vector<Planned> plan;
    plan.reserve(size_t(changes.size()));
    for (UpdateStatus pass : {UpdateStatus::Deleted, UpdateStatus::Modified, UpdateStatus::Inserted}) {
        for (const ChangeEntry &c : changes) {
            if (c.status != pass) continue;
            QByteArray shape;
            GeneratedStatement statement;
            try {
                statement = build(t, dataSet, c, &shape);
            } catch (const db::DbError &e) {
                plan.push_back({&c, nullptr, {}, ApplyError{c.rowId, c.status, e.text(), e.nativeCode()}});
                continue;
            }
            const QString *sql = nullptr;
            if (!shape.isEmpty()) {
                auto it = texts.find(shape);
                if (it == texts.end()) it = texts.insert(shape, build(t, dataSet, c, nullptr).sql);
                sql = &*it;
            }
            plan.push_back({&c, sql, std::move(statement.values), std::nullopt});
        }
    }
    db::SavepointGuard apply(m_db);
    // In one go first; a refusal undoes that and the rows go again one by
    // one, each under a savepoint, so the refused ones are reported and the
    // others still written (PostgreSQL aborts a transaction on any error).
    bool refused = false;
    {
        db::SavepointGuard batch(m_db);
        {
            PlannedRun run(m_db);
            for (const Planned &row : plan) {
                if (row.sql && !run.run(row)) {
                    refused = true;
                    break;
                }
            }
        }
        if (refused)
            batch.rollback();
        else
            batch.commit();
    }
    for (const Planned &row : plan) {
        const ChangeEntry *change = row.change;
        if (!row.sql) {
            if (row.unbuildable)
                result.errors.append(*row.unbuildable);
            else
                result.applied << change->rowId;
            continue;
        }
        if (!refused) {
            result.applied << change->rowId;
            continue;
        }
        db::SavepointGuard one(m_db);
        const auto [refusal, code] = runPlanned(m_db, row);
        if (refusal.isEmpty()) {
            one.commit();
            result.applied << change->rowId;
        } else {
            one.rollback();
            result.errors.append({change->rowId, change->status, refusal, code});
        }
    }
    if (maxErrors >= 0 && result.errorCount() > maxErrors) {
        apply.rollback();
        const ApplyError &first = result.errors.first();
        throw db::DbError(first.message, kProviderWhere + QStringLiteral(" ") + t.table, first.nativeCode);
    }
    apply.commit();
    return result;
}

} // namespace data
