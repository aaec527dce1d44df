#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace notices
{

// What the deployment puts into the notices' texts and callbacks.
//   The reservation notices' texts: "Main.ini" [NOTICE] beside the program,
//   BANK_NAME, RSV_TEL, HELVO_RSV_TEL, CHECKIN_TEL, HELVO_CHECKIN_TEL,
//   HOUSEKEEPING_TEL, RESTAURANT, RESTAURANT_TEL, PARTNER_NAME, PARTNER_TEL,
//   PARTNER_LINK, GOLF_RSV_TEL, GOLF_FRONT_TEL, GOLF_FAX (ReadNoticeSettings).
//   The reservation lists' room table: two callback numbers and the named
//   hotel's own names of its twelve room types (notices::noticeSettings()).
//   The lottery's notices: "Main.ini" [LOTTERY], SEASON_TITLE (empty: the
//   round's name) and DEPOSIT_DUE_TIME for the result notice; RSV_TEL,
//   HOMEPAGE, OPT_OUT_TEL, OPT_OUT_TEL2, BULK_RSV_NO (the reservation number
//   the bulk notices are sent under), EXTRA_DAYS (the additional booking days
//   after the result date, e.g. "1,2,3") and PEAK_NOTE (the days the
//   preference coupons exclude) for the bulk notices.
struct NoticeSettings {
    QString bankName, rsvTel, helvoRsvTel, checkinTel, helvoCheckinTel, housekeepingTel;
    QString restaurant, restaurantTel, partnerName, partnerTel, partnerLink;
    QString golfRsvTel, golfFrontTel, golfFax;

    QString hotelsCallback = QStringLiteral("0336102000");
    QString namedHotelCallback = QStringLiteral("0336101000");
    std::function<QString(const QString &code)> namedHotelRoomName = [](const QString &code) { return code; };

    struct Lottery {
        QString seasonTitle;
        QString dueTime = QStringLiteral("17:00");
        QString rsvTel = QStringLiteral("1588-0000");
        QString homepage = QStringLiteral("www.nuvekorvel.co.kr");
        QString optOutTel = QStringLiteral("080-000-0000");
        QString optOutTel2 = QStringLiteral("080-000-0001");
        QString bulkRsvNo = QStringLiteral("9900000000");
        QList<int> extraDays{1, 2, 3};
        QString peakNote = QStringLiteral("극성수기 제외");
    } lottery;
};
NoticeSettings ReadNoticeSettings();

} // namespace notices
