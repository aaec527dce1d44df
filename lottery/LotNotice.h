#pragma once

#include "lottery/LotRound.h"

#include <QList>
#include <QString>
#include <QStringList>

// The texts of the lottery's bulk notices and the site's values they carry.
namespace lottery
{

// "Main.ini" [LOTTERY] beside the program:
//   RSV_TEL, HOMEPAGE, OPT_OUT_TEL, OPT_OUT_TEL2, BULK_RSV_NO (the
//   reservation number the bulk notices are sent under), EXTRA_DAYS (the
//   additional booking days after the result date, e.g. "1,2,3"),
//   PEAK_NOTE (the days the preference coupons exclude).
struct LotNoticeSettings {
    QString rsvTel = QStringLiteral("1588-0000");
    QString homepage = QStringLiteral("www.nuvekorvel.co.kr");
    QString optOutTel = QStringLiteral("080-000-0000");
    QString optOutTel2 = QStringLiteral("080-000-0001");
    QString bulkRsvNo = QStringLiteral("9900000000");
    QList<int> extraDays{1, 2, 3};
    QString peakNote = QStringLiteral("극성수기 제외");
};
LotNoticeSettings ReadLotNoticeSettings();

// The round's season as the notices name it: "2020년 하계", or "20/21년 동계"
// when the stay period runs into the next year.
QString SeasonTitle(const HeldRound &round);
// "2020년 07월 01일(수)"; the text itself when it is no date.
QString LongDate(const QString &date8);

// Additional booking days after the round, to members who did not apply.
QStringList ExtraBookingNotice(const HeldRound &round, const LotNoticeSettings &s);
// The invitation to apply in the round.
QStringList InvitationNotice(const HeldRound &round, const LotNoticeSettings &s);

} // namespace lottery
