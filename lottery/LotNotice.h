#pragma once

#include "lottery/LotRound.h"
#include "notices/NoticeSettings.h"

#include <QList>
#include <QString>
#include <QStringList>

// The texts of the lottery's bulk notices and the site's values they carry.
namespace lottery
{

// The round's season as the notices name it: "2020년 하계", or "20/21년 동계"
// when the stay period runs into the next year.
QString SeasonTitle(const HeldRound &round);
// "2020년 07월 01일(수)"; the text itself when it is no date.
QString LongDate(const QString &date8);

// Additional booking days after the round, to members who did not apply.
QStringList ExtraBookingNotice(const HeldRound &round, const notices::NoticeSettings &settings);
// The invitation to apply in the round.
QStringList InvitationNotice(const HeldRound &round, const notices::NoticeSettings &settings);
// The site texts each of the two carries.
QStringList ExtraBookingNoticeSiteTexts();
QStringList InvitationNoticeSiteTexts();

} // namespace lottery
