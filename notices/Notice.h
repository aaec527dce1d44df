#pragma once

#include "notices/NoticeSettings.h"

#include <QString>
#include <QStringList>

namespace notices
{

// The reservation notice of the deposit popup: a confirmation, change or
// cancellation text of a hotel or golf reservation.

enum class NoticeMode { Reserve, Change, Cancel };

struct NoticeTicks {
    bool ipgum = true;      // 입금문자 여부: the deposit request block
    bool penalty = true;    // 위약안내_성수기
    bool penaltyB = true;   // 위약안내_비수기
    bool gondora = true;    // 관광곤도라안내
    bool golfGroup = true;  // 골프단체관련
    bool golfNotice = true; // 골프공지
};

struct HotelNoticeData {
    QString memberNo, rsvNo8, guestName, roomType, roomCnt, nights, checkinDate;
};
struct GolfNoticeData {
    QString memberNo, guestName, comeDate, comeTime;
};
// The deposit request: amount as plain digits, date "yyyymmdd".
struct DepositRequest {
    QString amount, date;
};

// The hour of the due day by which the deposit block asks the guest to pay.
int DepositDeadlineHour(bool hotel, NoticeMode mode);

QStringList HotelNotice(const HotelNoticeData &rsv, NoticeMode mode, const NoticeTicks &ticks,
                        const DepositRequest &deposit, const NoticeSettings &settings);
QStringList GolfNotice(const GolfNoticeData &rsv, NoticeMode mode, const NoticeTicks &ticks,
                       const DepositRequest &deposit, const NoticeSettings &settings);

// "S" 실버, "G" 골드, "R" 로얄, any other code as it is.
QString RoomTypeWord(const QString &code);

// Bytes of a text as the agent counts them: lines joined by CR LF, Korean two bytes.
int NoticeByteCount(const QString &text);

} // namespace notices
