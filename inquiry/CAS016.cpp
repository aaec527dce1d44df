/*
 * Lists the hotel reservations entered or changed within a window of dates and times on U_DATE.
 * Optional conditions cover status, hotel, room type, booking way, check-in date range, check-in
 * flag, member family and name. The constructor builds a date-and-time field pair plus a separate
 * pair of check-in dates. FormShow defaults the window to all of today and fills the code combos.
 * bbtSearchClick checks the window, turns each side into a timestamp string, runs the list through
 * HotelList, and then computes a row count and a room total over the same source. bbtPrintClick
 * repeats the conditions and those totals on the CAP016 print.
 */
#include "inquiry/CAS016.h"

#include "framework/kit/Alignments.h"

#include "common/Globals.h"
#include "framework/kit/ListPrint.h"
#include "framework/kit/PeriodField.h"
#include "framework/lookups/CodeLists.h"
#include "inquiry/CAP016.h"

#include "common/Formats.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

using framework::make;
using widgets::GridColumn;

namespace
{

using framework::align::Right;

const QList<GridColumn> &cas016Columns()
{
    // Each fieldName must match an alias in the statement built in bbtSearchClick.
    static const QList<GridColumn> list{
        {.title = QStringLiteral("입력일시"), .fieldName = QStringLiteral("U_DATE"), .width = 95},
        {.title = QStringLiteral("입력자"), .fieldName = QStringLiteral("EMP_NAME"), .width = 60},
        {.title = QStringLiteral("예약번호"), .fieldName = QStringLiteral("RSV_NO"), .width = 70},
        {.title = QStringLiteral("회원번호"), .fieldName = QStringLiteral("MEMBER_NO"), .width = 80},
        {.title = QStringLiteral("회원명"), .fieldName = QStringLiteral("MEMBER_NAME"), .width = 70},
        {.title = QStringLiteral("투숙자"), .fieldName = QStringLiteral("GUEST_NAME"), .width = 70},
        {.title = QStringLiteral("신청자"), .fieldName = QStringLiteral("ACCEPT_NAME"), .width = 70},
        {.title = QStringLiteral("전화번호"), .fieldName = QStringLiteral("GUEST_TEL_NO"), .width = 95},
        {.title = QStringLiteral("우대 구분"), .fieldName = QStringLiteral("GUEST_TYPE_NAME"), .width = 70},
        {.title = QStringLiteral("객실유형"), .fieldName = QStringLiteral("ROOM_TYPE"), .width = 50},
        {.title = QStringLiteral("입실일자"),
         .fieldName = QStringLiteral("CHECKIN_DATE"),
         .width = 75,
         .displayFormat = QStringLiteral("####-##-##")},
        {.title = QStringLiteral("박수"), .fieldName = QStringLiteral("NIGHTS"), .width = 35, .alignment = Right},
        {.title = QStringLiteral("객실수"), .fieldName = QStringLiteral("ROOM_CNT"), .width = 45, .alignment = Right},
        {.title = QStringLiteral("이용금액"),
         .fieldName = QStringLiteral("TOT_AMT"),
         .width = 80,
         .alignment = Right,
         .displayFormat = QStringLiteral("#,##0")},
        {.title = QStringLiteral("객실번호"), .fieldName = QStringLiteral("ROOM_NO"), .width = 80},
        {.title = QStringLiteral("예약상태"), .fieldName = QStringLiteral("STATUS_CODE_NAME"), .width = 60},
        {.title = QStringLiteral("체크인 상태"), .fieldName = QStringLiteral("CHECKIN_YN"), .width = 60},
        {.title = QStringLiteral("예약구분"), .fieldName = QStringLiteral("RSV_WAY_NAME"), .width = 60},
        {.title = QStringLiteral("라온채 확정"), .fieldName = QStringLiteral("RAO_YN"), .width = 60},
        {.title = QStringLiteral("참고사항"), .fieldName = QStringLiteral("REMARKS"), .width = 200},
        {.title = QStringLiteral("최초예약일자"), .fieldName = QStringLiteral("I_DATE"), .width = 95},
    };
    return list;
}

// Gives the SQL for a stamp shaped YYYY-MM-DD HH:MM… as YY/MM/DD HH:MM. It takes characters 3-4,
// 6-7, 9-10 and 12-16.
QString shortStamp(const QString &column)
{
    return QStringLiteral(
               "SUBSTR(%1, 3, 2) || '/' || SUBSTR(%1, 6, 2) || '/' || SUBSTR(%1, 9, 2) || ' ' || SUBSTR(%1, 12, 5)")
        .arg(column);
}

// A change made by an employee unknown to ZA010MS is not listed.
const QString CAS016Source =
    QStringLiteral("  FROM CA010MS C1\n"
                   "  JOIN ZA010MS Z1 ON Z1.EMP_NO = C1.U_EMP_NO\n"
                   "  LEFT JOIN ZX010MS S1 ON S1.HEAD = 'C0001' AND S1.DETAIL = C1.STATUS_CODE\n"
                   "  LEFT JOIN ZX010MS W1 ON W1.HEAD = 'C0017' AND W1.DETAIL = C1.RSV_WAY\n"
                   "  LEFT JOIN ZX010MS G1 ON G1.HEAD = 'Z0006' AND G1.DETAIL = C1.GUEST_TYPE\n"
                   "  LEFT JOIN BB010MS B1 ON B1.MEMBER_NO = C1.MEMBER_NO");

} // namespace

TfrmCAS016::TfrmCAS016(QWidget *parent) : HotelList(parent)
{
    setObjectName(QStringLiteral("frmCAS016"));
    setWindowTitle(QStringLiteral("호텔 당일 예약 내역"));
    addHotel(QStringLiteral("호텔구분"));
    wmeDateFrom = make<widgets::MaskEdit>(panSearch, "wmeDateFrom");
    // Each time edit is built with a "99:99" mask instead of through make, so its object name is
    // set by hand.
    wmeTimeFrom = new widgets::MaskEdit(QStringLiteral("99:99"), panSearch);
    wmeTimeFrom->setObjectName(QStringLiteral("wmeTimeFrom"));
    wmeDateTo = make<widgets::MaskEdit>(panSearch, "wmeDateTo");
    wmeTimeTo = new widgets::MaskEdit(QStringLiteral("99:99"), panSearch);
    wmeTimeTo->setObjectName(QStringLiteral("wmeTimeTo"));
    // The date and time of each side share one labelled field, which reads as "from date time ~ to
    // date time".
    form()
        ->field(QStringLiteral("* 입력일시"), wmeDateFrom)
        .add(wmeTimeFrom)
        .field(QStringLiteral("~"), wmeDateTo)
        .add(wmeTimeTo);
    nextSearchRow();
    wcbRsvWay = make<widgets::CodeCombo>(panSearch, "wcbRsvWay");
    wcbStatusCode = make<widgets::CodeCombo>(panSearch, "wcbStatusCode");
    form()->field(QStringLiteral("예약구분"), wcbRsvWay).field(QStringLiteral("예약"), wcbStatusCode);
    wmeBgnDate = make<widgets::MaskEdit>(panSearch, "wmeBgnDate");
    wmeEndDate = make<widgets::MaskEdit>(panSearch, "wmeEndDate");
    // These check-in bounds are optional, unlike the entry window, and each one is applied on its
    // own.
    form()->field(QStringLiteral(" 입실일자"), wmeBgnDate).field(QStringLiteral("~"), wmeEndDate);
    framework::carryStartToEnd(wmeDateFrom, wmeDateTo);
    framework::carryStartToEnd(wmeBgnDate, wmeEndDate);
    nextSearchRow();
    addMember(QStringLiteral("회원명/No"));
    addGuestName(QStringLiteral("투숙/신청자명"));
    wcbCheckinCode = make<widgets::CodeCombo>(panSearch, "wcbCheckinCode");
    // The captions are padded, but the codes stay empty, "Y" and "N". The empty code of "all" adds
    // no condition.
    wcbCheckinCode->setItems({QStringLiteral("전 체  "), QStringLiteral("  Y "), QStringLiteral("  N")},
                             {QString(), QStringLiteral("Y"), QStringLiteral("N")});
    form()->field(QStringLiteral("입실"), wcbCheckinCode);
    rgrGrid->setColumns(cas016Columns());
    FixedColumns = true;
}

void TfrmCAS016::FormShow()
{
    HotelList::FormShow();
    FillHotels(QStringLiteral("1002"));
    // Both combos list only codes in use, with an added "all" entry.
    framework::fillCodes(wcbRsvWay, {.head = QStringLiteral("C0017"), .inUse = 1, .withAll = true});
    framework::fillCodes(wcbStatusCode, {.head = QStringLiteral("C0001"), .inUse = 1, .withAll = true});
    QString today;
    today = GetToday();
    wmeDateFrom->setText(today);
    wmeDateTo->setText(today);
    // With both dates set to today, these times cover the whole day.
    wmeTimeFrom->setText(QStringLiteral("0000"));
    wmeTimeTo->setText(QStringLiteral("2359"));
    wcbCheckinCode->selectFirst();
}

void TfrmCAS016::bbtSearchClick()
{
    // Reports the message and moves focus to the offending field.
    const auto refuse = [this](const QString &message, QWidget *field) {
        ShowErrorBox(message);
        ErrFocus(field);
    };
    const QString dateMessage = QStringLiteral("입실일자을(를) 정확히 입력하십시오.");
    const QString timeMessage = QStringLiteral("시간을(를) 정확히 입력하십시오.");
    if (!wmeDateFrom->isValidDate()) refuse(dateMessage, wmeDateFrom);
    if (!IsValidHHMM(wmeTimeFrom->unmaskedText())) refuse(timeMessage, wmeTimeFrom);
    if (!wmeDateTo->isValidDate()) refuse(dateMessage, wmeDateTo);
    if (!IsValidHHMM(wmeTimeTo->unmaskedText())) refuse(timeMessage, wmeTimeTo);
    // Date digits followed by time digits form a single number, so a later day always compares
    // larger, and within one day the time decides. With both dates equal, a start of 0930 against
    // an end of 0900 is refused.
    if (SafeStrToInt64(wmeDateFrom->unmaskedText() + wmeTimeFrom->unmaskedText()) >
        SafeStrToInt64(wmeDateTo->unmaskedText() + wmeTimeTo->unmaskedText()))
        refuse(QStringLiteral("일자 기간을 정확히 입력하십시오."), wmeDateFrom);
    // A member number left over from an earlier lookup is dropped once the member label is empty,
    // so it no longer filters the list.
    if (wlbMember->text().isEmpty()) MainMemberNo.clear();

    // The window runs from the first minute's second 01 to the last minute's second 59.
    const auto stamp = [](const widgets::MaskEdit *date, const widgets::MaskEdit *time, const char *seconds) {
        const QString t = time->unmaskedText();
        return FormatDate8(date->unmaskedText()) + u' ' + t.left(2) + u':' + t.mid(2, 2) + u':' +
               QLatin1String(seconds);
    };
    Filter f;
    f.params = {{QStringLiteral("U_DATE_FROM"), stamp(wmeDateFrom, wmeTimeFrom, "01")},
                {QStringLiteral("U_DATE_TO"), stamp(wmeDateTo, wmeTimeTo, "59")}};
    // BETWEEN includes both ends of the window.
    f.add(QStringLiteral(" WHERE C1.U_DATE BETWEEN :U_DATE_FROM AND :U_DATE_TO"));
    f.addIf(wcbStatusCode->code(), QStringLiteral("   AND C1.STATUS_CODE = :STATUS_CODE"),
            QStringLiteral("STATUS_CODE"));
    f.addIf(wcbUpjangCode->code(), QStringLiteral("   AND C1.UPJANG_CODE = :UPJANG_CODE"),
            QStringLiteral("UPJANG_CODE"));
    f.addIf(wcbRoomType->code(), QStringLiteral("   AND C1.ROOM_TYPE = :ROOM_TYPE"), QStringLiteral("ROOM_TYPE"));
    f.addIf(wcbRsvWay->code(), QStringLiteral("   AND C1.RSV_WAY = :RSV_WAY"), QStringLiteral("RSV_WAY"));
    f.addIf(wmeBgnDate->unmaskedText(), QStringLiteral("   AND C1.CHECKIN_DATE >= :BGN_DATE"),
            QStringLiteral("BGN_DATE"));
    f.addIf(wmeEndDate->unmaskedText(), QStringLiteral("   AND C1.CHECKIN_DATE <= :END_DATE"),
            QStringLiteral("END_DATE"));
    f.addIf(wcbCheckinCode->code(), QStringLiteral("   AND C1.CHECKIN_YN = :CHECKIN_YN"), QStringLiteral("CHECKIN_YN"));
    f.addIf(MainMemberNo, QStringLiteral("   AND B1.MAIN_MEMBER_NO = :MAIN_MEMBER_NO"),
            QStringLiteral("MAIN_MEMBER_NO"));
    f.addIf(LikePattern(wedGuestName->text()),
            QStringLiteral("   AND (C1.GUEST_NAME LIKE :GUEST_NAME OR C1.ACCEPT_NAME LIKE :GUEST_NAME)"),
            QStringLiteral("GUEST_NAME"));
    // U_DATE and I_DATE are shown in the short stamp form. RSV_NO shows eight characters from the
    // third. TOT_AMT and ROOM_NO come from database functions per reservation.
    SetListQuery(QStringLiteral("SELECT ") + shortStamp(QStringLiteral("C1.U_DATE")) +
                     QStringLiteral(
                         " AS U_DATE, Z1.EMP_NAME, SUBSTR(C1.RSV_NO, 3, 8) AS RSV_NO, C1.MEMBER_NO,\n"
                         "       B1.MEMBER_NAME, C1.GUEST_NAME, C1.ACCEPT_NAME,\n"
                         "       FN_ZA010MS_04(C1.GUEST_TEL_NO) AS GUEST_TEL_NO, G1.DETAIL_NAME AS GUEST_TYPE_NAME,\n"
                         "       C1.ROOM_TYPE, C1.CHECKIN_DATE, C1.NIGHTS, C1.ROOM_CNT,\n"
                         "       FN_CAI010_04(C1.RSV_NO, C1.ROOM_CNT) AS TOT_AMT, FN_CAI010_05(C1.RSV_NO) AS ROOM_NO,\n"
                         "       S1.DETAIL_NAME AS STATUS_CODE_NAME, C1.CHECKIN_YN, W1.DETAIL_NAME AS RSV_WAY_NAME,\n"
                         "       CASE WHEN C1.RAO_YN = 'Y' THEN '확정' ELSE '비확정' END AS RAO_YN, C1.REMARKS, ") +
                     shortStamp(QStringLiteral("C1.I_DATE")) + QStringLiteral(" AS I_DATE\n") + CAS016Source,
                 f);
    HotelList::bbtSearchClick();
    // The totals use the same source and filter as the list, including its inner join on ZA010MS.
    // The count therefore matches the listed rows.
    const auto totals = Totals(
        QStringLiteral("SELECT COUNT(*) AS ROW_CNT, COALESCE(SUM(C1.ROOM_CNT), 0) AS ROOM_CNT\n") + CAS016Source, f);
    rgrGridFooters.setFooterText(FooterCol::RsvNo,
                                 widgets::formatThousands(totals.value(QStringLiteral("ROW_CNT")).toLongLong()));
    rgrGridFooters.setFooterText(FooterCol::RoomCnt,
                                 widgets::formatThousands(totals.value(QStringLiteral("ROOM_CNT")).toLongLong()));
}

void TfrmCAS016::bbtPrintClick()
{
    TfrmZZS010::bbtPrintClick();
    std::unique_ptr<TfrmCAP016, ClosePrintForm> print(new TfrmCAP016(shared::EmpNo, &qryQuery.database()));
    // Each side becomes the formatted date, a space, the formatted HH:MM and a trailing space,
    // which FormatPeriod then joins.
    const auto side = [](const widgets::MaskEdit *date, const widgets::MaskEdit *time) {
        return FormatDate8(date->unmaskedText()) + u' ' + FormatHHMM(time->unmaskedText()) + u' ';
    };
    print->qrlCondition->caption =
        QStringLiteral("* 입력일시 : ") + FormatPeriod(side(wmeDateFrom, wmeTimeFrom), side(wmeDateTo, wmeTimeTo)) +
        QStringLiteral(",  호텔구분 : ") + comboText(wcbUpjangCode) + QStringLiteral(",  예약구분 : ") +
        comboText(wcbRsvWay) + QStringLiteral(",  예약 : ") + comboText(wcbStatusCode) +
        QStringLiteral(",   입실일자 : ") + FormatDatePeriod(wmeBgnDate->unmaskedText(), wmeEndDate->unmaskedText());
    // The summary reuses the footer texts from the last search. If the panel has changed since
    // then, it may disagree with the condition line.
    framework::listprint::addSummary(*print, QStringLiteral("Cnt : ") + rgrGridFooters.footerText(FooterCol::RsvNo) +
                                                 QStringLiteral("   ") + rgrGridFooters.footerText(FooterCol::RoomCnt));
    PrintList(*print);
}
