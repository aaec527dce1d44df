#pragma once

#include <QString>

#include <functional>

// What the deployment puts into the notices' texts and callbacks.
//   The reservation notices' texts: "Main.ini" [NOTICE] beside the program,
//   BANK_NAME, RSV_TEL, HELVO_RSV_TEL, CHECKIN_TEL, HELVO_CHECKIN_TEL,
//   HOUSEKEEPING_TEL, RESTAURANT, RESTAURANT_TEL, PARTNER_NAME, PARTNER_TEL,
//   PARTNER_LINK, GOLF_RSV_TEL, GOLF_FRONT_TEL, GOLF_FAX (ReadNoticeSettings).
//   The reservation lists' room table: two callback numbers and the named
//   hotel's own names of its twelve room types (inquiry::noticeSettings()).
struct NoticeSettings {
    QString bankName, rsvTel, helvoRsvTel, checkinTel, helvoCheckinTel, housekeepingTel;
    QString restaurant, restaurantTel, partnerName, partnerTel, partnerLink;
    QString golfRsvTel, golfFrontTel, golfFax;

    QString hotelsCallback = QStringLiteral("0336102000");
    QString namedHotelCallback = QStringLiteral("0336101000");
    std::function<QString(const QString &code)> namedHotelRoomName = [](const QString &code) { return code; };
};
NoticeSettings ReadNoticeSettings();
