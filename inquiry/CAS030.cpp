/*
 * Lists penalty cancellation records in a grid and prints them through the TfrmCAP030 print form.
 * The constructor builds the search panel from searchFields, sets the grid columns and wires the
 * member button. bbtSearchClick runs the PenaltySearch checks, binds the conditions into qryQuery
 * and hands the query to the TfrmCZS010 search. printList reuses that same qryQuery, so a print
 * follows the last search.
 */
#include "inquiry/CAS030.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "framework/kit/Actions.h"
#include "inquiry/CAP030.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QToolButton>

#include <memory>

namespace
{

const QList<widgets::GridColumn> CAS030Columns{
    {.title = QStringLiteral("발생일자"), .fieldName = QStringLiteral("app_date"), .width = 80},
    {.title = QStringLiteral("예약번호"), .fieldName = QStringLiteral("rsv_no_view"), .width = 70},
    {.title = QStringLiteral("예약사항"), .fieldName = QStringLiteral("rsv_info"), .width = 200},
    {.title = QStringLiteral("투숙객명"), .fieldName = QStringLiteral("guest_name"), .width = 80},
    {.title = QStringLiteral("신청자명"), .fieldName = QStringLiteral("accept_name"), .width = 80},
    {.title = QStringLiteral("추첨구분"), .fieldName = QStringLiteral("lot_code_name"), .width = 100},
    {.title = QStringLiteral("해지여부"), .fieldName = QStringLiteral("cancel_yn"), .width = 60},
    {.title = QStringLiteral("해지일자"), .fieldName = QStringLiteral("cancel_date"), .width = 80},
    {.title = QStringLiteral("해지사유"), .fieldName = QStringLiteral("cancel_remarks"), .width = 250},
    {.title = QStringLiteral("해지자사번"), .fieldName = QStringLiteral("cancel_emp_no"), .width = 80},
    {.title = QStringLiteral("해지자명"), .fieldName = QStringLiteral("cancel_emp_name"), .width = 80},
};

} // namespace

TfrmCAS030::TfrmCAS030(QWidget *parent) : PrintedList(parent)
{
    setObjectName(QStringLiteral("frmCAS030"));
    setWindowTitle(QStringLiteral("위약 해지 조회"));
    buildSearchPanel(panSearch, searchFields);
    rgrGrid->setColumns(CAS030Columns);
    // bbtExcel is tested for null, so the export button is hidden only when one exists.
    if (bbtExcel) bbtExcel->hide();
    connect(sbtMember, &QToolButton::clicked, this, [this] { framework::runAction([this] { sbtMemberClick(); }); });
}

void TfrmCAS030::bbtSearchClick()
{
    // The checks run first; the conditions are then bound into qryQuery, and only after that does
    // the base search run it.
    checkSearch(*this);
    bindSearch(qryQuery, Kind::List);
    TfrmCZS010::bbtSearchClick();
}

void TfrmCAS030::edtExit(QWidget *control)
{
    TfrmCZS010::edtExit(control);
    // When searchFieldExit reports the control as one of the search-panel fields, the member
    // handling below is skipped.
    if (searchFieldExit(control)) return;
    if (control == wedMember) {
        // The typed number is expanded first, and a lookup runs only while the name label is still
        // empty, so leaving a member field that is already resolved does not look it up again.
        wedMember->setText(ExpandMemberNo(wedMember->text()));
        if (wlbMember->text().isEmpty() && !wedMember->text().trimmed().isEmpty())
            lookupMember(wedMember->text(), false);
    }
}

void TfrmCAS030::sbtMemberClick()
{
    lookupMember(wedMember->text(), true);
}

void TfrmCAS030::printList(bool preview)
{
    // ClosePrintForm closes the print form when form leaves scope, also if CopyQuery, OpenQuery or
    // deliver throws.
    std::unique_ptr<TfrmCAP030, ClosePrintForm> form(new TfrmCAP030(shared::EmpNo, &qryQuery.database()));
    // The form takes a copy of the list's query and opens it before deliver writes to PdfPath or
    // shows the preview.
    form->CopyQuery(qryQuery);
    form->OpenQuery();
    form->deliver(PdfPath, preview);
}
