#pragma once

#include <QDate>
#include <QString>

#include <optional>

// The confirmed notices of the waiting-list confirmation screens.
namespace waitlist
{

// The room word and facility of a hotel room type; false for a code outside
// the table (both empty then, and staff are told).
bool hotelRoomWord(const QString &roomType, QString &roomWord, QString &facility);

// The texts of the notices.
QString hotelNoticeText(const QString &name, const QString &rsvNo8, const QString &checkin8, const QString &nights,
                        const QString &rooms, const QString &roomWord);
QString golfNoticeText(const QString &name, const QString &comeDate8, const QString &comeTime4);

} // namespace waitlist
