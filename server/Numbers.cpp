/*
 * Hands out table keys and numbered codes from counters kept as rows of ZZ_SEQUENCE, one row per
 * sequence name. Each take runs in a transaction. The counter row is locked, and created first if
 * absent. The floor is then read from the target table, and the counter is set to the larger of
 * its last value and that floor, plus one. Sequence names come from the table name and the scope
 * values. The same scope builds the WHERE clause and its bound parameters, so both must walk the
 * scope in one order.
 */
#include "server/Numbers.h"

#include "platform/db/Query.h"

#include <QRegularExpression>

#include <functional>

namespace server
{
namespace
{

// Names are pasted into the floor's statement: only plain identifiers, as
// the code writes them (never a user's text).
void checkName(const QString &name, bool table)
{
    // A table name may carry one "@name" suffix after the identifier; a column name may not.
    static const QRegularExpression column(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    static const QRegularExpression linked(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(@[A-Za-z_][A-Za-z0-9_]*)?$"));
    if (!(table ? linked : column).match(name).hasMatch())
        throw db::DbError(QStringLiteral("Not a table or column name: ") + name, QStringLiteral("ZZ_SEQUENCE"));
}

// The counter's row, made on first use, locked until the transaction ends.
void lockCounter(db::Database &db, const QString &sequence)
{
    // The update leaves LAST_NO unchanged but takes the row lock; a count of 0 means the
    // sequence's row does not exist yet.
    db::Query lock(db, QStringLiteral("UPDATE ZZ_SEQUENCE SET LAST_NO = LAST_NO WHERE SEQ_NAME = :NAME"));
    lock.setParam(QStringLiteral("NAME"), sequence);
    if (lock.execSql() > 0) return;
    // With ON CONFLICT, two first users can both insert: the second insert does nothing, and the
    // repeated update then waits for and locks the one row.
    db::Query create(db, QStringLiteral("INSERT INTO ZZ_SEQUENCE (SEQ_NAME, LAST_NO) VALUES (:NAME, 0) "
                                        "ON CONFLICT (SEQ_NAME) DO NOTHING"));
    create.setParam(QStringLiteral("NAME"), sequence);
    create.execSql();
    lock.execSql();
}

qint64 bumpCounter(db::Database &db, const QString &sequence, qint64 floor)
{
    // Worked: LAST_NO 5 and floor 12 give 13; LAST_NO 20 and floor 12 give 21, so the number stays
    // above both the table and every earlier hand-out.
    db::Query q(db, QStringLiteral(
                        "UPDATE ZZ_SEQUENCE SET LAST_NO = CASE WHEN LAST_NO >= :FLOOR THEN LAST_NO ELSE :FLOOR END + 1 "
                        "WHERE SEQ_NAME = :NAME RETURNING LAST_NO"));
    q.setParam(QStringLiteral("NAME"), sequence);
    q.setParam(QStringLiteral("FLOOR"), floor);
    q.open();
    const qint64 value = q.asInt(QStringLiteral("LAST_NO"));
    q.close();
    return value;
}

// The counter is locked before the table's highest key is read: a row
// committed by a writer that held the lock before is then seen.
qint64 take(db::Database &db, const QString &sequence, const std::function<qint64()> &floor)
{
    db::TransactionGuard tx(db);
    lockCounter(db, sequence);
    // floor() runs only after lockCounter has returned, inside the same transaction, so it reads
    // the table while the counter row is held.
    const qint64 value = bumpCounter(db, sequence, floor());
    tx.commit();
    return value;
}

QString sequenceOf(const KeyColumn &key)
{
    // Only the table is upper-cased, and scope column names are left out: table "CA040DT" with
    // scope MEMBER_NO = "1234" names the sequence "CA040DT:1234".
    QString name = key.table.toUpper();
    for (const auto &[column, value] : key.scope)
        name += u':' + value.toString();
    return name;
}

QString whereOf(const KeyColumn &key)
{
    checkName(key.table, true);
    checkName(key.column, false);
    QString where;
    int i = 0;
    // Placeholders are numbered by position (S0, S1, ...), the same order bindScope binds them in;
    // an empty scope gives an empty string.
    for (const auto &[column, value] : key.scope) {
        checkName(column, false);
        where += (where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + column +
                 QStringLiteral(" = :S%1").arg(i++);
    }
    return where;
}

void bindScope(db::Query &q, const KeyColumn &key)
{
    int i = 0;
    for (const auto &[column, value] : key.scope)
        q.setParam(QStringLiteral("S%1").arg(i++), value);
}

// The highest number of the keys prefix + `width` digits in the column;
// text that is not such a key is passed over.
qint64 highestCode(db::Database &db, const KeyColumn &key, const QString &prefix, int width)
{
    const QString where = whereOf(key);
    db::Query q(db, QStringLiteral("SELECT MAX(") + key.column + QStringLiteral(") AS TOP FROM ") + key.table + where +
                        (where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + key.column +
                        QStringLiteral(" >= :LOW AND ") + key.column + QStringLiteral(" <= :HIGH"));
    bindScope(q, key);
    // Prefix "PK" and width 8 bound the text range from "PK00000000" to "PK99999999".
    q.setParam(QStringLiteral("LOW"), prefix + QString(width, u'0'));
    q.setParam(QStringLiteral("HIGH"), prefix + QString(width, u'9'));
    q.open();
    const QString top = q.asString(QStringLiteral("TOP"));
    q.close();
    bool ok = false;
    // A top of "PK00000012" gives 12; a top whose remainder does not parse, or whose length
    // differs from prefix plus width, gives 0.
    const qint64 n = top.mid(prefix.size()).toLongLong(&ok);
    return ok && top.size() == prefix.size() + width ? n : 0;
}

} // namespace

qint64 nextNumber(db::Database &db, const QString &sequence, qint64 floor)
{
    db::TransactionGuard tx(db);
    // The row lock taken here orders concurrent callers; LAST_NO is read
    // again after the wait, so each gets its own number.
    db::Query bump(
        db,
        QStringLiteral("UPDATE ZZ_SEQUENCE SET LAST_NO = CASE WHEN LAST_NO >= :FLOOR THEN LAST_NO ELSE :FLOOR END + 1 "
                       "WHERE SEQ_NAME = :NAME RETURNING LAST_NO"));
    bump.setParam(QStringLiteral("NAME"), sequence);
    bump.setParam(QStringLiteral("FLOOR"), floor);
    bump.open();
    // No row returned means the sequence has never been used; the update changed nothing and
    // locked nothing.
    if (bump.eof()) {
        // A sequence's first number: its row is made once, then bumped as usual.
        bump.close();
        db::Query create(db, QStringLiteral("INSERT INTO ZZ_SEQUENCE (SEQ_NAME, LAST_NO) VALUES (:NAME, 0) "
                                            "ON CONFLICT (SEQ_NAME) DO NOTHING"));
        create.setParam(QStringLiteral("NAME"), sequence);
        create.execSql();
        // The reopened bump runs against the new row, so a new sequence's first number is floor +
        // 1.
        bump.open();
    }
    const qint64 value = bump.asInt(QStringLiteral("LAST_NO"));
    bump.close();
    tx.commit();
    return value;
}

qint64 nextKey(db::Database &db, const KeyColumn &key)
{
    const QString where = whereOf(key);
    // The WHERE is built and its names checked before the transaction starts; an empty table gives
    // floor 0, so the first key is 1 unless the counter is already higher.
    return take(db, sequenceOf(key), [&] {
        db::Query q(db, QStringLiteral("SELECT COALESCE(MAX(") + key.column + QStringLiteral("), 0) AS N FROM ") +
                            key.table + where);
        bindScope(q, key);
        q.open();
        const qint64 n = q.asInt(QStringLiteral("N"));
        q.close();
        return n;
    });
}

QString nextCode(db::Database &db, const KeyColumn &key, const QString &prefix, int width)
{
    const qint64 n = take(db, sequenceOf(key), [&] { return highestCode(db, key, prefix, width); });
    // The width is checked after the counter has moved on: with width 8, 100000000 has nine digits
    // and throws.
    if (QString::number(n).size() > width)
        throw db::DbError(QStringLiteral("Numbers are exhausted"), key.table + u'.' + key.column);
    return prefix + QString::number(n).rightJustified(width, u'0');
}

qint64 nextDayKey(db::Database &db, const QString &table, const QString &day, qint64 highestWritten)
{
    // The caller supplies the floor; no table is read here.
    return nextNumber(db, table + u':' + day, highestWritten);
}

qint64 highestReservationNo(db::Database &db)
{
    const QString prefix = QStringLiteral("99");
    // Hotel and golf reservations share the "99" number space, so the floor is the larger of the
    // two tables' highest numbers.
    return std::max(highestCode(db, {QStringLiteral("CA010MS"), QStringLiteral("RSV_NO")}, prefix, 8),
                    highestCode(db, {QStringLiteral("CA020MS"), QStringLiteral("RSV_NO")}, prefix, 8));
}

QString nextReservationNo(db::Database &db)
{
    const qint64 n = take(db, QStringLiteral("RSV_NO"), [&] { return highestReservationNo(db); });
    // Eight digits is the limit, the same limit nextCode applies through its width.
    if (n > 99999999) throw db::DbError(QStringLiteral("Reservation numbers are exhausted"), QStringLiteral("RSV_NO"));
    return QStringLiteral("99") + QString::number(n).rightJustified(8, u'0');
}

} // namespace server
