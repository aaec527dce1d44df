/*
 * Builds the benchmark's list table, BENCH_LIST, with 20 columns and deterministic rows made from
 * the row number alone. Every run refills the same values. listFields names the columns in one
 * fixed order, which listRow, listSelect, fillList and isWholeColumn all index by position, so a
 * column moved in one must move in all. fillList recreates the table and inserts the rows 50 at a
 * time inside one transaction.
 */
#pragma once

// A list as the inquiry screens show it: 20 columns of codes, dates, Hangul
// names, counts and money, some empty.
#include "platform/db/Query.h"

#include <QStringList>
#include <QVariantList>

namespace bench
{

// The field list, the isWholeColumn indexes and the values of listRow must all have this many
// entries.
constexpr int ListColumns = 20;

inline const QStringList &listFields()
{
    static const QStringList fields = {
        QStringLiteral("RSV_NO"),         QStringLiteral("GUEST_NAME"),  QStringLiteral("CHECKIN_DATE"),
        QStringLiteral("NIGHTS"),         QStringLiteral("ROOM_TYPE"),   QStringLiteral("USE_AMT"),
        QStringLiteral("DEPOSIT_AMT"),    QStringLiteral("MEMBER_NO"),   QStringLiteral("MEMBER_NAME"),
        QStringLiteral("TEL_NO"),         QStringLiteral("ROOM_NO"),     QStringLiteral("ADULTS"),
        QStringLiteral("CHILDREN"),       QStringLiteral("RATE_CODE"),   QStringLiteral("DISCOUNT_AMT"),
        QStringLiteral("REMARK"),         QStringLiteral("STATUS_NAME"), QStringLiteral("INPUT_EMP"),
        QStringLiteral("INPUT_DATETIME"), QStringLiteral("TOTAL_AMT")};
    return fields;
}

// Whole-number columns (the rest are text).
inline bool isWholeColumn(int column)
{
    // These are NIGHTS, USE_AMT, DEPOSIT_AMT, ADULTS, CHILDREN, DISCOUNT_AMT and TOTAL_AMT. They
    // are the positions where listRow puts integers, and they become BIGINT in fillList.
    return column == 3 || column == 5 || column == 6 || column == 11 || column == 12 || column == 14 || column == 19;
}

inline QVariantList listRow(int i)
{
    // Money repeats every 977 rows. For i = 1000, 1000 % 977 = 23 gives 123000, the deposit is
    // 12300, the discount is (1000 % 7 = 6) * 5000 = 30000, and the total is 93000.
    const qint64 amount = 100000 + qint64(i % 977) * 1000;
    return {QStringLiteral("R%1").arg(i, 8, 10, QLatin1Char('0')),
            QStringLiteral("투숙객%1").arg(i % 9973, 5, 10, QLatin1Char('0')),
            QStringLiteral("202701%1").arg(i % 28 + 1, 2, 10, QLatin1Char('0')),
            i % 5 + 1,
            i % 3 ? QStringLiteral("DX") : QStringLiteral("ST"),
            amount,
            amount / 10,
            QStringLiteral("1%1").arg(i % 50000, 9, 10, QLatin1Char('0')),
            QStringLiteral("회원%1").arg(i % 4999),
            QStringLiteral("010-%1-5678").arg(i % 10000, 4, 10, QLatin1Char('0')),
            QString::number(1000 + i % 400),
            i % 4 + 1,
            i % 3,
            QStringLiteral("RC%1").arg(i % 20, 2, 10, QLatin1Char('0')),
            qint64(i % 7) * 5000,
            i % 2 ? QVariant() : QVariant(QStringLiteral("조식 포함, 늦은 체크인")),
            i % 11 ? QStringLiteral("예약") : QStringLiteral("취소"),
            QStringLiteral("E%1").arg(i % 100, 4, 10, QLatin1Char('0')),
            QStringLiteral("2026-12-14 10:%1:00").arg(i % 60, 2, 10, QLatin1Char('0')),
            amount - qint64(i % 7) * 5000};
}

inline QString listSelect()
{
    // Ordering by the primary key gives every engine the same row order.
    return QStringLiteral("SELECT ") + listFields().join(QStringLiteral(", ")) +
           QStringLiteral(" FROM BENCH_LIST ORDER BY RSV_NO");
}

// BENCH_LIST with `rows` rows, made anew.
inline void fillList(db::Database &db, int rows)
{
    // The table is dropped first, so each call starts empty whatever an earlier run left.
    db.exec(QStringLiteral("DROP TABLE IF EXISTS BENCH_LIST"));
    QStringList columns;
    for (int c = 0; c < ListColumns; ++c)
        columns << listFields().at(c) +
                       (isWholeColumn(c) ? QStringLiteral(" BIGINT") : QStringLiteral(" VARCHAR(40)")) +
                       (c == 0 ? QStringLiteral(" PRIMARY KEY") : QString());
    db.exec(QStringLiteral("CREATE TABLE BENCH_LIST (") + columns.join(QStringLiteral(", ")) + u')');
    // One statement binds 50 × 20 = 1000 parameters named V<row>_<column>, e.g. :V3_7 for column 7
    // of the fourth row in a batch.
    constexpr int batch = 50;
    QString sql = QStringLiteral("INSERT INTO BENCH_LIST (") + listFields().join(QStringLiteral(", ")) +
                  QStringLiteral(") VALUES ");
    for (int r = 0; r < batch; ++r) {
        QStringList marks;
        for (int c = 0; c < ListColumns; ++c)
            marks << QStringLiteral(":V%1_%2").arg(r).arg(c);
        sql += (r ? QStringLiteral(", (") : QStringLiteral("(")) + marks.join(QStringLiteral(", ")) + u')';
    }
    db::TransactionGuard tx(db);
    db::Query insert(db, sql);
    // Whole batches only: 120 rows asked gives 150 rows (bases 0, 50 and 100), and 0 or fewer
    // gives an empty table.
    for (int base = 0; base < rows; base += batch) {
        for (int r = 0; r < batch; ++r) {
            const QVariantList values = listRow(base + r);
            for (int c = 0; c < ListColumns; ++c)
                insert.setParam(QStringLiteral("V%1_%2").arg(r).arg(c), values.at(c));
        }
        insert.execSql();
    }
    // The one commit covers all batches, so the rows appear together or not at all.
    tx.commit();
}

} // namespace bench
