/*
 * Runs the golf waiting-list inquiry on the WaitInquiry base. It sets the grid's columns, selects
 * waiting entries whose play date falls in the period, prints them through TfrmCCP020 and opens
 * the waiting-list entry of a double-clicked row. It adds no search fields of its own, so it binds
 * no parameters beyond those of the base.
 */
#include "waitlist/CCS020.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Jumps.h"
#include "framework/kit/Actions.h"
#include "framework/kit/GridColumns.h"
#include "framework/kit/ListPrint.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "waitlist/CCP020.h"

#include <memory>

namespace
{

} // namespace

TfrmCCS020::TfrmCCS020(QWidget *parent)
    : WaitInquiry(parent, {.objectName = QStringLiteral("frmCCS020"),
                           .title = QStringLiteral("골프 대기자 조회"),
                           .search = waitlist::GolfSearch})
{
    // WAIT_SEQ is the only hidden column. The wait date used for the jump is taken from the
    // visible WAIT_DATE_VIEW column.
    rgrGrid->setColumns(
        {{.title = QStringLiteral("회원번호"), .fieldName = QStringLiteral("MEMBER_NO"), .width = 75},
         {.title = QStringLiteral("회원명"), .fieldName = QStringLiteral("MEMBER_NAME"), .width = 60},
         {.title = QStringLiteral("투숙객명"), .fieldName = QStringLiteral("GUEST_NAME"), .width = 60},
         {.title = QStringLiteral("주민번호"), .fieldName = QStringLiteral("GUEST_ID_NO"), .width = 95},
         {.title = QStringLiteral("연락처"), .fieldName = QStringLiteral("GUEST_TEL_NO"), .width = 95},
         {.title = QStringLiteral("휴대폰"), .fieldName = QStringLiteral("MOBILE_NO"), .width = 95},
         {.title = QStringLiteral("상태"), .fieldName = QStringLiteral("STATUS_CODE_NAME"), .width = 50},
         {.title = QStringLiteral("내장일자"), .fieldName = QStringLiteral("COME_DATE_VIEW"), .width = 75},
         {.title = QStringLiteral("시간"), .fieldName = QStringLiteral("COME_TIME_VIEW"), .width = 45},
         {.title = QStringLiteral("코스"), .fieldName = QStringLiteral("COURSE_CODE"), .width = 35},
         {.title = QStringLiteral("신청일자"), .fieldName = QStringLiteral("WAIT_DATE_VIEW"), .width = 75},
         {.title = QStringLiteral("비고"), .fieldName = QStringLiteral("REMARKS"), .width = 200},
         framework::hiddenColumn("대기순번", "WAIT_SEQ", false, 40),
         {.title = QStringLiteral("입력일,입력자"), .fieldName = QStringLiteral("INPUT_INFO"), .width = 140}});
}

QString TfrmCCS020::statement() const
{
    // COME_TIME_VIEW inserts a colon only when COME_TIME has 4 characters, so "0930" becomes
    // "09:30", while "93" is shown as it is. INPUT_INFO joins characters 3–4, 6–7 and 9–10 of
    // U_DATE with slashes, then characters 12–16 after a space, then ", " and the employee's name,
    // or an empty name through COALESCE. The period is inclusive at both ends.
    return QStringLiteral(
               "SELECT C1.MEMBER_NO, B1.MEMBER_NAME, C1.GUEST_NAME, FN_ZA010MS_04(C1.GUEST_ID_NO) AS GUEST_ID_NO,\n"
               "       FN_ZA010MS_04(C1.GUEST_TEL_NO) AS GUEST_TEL_NO, FN_ZA010MS_04(C1.MOBILE_NO) AS MOBILE_NO,\n"
               "       Z1.DETAIL_NAME AS STATUS_CODE_NAME,\n"
               "       SUBSTR(C1.COME_DATE, 1, 4) || '-' || SUBSTR(C1.COME_DATE, 5, 2) || '-' || "
               "SUBSTR(C1.COME_DATE, 7, 2) AS COME_DATE_VIEW,\n"
               "       CASE WHEN LENGTH(C1.COME_TIME) = 4 THEN SUBSTR(C1.COME_TIME, 1, 2) || ':' || "
               "SUBSTR(C1.COME_TIME, 3, 2) ELSE C1.COME_TIME END AS COME_TIME_VIEW,\n"
               "       C1.COURSE_CODE,\n"
               "       SUBSTR(C1.WAIT_DATE, 1, 4) || '-' || SUBSTR(C1.WAIT_DATE, 5, 2) || '-' || "
               "SUBSTR(C1.WAIT_DATE, 7, 2) AS WAIT_DATE_VIEW,\n"
               "       C1.REMARKS, C1.WAIT_SEQ,\n"
               "       SUBSTR(C1.U_DATE, 3, 2) || '/' || SUBSTR(C1.U_DATE, 6, 2) || '/' || SUBSTR(C1.U_DATE, 9, 2) || "
               "' ' || SUBSTR(C1.U_DATE, 12, 5) || ', ' || COALESCE((SELECT E.EMP_NAME FROM ZA010MS E WHERE "
               "E.EMP_NO = C1.U_EMP_NO), '') AS INPUT_INFO,\n"
               "       C1.COME_DATE\n"
               "  FROM CC020MS C1\n"
               "  LEFT JOIN BB010MS B1 ON B1.MEMBER_NO = C1.MEMBER_NO\n"
               "  LEFT JOIN ZX010MS Z1 ON Z1.HEAD = 'C0103' AND Z1.DETAIL = C1.STATUS_CODE\n"
               " WHERE C1.COME_DATE BETWEEN :AFROM AND :ATO\n"
               "   AND C1.STATUS_CODE IN ('RW', 'RU', 'RC')\n") +
           memberCondition() + u'\n';
}

QString TfrmCCS020::conditionLine() const
{
    // Only the period, member and name fields appear, since this screen has no combos.
    return QStringLiteral("* 내장일자 : ") + wmeFrom->unmaskedText() + QStringLiteral(" ~ ") + wmeTo->unmaskedText() +
           QStringLiteral(", 회원명/No : ") + wedMember->text() + QStringLiteral(", ") + wlbMember->text() +
           QStringLiteral(", 내장/신청자명 : ") + wedName->text();
}

void TfrmCCS020::printList(bool preview)
{
    // As in the hotel inquiry, ClosePrintForm disposes of the form when the function leaves, and
    // the WaitCursor is released before it.
    std::unique_ptr<TfrmCCP020, ClosePrintForm> form(new TfrmCCP020(shared::EmpNo, &qryQuery.database()));
    form->qrlCondition->caption = conditionLine();
    framework::WaitCursor wait;
    framework::listprint::runListPrint(*form, qryQuery, PdfPath, preview);
}

void TfrmCCS020::rgrGridDblClick()
{
    const int row = rgrGrid->currentRow();
    if (row < 0) return;
    // The statement selects no raw WAIT_DATE, so the dashes it inserted into WAIT_DATE_VIEW are
    // removed again to get the dash-free date for the jump.
    OpenGolfWaitList(ReplaceAll(rgrGrid->text(row, QStringLiteral("WAIT_DATE_VIEW")), QStringLiteral("-"), QString()),
                     rgrGrid->text(row, QStringLiteral("WAIT_SEQ")), wmeFrom->unmaskedText(), wmeTo->unmaskedText());
}
