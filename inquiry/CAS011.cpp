/*
 * Lists every stored version of the hotel reservations whose stay overlaps the chosen period, with
 * an account of each version. The constructor builds the search panel and the grid. bbtSearchClick
 * checks the panel, collects the optional conditions in a Filter and hands the statement to
 * HotelList::bbtSearchClick, which runs it. The grid shows each reservation number as eight
 * characters plus "-KEY_SEQ", so CurrentRsvNo cuts that suffix off before the inherited code uses
 * the number. bbtPrintClick sends the same rows to the CAP011 print with a caption built from the
 * panel's texts.
 */
#include "inquiry/CAS011.h"

#include "common/Globals.h"
#include "inquiry/CAP011.h"

#include "common/Formats.h"
#include "common/Utils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

using widgets::GridColumn;

namespace
{

const QList<GridColumn> &cas011Columns()
{
    // Built once on first use. Each fieldName must match a column alias in the statement in
    // bbtSearchClick, or the column stays empty.
    static const QList<GridColumn> list{
        {.title = QStringLiteral("예약번호"), .fieldName = QStringLiteral("RSV_NO"), .width = 85},
        {.title = QStringLiteral("회원번호"), .fieldName = QStringLiteral("MEMBER_NO"), .width = 80},
        {.title = QStringLiteral("회원명"), .fieldName = QStringLiteral("MEMBER_NAME"), .width = 70},
        {.title = QStringLiteral("투숙자"), .fieldName = QStringLiteral("GUEST_NAME"), .width = 70},
        {.title = QStringLiteral("신청자"), .fieldName = QStringLiteral("ACCEPT_NAME"), .width = 70},
        {.title = QStringLiteral("상태"), .fieldName = QStringLiteral("STATUS"), .width = 45},
        {.title = QStringLiteral("유형"), .fieldName = QStringLiteral("ROOM_TYPE"), .width = 40},
        {.title = QStringLiteral("우대"), .fieldName = QStringLiteral("GUEST_TYPE"), .width = 40},
        {.title = QStringLiteral("예약사항"), .fieldName = QStringLiteral("RSV_DATA"), .width = 150},
        {.title = QStringLiteral("총요금"),
         .fieldName = QStringLiteral("USE_AMT"),
         .width = 80,
         .alignment = Qt::AlignRight | Qt::AlignVCenter,
         .displayFormat = QStringLiteral("#,##0")},
        {.title = QStringLiteral("참고사항"), .fieldName = QStringLiteral("REMARKS"), .width = 200},
        {.title = QStringLiteral("입력일, 입력자"), .fieldName = QStringLiteral("SYS_DATE"), .width = 120},
        {.title = QStringLiteral("예약방법"), .fieldName = QStringLiteral("RSV_WAY"), .width = 60},
        {.title = QStringLiteral("투숙자 HP"), .fieldName = QStringLiteral("MOBILE_NO"), .width = 95},
        {.title = QStringLiteral("신청자 HP"), .fieldName = QStringLiteral("ACCEPT_TEL_NO"), .width = 95},
    };
    return list;
}

// Gives the SQL for a YYYYMMDD column as YY/MM/DD. Characters 3-4, 5-6 and 7-8 are taken, so the
// century is dropped.
QString yymmdd(const QString &column)
{
    return QStringLiteral("SUBSTR(%1, 3, 2) || '/' || SUBSTR(%1, 5, 2) || '/' || SUBSTR(%1, 7, 2)").arg(column);
}

} // namespace

TfrmCAS011::TfrmCAS011(QWidget *parent) : HotelList(parent)
{
    setObjectName(QStringLiteral("frmCAS011"));
    setWindowTitle(QStringLiteral("호텔 예약 HISTORY"));
    addMember(QStringLiteral("회원No/명"));
    addGuestName(QStringLiteral("투숙객"));
    addRsvNo(QStringLiteral("예약번호"), 10);
    nextSearchRow();
    addPeriod(QStringLiteral("* 입실/유숙"));
    addHotel(QStringLiteral("호텔구분"));
    rgrGrid->setColumns(cas011Columns());
    FixedColumns = true;
    bbtExcel->hide();
}

void TfrmCAS011::FormShow()
{
    HotelList::FormShow();
    FillHotels(QString(""));
    SetPeriodDays(0);
}

void TfrmCAS011::edtExit(QWidget *control)
{
    // The member number is expanded before the base handler runs, so HotelList sees the full form
    // when it looks up the member.
    if (control == wedMember) wedMember->setText(ExpandMemberNo(wedMember->text()));
    HotelList::edtExit(control);
}

void TfrmCAS011::bbtSearchClick()
{
    // Both checks run before any condition is read from the panel.
    CheckPeriod();
    CheckMemberAndRsvNo();
    Filter f;
    // CRLF is bound as a parameter so that REPLACE in the statement can turn remark line breaks
    // into spaces. Each remark then fits one grid row.
    f.params = {{QStringLiteral("DATE_FROM"), wmeCheckDateFrom->unmaskedText()},
                {QStringLiteral("DATE_TO"), wmeCheckDateTo->unmaskedText()},
                {QStringLiteral("CRLF"), QStringLiteral("\r\n")}};
    // A stay touches the period when it checks out after DATE_FROM and checks in on or before
    // DATE_TO. With DATE_FROM on day 10, a stay checking out on day 10 is left out and one
    // checking out on day 11 is kept. Rows with a blank number or a KEY_SEQ of 0 or less are never
    // listed.
    f.add(QStringLiteral(" WHERE C1.RSV_NO > ' ' AND C1.KEY_SEQ > 0\n"
                         "   AND C1.CHECKOUT_DATE > :DATE_FROM AND C1.CHECKIN_DATE <= :DATE_TO"));
    // Family members share the main member number; 8-character numbers are memberships, not members.
    if (!MainMemberNo.isEmpty())
        f.add(QStringLiteral("   AND B1.MAIN_MEMBER_NO = :MAIN_MEMBER_NO AND LENGTH(B1.MEMBER_NO) > 8"),
              QStringLiteral("MAIN_MEMBER_NO"), MainMemberNo);
    // Each addIf passes a value, its clause and its parameter name. The reservation-number line
    // passes an empty string for a blank box, so ExpandRsvNo is never called on nothing.
    f.addIf(wcbUpjangCode->code(), QStringLiteral("   AND C1.UPJANG_CODE = :UPJANG_CODE"),
            QStringLiteral("UPJANG_CODE"));
    f.addIf(wcbRoomType->code(), QStringLiteral("   AND C1.ROOM_TYPE = :ROOM_TYPE"), QStringLiteral("ROOM_TYPE"));
    f.addIf(wedRsvNo->text().isEmpty() ? QString() : ExpandRsvNo(wedRsvNo->text()),
            QStringLiteral("   AND C1.RSV_NO = :RSV_NO"), QStringLiteral("RSV_NO"));
    f.addIf(LikePattern(wedGuestName->text()), QStringLiteral("   AND C1.GUEST_NAME LIKE :GUEST_NAME"),
            QStringLiteral("GUEST_NAME"));
    // STATUS is filled only on the row whose KEY_SEQ is the highest for its reservation. The CASE
    // has no ELSE, so older versions get NULL. USE_AMT adds each day's rate times ROOM_CNT for the
    // days from check-in up to, but not including, check-out. For each day it takes only the
    // latest KEY_SEQ of the matching rate row. SYS_DATE takes month, day and HH:MM from U_DATE.
    // Every join is a LEFT JOIN, so a row with no member, code or employee is still listed, and
    // COALESCE keeps SYS_DATE from turning NULL.
    SetListQuery(
        QStringLiteral(
            "SELECT SUBSTR(C1.RSV_NO, 3, 8) || '-' || CAST(C1.KEY_SEQ AS VARCHAR(10)) AS RSV_NO, C1.MEMBER_NO,\n"
            "       B1.MEMBER_NAME, C1.GUEST_NAME, C1.ACCEPT_NAME,\n"
            "       CASE WHEN C1.KEY_SEQ = (SELECT MAX(H1.KEY_SEQ) FROM CA010MH H1 WHERE H1.RSV_NO = C1.RSV_NO) THEN\n"
            "            CASE WHEN C1.STATUS_CODE = 'C' THEN '취소' WHEN C1.STATUS_CODE = 'N' THEN 'N/S'\n"
            "                 WHEN C1.CHECKIN_YN = 'Y' THEN '투숙' ELSE S1.DETAIL_NAME END END AS STATUS,\n"
            "       C1.ROOM_TYPE, C1.GUEST_TYPE,\n       ") +
            yymmdd(QStringLiteral("C1.CHECKIN_DATE")) + QStringLiteral(" || ' ~ ' || ") +
            yymmdd(QStringLiteral("C1.CHECKOUT_DATE")) +
            QStringLiteral(
                " || ',' || CAST(C1.NIGHTS AS VARCHAR(5)) || '박,' || CAST(C1.ROOM_CNT AS VARCHAR(5)) || '실' AS "
                "RSV_DATA,\n"
                "       (SELECT COALESCE(SUM(D1.USE_AMT * C1.ROOM_CNT), 0) FROM CA011DH D1\n"
                "         WHERE D1.RSV_NO = C1.RSV_NO AND D1.USE_DATE >= C1.CHECKIN_DATE AND D1.USE_DATE < "
                "C1.CHECKOUT_DATE\n"
                "           AND D1.MENU_ITEM2 = C1.GUEST_TYPE AND D1.MENU_ITEM3 = C1.ROOM_TYPE\n"
                "           AND D1.KEY_SEQ = (SELECT MAX(E1.KEY_SEQ) FROM CA011DH E1 WHERE E1.RSV_NO = D1.RSV_NO\n"
                "                 AND E1.USE_DATE = D1.USE_DATE AND E1.UPJANG_CODE = D1.UPJANG_CODE\n"
                "                 AND E1.MENU_ITEM2 = D1.MENU_ITEM2 AND E1.MENU_ITEM3 = D1.MENU_ITEM3)) AS USE_AMT,\n"
                "       REPLACE(C1.REMARKS, :CRLF, ' ') AS REMARKS,\n"
                "       SUBSTR(C1.U_DATE, 6, 2) || '/' || SUBSTR(C1.U_DATE, 9, 2) || ' ' || SUBSTR(C1.U_DATE, 12, 5) "
                "|| ' '\n"
                "         || COALESCE(Z1.EMP_NAME, '') AS SYS_DATE,\n"
                "       W1.DETAIL_NAME AS RSV_WAY, FN_ZA010MS_04(C1.MOBILE_NO) AS MOBILE_NO,\n"
                "       FN_ZA010MS_04(C1.ACCEPT_TEL_NO) AS ACCEPT_TEL_NO\n"
                "  FROM CA010MH C1\n"
                "  LEFT JOIN BB010MS B1 ON B1.MEMBER_NO = C1.MEMBER_NO\n"
                "  LEFT JOIN ZX010MS S1 ON S1.HEAD = 'C0001' AND S1.DETAIL = C1.STATUS_CODE\n"
                "  LEFT JOIN ZX010MS W1 ON W1.HEAD = 'C0017' AND W1.DETAIL = C1.RSV_WAY\n"
                "  LEFT JOIN ZA010MS Z1 ON Z1.EMP_NO = C1.U_EMP_NO"),
        f);
    // Runs after SetListQuery, because the base search opens the statement that was just set.
    HotelList::bbtSearchClick();
}

QString TfrmCAS011::CurrentRsvNo() const
{
    // A shown number such as "12345678-3" becomes "12345678", which drops the version suffix that
    // the statement added.
    return HotelList::CurrentRsvNo().left(8);
}

void TfrmCAS011::bbtPrintClick()
{
    TfrmZZS010::bbtPrintClick();
    // ClosePrintForm disposes of the print form when the pointer leaves scope. The form reads
    // through the same database connection as the list query.
    std::unique_ptr<TfrmCAP011, ClosePrintForm> print(new TfrmCAP011(shared::EmpNo, &qryQuery.database()));
    // The condition line repeats the panel's texts as they stand, whether or not a search has run
    // since they were changed.
    print->qrlCondition->caption = PeriodCondition(QStringLiteral("* 입실/유숙")) + QStringLiteral(", 예약번호 : ") +
                                   wedRsvNo->text() + QStringLiteral(", 투숙객 : ") + wedMember->text() +
                                   QStringLiteral(", ") + wlbMember->text() + QStringLiteral(", 투숙자명 : ") +
                                   wedGuestName->text();
    PrintList(*print);
}
