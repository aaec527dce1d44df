/*
 * Shows one membership's room usage in a chosen date range: front-office stays and not-yet-arrived
 * reservations of every member under the main member number, with a summary grid of the period's
 * days below. The period combo fills the date range. The search checks the dates and the member,
 * binds the main member number and the dates to the union statement with its default order, runs
 * the base search, then fills the summary for the looked-up member and period. Grid colours mark
 * cancelled and no-show rows and tint the check-in day by its use code, and printing hands the
 * query to the printed list.
 */
#include "setup/usage/CDS010.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Alignments.h"
#include "framework/kit/Builders.h"
#include "framework/kit/GridColumns.h"
#include "framework/kit/ListPrint.h"
#include "framework/lookups/CodeLists.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Scale.h"
#include "platform/widgets/TypedGrid.h"
#include "setup/usage/CDP010.h"

#include <QToolButton>

#include <memory>

using framework::make;

namespace
{

using framework::align::Right;
// Appended after the wrapped union, so the order applies to the combined rows; a column-title sort
// drops it first.
const QString CDS010DefaultOrder = QStringLiteral(" order by checkin_date, rsv_no ");

// The entries follow CDS010Columns position by position, hidden columns included, so TypedGrid can
// find a column by name; adding or moving one of those columns needs the same change here.
enum class CDS010Col {
    CDS010UseCode,
    Status,
    CDS010RoomType,
    RoomNo,
    GuestType,
    CheckinView,
    Nights,
    Checkout,
    RoomCnt,
    RsvNo,
    GuestName,
    Amount
};

// USE_CODE, though hidden, feeds the colour of the check-in cell; the other hidden columns stay in
// the rows without being shown.
const QList<widgets::GridColumn> CDS010Columns{
    framework::hiddenColumn("사용일코드", "USE_CODE"),
    {.title = QStringLiteral("상태"), .fieldName = QStringLiteral("STATUS_NAME"), .width = 40},
    {.title = QStringLiteral("유형"), .fieldName = QStringLiteral("ROOM_TYPE"), .width = 36},
    {.title = QStringLiteral("룸번호"), .fieldName = QStringLiteral("ROOM_NO"), .width = 50},
    {.title = QStringLiteral("우대구분"), .fieldName = QStringLiteral("GUEST_TYPE_NAME"), .width = 110},
    {.title = QStringLiteral("입실일자"), .fieldName = QStringLiteral("CHECKIN_VIEW"), .width = 110},
    {.title = QStringLiteral("박수"), .fieldName = QStringLiteral("NIGHTS"), .width = 36, .alignment = Right},
    framework::hiddenColumn("퇴실일자", "CHECKOUT_DATE"),
    {.title = QStringLiteral("객실수"), .fieldName = QStringLiteral("ROOM_CNT"), .width = 44, .alignment = Right},
    {.title = QStringLiteral("예약번호"), .fieldName = QStringLiteral("RSV_NO"), .width = 70},
    {.title = QStringLiteral("투숙객명"), .fieldName = QStringLiteral("GUEST_NAME"), .width = 80},
    {.title = QStringLiteral("객실요금"),
     .fieldName = QStringLiteral("ROOM_AMT"),
     .width = 80,
     .alignment = Right,
     .displayFormat = QStringLiteral("#,##0")},
    framework::hiddenColumn("호텔", "UPJANG_NAME"),
    {.title = QStringLiteral("회원번호"), .fieldName = QStringLiteral("MEMBER_NO"), .width = 80},
    {.title = QStringLiteral("회원명"), .fieldName = QStringLiteral("MEMBER_NAME"), .width = 80},
    {.title = QStringLiteral("본인"), .fieldName = QStringLiteral("USER_CODE_NAME"), .width = 50},
    {.title = QStringLiteral("비고"), .fieldName = QStringLiteral("REMARKS"), .width = 200},
    framework::hiddenColumn("CHECKIN_DATE", "CHECKIN_DATE"),
};

// Builds an SQL expression that turns an eight-character YYYYMMDD column into YYYY-MM-DD and adds
// a comma and the kind name when that name is not null; passed NULL, the COALESCE leaves just the
// date.
QString checkinView(const char *date, const QString &kindName)
{
    const QString d = QString::fromLatin1(date);
    return QStringLiteral("SUBSTR(%1, 1, 4) || '-' || SUBSTR(%1, 5, 2) || '-' || SUBSTR(%1, 7, 2) || "
                          "COALESCE(',' || %2, '')")
        .arg(d, kindName);
}

// Stays of the membership's members at the front office, and their
// reservations whose guests have not arrived; each on a calendar day of
// its hotel and with a named guest type.
QString cds010Statement()
{
    // A same-day stay counts as one night. A stay's amount sums the daily unit amounts from the
    // check-in day (the day before for check-in type '2') to the day before checkout, so check-in
    // on day D and checkout on D+2 sums D and D+1. Reservation rows have no room number, take
    // their amount from the reservation's use amounts through the checkout day, and show their
    // status by name. Both branches keep rows whose stay overlaps the range and show characters
    // three to ten of the reservation number.
    return QStringLiteral(
               "SELECT * FROM (\n"
               "SELECT c.USE_CODE, '입실' AS STATUS_NAME, d.ROOM_TYPE, d.ROOM_NO, z.DETAIL_NAME AS GUEST_TYPE_NAME,\n"
               "       %1 AS CHECKIN_VIEW,\n"
               "       CASE WHEN FN_DAY_DIFF(d.CHECKIN_DATE, d.CHECKOUT_DATE) = 0 THEN 1\n"
               "            ELSE FN_DAY_DIFF(d.CHECKIN_DATE, d.CHECKOUT_DATE) END AS NIGHTS,\n"
               "       d.CHECKOUT_DATE, 1 AS ROOM_CNT, SUBSTR(d.RSV_NO, 3, 8) AS RSV_NO, d.GUEST_NAME,\n"
               "       (SELECT CAST(COALESCE(SUM(a.UNIT_AMT), 0) AS BIGINT) FROM DA030MS a\n"
               "         WHERE a.UPJANG_CODE = d.UPJANG_CODE AND a.RSV_NO = d.RSV_NO AND a.MANAGE_NO = d.MANAGE_NO\n"
               "           AND a.TASK_DATE >= CASE WHEN d.CHECKIN_TYPE = '2' THEN FN_ADD_DAYS(d.CHECKIN_DATE, -1)\n"
               "                                   ELSE d.CHECKIN_DATE END\n"
               "           AND a.TASK_DATE <= CASE WHEN d.CHECKIN_DATE = d.CHECKOUT_DATE THEN d.CHECKOUT_DATE\n"
               "                                   ELSE FN_ADD_DAYS(d.CHECKOUT_DATE, -1) END) AS ROOM_AMT,\n"
               "       j.UPJANG_NAME, b.MEMBER_NO, b.MEMBER_NAME, u.DETAIL_NAME AS USER_CODE_NAME, d.REMARKS,\n"
               "       d.CHECKIN_DATE\n"
               "  FROM BB010MS b\n"
               "  JOIN DA010MS d ON d.MEMBER_NO = b.MEMBER_NO\n"
               "  JOIN CX011MS c ON c.UPJANG_CODE = d.UPJANG_CODE AND c.USE_DATE = d.CHECKIN_DATE\n"
               "  JOIN ZX010MS z ON z.HEAD = 'Z0006' AND z.DETAIL = d.GUEST_TYPE\n"
               "  LEFT JOIN ZX010MS k ON k.HEAD = 'DA001' AND k.DETAIL = d.CHECKIN_TYPE\n"
               "  LEFT JOIN ZX010MS u ON u.HEAD = 'C0019' AND u.DETAIL = d.USER_CODE\n"
               "  LEFT JOIN JA010MS j ON j.UPJANG_CODE = d.UPJANG_CODE\n"
               " WHERE b.MAIN_MEMBER_NO = :main_member_no AND d.OUT_YN IN ('Y', 'N')\n"
               "   AND d.CHECKOUT_DATE >= :From_Date AND d.CHECKIN_DATE <= :To_Date\n"
               "UNION ALL\n"
               "SELECT c.USE_CODE,\n"
               "       CASE r.STATUS_CODE WHEN 'R' THEN '예약' WHEN 'U' THEN '변경' WHEN 'C' THEN '취소'\n"
               "                          WHEN 'N' THEN 'N/S' ELSE r.STATUS_CODE END,\n"
               "       r.ROOM_TYPE, '', z.DETAIL_NAME, %2,\n"
               "       CASE WHEN FN_DAY_DIFF(r.CHECKIN_DATE, r.CHECKOUT_DATE) = 0 THEN 1\n"
               "            ELSE FN_DAY_DIFF(r.CHECKIN_DATE, r.CHECKOUT_DATE) END,\n"
               "       r.CHECKOUT_DATE, r.ROOM_CNT, SUBSTR(r.RSV_NO, 3, 8), r.GUEST_NAME,\n"
               "       (SELECT CAST(COALESCE(SUM(n.USE_AMT), 0) AS BIGINT) FROM CA011DT n\n"
               "         WHERE n.RSV_NO = r.RSV_NO AND n.USE_DATE >= r.CHECKIN_DATE AND n.USE_DATE <= "
               "r.CHECKOUT_DATE),\n"
               "       j.UPJANG_NAME, b.MEMBER_NO, b.MEMBER_NAME, u.DETAIL_NAME, r.REMARKS, r.CHECKIN_DATE\n"
               "  FROM BB010MS b\n"
               "  JOIN CA010MS r ON r.MEMBER_NO = b.MEMBER_NO\n"
               "  JOIN CX011MS c ON c.UPJANG_CODE = r.UPJANG_CODE AND c.USE_DATE = r.CHECKIN_DATE\n"
               "  JOIN ZX010MS z ON z.HEAD = 'Z0006' AND z.DETAIL = r.GUEST_TYPE\n"
               "  LEFT JOIN ZX010MS u ON u.HEAD = 'C0019' AND u.DETAIL = r.USER_CODE\n"
               "  LEFT JOIN JA010MS j ON j.UPJANG_CODE = r.UPJANG_CODE\n"
               " WHERE b.MAIN_MEMBER_NO = :main_member_no AND r.CHECKIN_YN = 'N'\n"
               "   AND r.CHECKOUT_DATE >= :From_Date AND r.CHECKIN_DATE <= :To_Date) x\n")
        .arg(checkinView("d.CHECKIN_DATE", QStringLiteral("k.DETAIL_NAME")),
             checkinView("r.CHECKIN_DATE", QStringLiteral("NULL")));
}

} // namespace

// qryTemp is bound to the screen database; its database also serves the summary fill after each
// search.
TfrmCDS010::TfrmCDS010(QWidget *parent) : TfrmCZS010(parent), qryTemp(framework::screenDatabase())
{
    registerQuery(qryTemp);
    setObjectName(QStringLiteral("frmCDS010"));
    setWindowTitle(QStringLiteral("회원 사용 실적 조회"));
    // The member field, its lookup button and its name label come from the MemberField base.
    buildMemberField(panSearch, setup::usage::usageMember());
    widgets::setDesignedWidth(wedMember, 90);
    wcbAnnual = make<widgets::CodeCombo>(panSearch, "wcbAnnual");
    widgets::setDesignedWidth(wcbAnnual, 110);
    wmeDateFrom = make<widgets::MaskEdit>(panSearch, "wmeDateFrom");
    wmeDateTo = make<widgets::MaskEdit>(panSearch, "wmeDateTo");
    framework::FormBuilder(searchFields)
        .field(QStringLiteral("* 회원명/No"), wedMember)
        .add(sbtMember)
        .add(wlbMember)
        .field(QStringLiteral("* 기수"), wcbAnnual)
        .field(QStringLiteral("* 조회기간"), wmeDateFrom)
        .field(QStringLiteral("~"), wmeDateTo)
        .stretch();
    FixedColumns = true;
    rgrGrid->setColumns(CDS010Columns);
    // cells is copied into both colour callbacks, so they read cells by enum column rather than by
    // position.
    const widgets::TypedGrid<CDS010Col> cells(rgrGrid);
    // Only the status cell turns red, and only for cancelled and no-show rows; an empty QColor
    // leaves the default.
    rgrGrid->setCellTextColour([cells](int row, int col) {
        const QString status = cells.text(row, CDS010Col::Status);
        if (cells.columnAt(col) == CDS010Col::Status &&
            (status == QStringLiteral("취소") || status == QLatin1String("N/S")))
            return QColor(Qt::red);
        return QColor();
    });
    // The check-in cell's background is looked up in DayColours by the row's hidden USE_CODE;
    // every other column keeps the default.
    rgrGrid->setCellColour([this, cells](int row, int col) {
        if (cells.columnAt(col) != CDS010Col::CheckinView) return QColor();
        return DayColours.value(cells.text(row, CDS010Col::CDS010UseCode));
    });
    rgrUseDay = make<widgets::Grid>(this, "rgrUseDay");
    setup::usage::buildSummaryGrid(rgrUseDay);
    rgrUseDay->setFixedHeight(190);
    addBelowMain(rgrUseDay);
    framework::onSignal(sbtMember, &QToolButton::clicked, this, [this] { lookupRememberedMember(); });
    framework::onSignal(wcbAnnual, &QComboBox::currentIndexChanged, this, [this] { wcbAnnualChange(); });
}

void TfrmCDS010::FormShow()
{
    TfrmCZS010::FormShow();
    // Periods is loaded before wcbAnnualChange so the dates come from the selected period;
    // DayColours is read before any search paints the grid.
    Periods = setup::usage::loadPeriods(QStringLiteral("C0018"), wcbAnnual, shared::CurrentAnnual);
    wcbAnnualChange();
    DayColours = framework::readCodeColours(QStringLiteral("C0013"), 4);
}

void TfrmCDS010::wcbAnnualChange()
{
    const QString code = wcbAnnual->code();
    // With no period chosen, the dates stay as they are.
    if (code.isEmpty()) return;
    wmeDateFrom->setText(Periods.firstOf(code));
    wmeDateTo->setText(Periods.lastOf(code));
}

void TfrmCDS010::edtExit(QWidget *control)
{
    TfrmCZS010::edtExit(control);
    memberFieldExit(control);
}

void TfrmCDS010::bbtSearchClick()
{
    const auto fail = [this](QWidget *control, const QString &message) {
        ShowErrorBox(message);
        ErrFocus(control);
    };
    // Both dates are unmasked eight-character text, so a plain string comparison orders them by
    // day.
    const QString from = wmeDateFrom->unmaskedText(), to = wmeDateTo->unmaskedText();
    const QString bad = QStringLiteral("입실일자을(를) 정확히 입력하십시오.");
    if (!IsValidDate8(from)) fail(wmeDateFrom, bad);
    if (!IsValidDate8(to)) fail(wmeDateTo, bad);
    if (to < from) fail(wmeDateFrom, QStringLiteral("일자 기간을 정확히 입력하십시오."));
    // A number typed and not left yet is looked up as leaving would.
    memberFieldExit(wedMember);
    if (!memberFound()) fail(wedMember, QStringLiteral("회원번호을(를) 정확히 입력하십시오."));

    // The main member number takes in every member under it, and the two dates bound here select
    // the overlapping stays and reservations.
    qryQuery.setSql(cds010Statement() + CDS010DefaultOrder);
    qryQuery.setParam(QStringLiteral("main_member_no"), MainMemberNo);
    qryQuery.setParam(QStringLiteral("From_Date"), from);
    qryQuery.setParam(QStringLiteral("To_Date"), to);
    // The summary is cleared and hidden before the base search, so the last member's figures are
    // not shown against the new list.
    rgrUseDay->clear();
    rgrUseDay->hide();
    TfrmCZS010::bbtSearchClick();
    // The summary uses the looked-up member's own number and the period code, not the main number
    // or the typed dates.
    setup::usage::fillSummary(rgrUseDay, qryTemp.database(), QStringLiteral("PR_CDI012_01"), MemberNo,
                              wcbAnnual->code());
}

void TfrmCDS010::rgrGridColumnTitleClick(int column)
{
    // dropDefaultOrder gets the same default text the search appended, ahead of the base class's
    // column sort.
    setup::usage::dropDefaultOrder(qryQuery, CDS010DefaultOrder);
    TfrmCZS010::rgrGridColumnTitleClick(column);
}

void TfrmCDS010::bbtPrintClick()
{
    print(false);
}

void TfrmCDS010::bbtPreviewClick()
{
    print(true);
}

void TfrmCDS010::print(bool preview)
{
    // Nothing is printed until a search has opened the query.
    if (!cdsQuery->isActive()) return;
    // The print form is held by a unique_ptr with ClosePrintForm as its deleter, so it is released
    // through ClosePrintForm even if printing throws.
    std::unique_ptr<TfrmCDP010, ClosePrintForm> form(new TfrmCDP010(shared::EmpNo, &qryQuery.database()));
    // The condition line joins the formatted period with the member's typed number and found name.
    form->qrlCondition->caption = QStringLiteral("* 조회기간") + QStringLiteral(" : ") +
                                  FormatDatePeriod(wmeDateFrom->unmaskedText(), wmeDateTo->unmaskedText()) +
                                  QStringLiteral(", ") + QStringLiteral("* 회원명/No") + QStringLiteral(" : ") +
                                  wedMember->text() + u' ' + wlbMember->text();
    // The printed list reads qryQuery as it stands, so it follows the current search and any
    // column sort.
    framework::listprint::runListPrint(*form, qryQuery, PrintPdfPath, preview);
}
