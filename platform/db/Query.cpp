/*
 * Runs a named-parameter statement on one Database through a statement that the Database lends and
 * takes back on close, and reads its rows one at a time. bindAndRun prepares or reuses the
 * statement, binds values by position, runs it and lands on the first row. On PostgreSQL, while
 * rows remain, the Query registers readRestIntoMemory with the Database as a settler, which moves
 * the unread rows into m_buffer. value and asString then read from the buffer, from the row
 * converted at fetch, or from the driver, in that order. Driver errors become DbError, and a
 * bad-value error names the parameter that held the value.
 */
#include "platform/db/Query.h"
#include "platform/db/ConnectionLoss.h"
#include "platform/db/DbClock.h"
#include "platform/db/RowProgress.h"

#include "platform/db/SqlText.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>

#include <cmath>

namespace db
{

// A null LongLong or Int gives empty text rather than "0". A whole double under 9e15 prints as an
// integer, for example 12.0 gives "12". Other doubles use 15 significant digits, so 0.1 gives
// "0.1" and 1e16 gives "1e+16".
QString variantText(const QVariant &value)
{
    // Text and whole numbers, nearly every field read, skip the general conversion.
    switch (value.typeId()) {
    case QMetaType::QString:
        // A null variant of a type holds that type's default: a null string.
        return *static_cast<const QString *>(value.constData());
    case QMetaType::LongLong:
        return value.isNull() ? QString() : QString::number(*static_cast<const qlonglong *>(value.constData()));
    case QMetaType::Int:
        return value.isNull() ? QString() : QString::number(*static_cast<const int *>(value.constData()));
    default:
        break;
    }
    if (value.isNull()) return QString();
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        const double d = value.toDouble();
        // The 9e15 bound keeps d inside the range where doubles hold every whole number exactly,
        // so the qint64 cast loses nothing.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e15) return QString::number(qint64(d));
        return QString::number(d, 'g', 15);
    }
    return value.toString();
}

Query::Query(Database &db) : m_db(&db) {}

Query::Query(Database &db, const QString &sql) : m_db(&db)
{
    setSql(sql);
}

Query::~Query()
{
    stopStreaming();
}

// Dropping the settler means the Database no longer calls back into a Query whose result is
// finished or gone.
void Query::stopStreaming()
{
    if (!m_streaming) return;
    m_streaming = false;
    m_db->dropStreamSettler(this);
}

// Runs as the settler's callback. It moves every unread row into m_buffer, current row first, so
// that m_bufferPos 0 is still the row the caller is on. finish then frees the driver's result.
void Query::readRestIntoMemory()
{
    m_streaming = false; // the connection already forgot us
    m_buffer.clear();
    const int columns = m_fieldNames.size();
    bool on = m_onRow;
    // m_row holds the current row here because streaming is set only on PostgreSQL, where each row
    // is converted as it is fetched.
    if (on) { // the current row is already converted
        m_buffer.push_back(QVector<QVariant>(m_row.begin(), m_row.end()));
        on = m_query.next();
    }
    for (; on; on = m_query.next()) {
        QVector<QVariant> row(columns);
        for (int i = 0; i < columns; ++i)
            row[i] = m_query.value(i);
        m_buffer.push_back(std::move(row));
    }
    m_bufferPos = 0;
    m_buffered = true;
    m_onRow = !m_buffer.empty();
    m_query.finish();
}

void Query::setDatabase(Database &db)
{
    close();
    m_db = &db;
}

// setSql and addLine reset m_parsed, so the first call after a text change parses the new text.
const ParsedSql &Query::parsed() const
{
    if (!m_parsed) m_parsed = &parseSql(m_sql);
    return *m_parsed;
}

void Query::setSql(const QString &sql)
{
    close();
    m_sql = sql;
    m_parsed = nullptr;
}

void Query::addLine(const QString &line)
{
    close();
    if (!m_sql.isEmpty()) m_sql += u'\n';
    m_sql += line;
    m_parsed = nullptr;
}

QStringList Query::paramNames() const
{
    return parsed().names;
}

bool Query::hasParam(const QString &name) const
{
    return parsed().names.contains(name.toUpper());
}

// Values are kept under upper-case names and survive setSql; only clearParams removes them.
void Query::setParam(const QString &name, const QVariant &value)
{
    const QString key = name.toUpper();
    if (!parsed().names.contains(key)) throw DbError(QStringLiteral("Parameter '%1' not found").arg(name), m_sql);
    m_values.insert(key, value);
}

QVariant Query::param(const QString &name) const
{
    return m_values.value(name.toUpper());
}

// A lost connection is checked first, so it never reaches the bad-value mapping below.
void Query::throwError(const QSqlError &error) const
{
    const QString message = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    const QString code = error.nativeErrorCode();
    if (connectionLost(m_db->sql(), error)) throw dropLostConnection(*m_db, m_sql);
    // A value the column's type refuses (class 22): name the parameter that
    // held it rather than pass on the server's words.
    if (code.startsWith(QLatin1String("22"))) {
        // The first parenthesised number in the server's message is taken as a length limit, and
        // the first double-quoted text as the refused value.
        static const QRegularExpression limit(QStringLiteral("\\((\\d+)\\)"));
        static const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\""));
        const auto tooLong = limit.match(message);
        const auto value = quoted.match(message);
        // Parameters are tried in first-occurrence order and the first match throws. For example,
        // with 22001 and "(10)" in the message, a 12-character value names its parameter with the
        // limit 10.
        for (const QString &name : parsed().names) {
            const QString text = variantText(m_values.value(name));
            if (code == QLatin1String("22001") && tooLong.hasMatch() && text.size() > tooLong.captured(1).toInt())
                throw DbError::told(
                    QStringLiteral("입력한 값이 너무 깁니다. (항목: %1, 최대 %2자)").arg(name, tooLong.captured(1)),
                    message, name, code);
            if (code != QLatin1String("22001") && value.hasMatch() && !text.isEmpty() &&
                text.trimmed() == value.captured(1).trimmed())
                throw DbError::told(
                    QStringLiteral("입력한 값의 형식이나 범위가 맞지 않습니다. (항목: %1, 값: %2)").arg(name, text),
                    message, name, code);
        }
        throw DbError::told(QStringLiteral("입력한 값 가운데 형식이나 범위가 맞지 않는 값(숫자, 날짜 또는 글자 수)이 "
                                           "있습니다."),
                            message, m_sql, code);
    }
    throw DbError::fromDriver(message, m_sql, code);
}

// DbClock::Scope times the whole run. close comes first, so the previous statement is given back
// before another one is taken.
void Query::bindAndRun(bool rows)
{
    DbClock::Scope clock;
    close();
    if (!m_db->isOpen()) m_db->open();
    const ParsedSql &parsed = this->parsed();
    // "A = :X OR B = :X" binds once from names ["X"] on PostgreSQL ($1), and twice from
    // occurrences ["X","X"] on SQLite (two "?").
    const bool numbered = m_db->engine() == Engine::Postgres;
    m_driverConverts = numbered;
    const QString &text = numbered ? parsed.numberedText : parsed.text;
    // Refused here, before the driver: it would cut the text at U+0000.
    for (auto it = m_values.constBegin(); it != m_values.constEnd(); ++it)
        checkTextValue(it.key(), it.value());
    bool prepared = false;
    m_query = m_db->takeStatement(text, prepared);
    // A statement that is reused from the Database's cache arrives already prepared and skips
    // prepare.
    if (!prepared && !m_query.prepare(text)) {
        const QSqlError error = m_query.lastError();
        m_db->discardStatement(std::move(m_query));
        m_query = QSqlQuery();
        throwError(error);
    }
    // By position, so a reused statement's earlier values are replaced.
    const QStringList &order = numbered ? parsed.names : parsed.occurrences;
    for (int i = 0; i < order.size(); ++i) {
        const auto it = m_values.constFind(order[i]);
        // A parameter without a set value binds as an invalid QVariant.
        m_query.bindValue(i, it == m_values.constEnd() ? QVariant() : *it);
    }
    if (!m_query.exec()) {
        const QSqlError error = m_query.lastError();
        m_db->discardStatement(std::move(m_query)); // a statement that failed is not reused
        m_query = QSqlQuery();
        throwError(error);
    }
    // m_preparedText is set only after a successful exec, so close gives back only statements that
    // ran.
    m_preparedText = text;
    if (!rows) return;
    const QSqlRecord record = m_query.record();
    m_fieldNames.clear();
    m_fieldIndex.clear();
    m_nameHits.clear();
    for (int i = 0; i < record.count(); ++i) {
        const QString upper = record.fieldName(i).toUpper();
        m_fieldNames << upper;
        // When two columns share a name, the first keeps the index: fieldIndex("ID") finds column
        // 0 when columns 0 and 2 are both ID.
        if (!m_fieldIndex.contains(upper)) m_fieldIndex.insert(upper, i);
    }
    // m_row is sized only when rows are converted at fetch; otherwise value reads the driver
    // directly.
    m_row.assign(m_driverConverts ? record.count() : 0, QVariant());
    m_active = true;
    m_onRow = m_query.next();
    if (m_onRow && m_driverConverts) convertRow();
    m_hadRows = m_onRow;
    // Streaming is registered only when a row is current, because an empty result holds nothing to
    // settle.
    if (m_onRow && m_db->engine() == Engine::Postgres) {
        m_streaming = true;
        m_db->setStreamSettler(this, [this] { readRestIntoMemory(); });
    }
}

void Query::open()
{
    bindAndRun(true);
}

int Query::execSql()
{
    bindAndRun(false);
    // The affected-row count is read before close hands the statement back.
    const int affected = m_query.numRowsAffected();
    close();
    return affected;
}

void Query::close()
{
    stopStreaming();
    m_buffer.clear();
    m_buffered = false;
    m_row.clear();
    if (!m_preparedText.isEmpty()) {
        // The statement is given back only while the connection is open. Either way m_query is
        // reset, so this Query no longer holds it.
        if (m_db->isOpen()) m_db->giveBackStatement(m_preparedText, std::move(m_query));
        m_query = QSqlQuery();
        m_preparedText.clear();
    }
    m_active = false;
    m_onRow = false;
    m_hadRows = false;
}

// RowProgress counts the rows next moves onto; the first row, which open lands on, is not counted.
void Query::next()
{
    if (!m_onRow) return;
    if (m_buffered) {
        m_onRow = ++m_bufferPos < m_buffer.size();
        if (m_onRow) RowProgress::rowRead();
        return;
    }
    DbClock::Scope clock;
    m_onRow = m_query.next();
    // At the end of the rows the result needs no settling, so the settler is dropped.
    if (!m_onRow) {
        stopStreaming();
        return;
    }
    if (m_driverConverts) convertRow();
    RowProgress::rowRead();
}

void Query::convertRow()
{
    for (int i = 0; i < int(m_row.size()); ++i)
        m_row[i] = m_query.value(i);
}

// The cache matches on the string's data address and length, with at most 64 entries, and
// bindAndRun clears it for each new result. A lookup tries the name as given, then upper-case, so
// "id" finds ID.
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
    if (index >= 0 && !name.data_ptr().isMutable() && m_nameHits.size() < 64)
        m_nameHits.push_back({data, name.size(), index});
    return index;
}

// Past the end, or with an index out of range, the result is an invalid QVariant rather than an
// exception.
QVariant Query::value(int index) const
{
    if (!m_onRow || index < 0 || index >= m_fieldNames.size()) return QVariant();
    if (m_buffered) return m_buffer[m_bufferPos][index];
    if (m_driverConverts) return m_row[index];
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
    const int index = fieldIndex(name);
    if (index < 0) throw DbError(QStringLiteral("Field '%1' not found").arg(name), m_sql);
    return asString(index);
}

QString Query::asString(int index) const
{
    // Held rows are read in place rather than copied out first.
    if (m_onRow && index >= 0 && index < m_fieldNames.size()) {
        if (m_buffered) return variantText(m_buffer[m_bufferPos][index]);
        if (m_driverConverts) return variantText(m_row[index]);
    }
    return variantText(value(index));
}

// A double is rounded, so 2.5 gives 3. Anything else goes through its trimmed text, so "  42 "
// gives 42, while null or non-numeric text gives 0.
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
