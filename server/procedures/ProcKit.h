#pragma once

#include "platform/db/StoredProc.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <utility>

// Small pieces the stand-ins share.
namespace server::procedures
{

// Input parameters with the length of the column each is written to (0: not limited).
inline QList<db::ProcParamDecl> inParams(const QList<std::pair<QString, int>> &inputs)
{
    QList<db::ProcParamDecl> out;
    for (const auto &[name, length] : inputs)
        out.push_back({name, db::ParamDir::In, length});
    return out;
}

// A real calendar day written yyyymmdd.
inline bool isDate8(const QString &text)
{
    return text.size() == 8 && QDate::fromString(text, QStringLiteral("yyyyMMdd")).isValid();
}

// A yyyymmdd date as the screens show it (yyyy-mm-dd); other text as it is.
inline QString shownDate8(const QString &yyyymmdd)
{
    return isDate8(yyyymmdd)
               ? QDate::fromString(yyyymmdd, QStringLiteral("yyyyMMdd")).toString(QStringLiteral("yyyy-MM-dd"))
               : yyyymmdd;
}

// The number a statement reads as its column N (a count, or the highest key
// already written, which key allocation takes as its floor).
inline qint64 queryNumber(const db::ProcCall &call, const QString &sql,
                          const QList<std::pair<QString, QString>> &params = {})
{
    db::Query q = call.query(sql);
    for (const auto &[name, value] : params)
        q.setParam(name, value);
    q.open();
    const qint64 n = q.asInt(QStringLiteral("N"));
    q.close();
    return n;
}

// An empty text as NULL, as the server's procedures store it.
inline QVariant textOrNull(const QString &s)
{
    return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s);
}

// A hotel or golf reservation of that stored number.
inline bool reservationExists(const db::ProcCall &call, const QString &rsvNo)
{
    return queryNumber(call,
                       QStringLiteral("SELECT COUNT(*) AS N FROM (SELECT RSV_NO FROM CA010MS WHERE RSV_NO = :RSV_NO "
                                      "UNION ALL SELECT RSV_NO FROM CA020MS WHERE RSV_NO = :RSV_NO) R"),
                       {{QStringLiteral("RSV_NO"), rsvNo}}) > 0;
}

} // namespace server::procedures
