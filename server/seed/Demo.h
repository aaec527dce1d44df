#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>

// What the files of the "demo" set share: statements and stand-in calls
// stamped as one clerk, the members the bookings are made for, and the
// rounds the seed runs.
namespace server::seeds
{

using DemoParams = QList<std::pair<QString, QVariant>>;

inline const QString DemoEmp = QStringLiteral("R1001");
inline const QString DemoIp = QStringLiteral("10.0.0.21");

QString demoD8(const QDate &d);
int demoExec(db::Database &db, const QString &sql, const DemoParams &params = {});
QStringList demoColumn(db::Database &db, const QString &sql, const DemoParams &params = {});
// A stand-in called as a screen calls it; a refusal stops the seed with the
// procedure's own message, as a wrong demo must not pass unnoticed.
QHash<QString, QString> demoCall(db::Database &db, const QString &name, const DemoParams &params);

struct DemoPerson {
    QString no, name, guestType;
};
// The members in use, not cancelled, by number.
QList<DemoPerson> demoMembers(db::Database &db);

void demoWeekend(db::Database &db, const QDate &today, const QString &now, const QList<DemoPerson> &people);
void demoLotteryMembers(db::Database &db, const QDate &today, const QString &now);
void demoLottery(db::Database &db, const QDate &today);

} // namespace server::seeds
