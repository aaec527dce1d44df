#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace db
{
class Database;
}

namespace notices
{

// What the deployment puts into the notices' texts and callbacks.
//   The site's texts, for every notice and letter alike, in one place: the
//   common codes of head SiteTextHead, one detail per text (DETAIL the key,
//   DETAIL_NAME what the text is, ITEM1 the text), read by
//   ReadNoticeSettings. The reservation notices: BANK_NAME (the bank that
//   keeps the virtual accounts), RSV_TEL (the reservation office),
//   HELVO_RSV_TEL, CHECKIN_TEL, HELVO_CHECKIN_TEL, HOUSEKEEPING_TEL,
//   RESTAURANT, RESTAURANT_TEL, PARTNER_NAME, PARTNER_TEL, PARTNER_LINK,
//   GOLF_RSV_TEL, GOLF_FRONT_TEL, GOLF_FAX. The lottery's notices besides:
//   HOMEPAGE, OPT_OUT_TEL (수신거부 of the additional booking days),
//   OPT_OUT_TEL2 (수신거부 of the invitation), SEASON_TITLE (empty: the
//   round's name) and DEPOSIT_DUE_TIME for the result notice, BULK_RSV_NO
//   (the reservation number the bulk notices are sent under), EXTRA_DAYS
//   (the additional booking days after the result date, e.g. "1,2,3") and
//   PEAK_NOTE (the days the preference coupons exclude).
//   The reservation lists' room table: two callback numbers and the named
//   hotel's own names of its twelve room types (notices::noticeSettings()).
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
        QString homepage, optOutTel, optOutTel2;
        QString bulkRsvNo = QStringLiteral("9900000000");
        QList<int> extraDays{1, 2, 3};
        QString peakNote = QStringLiteral("극성수기 제외");
    } lottery;
};

inline const QString SiteTextHead = QStringLiteral("Z0090");

NoticeSettings ReadNoticeSettings(db::Database &database);

// Refuses a notice or letter that would go out with one of these site texts
// (keys as above) empty: the error box names the first such setting, and
// the action stops.
void RequireSiteTexts(const NoticeSettings &settings, const QStringList &keys);

// Every site text the reservation notices of a hotel or a golf booking carry.
QStringList HotelNoticeSiteTexts();
QStringList GolfNoticeSiteTexts();

} // namespace notices
