#pragma once

// What the lottery benchmarks' rounds share: the number of applications
// (NUVE_BENCH_APPS, 50,000 unless set), a stay of StayDays from 2031-07-01,
// the statements that fill them, and the family hotel's days of the stay.
#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

namespace lotbench
{

inline int applications()
{
    const int asked = qEnvironmentVariableIntValue("NUVE_BENCH_APPS");
    return asked ? asked : 50000;
}

constexpr int StayDays = 30;

// Day `d` of the stay, as yyyymmdd.
inline QString day(int d)
{
    return QDate(2031, 7, 1).addDays(d).toString(QStringLiteral("yyyyMMdd"));
}

inline void exec(db::Database &db, const QString &sql, const QList<std::pair<QString, QVariant>> &params = {})
{
    db::Query q(db, sql);
    for (const auto &[name, value] : params)
        q.setParam(name, value);
    q.execSql();
}

// Numbers 1..n as a statement's source, the same on both engines.
inline QString numbers(int n)
{
    return QStringLiteral("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1) ").arg(n);
}

// The family hotel's days of the stay and three after it: a calendar day of
// season 01, when `rooms`, 5,000 rooms of type G in view 00, and the
// lottery's quota of 2,000 rooms of product E.
inline void stayDays(db::Database &db, bool rooms)
{
    for (int d = 0; d < StayDays + 3; ++d) {
        exec(db,
             QStringLiteral("INSERT INTO CX011MS (USE_DATE, UPJANG_CODE, SEASON_CODE, USE_CODE, MOM_OVER_YN, "
                            "HALIN_RATE) VALUES (:D, '1002', '01', '01', 'N', 0)"),
             {{QStringLiteral("D"), day(d)}});
        if (rooms)
            exec(db,
                 QStringLiteral("INSERT INTO CX020MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, "
                                "USE_CNT) VALUES (:D, '1002', 'G', '00', '01', 5000)"),
                 {{QStringLiteral("D"), day(d)}});
        exec(db,
             QStringLiteral("INSERT INTO CF040MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, COMMODITY_TYPE, ROOM_CNT, "
                            "USE_CNT) VALUES (:D, '1002', 'G', 'E', 2000, 2000)"),
             {{QStringLiteral("D"), day(d)}});
    }
}

} // namespace lotbench
