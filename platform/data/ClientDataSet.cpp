#include "platform/data/ClientDataSet.h"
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

[[noreturn]] void fail(const QString &text)
{
    throw db::DbError(text, kWhere);
}

QString errorText(const QSqlError &error)
{
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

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

bool equalValues(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    if (a.typeId() == b.typeId()) return a == b;
    return db::variantText(a) == db::variantText(b);
}

bool sameKey(const QVariantList &a, const QVariantList &b)
{
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!equalValues(a[i], b[i])) return false;
    return true;
}

} // namespace

// ---------------------------------------------------------------- Field

const FieldDef &Field::def() const
{
    if (!isValid() || m_index >= m_ds->m_fields.size()) fail(QStringLiteral("Field not found"));
    return m_ds->m_fields[m_index];
}

QVariant Field::value() const
{
    def();
    return m_ds->currentValues().value(m_index);
}

QVariant Field::oldValue() const
{
    def();
    if (m_ds->m_cur < 0) return QVariant();
    const ClientDataSet::Row &row = m_ds->m_rows[m_ds->m_view[m_ds->m_cur]];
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
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) return qint64(std::llround(v.toDouble()));
    bool ok = false;
    const qint64 n = v.toString().trimmed().toLongLong(&ok);
    if (ok) return n;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? qint64(std::llround(d)) : 0;
}

double Field::asFloat() const
{
    const QVariant v = value();
    if (v.isNull()) return 0.0;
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
    if (index < 0) fail(QStringLiteral("Field '%1' not found").arg(fieldName));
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
    if (isActive()) return;
    if (!m_query) fail(QStringLiteral("No query to open"));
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
    if (!isActive()) return;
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
    def.name = name.toUpper();
    def.kind = kind;
    def.local = true;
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
            if (db::isExactDecimal(q, i, engine)) def.kind = FieldKind::Bcd;
            const int old = m_fieldIndex.value(def.name, -1);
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
                for (int i = queryFields; i < width; ++i)
                    row.values.append(QVariant());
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
        if (!found) target = std::min(recBefore, int(m_view.size()) - 1);
    } else if (keepPosition && recBefore >= 0) {
        target = std::min(recBefore, int(m_view.size()) - 1);
    }
    placeCursor(target);
    m_bof = m_cur <= 0;
    m_eof = m_view.empty();
    if (emitting()) emit rowsReset();
    notifyCurrent(true);
    if (afterOpen) afterOpen(*this);
}

void ClientDataSet::refresh()
{
    requireActive("refresh");
    checkBrowseMode();
    if (changeCount() > 0) fail(QStringLiteral("Must apply updates before refreshing data"));
    if (!m_query) fail(QStringLiteral("No query to refresh"));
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
    if (index < 0 || index >= m_fields.size()) fail(QStringLiteral("Field index %1 out of range").arg(index));
    return Field(this, index);
}

Field ClientDataSet::fieldByName(const QString &name)
{
    const int index = fieldIndex(name);
    if (index < 0) fail(QStringLiteral("Field '%1' not found").arg(name));
    return Field(this, index);
}

Field ClientDataSet::findField(const QString &name)
{
    const int index = fieldIndex(name);
    return index < 0 ? Field() : Field(this, index);
}

// ---------------------------------------------------------------- cursor

void ClientDataSet::rebuildView()
{
    m_view.clear();
    m_view.reserve(m_rows.size());
    const bool useFilter = filtered();
    for (int i = 0; i < int(m_rows.size()); ++i)
        if (!useFilter || m_rows[i].id == m_pendingInsertId || passes(m_rows[i])) m_view.push_back(i);
}

bool ClientDataSet::passes(const Row &row) const
{
    return m_filter(RowRef(*this, row.values));
}

void ClientDataSet::placeCursor(int row)
{
    if (row >= int(m_view.size())) row = int(m_view.size()) - 1;
    if (row < 0 && !m_view.empty()) row = 0;
    m_cur = row;
}

void ClientDataSet::notifyCurrent(bool force)
{
    const quint64 id = currentRowId();
    if (!force && m_cur == m_notifiedRow && id == m_notifiedId) return;
    m_notifiedRow = m_cur;
    m_notifiedId = id;
    if (emitting()) emit currentRowChanged(m_cur);
    if (afterScroll && isActive()) afterScroll(*this);
}

void ClientDataSet::setCurrent(int row)
{
    placeCursor(row);
    notifyCurrent();
}

void ClientDataSet::first()
{
    requireActive("first");
    checkBrowseMode();
    setCurrent(0);
    m_bof = true;
    m_eof = m_view.empty();
}

void ClientDataSet::last()
{
    requireActive("last");
    checkBrowseMode();
    setCurrent(int(m_view.size()) - 1);
    m_eof = true;
    m_bof = m_view.empty();
}

void ClientDataSet::next()
{
    requireActive("next");
    checkBrowseMode();
    if (m_cur + 1 < int(m_view.size())) {
        setCurrent(m_cur + 1);
        m_bof = m_eof = false;
    } else {
        m_eof = true;
    }
}

void ClientDataSet::prior()
{
    requireActive("prior");
    checkBrowseMode();
    if (m_cur > 0) {
        setCurrent(m_cur - 1);
        m_bof = m_eof = false;
    } else {
        m_bof = true;
    }
}

void ClientDataSet::moveBy(int distance)
{
    if (distance > 0)
        while (distance-- > 0 && !m_eof)
            next();
    else
        while (distance++ < 0 && !m_bof)
            prior();
}

void ClientDataSet::setRecNo(int recNo)
{
    moveTo(recNo - 1);
}

bool ClientDataSet::moveTo(int row)
{
    requireActive("move");
    if (row < 0 || row >= int(m_view.size())) return false;
    if (row == m_cur) return true;
    if (isEditing()) {
        const quint64 target = m_rows[m_view[row]].id;
        checkBrowseMode(); // may drop an insertion or filter a row out, shifting the rows
        row = rowOfId(target);
        if (row < 0) return false;
    }
    setCurrent(row);
    m_bof = m_eof = false;
    return true;
}

quint64 ClientDataSet::currentRowId() const
{
    return m_cur >= 0 ? m_rows[m_view[m_cur]].id : 0;
}

bool ClientDataSet::gotoRowId(quint64 id)
{
    const int row = rowOfId(id);
    return row >= 0 && moveTo(row);
}

bool ClientDataSet::locate(const QStringList &fields, const QVariantList &values, int options)
{
    requireActive("locate");
    if (fields.size() != values.size()) fail(QStringLiteral("Locate needs one value per field"));
    QList<int> idx;
    for (const QString &f : fields) {
        const int i = fieldIndex(f);
        if (i < 0) fail(QStringLiteral("Field '%1' not found").arg(f));
        idx << i;
    }
    const Qt::CaseSensitivity cs = (options & CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const bool partial = options & PartialKey;
    QStringList texts;
    for (const QVariant &v : values)
        texts << db::variantText(v);
    for (int v = 0; v < int(m_view.size()); ++v) {
        const QVariantList &vals = (v == m_cur && isEditing()) ? m_buffer : m_rows[m_view[v]].values;
        bool match = true;
        for (int k = 0; k < idx.size() && match; ++k) {
            const QVariant &have = vals[idx[k]];
            if (values[k].isNull() || have.isNull()) {
                match = values[k].isNull() && have.isNull();
                continue;
            }
            const QString text = db::variantText(have);
            match = partial ? text.startsWith(texts[k], cs) : text.compare(texts[k], cs) == 0;
        }
        if (match) {
            if (!moveTo(v)) return false;
            return true;
        }
    }
    return false;
}

void ClientDataSet::setFilter(RowFilter filter)
{
    m_filter = std::move(filter);
    if (m_filtered) applyFilter();
}

void ClientDataSet::setFiltered(bool on)
{
    if (m_filtered == on) return;
    m_filtered = on;
    applyFilter();
}

void ClientDataSet::applyFilter()
{
    if (!isActive()) return;
    checkBrowseMode();
    const quint64 keep = currentRowId();
    rebuildView();
    const int row = rowOfId(keep);
    placeCursor(row >= 0 ? row : 0);
    m_bof = m_cur <= 0;
    m_eof = m_view.empty();
    if (emitting()) emit rowsReset();
    notifyCurrent(true);
}

// ---------------------------------------------------------------- row access

QVariant ClientDataSet::value(int row, int fieldIndex) const
{
    if (row < 0 || row >= int(m_view.size())) return QVariant();
    if (row == m_cur && isEditing()) return m_buffer.value(fieldIndex);
    return m_rows[m_view[row]].values.value(fieldIndex);
}

QVariantList ClientDataSet::rowValues(int row) const
{
    if (row < 0 || row >= int(m_view.size())) return {};
    if (row == m_cur && isEditing()) return m_buffer;
    return m_rows[m_view[row]].values;
}

UpdateStatus ClientDataSet::rowStatus(int row) const
{
    if (row < 0 || row >= int(m_view.size())) return UpdateStatus::Unmodified;
    const Row &r = m_rows[m_view[row]];
    return r.id == m_pendingInsertId ? UpdateStatus::Inserted : r.status;
}

quint64 ClientDataSet::rowId(int row) const
{
    return row < 0 || row >= int(m_view.size()) ? 0 : m_rows[m_view[row]].id;
}

int ClientDataSet::rowOfId(quint64 id) const
{
    for (int v = 0; v < int(m_view.size()); ++v)
        if (m_rows[m_view[v]].id == id) return v;
    return -1;
}

UpdateStatus ClientDataSet::updateStatus() const
{
    return rowStatus(m_cur);
}

const QVariantList &ClientDataSet::currentValues() const
{
    static const QVariantList none;
    if (isEditing()) return m_buffer;
    if (m_cur < 0) return none;
    return m_rows[m_view[m_cur]].values;
}

ClientDataSet::Row &ClientDataSet::currentStored()
{
    return m_rows[m_view[m_cur]];
}

// ---------------------------------------------------------------- editing

void ClientDataSet::requireActive(const char *what) const
{
    if (!isActive()) fail(QStringLiteral("Cannot %1: the dataset is closed").arg(QLatin1String(what)));
}

void ClientDataSet::setState(DataSetState state)
{
    if (m_state == state) return;
    m_state = state;
    if (emitting()) emit stateChanged(state);
}

void ClientDataSet::setFieldValue(int index, const QVariant &value)
{
    if (!isEditing()) fail(QStringLiteral("Dataset not in edit or insert mode"));
    const FieldDef &def = m_fields[index];
    if (def.readOnly) fail(QStringLiteral("Field '%1' cannot be modified").arg(def.name));
    QVariant v;
    if (!value.isNull()) {
        const QString text = value.typeId() == QMetaType::QString ? value.toString() : QString();
        const bool isText = value.typeId() == QMetaType::QString;
        bool ok = true;
        switch (def.kind) {
        case FieldKind::Integer:
            if (isText) {
                const QString t = text.trimmed();
                if (!t.isEmpty()) {
                    v = t.toLongLong(&ok);
                    if (!ok) fail(QStringLiteral("'%1' is not a valid integer value").arg(text));
                }
            } else if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
                v = qint64(std::llround(value.toDouble()));
            } else {
                v = value.toLongLong(&ok);
                if (!ok) fail(QStringLiteral("'%1' is not a valid integer value").arg(value.toString()));
            }
            break;
        case FieldKind::Float:
        case FieldKind::Bcd:
            if (isText) {
                const QString t = text.trimmed();
                if (!t.isEmpty()) {
                    QString plain = t;
                    plain.remove(u',');
                    v = plain.toDouble(&ok);
                    if (!ok) fail(QStringLiteral("'%1' is not a valid floating point value").arg(text));
                }
            } else {
                v = value.toDouble(&ok);
                if (!ok) fail(QStringLiteral("'%1' is not a valid floating point value").arg(value.toString()));
            }
            break;
        case FieldKind::Boolean:
            v = isText ? QVariant(text == u"Y" || text == u"1" || text.compare(u"true", Qt::CaseInsensitive) == 0)
                       : QVariant(value.toBool());
            break;
        case FieldKind::String:
            // An empty text is null, as the server stores it.
            v = isText ? text : db::variantText(value);
            if (v.toString().isEmpty()) v = QVariant();
            break;
        default:
            v = value;
        }
    }
    if (equalValues(m_buffer[index], v)) return;
    m_buffer[index] = v;
    m_modified = true;
    if (emitting()) emit rowChanged(m_cur);
}

void ClientDataSet::edit()
{
    requireActive("edit");
    if (isEditing()) return;
    if (m_readOnly) fail(QStringLiteral("Cannot modify a read-only dataset"));
    if (m_view.empty()) {
        insert();
        return;
    }
    m_buffer = currentStored().values;
    m_modified = false;
    setState(DataSetState::Edit);
}

void ClientDataSet::beginNew(int viewPos)
{
    Row row;
    row.values.resize(m_fields.size());
    row.id = m_nextId++;
    row.seq = m_nextSeq++;
    row.status = UpdateStatus::Inserted;
    const int storagePos = viewPos < int(m_view.size()) ? m_view[viewPos] : int(m_rows.size());
    m_returnToId = currentRowId();
    if (emitting()) emit rowAboutToBeInserted(viewPos);
    m_pendingInsertId = row.id;
    m_buffer = row.values;
    m_rows.insert(m_rows.begin() + storagePos, std::move(row));
    rebuildView();
    m_cur = viewPos;
    m_bof = m_eof = false;
    m_modified = false;
    m_state = DataSetState::Insert; // views read the new row from the buffer
    if (emitting()) emit rowInserted(viewPos);
    notifyCurrent();
    if (emitting()) emit stateChanged(m_state);
    if (onNewRecord) onNewRecord(*this);
    m_modified = false;
}

void ClientDataSet::insert()
{
    requireActive("insert");
    if (m_readOnly) fail(QStringLiteral("Cannot modify a read-only dataset"));
    checkBrowseMode();
    beginNew(m_cur < 0 ? 0 : m_cur);
}

void ClientDataSet::append()
{
    requireActive("append");
    if (m_readOnly) fail(QStringLiteral("Cannot modify a read-only dataset"));
    checkBrowseMode();
    beginNew(int(m_view.size()));
}

void ClientDataSet::post()
{
    requireActive("post");
    if (!isEditing()) return;
    if (beforePost) beforePost(*this);
    Row &row = currentStored();
    const int posted = m_cur;
    if (m_state == DataSetState::Insert) {
        row.values = m_buffer;
        row.status = UpdateStatus::Inserted;
        m_pendingInsertId = 0;
    } else {
        if (!sameKey(m_buffer, row.values)) {
            if (row.status == UpdateStatus::Unmodified) {
                row.original = row.values;
                row.status = UpdateStatus::Modified;
            }
            row.values = m_buffer;
            if (row.status == UpdateStatus::Modified && sameKey(row.values, row.original)) {
                row.status = UpdateStatus::Unmodified; // edited back to what was read
                row.original.clear();
            }
        }
    }
    m_buffer.clear();
    m_modified = false;
    setState(DataSetState::Browse);
    if (emitting()) emit rowChanged(posted);
    // A posted row that fails the filter leaves the view.
    if (filtered() && !passes(row)) {
        if (emitting()) emit rowAboutToBeRemoved(posted);
        rebuildView();
        placeCursor(posted);
        if (emitting()) emit rowRemoved(posted);
        notifyCurrent(true);
    }
    if (afterPost) afterPost(*this);
}

void ClientDataSet::cancel()
{
    if (!isEditing()) return;
    const int row = m_cur;
    if (m_state == DataSetState::Insert) {
        const quint64 pending = m_pendingInsertId;
        m_buffer.clear();
        m_pendingInsertId = 0;
        m_modified = false;
        setState(DataSetState::Browse);
        if (emitting()) emit rowAboutToBeRemoved(row);
        m_rows.erase(std::find_if(m_rows.begin(), m_rows.end(), [&](const Row &r) { return r.id == pending; }));
        rebuildView();
        const int back = m_returnToId ? rowOfId(m_returnToId) : -1;
        placeCursor(back >= 0 ? back : row);
        m_eof = m_view.empty();
        m_bof = m_cur <= 0;
        if (emitting()) emit rowRemoved(row);
        notifyCurrent(true);
        return;
    }
    m_buffer.clear();
    m_modified = false;
    setState(DataSetState::Browse);
    if (emitting()) emit rowChanged(row);
}

void ClientDataSet::checkBrowseMode()
{
    if (!isEditing()) return;
    if (m_modified)
        post();
    else
        cancel();
}

void ClientDataSet::deleteRecord()
{
    requireActive("delete");
    if (m_readOnly) fail(QStringLiteral("Cannot modify a read-only dataset"));
    if (m_state == DataSetState::Insert) {
        cancel();
        return;
    }
    if (m_view.empty()) fail(QStringLiteral("Cannot perform this operation on an empty dataset"));
    if (beforeDelete) beforeDelete(*this);
    if (m_state == DataSetState::Edit) {
        m_buffer.clear();
        m_modified = false;
        setState(DataSetState::Browse);
    }
    const int row = m_cur;
    const int stored = m_view[row];
    if (emitting()) emit rowAboutToBeRemoved(row);
    Row gone = std::move(m_rows[stored]);
    m_rows.erase(m_rows.begin() + stored);
    rebuildView();
    if (gone.status != UpdateStatus::Inserted) {
        if (gone.status == UpdateStatus::Unmodified) gone.original = gone.values;
        gone.status = UpdateStatus::Deleted;
        m_deleted.push_back(std::move(gone));
    }
    placeCursor(row);
    m_eof = m_view.empty();
    m_bof = m_cur <= 0;
    if (emitting()) emit rowRemoved(row);
    notifyCurrent(true);
    if (afterDelete) afterDelete(*this);
}

// ---------------------------------------------------------------- change log

int ClientDataSet::changeCount() const
{
    int n = int(m_deleted.size());
    for (const Row &r : m_rows)
        if (r.status != UpdateStatus::Unmodified && r.id != m_pendingInsertId) ++n;
    return n;
}

QList<ChangeEntry> ClientDataSet::changes() const
{
    QList<ChangeEntry> out;
    for (const Row &r : m_deleted)
        out.append({r.id, UpdateStatus::Deleted, r.original, r.original});
    for (const Row &r : m_rows) {
        if (r.status == UpdateStatus::Unmodified || r.id == m_pendingInsertId) continue;
        out.append({r.id, r.status, r.values, r.status == UpdateStatus::Modified ? r.original : QVariantList()});
    }
    return out;
}

void ClientDataSet::cancelUpdates()
{
    if (!isActive()) return;
    if (isEditing()) cancel();
    const quint64 keep = currentRowId();
    std::vector<Row> rows;
    rows.reserve(m_rows.size() + m_deleted.size());
    for (Row &r : m_rows) {
        if (r.status == UpdateStatus::Inserted) continue;
        if (r.status == UpdateStatus::Modified) r.values = r.original;
        r.original.clear();
        r.status = UpdateStatus::Unmodified;
        rows.push_back(std::move(r));
    }
    for (Row &r : m_deleted) {
        r.values = r.original;
        r.original.clear();
        r.status = UpdateStatus::Unmodified;
        rows.push_back(std::move(r));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.seq < b.seq; });
    m_rows = std::move(rows);
    m_deleted.clear();
    rebuildView();
    const int row = rowOfId(keep);
    placeCursor(row >= 0 ? row : 0);
    m_bof = m_cur <= 0;
    m_eof = m_view.empty();
    if (emitting()) emit rowsReset();
    notifyCurrent(true);
}

void ClientDataSet::mergeChangeLog()
{
    mergeRows([](quint64) { return true; });
}

void ClientDataSet::mergeChangeLog(const ApplyResult &result)
{
    const QSet<quint64> applied(result.applied.begin(), result.applied.end());
    mergeRows([&](quint64 id) { return applied.contains(id); });
}

void ClientDataSet::mergeRows(const std::function<bool(quint64)> &merge)
{
    QSet<quint64> touched;
    for (Row &r : m_rows) {
        if (r.status == UpdateStatus::Unmodified || r.id == m_pendingInsertId || !merge(r.id)) continue;
        r.status = UpdateStatus::Unmodified;
        r.original.clear();
        touched.insert(r.id);
    }
    std::erase_if(m_deleted, [&](const Row &r) { return merge(r.id); });
    // Views show the status (row colours): tell them which rows changed it.
    if (!emitting() || touched.isEmpty()) return;
    for (int v = 0; v < int(m_view.size()); ++v)
        if (touched.contains(m_rows[m_view[v]].id)) emit rowChanged(v);
}

// ---------------------------------------------------------------- views

void ClientDataSet::disableControls()
{
    ++m_disabled;
}

void ClientDataSet::enableControls()
{
    if (m_disabled == 0) return;
    if (--m_disabled > 0) return;
    emit rowsReset();
    notifyCurrent(true);
}

// ---------------------------------------------------------------- master-detail

void ClientDataSet::setMaster(ClientDataSet *master, const QStringList &masterFields, const QStringList &paramNames)
{
    for (auto &c : m_masterConn)
        disconnect(c);
    m_master = master;
    m_masterFields = masterFields;
    m_masterParams = paramNames.isEmpty() ? masterFields : paramNames;
    m_masterValues.clear();
    if (!master) return;
    if (m_masterParams.size() != m_masterFields.size()) fail(QStringLiteral("One parameter per master field"));
    if (!m_query) fail(QStringLiteral("A detail needs its query before its master"));
    for (const QString &p : m_masterParams)
        if (!m_query->hasParam(p)) fail(QStringLiteral("Parameter '%1' not found").arg(p));
    m_masterConn[0] = connect(master, &ClientDataSet::currentRowChanged, this, [this] { reopenFromMaster(false); });
    m_masterConn[1] = connect(master, &ClientDataSet::rowsReset, this, [this] { reopenFromMaster(true); });
    m_masterConn[2] = connect(master, &ClientDataSet::rowChanged, this, [this](int row) {
        if (row == m_master->currentRow()) reopenFromMaster(false);
    });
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
        if (i < 0) fail(QStringLiteral("Master field '%1' not found").arg(f));
        values << m_master->currentValues().value(i);
    }
    if (!force && isActive() && sameKey(values, m_masterValues)) return;
    for (int i = 0; i < m_masterParams.size(); ++i)
        m_query->setParam(m_masterParams[i], values[i]);
    close();
    load(false);
    m_masterValues = values;
}

} // namespace data
