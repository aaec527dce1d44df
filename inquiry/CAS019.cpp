/*
 * Lists live hotel reservations (status R or U) of members numbered "23..." whose stay overlaps a
 * period, with charges, room numbers and change stamps. The constructor hides the print, preview
 * and Excel buttons, adds package and dealer lookup fields and two combos, and routes both lookup
 * buttons through framework::runAction. FormShow sets a 30-day period and resets both combos.
 * bbtSearchClick binds only the dates, two code heads and the line break, so apart from the period
 * the statement's WHERE clause is fixed.
 */
#include "inquiry/CAS019.h"

#include "common/Formats.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/lookups/Lookups.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QComboBox>
#include <QPushButton>
#include <QToolButton>

using framework::make;
using widgets::GridColumn;

namespace
{

const QList<GridColumn> &cas019Columns()
{
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    // Eighteen columns, built on the first call and shared by every later call.
    static const QList<GridColumn> list{
        {.title = QStringLiteral("예약번호"), .fieldName = QStringLiteral("RSV_NO"), .width = 70},
        {.title = QStringLiteral("패키지번호"), .fieldName = QStringLiteral("ACCEPT_NO"), .width = 80},
        {.title = QStringLiteral("딜러번호"), .fieldName = QStringLiteral("MEMBER_NO"), .width = 80},
        {.title = QStringLiteral("딜러명"), .fieldName = QStringLiteral("MEMBER_NAME"), .width = 80},
        {.title = QStringLiteral("고객명"), .fieldName = QStringLiteral("GUEST_NAME"), .width = 70},
        {.title = QStringLiteral("패키지명"), .fieldName = QStringLiteral("ACCEPT_NAME"), .width = 100},
        {.title = QStringLiteral("고객연락처"), .fieldName = QStringLiteral("GUEST_TEL_NO"), .width = 95},
        {.title = QStringLiteral("우대구분"), .fieldName = QStringLiteral("GUEST_TYPE"), .width = 50},
        {.title = QStringLiteral("객실형"), .fieldName = QStringLiteral("ROOM_TYPE"), .width = 45},
        {.title = QStringLiteral("입실일자"),
         .fieldName = QStringLiteral("CHECKIN_DATE"),
         .width = 75,
         .displayFormat = QStringLiteral("####-##-##")},
        {.title = QStringLiteral("박수"), .fieldName = QStringLiteral("NIGHTS"), .width = 35, .alignment = right},
        {.title = QStringLiteral("객실수"), .fieldName = QStringLiteral("ROOM_CNT"), .width = 45, .alignment = right},
        {.title = QStringLiteral("요금금액"),
         .fieldName = QStringLiteral("TOT_AMT"),
         .width = 80,
         .alignment = right,
         .displayFormat = QStringLiteral("#,##0")},
        {.title = QStringLiteral("객실번호"), .fieldName = QStringLiteral("ROOM_NO"), .width = 80},
        {.title = QStringLiteral("예약방법"), .fieldName = QStringLiteral("RSV_WAY_NAME"), .width = 60},
        {.title = QStringLiteral("예약상태"), .fieldName = QStringLiteral("STATUS_NAME"), .width = 60},
        {.title = QStringLiteral("비고"), .fieldName = QStringLiteral("REMARKS"), .width = 200},
        {.title = QStringLiteral("변경일시"), .fieldName = QStringLiteral("U_DATE"), .width = 140},
    };
    return list;
}

// The stay test uses CHECKOUT_DATE > :DATE_FROM, so a reservation leaving on the from-date is not
// listed. U_DATE shows as "YY/MM/DD HH:MM, name", built from characters 3-4, 6-7, 9-10 and 12-16;
// the name is empty when no employee matches. The inner joins on W1 and S1 drop a reservation
// whose way or status code has no entry under the bound head. STATUS_NAME shows 투숙 for any
// checked-in reservation, whatever its status code.
const QString CAS019Select = QStringLiteral(
    "SELECT SUBSTR(C1.RSV_NO, 3, 8) AS RSV_NO, C1.ACCEPT_NO, C1.MEMBER_NO, B1.MEMBER_NAME, C1.GUEST_NAME,\n"
    "       C1.ACCEPT_NAME, FN_ZA010MS_04(C1.GUEST_TEL_NO) AS GUEST_TEL_NO, C1.GUEST_TYPE, C1.ROOM_TYPE,\n"
    "       C1.CHECKIN_DATE, C1.NIGHTS, C1.ROOM_CNT, FN_CAI010_04(C1.RSV_NO, C1.ROOM_CNT) AS TOT_AMT,\n"
    "       FN_CAI010_05(C1.RSV_NO) AS ROOM_NO, W1.DETAIL_NAME AS RSV_WAY_NAME,\n"
    "       CASE WHEN C1.CHECKIN_YN = 'Y' THEN '투숙' ELSE S1.DETAIL_NAME END AS STATUS_NAME,\n"
    "       REPLACE(C1.REMARKS, :CRLF, ' ') AS REMARKS,\n"
    "       SUBSTR(C1.U_DATE, 3, 2) || '/' || SUBSTR(C1.U_DATE, 6, 2) || '/' || SUBSTR(C1.U_DATE, 9, 2) || ' ' ||\n"
    "       SUBSTR(C1.U_DATE, 12, 5) || ', ' || COALESCE(Z1.EMP_NAME, '') AS U_DATE\n"
    "  FROM CA010MS C1\n"
    "  LEFT JOIN BB010MS B1 ON B1.MEMBER_NO = C1.MEMBER_NO\n"
    "  JOIN ZX010MS W1 ON W1.HEAD = :RSV_WAY_HEAD AND W1.DETAIL = C1.RSV_WAY\n"
    "  JOIN ZX010MS S1 ON S1.HEAD = :STATUS_HEAD AND S1.DETAIL = C1.STATUS_CODE\n"
    "  LEFT JOIN ZA010MS Z1 ON Z1.EMP_NO = C1.U_EMP_NO\n"
    " WHERE C1.STATUS_CODE IN ('R', 'U')\n"
    "   AND C1.CHECKIN_DATE <= :DATE_TO AND C1.CHECKOUT_DATE > :DATE_FROM\n"
    "   AND C1.MEMBER_NO LIKE '23%'");

} // namespace

TfrmCAS019::TfrmCAS019(QWidget *parent) : HotelList(parent)
{
    setObjectName(QStringLiteral("frmCAS019"));
    setWindowTitle(QStringLiteral("딜러 패키지 예약 현황"));
    // Only searching remains on the button bar of this form.
    bbtPrint->hide();
    bbtPreview->hide();
    bbtExcel->hide();
    addPeriod(QStringLiteral("* 입실/유숙"));
    wedMember = make<widgets::Edit>(panSearch, "wedMember");
    sbtMemberPkg = make<QToolButton>(panSearch, "sbtMemberPkg");
    sbtMemberPkg->setText(QStringLiteral("..."));
    wlbMember = make<widgets::Label>(panSearch, "wlbMember");
    WedMemberDealer = make<widgets::Edit>(panSearch, "WedMemberDealer");
    sbtMemberDealer = make<QToolButton>(panSearch, "sbtMemberDealer");
    sbtMemberDealer->setText(QStringLiteral("..."));
    WlbMemberDealer = make<widgets::Label>(panSearch, "WlbMemberDealer");
    cmbPkg = make<QComboBox>(panSearch, "cmbPkg");
    cmbPkg->addItems({QStringLiteral("전체"), QStringLiteral("패키지")});
    CmbDealer = make<QComboBox>(panSearch, "CmbDealer");
    CmbDealer->addItems({QStringLiteral("전체"), QStringLiteral("딜러")});
    // The package fields come first, then the dealer fields, all on the first search row; the two
    // combos go on the second row after nextSearchRow.
    form()
        ->field(QStringLiteral("패키지 No"), wedMember)
        .add(sbtMemberPkg)
        .add(wlbMember)
        .field(QStringLiteral("딜러 No"), WedMemberDealer)
        .add(sbtMemberDealer)
        .add(WlbMemberDealer);
    nextSearchRow();
    form()->field(QStringLiteral("패키지구분"), cmbPkg).field(QStringLiteral("딜러구분"), CmbDealer);
    // Both lookups run inside framework::runAction rather than straight from the clicked signal.
    connect(sbtMemberPkg, &QToolButton::clicked, this,
            [this] { framework::runAction([this] { sbtMemberPkgClick(); }); });
    connect(sbtMemberDealer, &QToolButton::clicked, this,
            [this] { framework::runAction([this] { sbtMemberDealerClick(); }); });
    rgrGrid->setColumns(cas019Columns());
    FixedColumns = true;
}

void TfrmCAS019::FormShow()
{
    HotelList::FormShow();
    // Each show also puts both combos back on their first item, 전체.
    SetPeriodDays(30);
    cmbPkg->setCurrentIndex(0);
    CmbDealer->setCurrentIndex(0);
}

void TfrmCAS019::sbtMemberPkgClick()
{
    // An empty MemberNo means no member was picked; the edit and label then keep their previous
    // text.
    const MemberChoice found = LookupMember(wedMember->text(), true);
    if (found.MemberNo.isEmpty()) return;
    wedMember->setText(found.MemberNo);
    wlbMember->setText(found.MemberName);
}

void TfrmCAS019::sbtMemberDealerClick()
{
    // This follows the same rule as the package lookup, applied to the dealer fields.
    const MemberChoice found = LookupMember(WedMemberDealer->text(), true);
    if (found.MemberNo.isEmpty()) return;
    WedMemberDealer->setText(found.MemberNo);
    WlbMemberDealer->setText(found.MemberName);
}

// No checks: the dates go to the query as typed. The package and dealer
// fields take no part in the search.
void TfrmCAS019::bbtSearchClick()
{
    Filter f;
    // RSV_WAY_HEAD and STATUS_HEAD choose the code groups joined as W1 and S1; CRLF is the break
    // that REPLACE turns into spaces in REMARKS.
    f.params = {{QStringLiteral("DATE_FROM"), wmeCheckDateFrom->unmaskedText()},
                {QStringLiteral("DATE_TO"), wmeCheckDateTo->unmaskedText()},
                {QStringLiteral("RSV_WAY_HEAD"), QStringLiteral("C0017")},
                {QStringLiteral("STATUS_HEAD"), QStringLiteral("C0001")},
                {QStringLiteral("CRLF"), QStringLiteral("\r\n")}};
    // The statement is set before the base search runs it.
    SetListQuery(CAS019Select, f);
    HotelList::bbtSearchClick();
}
