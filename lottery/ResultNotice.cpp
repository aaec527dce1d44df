/*
 * Turns one lottery application's confirmed wishes into the lines of its result notice.
 * ReadNoticeWishes reads one NoticeWish per wish that has a live reservation, a night on its
 * check-in day and a deposit row. ResultNoticeLines then writes a header, a two-line entry or an
 * unconfirmed mark for each of wishes 1 to 3, and a fixed block of rate and cancellation text,
 * with the helpers formatting room types and dates.
 */
#include "lottery/ResultNotice.h"

#include "platform/db/Query.h"
#include "platform/widgets/GridColumn.h"

#include <QDate>

namespace lottery
{
namespace
{

// Four letters get their names; the four N codes pass through unchanged; any other code gives an
// empty name, so its line reads just '타입'.
QString roomTypeName(const QString &code)
{
    if (code == QLatin1String("S")) return QStringLiteral("실버");
    if (code == QLatin1String("G")) return QStringLiteral("골드");
    if (code == QLatin1String("R")) return QStringLiteral("로얄");
    if (code == QLatin1String("H")) return QStringLiteral("허니문");
    for (const char *kept : {"NA", "NB", "NC", "ND"})
        if (code == QLatin1String(kept)) return code;
    return {};
}

// A date as the notice shows it, whatever format the connection would use.
QString shownDate(const QString &date8)
{
    const QDate d = QDate::fromString(date8, QStringLiteral("yyyyMMdd"));
    // Text that is no valid yyyyMMdd date, an empty string included, is shown as stored.
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : date8;
}

QString dueText(const QString &date8, const QString &time)
{
    const QDate d = QDate::fromString(date8, QStringLiteral("yyyyMMdd"));
    const QString day = d.isValid() ? d.toString(QStringLiteral("yyyy년 MM월 dd일")) : date8;
    // Trimmed so a missing date or time leaves no stray space; both empty give an empty due text.
    return (day + u' ' + time).trimmed();
}

} // namespace

// A wish whose stay was cancelled since is told as one without a reservation.
QList<NoticeWish> ReadNoticeWishes(db::Database &database, const QString &lotCnt, const QString &acceptNo)
{
    // Inner joins drop a wish without a live reservation, without a night on its check-in date or
    // without a deposit row. Ordering by KEY_SEQ within each wish puts its first deposit row
    // first, which the skip below keeps.
    db::Query q(database,
                QStringLiteral("SELECT b.WISH_CNT, a.MEMBER_NO, b.RSV_NO, b.CHECKIN_DATE, b.NIGHTS, b.ROOM_TYPE,\n"
                               "       c.USE_AMT, d.ACCT_NO, d.APP_DATE\n"
                               "  FROM CF020MS a\n"
                               "  JOIN CF020DT b ON b.LOT_CNT = a.LOT_CNT AND b.ACCEPT_NO = a.ACCEPT_NO\n"
                               "  JOIN CA010MS r ON r.RSV_NO = b.RSV_NO AND r.STATUS_CODE NOT IN ('C', 'N')\n"
                               "  JOIN CA011DT c ON c.RSV_NO = b.RSV_NO AND c.USE_DATE = b.CHECKIN_DATE\n"
                               "  JOIN CB010MS d ON d.RSV_NO = b.RSV_NO\n"
                               " WHERE a.LOT_CNT = :aLot_Cnt AND a.ACCEPT_NO = :aaccept_no\n"
                               " ORDER BY b.WISH_CNT, d.KEY_SEQ"));
    // Both keys are bound as numbers read from trimmed text.
    q.setParam(QStringLiteral("aLot_Cnt"), lotCnt.trimmed().toLongLong());
    q.setParam(QStringLiteral("aaccept_no"), acceptNo.trimmed().toLongLong());
    QList<NoticeWish> out;
    for (q.open(); !q.eof(); q.next()) {
        const int wish = int(q.asInt(QStringLiteral("WISH_CNT")));
        // A reservation with several deposit rows is told once, with its first.
        if (!out.isEmpty() && out.last().wishCnt == wish) continue;
        NoticeWish w;
        w.wishCnt = wish;
        w.memberNo = q.asString(QStringLiteral("MEMBER_NO"));
        w.rsvNo = q.asString(QStringLiteral("RSV_NO"));
        w.checkinDate = q.asString(QStringLiteral("CHECKIN_DATE"));
        w.nights = int(q.asInt(QStringLiteral("NIGHTS")));
        w.roomType = q.asString(QStringLiteral("ROOM_TYPE"));
        w.firstNightAmt = q.asInt(QStringLiteral("USE_AMT"));
        w.acctNo = q.asString(QStringLiteral("ACCT_NO"));
        w.dueDate = q.asString(QStringLiteral("APP_DATE"));
        out << w;
    }
    return out;
}

QString HighestRsvNo(const QList<NoticeWish> &wishes)
{
    QString highest;
    // Plain text comparison, which orders correctly because stored numbers share one length; the
    // empty start loses to any number.
    for (const NoticeWish &w : wishes)
        if (w.rsvNo > highest) highest = w.rsvNo;
    return highest;
}

QStringList ResultNoticeLines(const QString &roundName, const QList<NoticeWish> &wishes,
                              const notices::NoticeSettings &settings)
{
    // A configured season title replaces the round name.
    const QString season = settings.lottery.seasonTitle.isEmpty() ? roundName.trimmed() : settings.lottery.seasonTitle;
    const QString blank = QStringLiteral(" ");
    QString memberNo;
    // The member number comes from the first wish; with no wishes it stays empty.
    if (!wishes.isEmpty()) memberNo = wishes.first().memberNo;

    QStringList lines{
        QStringLiteral("[%1 추첨결과 통보서]").arg(season),
        blank,
        QStringLiteral("■NuveKorvel리조트를 아껴주시는 회원님께 감사드리며 회원님의 서면예약 신청에 대한 "
                       "추첨확정이 아래와 같이 처리되었음을 통보드립니다."),
        blank,
        QStringLiteral("■회원번호 : ") + memberNo,
        blank,
    };
    for (int n = 1; n <= 3; ++n) {
        const NoticeWish *found = nullptr;
        for (const NoticeWish &w : wishes)
            if (w.wishCnt == n) found = &w;
        const QString head = QStringLiteral("[%1희망일] : ").arg(n);
        if (!found) {
            // An unconfirmed wish still takes three lines, its mark, an empty line and the blank
            // added below, as a confirmed one does with its two lines and the blank.
            lines << head + QStringLiteral("비확정") << QString();
        } else {
            // The amount as the server's '999,999,999,999' writes it: right-aligned in 16 places.
            const QString amount = QStringLiteral("%1").arg(widgets::formatThousands(found->firstNightAmt), 16);
            // mid(2) drops the two-character prefix of the stored reservation number. Example
            // amount: 150000 becomes '150,000' after nine spaces.
            lines << head + QStringLiteral("예약번호 ") + found->rsvNo.mid(2) + QStringLiteral("   ") +
                         shownDate(found->checkinDate) + u' ' + QString::number(found->nights) + QStringLiteral("박 ") +
                         roomTypeName(found->roomType) + QStringLiteral("타입 금액") + amount +
                         QStringLiteral("원(최초1박요금) ")
                  << QStringLiteral("가상계좌 : ") + settings.bankName + u' ' + found->acctNo +
                         QStringLiteral(" (입금기한 ") + dueText(found->dueDate, settings.lottery.dueTime) +
                         QStringLiteral("까지) 미입금시 자동취소");
        }
        lines << blank;
    }
    lines << QStringLiteral("■리모델링 요금 안내")
          << QStringLiteral("1.주중 : 실버15천원, 골드20천원, 로얄 25천원(박당) ")
          << QStringLiteral("2.주말 : 실버20천원, 골드25천원, 로얄 30천원(박당) ")
          << QStringLiteral("*.리모델링 객실은 선착순 배정 입니다.") << blank
          << QStringLiteral("■ 예약금액의 가상계좌 입금액은 최초 숙박일에 대한 1박요금 입니다.")
          << QStringLiteral(
                 "   예약금액의 신용카드 결제는 홈페이지-마이페이지-예약현황 확인 후 결제 또는 유선결제 가능")
          << blank << QStringLiteral("※ 예약취소 및 변경(이용관리규정 제7조)")
          << QStringLiteral("   - 4일전 취소 100%환불") << QStringLiteral("   - 3일전 취소 30%위약금")
          << QStringLiteral("   - 2일전~1일전 취소 60%위약금")
          << QStringLiteral("   - 입실일 당일 취소 및 노쇼 100%위약금")
          << QStringLiteral("※ 회원 : 노쇼발생시 100%위약금 적용 및 숙박 일수 차감");
    return lines;
}

} // namespace lottery
