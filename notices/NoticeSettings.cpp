/*
 * Loads the texts a deployment stores as common codes of head SiteTextHead into a NoticeSettings,
 * and checks before sending that the texts a notice needs are filled. ReadNoticeSettings reads
 * every DETAIL/ITEM1 pair of that head into a map once, then copies values out by key. The
 * SiteTexts table maps each key to its field. The lottery keys are taken by hand, and some of them
 * keep their struct defaults when empty. RequireSiteTexts walks the same table, and
 * HotelNoticeSiteTexts and GolfNoticeSiteTexts supply the key lists callers pass to it.
 */
#include "notices/NoticeSettings.h"

#include "common/Messages.h"
#include "framework/kit/Actions.h"
#include "platform/db/Query.h"

#include <QHash>

namespace notices
{
namespace
{

// A site text: its key, what the clerk is told is missing, and its field.
struct SiteText {
    const char *key;
    const char *name;
    // Returns a reference into the given settings, so one table serves both for writing
    // (ReadNoticeSettings) and for reading (RequireSiteTexts).
    QString &(*field)(NoticeSettings &);
};

// Only keys listed here are filled by ReadNoticeSettings's loop or checked by RequireSiteTexts; a
// key in a caller's list that is absent here is never refused.
const SiteText SiteTexts[] = {
    {"BANK_NAME", "가상계좌 은행", [](NoticeSettings &s) -> QString & { return s.bankName; }},
    {"RSV_TEL", "예약사무소 전화번호", [](NoticeSettings &s) -> QString & { return s.rsvTel; }},
    {"HELVO_RSV_TEL", "Helvo호텔 예약실 전화번호", [](NoticeSettings &s) -> QString & { return s.helvoRsvTel; }},
    {"CHECKIN_TEL", "체크인센터 전화번호", [](NoticeSettings &s) -> QString & { return s.checkinTel; }},
    {"HELVO_CHECKIN_TEL", "Helvo호텔 프론트 전화번호",
     [](NoticeSettings &s) -> QString & { return s.helvoCheckinTel; }},
    {"HOUSEKEEPING_TEL", "객실관리과 전화번호", [](NoticeSettings &s) -> QString & { return s.housekeepingTel; }},
    {"RESTAURANT", "바베큐 문의처", [](NoticeSettings &s) -> QString & { return s.restaurant; }},
    {"RESTAURANT_TEL", "바베큐 문의 전화번호", [](NoticeSettings &s) -> QString & { return s.restaurantTel; }},
    {"PARTNER_NAME", "제휴 여행사", [](NoticeSettings &s) -> QString & { return s.partnerName; }},
    {"PARTNER_TEL", "제휴 여행사 전화번호", [](NoticeSettings &s) -> QString & { return s.partnerTel; }},
    {"PARTNER_LINK", "제휴 입장권 구입 주소", [](NoticeSettings &s) -> QString & { return s.partnerLink; }},
    {"GOLF_RSV_TEL", "골프 예약실 전화번호", [](NoticeSettings &s) -> QString & { return s.golfRsvTel; }},
    {"GOLF_FRONT_TEL", "골프 프론트 전화번호", [](NoticeSettings &s) -> QString & { return s.golfFrontTel; }},
    {"GOLF_FAX", "골프 팩스번호", [](NoticeSettings &s) -> QString & { return s.golfFax; }},
    {"HOMEPAGE", "홈페이지 주소", [](NoticeSettings &s) -> QString & { return s.lottery.homepage; }},
    {"OPT_OUT_TEL", "수신거부 전화번호", [](NoticeSettings &s) -> QString & { return s.lottery.optOutTel; }},
    {"OPT_OUT_TEL2", "수신거부 전화번호(추첨접수 안내)",
     [](NoticeSettings &s) -> QString & { return s.lottery.optOutTel2; }},
};

} // namespace

NoticeSettings ReadNoticeSettings(db::Database &database)
{
    // Keyed by the trimmed DETAIL; on a duplicate detail the row read later replaces the earlier
    // one.
    QHash<QString, QString> stored;
    db::Query q(database, QStringLiteral("SELECT DETAIL, ITEM1 FROM ZX010MS WHERE HEAD = :HEAD"));
    q.setParam(QStringLiteral("HEAD"), SiteTextHead);
    for (q.open(); !q.eof(); q.next())
        stored.insert(q.asString(QStringLiteral("DETAIL")).trimmed(), q.asString(QStringLiteral("ITEM1")).trimmed());
    q.close();

    NoticeSettings s;
    for (const SiteText &t : SiteTexts)
        t.field(s) = stored.value(QLatin1String(t.key));
    NoticeSettings::Lottery &lot = s.lottery;
    lot.seasonTitle = stored.value(QStringLiteral("SEASON_TITLE"));
    // A missing DEPOSIT_DUE_TIME keeps the struct default, but a stored empty value replaces it
    // with an empty string, unlike the keys handled by take below.
    lot.dueTime = stored.value(QStringLiteral("DEPOSIT_DUE_TIME"), lot.dueTime);
    // The bulk notices' values keep their defaults where the site left them empty.
    const auto take = [&stored](const char *key, QString &into) {
        const QString value = stored.value(QLatin1String(key));
        if (!value.isEmpty()) into = value;
    };
    take("BULK_RSV_NO", lot.bulkRsvNo);
    take("PEAK_NOTE", lot.peakNote);
    QString days;
    take("EXTRA_DAYS", days);
    if (!days.isEmpty()) {
        QList<int> parsed;
        // Example: "1, 2,,3" gives 1, 2, 3: empty pieces are skipped, and a piece that is no
        // number becomes 0 through toInt.
        for (const QString &d : days.split(u',', Qt::SkipEmptyParts))
            parsed << d.trimmed().toInt();
        // Replaces the default list only when the setting had text.
        lot.extraDays = parsed;
    }
    return s;
}

void RequireSiteTexts(const NoticeSettings &settings, const QStringList &keys)
{
    NoticeSettings read = settings; // the accessors reach a field to fill it; a copy leaves the caller's alone
    for (const QString &key : keys)
        for (const SiteText &t : SiteTexts)
            if (key == QLatin1String(t.key) && t.field(read).trimmed().isEmpty()) {
                // Names the key together with SiteTextHead so the clerk can find the common code;
                // the check trims first, so a text of blanks counts as empty.
                ShowErrorBox(QStringLiteral("안내문 설정 '%1'(공통코드 %2 %3)이(가) 비어 있어 보낼 수 없습니다. "
                                            "설정한 뒤 다시 하십시오.")
                                 .arg(QString::fromUtf8(t.name), SiteTextHead, key));
                framework::Abort();
            }
}

QStringList HotelNoticeSiteTexts()
{
    return {QStringLiteral("BANK_NAME"),   QStringLiteral("RSV_TEL"),           QStringLiteral("HELVO_RSV_TEL"),
            QStringLiteral("CHECKIN_TEL"), QStringLiteral("HELVO_CHECKIN_TEL"), QStringLiteral("HOUSEKEEPING_TEL"),
            QStringLiteral("RESTAURANT"),  QStringLiteral("RESTAURANT_TEL"),    QStringLiteral("PARTNER_NAME"),
            QStringLiteral("PARTNER_TEL"), QStringLiteral("PARTNER_LINK")};
}

QStringList GolfNoticeSiteTexts()
{
    return {QStringLiteral("BANK_NAME"), QStringLiteral("GOLF_RSV_TEL"), QStringLiteral("GOLF_FRONT_TEL"),
            QStringLiteral("GOLF_FAX")};
}

} // namespace notices
