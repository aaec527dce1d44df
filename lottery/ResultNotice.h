#pragma once

#include "notices/NoticeSettings.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace db
{
class Database;
}

namespace lottery
{

// One transferred wish with what its notice line tells: a reservation with
// its first night and its deposit row.
struct NoticeWish {
    int wishCnt = 0;
    QString memberNo;
    QString rsvNo;       // stored form, "99" + eight digits
    QString checkinDate; // yyyymmdd
    int nights = 0;
    QString roomType;
    qint64 firstNightAmt = 0;
    QString acctNo;
    QString dueDate; // yyyymmdd, the deposit's deadline
};

// The application's transferred wishes that have a night on their check-in
// day and a deposit row, by wish number.
QList<NoticeWish> ReadNoticeWishes(db::Database &database, const QString &lotCnt, const QString &acceptNo);

// The notice's lines. Only wishes 1 to 3 are told; a wish without a
// reservation reads "비확정".
QStringList ResultNoticeLines(const QString &roundName, const QList<NoticeWish> &wishes,
                              const notices::NoticeSettings &settings);

// The highest full reservation number among the wishes, empty when none.
QString HighestRsvNo(const QList<NoticeWish> &wishes);

} // namespace lottery
