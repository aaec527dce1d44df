#include "platform/db/Query.h"

#include "platform/db/SqlText.h"

#include <QSqlError>
#include <QSqlRecord>

#include <cmath>

namespace db {

QString variantText(const QVariant &value)
{
    if (value.isNull()) return QString();
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        const double d = value.toDouble();
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 15);
    }
    return value.toString();
}

Query::Query(Database &db) : m_db(&db) {}

Query::Query(Database &db, const QString &sql) : m_db(&db)
{
    setSql(sql);
}

void Query::setDatabase(Database &db)
{
    close();
    m_db = &db;
}

void Query::setSql(const QString &sql)
{
    close();
    m_sql = sql;
}

void Query::addLine(const QString &line)
{
    close();
    if (!m_sql.isEmpty()) m_sql += u'\n';
    m_sql += line;
}

QStringList Query::paramNames() const
{
    return parseSql(m_sql).names;
}

bool Query::hasParam(const QString &name) const
{
    return parseSql(m_sql).names.contains(name.toUpper());
}

void Query::setParam(const QString &name, const QVariant &value)
{
    const QString key = name.toUpper();
    if (!parseSql(m_sql).names.contains(key))
        throw DbError(QStringLiteral("Parameter '%1' not found").arg(name), m_sql);
    m_values.insert(key, value);
}

QVariant Query::param(const QString &name) const
{
    return m_values.value(name.toUpper());
}

void Query::bindAndRun(bool rows)
{
    close();
    if (!m_db->isOpen()) m_db->open();
    const ParsedSql &parsed = parseSql(m_sql);
    m_query = QSqlQuery(m_db->sql());
    m_query.setForwardOnly(true);
    const bool numbered = m_db->engine() == Engine::Postgres;
    if (!m_query.prepare(numbered ? parsed.numberedText : parsed.text))
        throw DbError(m_query.lastError().databaseText().isEmpty() ? m_query.lastError().text()
                                                                   : m_query.lastError().databaseText(),
                      m_sql, m_query.lastError().nativeErrorCode());
    for (const QString &name : numbered ? parsed.names : parsed.occurrences) {
        const auto it = m_values.constFind(name);
        m_query.addBindValue(it == m_values.constEnd() ? QVariant() : *it);
    }
    if (!m_query.exec()) {
        const QSqlError error = m_query.lastError();
        const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
        m_query = QSqlQuery();
        throw DbError(text, m_sql, error.nativeErrorCode());
    }
    if (!rows) return;
    const QSqlRecord record = m_query.record();
    m_fieldNames.clear();
    m_fieldIndex.clear();
    m_nameHits.clear();
    for (int i = 0; i < record.count(); ++i) {
        const QString upper = record.fieldName(i).toUpper();
        m_fieldNames << upper;
        if (!m_fieldIndex.contains(upper)) m_fieldIndex.insert(upper, i);
    }
    m_active = true;
    m_onRow = m_query.next();
    m_hadRows = m_onRow;
}

void Query::open()
{
    bindAndRun(true);
}

int Query::execSql()
{
    bindAndRun(false);
    const int affected = m_query.numRowsAffected();
    m_query.finish();
    return affected;
}

void Query::close()
{
    if (m_query.isActive()) m_query.finish();
    m_active = false;
    m_onRow = false;
    m_hadRows = false;
}

void Query::next()
{
    if (m_onRow) m_onRow = m_query.next();
}

int Query::fieldIndex(const QString &name) const
{
    const QChar *data = name.constData();
    for (const NameHit &hit : m_nameHits)
        if (hit.data == data && hit.size == name.size()) return hit.index;
    auto it = m_fieldIndex.constFind(name);
    if (it == m_fieldIndex.constEnd()) it = m_fieldIndex.constFind(name.toUpper());
    const int index = it == m_fieldIndex.constEnd() ? -1 : *it;
    // Only text that outlives the call is worth remembering: literals and
    // shared strings keep their address; a temporary's address may be reused.
    if (index >= 0 && !name.data_ptr().isMutable() && m_nameHits.size() < 64) m_nameHits.push_back({data, name.size(), index});
    return index;
}

QVariant Query::value(int index) const
{
    if (!m_onRow || index < 0 || index >= m_fieldNames.size()) return QVariant();
    return m_query.value(index);
}

QVariant Query::value(const QString &name) const
{
    const int index = fieldIndex(name);
    if (index < 0) throw DbError(QStringLiteral("Field '%1' not found").arg(name), m_sql);
    return value(index);
}

QString Query::asString(const QString &name) const
{
    return variantText(value(name));
}

QString Query::asString(int index) const
{
    return variantText(value(index));
}

qint64 Query::asInt(const QString &name) const
{
    const QVariant v = value(name);
    if (v.typeId() == QMetaType::Double) return qint64(std::llround(v.toDouble()));
    return v.toString().trimmed().toLongLong();
}

double Query::asFloat(const QString &name) const
{
    return value(name).toDouble();
}

bool Query::isNull(const QString &name) const
{
    return value(name).isNull();
}

} // namespace db
