#pragma once

#include "platform/db/Database.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

namespace server::procedures
{

// One night of a hotel stay as PR_DC_MAIN prices it.
struct PricedNight {
    QString date; // yyyymmdd
    QString season;
    qint64 amount = 0; // one room, Mom Over rate taken off
    int rateCents = 0; // the rate taken off, in hundredths of a percent
    bool momOver = false;
};

// PR_DC_MAIN's answer: its outputs by parameter name and, for a hotel stay
// it accepts, every night of the stay in order.
struct DiscountAnswer {
    QHash<QString, QString> out;
    QList<PricedNight> nights;

    bool accepted() const { return out.value(QStringLiteral("ARsv_YN")) == QLatin1String("Y"); }
    QString code() const { return out.value(QStringLiteral("AMsgCode")); }
    QString message() const { return out.value(QStringLiteral("AMsg")); }
};

// PR_DC_MAIN's check and amounts run on db without a procedure call, for the
// saves that price a stay the same way; inputs by their parameter names. The
// booking-open schedule is the entry's alone (the confirmations of a waiting
// list or a round are not first-come bookings): only PR_DC_MAIN applies it.
enum class BookingSchedule { Ignored, Applied };
DiscountAnswer checkDiscount(db::Database &db, const QHash<QString, QString> &inputs,
                             BookingSchedule schedule = BookingSchedule::Ignored);

// The room rate of one night as PR_DC_MAIN reads it (a scalar subquery, NULL
// when no rate applies); each argument is an SQL expression of the caller's
// statement. `day` and `season` come from the night's hotel calendar row.
QString hotelNightRateSql(const QString &upjang, const QString &menu, const QString &guestType, const QString &roomType,
                          const QString &userCode, const QString &day, const QString &season);
// A night's amount from its rate: Mom Over days take their rate off,
// rounded to the won (whole-number arithmetic on both engines).
QString hotelNightAmountSql(const QString &unit, const QString &momOver, const QString &halinRate);
// The menu code of room nights.
QString roomMenuCode();

// No road stores a night charged below nothing: refused naming the night
// (yyyymmdd) and its charge.
void refuseNegativeNight(const QString &date, qint64 amount);
// The refusal of the first night of the reservations `rsvNos` (a statement
// of RSV_NO over `params`) stored below nothing; empty when there is none.
QString negativeNightAmong(db::Database &db, const QString &rsvNos, const QList<std::pair<QString, QVariant>> &params);

} // namespace server::procedures
