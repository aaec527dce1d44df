/*
 * A grid screen for releasing penalty records. Ticking the release column of a loaded row stamps
 * the date and the current employee, and a ticked row must carry a reason when it is posted. The
 * search reuses the penalty search panel, bound for releases. Rows can only be edited, not added
 * or deleted. Rows already released when loaded are locked to row selection, and each handler
 * checks the pre-release column before acting.
 */
#include "inquiry/CAI030.h"

#include "common/Globals.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/GridColumns.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QToolButton>

namespace
{

// Flags are compared against this one letter, so any other value, including empty, counts as no.
const QString Yes = QStringLiteral("Y");

} // namespace

// Column positions follow the statement's select list.
enum class TfrmCAI030::CAI030Col {
    AppDate,
    RsvNoView,
    RsvInfo,
    GuestName,
    AcceptName,
    LotCodeName,
    CancelYn,
    CancelDate,
    CancelRemarks,
    CancelEmpNo,
    CancelEmpName,
    RsvNo,
    PreCancelYn,
    LotCode
};

namespace
{

// CAI030Col names these entries by position, so an entry added or moved here must be mirrored in
// the enum and in the select list.
const QList<widgets::GridColumn> CAI030Columns{
    {.title = QStringLiteral("발생일자"), .fieldName = QStringLiteral("app_date"), .width = 80, .readOnly = true},
    {.title = QStringLiteral("예약번호"), .fieldName = QStringLiteral("rsv_no_view"), .width = 70, .readOnly = true},
    {.title = QStringLiteral("예약사항"), .fieldName = QStringLiteral("rsv_info"), .width = 200, .readOnly = true},
    {.title = QStringLiteral("투숙객명"), .fieldName = QStringLiteral("guest_name"), .width = 80, .readOnly = true},
    {.title = QStringLiteral("신청자명"), .fieldName = QStringLiteral("accept_name"), .width = 80, .readOnly = true},
    {.title = QStringLiteral("추첨구분"), .fieldName = QStringLiteral("lot_code_name"), .width = 100, .readOnly = true},
    {.title = QStringLiteral("해지여부"), .fieldName = QStringLiteral("cancel_yn"), .width = 60, .checkColumn = true},
    {.title = QStringLiteral("해지일자"), .fieldName = QStringLiteral("cancel_date"), .width = 80, .readOnly = true},
    {.title = QStringLiteral("해지사유"),
     .fieldName = QStringLiteral("cancel_remarks"),
     .width = 250,
     .maxLength = 100},
    framework::hiddenColumn("해지자사번", "cancel_emp_no"),
    {.title = QStringLiteral("해지자명"),
     .fieldName = QStringLiteral("cancel_emp_name"),
     .width = 80,
     .readOnly = true},
    framework::hiddenColumn("실예약번호", "rsv_no"),
    framework::hiddenColumn("이전해지여부", "pre_cancel_yn"),
    framework::hiddenColumn("추첨코드", "lot_code"),
};

} // namespace

TfrmCAI030::TfrmCAI030(QWidget *parent) : TfrmCZI010(parent)
{
    setObjectName(QStringLiteral("frmCAI030"));
    setWindowTitle(QStringLiteral("위약 해지 등록"));
    buildSearchPanel(panSearch, searchFields);
    rgrGrid->setColumns(CAI030Columns);
    rgrGrid->setInsertOnDown(false); // rows are only changed
    withoutAddAndDelete();
    prcProc.setProcName(QStringLiteral("PR_CAI030_01"));
    connect(sbtMember, &QToolButton::clicked, this, [this] { framework::runAction([this] { sbtMemberClick(); }); });
    connect(rgrGrid, &widgets::Grid::currentRowChanged, this, [this](int row) { rgrGridRowChange(row); });
    // Every value change reaches rgrGridCheckClick, which ignores every column except the release
    // tick.
    connect(rgrGrid, &widgets::Grid::valueChanged, this,
            [this](int row, int column) { framework::runAction([&] { rgrGridCheckClick(row, column); }); });
}

void TfrmCAI030::bbtSearchClick()
{
    checkSearch(*this);
    bindSearch(qryQuery, Kind::Release);
    TfrmCZI010::bbtSearchClick();
    // A new result set can leave the current row on a locked record, so the lock is applied again
    // here instead of waiting for a row change.
    rgrGridRowChange(rgrGrid->currentRow());
}

void TfrmCAI030::checkRow(int row)
{
    // Only a row ticked on this screen is checked. A row already released when loaded, or one not
    // ticked, passes.
    if (rgrGridCols.text(row, CAI030Col::PreCancelYn) == Yes || rgrGridCols.text(row, CAI030Col::CancelYn) != Yes)
        return;
    // A reason made only of spaces counts as missing.
    if (!rgrGridCols.text(row, CAI030Col::CancelRemarks).trimmed().isEmpty()) return;
    ShowErrorBox(rgrGridCols.column(CAI030Col::CancelRemarks).title + QStringLiteral("을(를) 정확히 입력하십시오."));
    rgrGridCols.setCurrentCell(row, CAI030Col::CancelRemarks);
    ErrFocus(rgrGrid, rgrGridCols.index(CAI030Col::CancelRemarks));
}

void TfrmCAI030::GridAfterPost(widgets::Grid *grid, int row)
{
    checkRow(row);
    TfrmCZI010::GridAfterPost(grid, row);
}

void TfrmCAI030::rgrGridRowChange(int row)
{
    // A record released when loaded cannot be changed.
    const bool locked = row >= 0 && rgrGridCols.text(row, CAI030Col::PreCancelYn) == Yes;
    // A locked row switches the grid to whole-row selection and read-only. Row -1, meaning no
    // data, leaves the grid editable.
    rgrGrid->setRowSelect(locked);
    rgrGrid->setEditable(!locked);
}

void TfrmCAI030::rgrGridCheckClick(int row, int column)
{
    if (rgrGridCols.columnAt(column) != CAI030Col::CancelYn || row < 0 ||
        rgrGridCols.text(row, CAI030Col::PreCancelYn) == Yes)
        return;
    // The tick's new value decides what happens. Ticking stamps today, the employee number and the
    // name. Unticking clears all three, so no stale stamp is left behind.
    const bool ticked = rgrGridCols.text(row, CAI030Col::CancelYn) == Yes;
    QString today;
    today = GetToday();
    rgrGridCols.setValue(row, CAI030Col::CancelDate, ticked ? today : QString());
    rgrGridCols.setValue(row, CAI030Col::CancelEmpNo, ticked ? shared::EmpNo : QString());
    rgrGridCols.setValue(row, CAI030Col::CancelEmpName, ticked ? shared::UserName : QString());
    // Focus moves to the reason cell, which checkRow requires for a ticked row.
    rgrGridCols.setCurrentCell(row, CAI030Col::CancelRemarks);
}

void TfrmCAI030::edtExit(QWidget *control)
{
    TfrmCZI010::edtExit(control);
    // A control handled by the search panel is not passed on to the member handling.
    if (searchFieldExit(control)) return;
    memberFieldExit(control);
}

void TfrmCAI030::edtChange(QWidget *control)
{
    if (control == wedMember) return; // the name stays until a lookup replaces it
    TfrmCZI010::edtChange(control);
}

void TfrmCAI030::sbtMemberClick()
{
    lookupRememberedMember();
}
