/*
 * Builds the deposit popup's reservation notice as a list of lines, for a hotel or golf
 * reservation in reserve, change or cancel mode. Each builder writes a heading chosen by mode and
 * the reservation fields. It then appends the blocks the ticks select, mostly separated by a
 * two-space Gap line, and ends with contact lines. Cancel stops after the reservation fields and
 * adds only the contacts, ignoring ticks and deposit. NoticeByteCount measures a text as the agent
 * counts it.
 */
#include "notices/Notice.h"

namespace notices
{

namespace
{

const QString Gap = QStringLiteral("  ");

// The amount goes in as given, and only the month and day of the yyyymmdd date are shown. Example:
// amount "50000" with hour 22 gives " 50000원 MM월 DD일 22시까지 입금 바랍니다."; a hotel adds the first-night
// note.
void depositBlock(QStringList &out, const DepositRequest &d, int deadlineHour, bool hotel, const NoticeSettings &s)
{
    out << QStringLiteral("■가상계좌 : ") + s.bankName + QStringLiteral(" *****");
    QString line = QStringLiteral(" ") + d.amount + QStringLiteral("원 ") + d.date.mid(4, 2) + QStringLiteral("월 ") +
                   d.date.mid(6, 2) + QStringLiteral("일 ") + QString::number(deadlineHour) +
                   QStringLiteral("시까지 입금 바랍니다.");
    if (hotel) line += QStringLiteral("(예약금 기준은 최초 1박요금 입니다.)  ");
    out << line;
}

QStringList checkinBlock()
{
    return {QStringLiteral("▶ 체크인(숙박등록) "),
            QStringLiteral("- 가족호텔/국민호텔/유스타운 : 웰컴센터(정문에서 400m지점)"),
            QStringLiteral("- Helvo호텔 : Helvo호텔 프론트")};
}

// The change text differs only in spacing and in the colon after the heading.
QStringList peakBlock(bool change)
{
    if (!change)
        return {QStringLiteral("▶ 이용관리규정 : 성수기[제 7조 예약의 취소]"),
                QStringLiteral("-입실 4일전 변경 및 취소: 100%환불"),
                QStringLiteral("-입실 3일전 변경 및 취소: 30%위약금 적용"),
                QStringLiteral("-입실 2일전~1일전 변경 및 취소 : 60%위약금 적용"),
                QStringLiteral("-입실일 당일 변경, 취소 및 노쇼 : 100%위약금 적용"),
                QStringLiteral("※ 회원: 노쇼 발생시 100%위약금 적용 및 숙박 일수 차감")};
    return {QStringLiteral("▶ 이용관리규정 성수기[제 7조 예약의 취소]"),
            QStringLiteral("-입실 4일전 변경 및 취소: 100% 환불"),
            QStringLiteral("-입실 3일전 변경 및 취소: 30% 위약금 적용"),
            QStringLiteral("-입실 2일전~1일전 변경 및 취소 : 60%위약금 적용"),
            QStringLiteral("-입실일 당일 변경,취소 및 노쇼 : 100%위약금 적용"),
            QStringLiteral("※ 회원: 노쇼 발생시 100%위약금 적용 및 숙박 일수 차감")};
}

QStringList offPeakBlock(bool change)
{
    // Same split as peakBlock: the change text drops the heading's colon and some spacing.
    if (!change)
        return {QStringLiteral("▶ 이용관리규정 : 비수기[제 7조 예약의 취소]"),
                QStringLiteral("-3일전 변경/취소   : 100%환불"), QStringLiteral("-2일전~1일전 변경/취소 : 30%위약금"),
                QStringLiteral("-입실일 당일 변경/취소 및 노쇼 : 60%위약금 적용")};
    return {QStringLiteral("▶ 이용관리규정 비수기[제 7조 예약의 취소]"), QStringLiteral("-3일전 변경/취소 : 100%환불"),
            QStringLiteral("-2일전~1일전 변경/취소 : 30%위약금"),
            QStringLiteral("-입실일 당일 변경/취소 및 노쇼 : 60%위약금 적용")};
}

QStringList gondolaBlock()
{
    return {QStringLiteral("▶ 관광곤도라 사전예약제 안내"), QStringLiteral("3월~9월 : 선착순 현장발권"),
            QStringLiteral("10월~익년2월 : 주말 및 공휴일 사전예약제 운영"),
            QStringLiteral("홈페이지 및 모바일 예약 후 이용가능")};
}

QStringList barbecueBlock(const NoticeSettings &s)
{
    return {QStringLiteral("▶ 바베큐 사전예약 안내(홈페이지-부대시설-식음시설 참조)"),
            QStringLiteral("- 문의전화 : ") + s.restaurant + u' ' + s.restaurantTel};
}

QStringList cleanRoomBlock()
{
    return {QStringLiteral("▶ 클린객실 이용안내(가족호텔)"),
            QStringLiteral("- 쾌적하고 여유러운 휴식을 위한 객실내 취사제한"),
            QStringLiteral("- 휴대용 가스버너, 전기그릴 등 사용금지"),
            QStringLiteral("- 고기, 생선구이 등 냄새 유발 음식 취사금지")};
}

QStringList eventBlock(const NoticeSettings &s)
{
    return {QStringLiteral("▶ NuveKorvel리조트 숙박 고객을 위한 특별 할인 이벤트"),
            QStringLiteral("- 모바일 티켓으로 Nuve여행 콜라보레이션 즐기기"),
            QStringLiteral("- 문의사항 : ") + s.partnerName + QStringLiteral(" 고객센터 ") + s.partnerTel,
            QStringLiteral("- 투어패스 입장권 구입하기 ") + s.partnerLink};
}

QStringList contactBlock(const NoticeSettings &s)
{
    return {QStringLiteral("▶ 예약실 "),
            QStringLiteral("  -가족호텔/국민호텔/유스타운 ") + s.rsvTel,
            QStringLiteral("  -Helvo호텔 ") + s.helvoRsvTel,
            QStringLiteral("▶ 체크인센터"),
            QStringLiteral("  -가족호텔 ") + s.checkinTel,
            QStringLiteral("  -Helvo호텔 ") + s.helvoCheckinTel,
            QStringLiteral("▶ 객실관리과"),
            QStringLiteral("  -가족호텔 ") + s.housekeepingTel,
            QStringLiteral("  -Helvo호텔 ") + s.helvoCheckinTel};
}

} // namespace

QString RoomTypeWord(const QString &code)
{
    if (code == QLatin1String("S")) return QStringLiteral("실버");
    if (code == QLatin1String("G")) return QStringLiteral("골드");
    if (code == QLatin1String("R")) return QStringLiteral("로얄");
    return code;
}

int DepositDeadlineHour(bool hotel, NoticeMode mode)
{
    // Only a hotel in Reserve mode gets 22; a hotel change and every golf notice get 17.
    return hotel && mode == NoticeMode::Reserve ? 22 : 17;
}

QStringList HotelNotice(const HotelNoticeData &r, NoticeMode mode, const NoticeTicks &t, const DepositRequest &d,
                        const NoticeSettings &s)
{
    const bool change = mode == NoticeMode::Change;
    QStringList out;
    out << (mode == NoticeMode::Reserve ? QStringLiteral("[NuveKorvel리조트 예약]")
            : change                    ? QStringLiteral("[NuveKorvel리조트 예약변경]")
                                        : QStringLiteral("[NuveKorvel리조트 예약취소]"));
    out << QStringLiteral("■회원번호 : ") + r.memberNo << QStringLiteral("■예약번호 : ") + r.rsvNo8
        << QStringLiteral("■예약자명 : ") + r.guestName << QStringLiteral("■예약일자 : ") + r.checkinDate
        << QStringLiteral("■이용박수 : ") + r.nights + QStringLiteral("박");
    // Example: type "G" with count "2" gives "골드 / 2실".
    QString room = QStringLiteral("■예약객실 : ") + RoomTypeWord(r.roomType) + QStringLiteral(" / ") + r.roomCnt +
                   QStringLiteral("실");
    // Cancel appends 예약취소 to the room line and skips the deposit and every ticked block.
    if (mode == NoticeMode::Cancel) {
        out << room + QStringLiteral(" 예약취소") << Gap << contactBlock(s);
        return out;
    }
    out << room;
    // The deposit block follows the room line with no Gap before it.
    if (t.ipgum) depositBlock(out, d, DepositDeadlineHour(true, mode), true, s);
    out << Gap << checkinBlock();
    if (t.penalty) out << Gap << peakBlock(change);
    if (t.penaltyB) out << Gap << offPeakBlock(change);
    if (t.gondora) out << Gap << gondolaBlock();
    // In Change mode the check-in block appears a second time, right after the ticked blocks and
    // with no Gap line before it.
    if (change) out << checkinBlock();
    out << Gap << barbecueBlock(s) << Gap << cleanRoomBlock();
    if (change) out << Gap << eventBlock(s);
    out << Gap << contactBlock(s);
    return out;
}

QStringList GolfNotice(const GolfNoticeData &r, NoticeMode mode, const NoticeTicks &t, const DepositRequest &d,
                       const NoticeSettings &s)
{
    const QString word = mode == NoticeMode::Reserve  ? QStringLiteral("골프예약 완료")
                         : mode == NoticeMode::Change ? QStringLiteral("골프예약 변경")
                                                      : QStringLiteral("골프예약 취소");
    QStringList out;
    out << (mode == NoticeMode::Reserve  ? QStringLiteral("[NuveKorvelC.C 예약]")
            : mode == NoticeMode::Change ? QStringLiteral("[NuveKorvelC.C 예약변경]")
                                         : QStringLiteral("[NuveKorvelC.C 예약취소]"));
    // comeDate is read as yyyymmdd and comeTime as hhmm, so "0930" shows as 09시 30분, followed by
    // the mode word.
    out << QStringLiteral("■회원번호 : ") + r.memberNo << QStringLiteral("■예약자명 : ") + r.guestName
        << QStringLiteral("■일    자 : ") + r.comeDate.mid(4, 2) + QStringLiteral("월 ") + r.comeDate.mid(6, 2) +
               QStringLiteral("일 ")
        << QStringLiteral("■시    간 : ") + r.comeTime.left(2) + QStringLiteral("시 ") + r.comeTime.mid(2, 2) +
               QStringLiteral("분 ") + word;
    // Built once so that a cancellation and the normal end show the same two lines.
    const QStringList contact = {QStringLiteral("▶ 예  약  실 : ") + s.golfRsvTel,
                                 QStringLiteral("▶ 골프프론트 : ") + s.golfFrontTel};
    if (mode == NoticeMode::Cancel) {
        out << Gap << contact;
        return out;
    }
    // Golf passes false, so its deadline is 17 and no first-night note is added.
    if (t.ipgum) depositBlock(out, d, DepositDeadlineHour(false, mode), false, s);
    if (t.golfGroup)
        out << Gap << QStringLiteral("▶ 단체팀(3팀이상) 조편성표는 5일전까지")
            << QStringLiteral("   팩스로 접수바랍니다. Fax)") + s.golfFax;
    if (t.golfNotice)
        out << Gap << QStringLiteral("▶ 카트비 9만원. 캐디피 15만원(팀당 별도)")
            << QStringLiteral("▶ 예약취소는 4일전까지 하셔야합니다.") << QStringLiteral("▶ 내장객 주의사항")
            << QStringLiteral("  - 티오프시간 30분전 내장 바랍니다.")
            << QStringLiteral("  - 내장시 음식물 반입 금지 입니다.");
    out << Gap
        << QStringLiteral("▶ 가족/국민호텔 준회원 요금할인시 반드시 회원카드 제시(무기명 법인경우 재직증명서 및 "
                          "가족관계증명서 제시).")
        << contact;
    return out;
}

// Each break, CR LF or bare LF, is brought to LF and then to CR LF, so it counts two. Each UTF-16
// unit below 0x80 counts one and any other counts two, so a character outside the BMP counts four.
// Example: "가a\nb" becomes "가a\r\nb" and counts 2+1+1+1+1 = 6.
int NoticeByteCount(const QString &text)
{
    QString joined = text;
    joined.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    joined.replace(u'\n', QStringLiteral("\r\n"));
    int bytes = 0;
    for (const QChar c : joined)
        bytes += c.unicode() < 0x80 ? 1 : 2;
    return bytes;
}

} // namespace notices
