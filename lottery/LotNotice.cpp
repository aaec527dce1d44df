/*
 * Builds the lines of the two bulk lottery notices from a held round and the notice settings, plus
 * the list of site values each notice uses. Dates arrive as yyyyMMdd text and are parsed by day.
 * The season word and title come from the stay period. Each date helper falls back to empty text
 * or to the raw text when a date does not parse, so a round with missing dates still yields every
 * line.
 */
#include "lottery/LotNotice.h"

#include "lottery/LotList.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace lottery
{

namespace
{
QDate day(const QString &date8)
{
    return QDate::fromString(date8, u"yyyyMMdd"_s);
}

// A stay that crosses a year end is winter outright; otherwise the start month decides, with
// November through March counting as winter. A missing start date counts as July, so such a round
// is summer. For example, 20201220 to 20210105 is winter and 20200715 to 20200720 is summer.
bool winter(const HeldRound &round)
{
    const QDate from = day(round.CheckDateFrom);
    const QDate to = day(round.CheckDateTo);
    if (from.isValid() && to.isValid() && from.year() != to.year()) return true;
    const int month = from.isValid() ? from.month() : 7;
    return month <= 3 || month >= 11;
}

QString seasonWord(const HeldRound &round)
{
    return winter(round) ? u"동계"_s : u"하계"_s;
}
} // namespace

QString SeasonTitle(const HeldRound &round)
{
    const QDate from = day(round.CheckDateFrom);
    const QDate to = day(round.CheckDateTo);
    if (from.isValid() && to.isValid() && from.year() != to.year())
        return u"%1/%2년 %3"_s.arg(from.toString(u"yy"_s), to.toString(u"yy"_s), seasonWord(round));
    // Without a valid start date, the title uses the current year.
    const int year = from.isValid() ? from.year() : QDate::currentDate().year();
    return u"%1년 %2"_s.arg(year).arg(seasonWord(round));
}

QString LongDate(const QString &date8)
{
    const QDate d = day(date8);
    if (!d.isValid()) return date8;
    // For "20200701" this gives "2020년 07월 01일(수)", with month and day padded to two digits with
    // zeros.
    return u"%1년 %2월 %3일(%4)"_s.arg(d.year())
        .arg(d.month(), 2, 10, QChar(u'0'))
        .arg(d.day(), 2, 10, QChar(u'0'))
        .arg(LotYoil(date8));
}

QStringList ExtraBookingNotice(const HeldRound &round, const notices::NoticeSettings &settings)
{
    const notices::NoticeSettings::Lottery &s = settings.lottery;
    const QString season = SeasonTitle(round);
    const QDate result = day(round.PublishDate);
    const auto extra = [&](int n) {
        // Item n of the extra booking schedule is the publish date plus extraDays[n], or plus n +
        // 1 days when the settings give fewer offsets. With no offsets and a publish date of
        // 20200701, items 1 to 3 show July 2, 3 and 4. An invalid publish date leaves those dates
        // empty.
        const int offset = n < s.extraDays.size() ? s.extraDays.at(n) : n + 1;
        return result.isValid() ? LongDate(result.addDays(offset).toString(u"yyyyMMdd"_s)) : QString();
    };
    return {u"[%1기간 객실 추가 예약 안내]"_s.arg(season),
            u"NuveKorvel리조트를 사랑해주시는 회원님께 감사 드립니다."_s,
            u"이번 %1기간의 추첨예약 신청에 의한 전산 추첨 예약이 확정되었습니다."_s.arg(seasonWord(round)),
            u"추첨예약 신청 기회를 놓치신 회원님과 예약변경을 원하시는 회원님들께서는 아래 내용 및 홈페이지를 "
            u"참고하시어 많은 "
            "이용 바랍니다."_s,
            u" "_s,
            u"■회원별 추가 예약 일정 안내"_s,
            u"1."_s + extra(0) + u" : 서면예약 미신청회원 또는 비확정 회원"_s,
            u"2."_s + extra(1) + u" : 모든회원(예약변경,취소 가능)"_s,
            u"3."_s + extra(2) + u" : 우대권("_s + s.peakNote + u") 잔여객실에 한함"_s,
            u"4.신청방법 : ☎ "_s + settings.rsvTel + u"(ARS 1번) 또는 인터넷홈페이지 "_s + s.homepage +
                u"(선착순예약)"_s,
            u" "_s,
            u"■리모델링 요금 안내"_s,
            u"1.주중 : 실버15천원, 골드20천원, 로얄 25천원(박당) "_s,
            u"2.주말 : 실버20천원, 골드25천원, 로얄 30천원(박당) "_s,
            u"*.리모델링 객실은 선착순 배정 입니다."_s,
            u" "_s,
            u"※ 수신거부 : "_s + s.optOutTel};
}

QStringList InvitationNotice(const HeldRound &round, const notices::NoticeSettings &settings)
{
    const notices::NoticeSettings::Lottery &s = settings.lottery;
    const QString season = SeasonTitle(round);
    const QDate from = day(round.CheckDateFrom);
    const QDate to = day(round.CheckDateTo);
    const QString stay = from.isValid() && to.isValid()
                             ? from.toString(u"yyyy년MM월dd일"_s) + u'~' + to.toString(u"yyyy년MM월dd일"_s)
                             : QString();
    const QDate acceptTo = day(round.AcceptDateTo);
    // The closing date is written without its year, as "07월 15일(수)". Without a valid date it is
    // empty and the sentence keeps its "~" separator.
    const QString until = acceptTo.isValid() ? u"%1월 %2일(%3)"_s.arg(acceptTo.month(), 2, 10, QChar(u'0'))
                                                   .arg(acceptTo.day(), 2, 10, QChar(u'0'))
                                                   .arg(LotYoil(round.AcceptDateTo))
                                             : QString();
    return {
        u"[%1기간 객실 추첨 예약 신청안내]"_s.arg(season),
        u" "_s,
        u"NuveKorvel리조트를 사랑해주시는 회원님께 진심으로 감사 드리며 회원님의 가정에 건강과 행복이 항상 "
        u"가득하시기를 "
        "기원합니다."_s,
        u" "_s,
        u"저희 NuveKorvel리조트는 성수기(동/하계) 서면 우편 추첨예약 신청과 관련하여 우편신청률이 극히 저조하며 주소 "
        "불명확으로인한"_s,
        u"우편물 반송률이 증가됨에 따라 회원님의 편익을 도모하고자 부득이 성수기 서면 우편신청을 인터넷 홈페이지를 "
        u"통한 "
        "접수로 변경 시행하고자 하오니 회원님의 많은 협조를 당부드립니다."_s,
        u" "_s,
        u"NuveKorvel리조트 가족/국민호텔 회원 %1 성수기(%2) 기간의 객실 예약 추첨 신청을 아래와 같이 접수하오니 많은 "
        u"신청 "
        "바랍니다."_s.arg(season, stay),
        u" "_s,
        u"■%1시즌 회원 객실예약 신청 접수 안내"_s.arg(season),
        u"1. 접수기간 : %1 ~ %2까지"_s.arg(LongDate(round.AcceptDateFrom), until),
        u"2. 접수방법 : NuveKorvel리조트 홈페이지-마이페이지에서 신청가능("_s + s.homepage + u")"_s,
        u"3. 추첨결과통보 : %1, 문자 및 홈페이지 공지"_s.arg(LongDate(round.PublishDate)),
        u"4. 문의사항 : 전화 "_s + settings.rsvTel,
        u" "_s,
        u"※ 수신거부 : "_s + s.optOutTel2};
}

// The extra booking notice inserts rsvTel, homepage and optOutTel. The invitation inserts
// homepage, rsvTel and optOutTel2.
QStringList ExtraBookingNoticeSiteTexts()
{
    return {u"RSV_TEL"_s, u"HOMEPAGE"_s, u"OPT_OUT_TEL"_s};
}

QStringList InvitationNoticeSiteTexts()
{
    return {u"HOMEPAGE"_s, u"RSV_TEL"_s, u"OPT_OUT_TEL2"_s};
}

} // namespace lottery
