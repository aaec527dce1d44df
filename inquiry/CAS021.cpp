/*
 * Lists the saved history rows of golf reservations whose play date falls in the entered period.
 * It uses the member, name and reservation-number fields of TfrmCAS020 but leaves out its code
 * boxes. Search builds its own statement from CAS021Select plus optional filter lines, binds the
 * same optional values, and runs it through TfrmCZS010's search. Printing hands that query to the
 * CAP021 list form with a condition line taken from the panel.
 */
#include "inquiry/CAS021.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Utils.h"
#include "framework/kit/ListPrint.h"
#include "inquiry/CAP021.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QPushButton>

#include <memory>

namespace
{

const QList<widgets::GridColumn> CAS021Columns{
    {.title = QStringLiteral("예약번호"), .fieldName = QStringLiteral("RSV_NO"), .width = 90},
    {.title = QStringLiteral("회원번호"), .fieldName = QStringLiteral("MEMBER_NO"), .width = 80},
    {.title = QStringLiteral("회원명"), .fieldName = QStringLiteral("MEMBER_NAME"), .width = 70},
    {.title = QStringLiteral("내장객"), .fieldName = QStringLiteral("GUEST_NAME"), .width = 70},
    {.title = QStringLiteral("신청자"), .fieldName = QStringLiteral("ACCEPT_NAME"), .width = 70},
    {.title = QStringLiteral("상태"), .fieldName = QStringLiteral("STATUS_CODE_NAME"), .width = 60},
    {.title = QStringLiteral("요금구분"), .fieldName = QStringLiteral("CHARGE_GUBUN"), .width = 60},
    {.title = QStringLiteral("예약사항"), .fieldName = QStringLiteral("RSV_INFO"), .width = 130},
    {.title = QStringLiteral("참고사항"), .fieldName = QStringLiteral("REMARKS"), .width = 200},
    {.title = QStringLiteral("입력일,입력자"), .fieldName = QStringLiteral("U_DATE"), .width = 130},
    {.title = QStringLiteral("예약방법"), .fieldName = QStringLiteral("RSV_WAY_NAME"), .width = 70},
    {.title = QStringLiteral("신청자연락처"), .fieldName = QStringLiteral("ACCEPT_TEL_NO"), .width = 100},
};

// Each row is one CA020MH record. RSV_NO shows characters 3 to 10 of the stored number joined to
// KEY_SEQ, so a stored "xx12345678" with sequence 3 shows as "12345678-3". RSV_INFO packs the play
// date as yy/mm/dd, the time as hh:mm and the course after a comma.
const QString CAS021Select = QStringLiteral(
    "SELECT SUBSTR(h.RSV_NO, 3, 8) || '-' || CAST(h.KEY_SEQ AS VARCHAR(10)) AS RSV_NO, h.MEMBER_NO, b.MEMBER_NAME,\n"
    "       h.GUEST_NAME, h.ACCEPT_NAME, s.DETAIL_NAME AS STATUS_CODE_NAME, h.CHARGE_GUBUN,\n"
    "       SUBSTR(h.COME_DATE, 3, 2) || '/' || SUBSTR(h.COME_DATE, 5, 2) || '/' || SUBSTR(h.COME_DATE, 7, 2) || ' '\n"
    "       || SUBSTR(h.COME_TIME, 1, 2) || ':' || SUBSTR(h.COME_TIME, 3, 2) || ',' || h.COURSE_CODE AS RSV_INFO,\n"
    "       REPLACE(h.REMARKS, :crlf, ' ') AS REMARKS,\n"
    "       SUBSTR(h.U_DATE, 6, 2) || '/' || SUBSTR(h.U_DATE, 9, 2) || ' ' || SUBSTR(h.U_DATE, 12, 5) || ' '\n"
    "       || z.EMP_NAME AS U_DATE, w.DETAIL_NAME AS RSV_WAY_NAME,\n"
    "       FN_ZA010MS_04(h.ACCEPT_TEL_NO) AS ACCEPT_TEL_NO\n"
    "FROM CA020MH h\n"
    "JOIN ZA010MS z ON z.EMP_NO = h.U_EMP_NO\n"
    "JOIN ZX010MS s ON s.HEAD = :ghnStatusCodeG AND s.DETAIL = h.STATUS_CODE\n"
    "JOIN ZX010MS w ON w.HEAD = :ghnrsvway AND w.DETAIL = h.RSV_WAY\n"
    "LEFT JOIN BB010MS b ON b.MEMBER_NO = h.MEMBER_NO\n"
    "WHERE h.RSV_NO > ' ' AND h.KEY_SEQ > 0\n"
    "  AND h.COME_DATE >= :date_from AND h.COME_DATE <= :date_to");

} // namespace

TfrmCAS021::TfrmCAS021(QWidget *parent)
    : TfrmCAS020(parent, QStringLiteral("frmCAS021"), QStringLiteral("골프 예약 HISTORY"), false)
{
    rgrGrid->setColumns(CAS021Columns);
    // Ten characters leave room for a number typed with its two leading characters before edtExit
    // shortens it.
    wedRsvNo->setMaxLength(10);
    if (bbtExcel) bbtExcel->hide();
}

void TfrmCAS021::edtExit(QWidget *control)
{
    // The number may be typed with its "99"; it is shown as its eight digits.
    if (control == wedRsvNo && !wedRsvNo->text().trimmed().isEmpty())
        wedRsvNo->setText(ShortRsvNo(wedRsvNo->text().trimmed()));
    // The base exit handling runs after the number is shortened, so it sees the short form.
    TfrmCAS020::edtExit(control);
}

void TfrmCAS021::bbtSearchClick()
{
    // checkSearch comes first, so a bad period or an unresolved member stops the action before the
    // statement is touched.
    checkSearch();
    const QString rsvNo = wedRsvNo->text().trimmed(), name = wedName->text().trimmed();
    // The main-member filter applies only when the member label is filled; MainMemberNo is then
    // the bound value.
    const QString mainMember = wlbMember->text().isEmpty() ? QString() : MainMemberNo;
    QString sql = CAS021Select;
    // Each optional line has a matching setParam below under the same test. Adding one without the
    // other leaves the statement and its parameters out of step.
    if (!rsvNo.isEmpty()) sql += QStringLiteral("\n  AND h.RSV_NO = :rsv_no");
    // :name appears twice and is bound once with LikePattern, so guest and applicant names are
    // matched against the same pattern.
    if (!name.isEmpty()) sql += QStringLiteral("\n  AND (h.GUEST_NAME LIKE :name OR h.ACCEPT_NAME LIKE :name)");
    if (!mainMember.isEmpty()) sql += QStringLiteral("\n  AND b.MAIN_MEMBER_NO = :main_member_no");
    sql += u'\n'; // the spare line the inquiry base keeps for the title sort
    qryQuery.setSql(sql);
    // Line breaks stored in REMARKS become spaces, which keeps each remark on one grid line.
    qryQuery.setParam(QStringLiteral("crlf"), QStringLiteral("\r\n"));
    qryQuery.setParam(QStringLiteral("ghnStatusCodeG"), QStringLiteral("C0103"));
    qryQuery.setParam(QStringLiteral("ghnrsvway"), QStringLiteral("C0017"));
    qryQuery.setParam(QStringLiteral("date_from"), wmeFrom->unmaskedText());
    qryQuery.setParam(QStringLiteral("date_to"), wmeTo->unmaskedText());
    // The edit holds the eight-digit form while h.RSV_NO holds the full number, so the value is
    // expanded before binding.
    if (!rsvNo.isEmpty()) qryQuery.setParam(QStringLiteral("rsv_no"), ExpandRsvNo(rsvNo));
    if (!name.isEmpty()) qryQuery.setParam(QStringLiteral("name"), LikePattern(name));
    if (!mainMember.isEmpty()) qryQuery.setParam(QStringLiteral("main_member_no"), mainMember);
    // Runs the statement just set through TfrmCZS010's search, not TfrmCAS020::bbtSearchClick.
    TfrmCZS010::bbtSearchClick();
}

void TfrmCAS021::printList(bool preview)
{
    // The inherited preview or print step runs before the CAP021 form is made.
    preview ? TfrmZZS010::bbtPreviewClick() : TfrmZZS010::bbtPrintClick();
    // ClosePrintForm closes the form when it leaves scope, including when runListPrint throws.
    std::unique_ptr<TfrmCAP021, ClosePrintForm> form(new TfrmCAP021(shared::EmpNo, &qryQuery.database()));
    // The condition repeats the panel as typed: the period and shared parts from periodCondition,
    // then the number, the member field and its label, and the name.
    form->qrlCondition->caption = periodCondition() + QStringLiteral(", 예약번호 : ") + wedRsvNo->text() +
                                  QStringLiteral(", 회원명/No : ") + wedMember->text() + QStringLiteral(", ") +
                                  wlbMember->text() + QStringLiteral(",  내장/신청자명 : ") + wedName->text();
    framework::listprint::runListPrint(*form, qryQuery, PdfPath, preview);
}
