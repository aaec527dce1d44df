/*
 * Holds a query's rows in memory as a dataset with a cursor, field definitions and an optional
 * master that feeds its parameters. load runs the query, builds the fields as the query's columns
 * followed by the local fields, reads every row with fresh ids and sequence numbers, then swaps
 * all of it in and places the cursor, on a refresh by key or by old row number. Field and RowRef
 * are small handles that reach back into the dataset's definitions and values. A detail reopens
 * through reopenFromMaster when its master's current row, its rows or the current row's values
 * change, and closes when the master is inactive.
 */
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetValues.h"
#include "platform/db/RowProgress.h"

#include "platform/db/DbClock.h"
#include "platform/db/ReadDialect.h"

#include <QSet>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>

namespace data
{
namespace
{

const QString kWhere = QStringLiteral("ClientDataSet");

QString errorText(const QSqlError &error)
{
    // Prefers the driver's own text and falls back to Qt's text when the driver gives none.
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

// Dates, times and any type not listed map to Other and keep their own QMetaType.
FieldKind kindOfType(QMetaType::Type type)
{
    switch (type) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return FieldKind::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
        return FieldKind::Float;
    case QMetaType::Bool:
        return FieldKind::Boolean;
    case QMetaType::QByteArray:
        return FieldKind::Blob;
    case QMetaType::QString:
        return FieldKind::String;
    default:
        return FieldKind::Other;
    }
}

} // namespace

[[noreturn]] void failDataSet(const QString &text)
{
    throw db::DbError(text, kWhere);
}

bool equalValues(const QVariant &a, const QVariant &b)
{
    // Two nulls are equal; a null never equals a value.
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    if (a.typeId() == b.typeId()) return a == b;
    // Values of different types are compared by the text db::variantText gives each, not by
    // QVariant's own comparison.
    return db::variantText(a) == db::variantText(b);
}

bool sameKey(const QVariantList &a, const QVariantList &b)
{
    // Keys of different lengths never match.
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!equalValues(a[i], b[i])) return false;
    return true;
}

// ---------------------------------------------------------------- Field

const FieldDef &Field::def() const
{
    // Every Field accessor calls this first, so a handle that is empty or whose index is past the
    // current fields throws instead of reading out of range.
    if (!isValid() || m_index >= m_ds->m_fields.size()) failDataSet(QStringLiteral("Field not found"));
    return m_ds->m_fields[m_index];
}

QVariant Field::value() const
{
    def();
    // QList::value gives a null QVariant when the current values are shorter than the index.
    return m_ds->currentValues().value(m_index);
}

QVariant Field::oldValue() const
{
    def();
    // No current row gives null.
    if (m_ds->m_cur < 0) return QVariant();
    const ClientDataSet::Row &row = m_ds->m_rows[m_ds->m_view[m_ds->m_cur]];
    // A modified row gives its value from before the edit; an inserted or pending-insert row has
    // no old value; an unchanged row gives its stored value.
    if (row.status == UpdateStatus::Modified) return row.original.value(m_index);
    if (row.status == UpdateStatus::Inserted || row.id == m_ds->m_pendingInsertId) return QVariant();
    return row.values.value(m_index);
}

bool Field::isNull() const
{
    return value().isNull();
}

QString Field::asString() const
{
    return db::variantText(value());
}

qint64 Field::asInteger() const
{
    const QVariant v = value();
    if (v.isNull()) return 0;
    // Floating values round half away from zero: 2.5 gives 3 and -2.5 gives -3.
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) return qint64(std::llround(v.toDouble()));
    bool ok = false;
    // Text is tried as an integer, then as a decimal that is rounded: " 12 " gives 12, "3.6" gives
    // 4 and "abc" gives 0.
    const qint64 n = v.toString().trimmed().toLongLong(&ok);
    if (ok) return n;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? qint64(std::llround(d)) : 0;
}

double Field::asFloat() const
{
    const QVariant v = value();
    if (v.isNull()) return 0.0;
    // Non-text values use QVariant's own conversion; text that does not parse gives 0.
    if (v.typeId() != QMetaType::QString) return v.toDouble();
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? d : 0.0;
}

bool Field::asBoolean() const
{
    const QVariant v = value();
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    const QString t = db::variantText(v).trimmed().toUpper();
    // After trimming and upper-casing, only Y, 1, T or TRUE count as true; any other text is
    // false.
    return t == u"Y" || t == u"1" || t == u"T" || t == u"TRUE";
}

void Field::setValue(const QVariant &value)
{
    def();
    m_ds->setFieldValue(m_index, value);
}

void Field::setEditMask(const QString &mask)
{
    def();
    // Written straight into the definition; load copies mask, format and read-only onto the next
    // definition of the same query field name.
    m_ds->m_fields[m_index].editMask = mask;
}

void Field::setDisplayFormat(const QString &format)
{
    def();
    m_ds->m_fields[m_index].displayFormat = format;
}

void Field::setReadOnly(bool readOnly)
{
    def();
    m_ds->m_fields[m_index].readOnly = readOnly;
}

// ---------------------------------------------------------------- RowRef

QVariant RowRef::value(const QString &fieldName) const
{
    const int index = m_ds->fieldIndex(fieldName);
    if (index < 0) failDataSet(QStringLiteral("Field '%1' not found").arg(fieldName));
    // Reads the RowRef's own values list, not the dataset's current row.
    return m_values->value(index);
}

QString RowRef::asString(const QString &fieldName) const
{
    return db::variantText(value(fieldName));
}

// ---------------------------------------------------------------- life

ClientDataSet::ClientDataSet(QObject *parent) : QObject(parent) {}

ClientDataSet::~ClientDataSet()
{
    for (auto &c : m_masterConn)
        disconnect(c);
}

void ClientDataSet::open()
{
    // Opening an active dataset does nothing; close first to run the query again.
    if (isActive()) return;
    if (!m_query) failDataSet(QStringLiteral("No query to open"));
    load(false);
}

void ClientDataSet::open(db::Query &query)
{
    setQuery(&query);
    open();
}

void ClientDataSet::createDataSet()
{
    close();
    // Builds an empty dataset from the local fields only, with no rows and the cursor before any
    // row.
    m_fields = m_localFields;
    m_fieldIndex.clear();
    for (int i = 0; i < m_fields.size(); ++i)
        m_fieldIndex.insert(m_fields[i].name, i);
    setState(DataSetState::Browse);
    rebuildView();
    placeCursor(-1);
    m_bof = m_eof = true;
    if (emitting()) emit rowsReset();
    notifyCurrent(true);
    if (afterOpen) afterOpen(*this);
}

void ClientDataSet::close()
{
    // Closing an inactive dataset does nothing.
    if (!isActive()) return;
    // Field definitions and their index are kept through close, which is what lets load carry
    // masks and formats to the next open.
    m_rows.clear();
    m_deleted.clear();
    m_view.clear();
    m_buffer.clear();
    m_pendingInsertId = 0;
    m_modified = false;
    m_cur = -1;
    m_bof = m_eof = true;
    m_masterValues.clear();
    setState(DataSetState::Inactive);
    if (emitting()) emit rowsReset();
    notifyCurrent(true);
}

void ClientDataSet::addLocalField(const QString &name, FieldKind kind)
{
    FieldDef def;
    // Names are upper-cased, and fieldIndex upper-cases lookups, so field names match in any case.
    def.name = name.toUpper();
    def.kind = kind;
    def.local = true;
    // Bcd local fields are stored as Double, like Float.
    switch (kind) {
    case FieldKind::Integer:
        def.type = QMetaType::LongLong;
        break;
    case FieldKind::Float:
    case FieldKind::Bcd:
        def.type = QMetaType::Double;
        break;
    case FieldKind::Boolean:
        def.type = QMetaType::Bool;
        break;
    case FieldKind::Blob:
        def.type = QMetaType::QByteArray;
        break;
    default:
        def.type = QMetaType::QString;
    }
    m_localFields.append(def);
}

void ClientDataSet::setKeyFields(const QStringList &fields)
{
    m_keyFields.clear();
    for (const QString &f : fields)
        m_keyFields << f.toUpper();
}

void ClientDataSet::load(bool keepPosition)
{
    db::Database &database = m_query->database();
    // The database is opened on first use.
    if (!database.isOpen()) database.open();
    const QString statement = m_query->sql();
    const db::ParsedSql &parsed = db::parseSql(statement);
    QList<FieldDef> fields;
    std::vector<Row> rows;
    int queryFields = 0;
    // The statement, its record and the driver's buffers go before the
    // dataset and its views take their share, so opening peaks no higher
    // than holding.
    {
        QSqlQuery q(database.sql());
        q.setForwardOnly(true);
        const db::Engine engine = database.engine();
        {
            db::DbClock::Scope clock;
            if (!q.prepare(db::preparedText(parsed, engine)))
                throw db::DbError::fromDriver(errorText(q.lastError()), statement, q.lastError().nativeErrorCode());
            // Parameters are bound in the order the engine's prepared text needs, each looked up
            // by name on the query.
            for (const QString &name : db::bindingOrder(parsed, engine))
                q.addBindValue(m_query->param(name));
            if (!q.exec())
                throw db::DbError::fromDriver(errorText(q.lastError()), statement, q.lastError().nativeErrorCode());
        }

        // Fields: the query's, then the local ones; edit masks and formats a
        // screen set survive a reopen of the same statement.
        const QSqlRecord record = q.record();
        queryFields = record.count();
        fields.reserve(queryFields + m_localFields.size());
        for (int i = 0; i < queryFields; ++i) {
            const QSqlField f = record.field(i);
            FieldDef def;
            def.name = f.name().toUpper();
            def.type = QMetaType::Type(f.metaType().id());
            def.kind = kindOfType(def.type);
            // An exact decimal column becomes Bcd whatever its Qt type.
            if (db::isExactDecimal(q, i, engine)) def.kind = FieldKind::Bcd;
            const int old = m_fieldIndex.value(def.name, -1);
            // Settings carry over only from a query field of the same name; a local field of that
            // name does not lend them.
            if (old >= 0 && old < m_fields.size() && !m_fields[old].local) {
                def.editMask = m_fields[old].editMask;
                def.displayFormat = m_fields[old].displayFormat;
                def.readOnly = m_fields[old].readOnly;
            }
            fields.append(def);
        }
        for (const FieldDef &local : m_localFields) {
            FieldDef def = local;
            const int old = m_fieldIndex.value(def.name, -1);
            // A local field present in the previous open keeps its whole old definition, so its
            // mask and format survive too.
            if (old >= 0 && old < m_fields.size() && m_fields[old].local) def = m_fields[old];
            fields.append(def);
        }
        const int width = int(fields.size());

        {
            db::DbClock::Scope clock; // the driver's fetch and conversion of every row
            while (q.next()) {
                Row row;
                row.values.reserve(width);
                for (int i = 0; i < queryFields; ++i)
                    row.values.append(q.value(i));
                // Local fields start null in every row.
                for (int i = queryFields; i < width; ++i)
                    row.values.append(QVariant());
                // The id and sequence counters continue across reopens, so a reloaded row never
                // reuses an earlier id.
                row.id = m_nextId++;
                row.seq = m_nextSeq++;
                rows.push_back(std::move(row));
                db::RowProgress::rowRead();
            }
            q.finish();
        }
    }

    // Text-typed columns (SQLite without a declared type) take the kind of their values.
    for (int i = 0; i < queryFields; ++i) {
        // Only String and Other columns are checked, and only their first non-null value decides:
        // a first value that is an integer or float sets that kind and type, anything else leaves
        // the column as it was.
        if (fields[i].kind != FieldKind::String && fields[i].kind != FieldKind::Other) continue;
        for (const Row &row : rows) {
            const QVariant &v = row.values[i];
            if (v.isNull()) continue;
            const FieldKind k = kindOfType(QMetaType::Type(v.typeId()));
            if (k == FieldKind::Integer || k == FieldKind::Float) {
                fields[i].kind = k;
                fields[i].type = QMetaType::Type(v.typeId());
            }
            break;
        }
    }

    QVariantList keyBefore;
    int recBefore = m_cur;
    QList<int> keyIndexes;
    // The current row's key values are taken before the rows are replaced; every key field must
    // exist, otherwise no key is kept.
    if (keepPosition && m_cur >= 0) {
        for (const QString &k : m_keyFields)
            keyIndexes << fieldIndex(k);
        if (!keyIndexes.isEmpty() && !keyIndexes.contains(-1)) {
            const Row &cur = m_rows[m_view[m_cur]];
            for (int k : keyIndexes)
                keyBefore << cur.values.value(k);
        }
    }

    m_fields = std::move(fields);
    m_fieldIndex.clear();
    for (int i = 0; i < m_fields.size(); ++i)
        if (!m_fieldIndex.contains(m_fields[i].name)) m_fieldIndex.insert(m_fields[i].name, i);
    m_rows = std::move(rows);
    m_deleted.clear();
    m_buffer.clear();
    m_pendingInsertId = 0;
    m_modified = false;
    setState(DataSetState::Browse);
    rebuildView();

    // By default the cursor goes to the first row, or to none when there are no rows.
    int target = m_view.empty() ? -1 : 0;
    if (!keyBefore.isEmpty()) {
        QList<int> idx;
        for (const QString &k : m_keyFields)
            idx << fieldIndex(k);
        bool found = false;
        if (!idx.contains(-1)) {
            for (int v = 0; v < int(m_view.size()) && !found; ++v) {
                QVariantList key;
                for (int k : idx)
                    key << m_rows[m_view[v]].values.value(k);
                if (sameKey(key, keyBefore)) {
                    target = v;
                    found = true;
                }
            }
        }
        // Key no longer found: stay at the old row number clamped to the last row, so old row 7 of
        // a view now 5 rows long gives row 4, and an empty view gives -1.
        if (!found) target = std::min(recBefore, int(m_view.size()) - 1);
    } else if (keepPosition && recBefore >= 0) {
        target = std::min(recBefore, int(m_view.size()) - 1);
    }
    placeCursor(target);
    // bof holds on the first row or when there is none; eof only when the view is empty.
    m_bof = m_cur <= 0;
    m_eof = m_view.empty();
    if (emitting()) emit rowsReset();
    notifyCurrent(true);
    // afterOpen runs after the reset and current-row notices.
    if (afterOpen) afterOpen(*this);
}

void ClientDataSet::refresh()
{
    requireActive("refresh");
    checkBrowseMode();
    // load replaces the rows and clears deletions, so pending changes would be lost; the refresh
    // is refused instead.
    if (changeCount() > 0) failDataSet(QStringLiteral("Must apply updates before refreshing data"));
    if (!m_query) failDataSet(QStringLiteral("No query to refresh"));
    load(true);
}

// ---------------------------------------------------------------- fields

QStringList ClientDataSet::fieldNames() const
{
    QStringList names;
    names.reserve(m_fields.size());
    for (const FieldDef &f : m_fields)
        names << f.name;
    return names;
}

int ClientDataSet::fieldIndex(const QString &name) const
{
    return m_fieldIndex.value(name.toUpper(), -1);
}

Field ClientDataSet::field(int index)
{
    if (index < 0 || index >= m_fields.size()) failDataSet(QStringLiteral("Field index %1 out of range").arg(index));
    return Field(this, index);
}

Field ClientDataSet::fieldByName(const QString &name)
{
    const int index = fieldIndex(name);
    if (index < 0) failDataSet(QStringLiteral("Field '%1' not found").arg(name));
    return Field(this, index);
}

Field ClientDataSet::findField(const QString &name)
{
    const int index = fieldIndex(name);
    // An unknown name gives an empty Field rather than throwing; its accessors throw through def.
    return index < 0 ? Field() : Field(this, index);
}

// ---------------------------------------------------------------- views

void ClientDataSet::disableControls()
{
    ++m_disabled;
}

void ClientDataSet::enableControls()
{
    if (m_disabled == 0) return;
    // Calls nest: only the call that brings the count back to zero sends one rowsReset and a
    // current-row notice, and calls at zero are ignored.
    if (--m_disabled > 0) return;
    emit rowsReset();
    notifyCurrent(true);
}

// ---------------------------------------------------------------- master-detail

void ClientDataSet::setMaster(ClientDataSet *master, const QStringList &masterFields, const QStringList &paramNames)
{
    // Earlier master connections are dropped first, so a detail follows one master at a time.
    for (auto &c : m_masterConn)
        disconnect(c);
    m_master = master;
    m_masterFields = masterFields;
    // Without parameter names the master field names are used as the parameter names.
    m_masterParams = paramNames.isEmpty() ? masterFields : paramNames;
    m_masterValues.clear();
    // A null master only detaches; the detail stays open with its current rows.
    if (!master) return;
    // The checks run after the connections are dropped, so a throw here leaves the detail with no
    // master signals.
    if (m_masterParams.size() != m_masterFields.size()) failDataSet(QStringLiteral("One parameter per master field"));
    if (!m_query) failDataSet(QStringLiteral("A detail needs its query before its master"));
    for (const QString &p : m_masterParams)
        if (!m_query->hasParam(p)) failDataSet(QStringLiteral("Parameter '%1' not found").arg(p));
    m_masterConn[0] = connect(master, &ClientDataSet::currentRowChanged, this, [this] { reopenFromMaster(false); });
    m_masterConn[1] = connect(master, &ClientDataSet::rowsReset, this, [this] { reopenFromMaster(true); });
    m_masterConn[2] = connect(master, &ClientDataSet::rowChanged, this, [this](int row) {
        // A value change on any other master row is ignored.
        if (row == m_master->currentRow()) reopenFromMaster(false);
    });
    // An active master loads the detail at once; an inactive one is picked up at its next
    // rowsReset.
    if (master->isActive()) reopenFromMaster(true);
}

void ClientDataSet::reopenFromMaster(bool force)
{
    if (!m_master || !m_query) return;
    if (!m_master->isActive()) {
        close();
        return;
    }
    QVariantList values;
    for (const QString &f : m_masterFields) {
        const int i = m_master->fieldIndex(f);
        if (i < 0) failDataSet(QStringLiteral("Master field '%1' not found").arg(f));
        values << m_master->currentValues().value(i);
    }
    // Same master values and already open: no reopen, so moving between master rows with equal
    // values runs no query; rowsReset passes force and always reopens.
    if (!force && isActive() && sameKey(values, m_masterValues)) return;
    for (int i = 0; i < m_masterParams.size(); ++i)
        m_query->setParam(m_masterParams[i], values[i]);
    close();
    load(false);
    // Set after load because close clears it; if load throws it stays empty, so the next master
    // signal retries the query.
    m_masterValues = values;
}

} // namespace data
