/*
 * Day-copy popup: the caller sets SelDate, FromDate and ToDate and calls exec, which shows the
 * form hosted at the size set in the constructor. FormShow fills the range and code filters and
 * runs a search at once, and the grid then lists the golf days in the range, with the source day
 * coloured. The user ticks the "선택" column on the target days; a tick on the source day is refused
 * and cleared. Saving posts the grid, stops when nothing changed, asks for confirmation and runs
 * SaveChanges in one transaction, with PR_CXI030_01 given SelDate through ExecuteRow. The popup
 * closes as accepted after a save, or as rejected when the user declines the question.
 */
#include "setup/calendars/CXH003.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/HostedPopup.h"
#include "framework/kit/SaveRun.h"
#include "framework/lookups/CodeLists.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QDialog>

using namespace framework;
using namespace Qt::StringLiterals;

// Its members follow the order of the columns passed to rgrGrid->setColumns in the constructor.
enum class TfrmCXH003::CXH003Col { CXH003UseDate, CXH003Dy, BusiName, CXH003UseName, Sunrise, Sunset, AppYn };

namespace
{

QString cxh003DaysSql()
{
    // The inner joins leave out days whose business or use code has no ZX010MS entry. A null or
    // empty BUSI_CODE or USE_CODE makes its COALESCE test true, so that filter is dropped. dy
    // keeps the first character of the weekday name, and app_yn is fixed at 'N', so every row
    // loads unticked.
    return u"SELECT A.USE_DATE AS use_date, SUBSTR(FN_WEEKDAY_NAME(A.USE_DATE), 1, 1) AS dy,\n"
           "       B.DETAIL_NAME AS busi_name, C.DETAIL_NAME AS use_name, A.SUNRISE_TIME AS sunrise_time,\n"
           "       A.SUNSET_TIME AS sunset_time, 'N' AS app_yn\n"
           "  FROM CX030MS A\n"
           "  JOIN ZX010MS B ON B.HEAD = 'C0021' AND B.DETAIL = A.BUSI_CODE\n"
           "  JOIN ZX010MS C ON C.HEAD = 'C0013' AND C.DETAIL = A.USE_CODE\n"
           " WHERE A.USE_DATE BETWEEN :FROM_DATE AND :TO_DATE\n"
           "   AND (A.BUSI_CODE = :BUSI_CODE OR COALESCE(:BUSI_CODE, '') = '')\n"
           "   AND (A.USE_CODE = :USE_CODE OR COALESCE(:USE_CODE, '') = '')\n"
           " ORDER BY A.USE_DATE"_s;
}

} // namespace

TfrmCXH003::TfrmCXH003(QWidget *parent) : TfrmCZI010(parent)
{
    setObjectName(u"frmCXH003"_s);
    setWindowTitle(u"일자복사"_s);
    withoutAddAndDelete();
    m_days.build(panSearch, "FromDate", "ToDate");
    wcbBusiCode = make<widgets::CodeCombo>(panSearch, "wcbBusiCode");
    wcbUseCode = make<widgets::CodeCombo>(panSearch, "wcbUseCode");
    wlbSelDate = make<widgets::Label>(panSearch, "wlbSelDate");
    FormBuilder form(searchFields);
    form.field(u"  기준일자"_s, wlbSelDate, 6).row();
    m_days.addTo(form, u"* 관리일자"_s).row();
    form.field(u"영업구분"_s, wcbBusiCode).field(u"사용일구분"_s, wcbUseCode).stretch();
    const auto time = [](const QString &title, const QString &field) {
        return widgets::GridColumn{
            .title = title, .fieldName = field, .width = 44, .displayFormat = u"##:##"_s, .readOnly = true};
    };
    rgrGrid->setColumns({
        setup::calendars::dayColumn(u"관리일자"_s, u"use_date"_s),
        setup::calendars::weekdayColumn(30),
        {.title = u"영업구분"_s, .fieldName = u"busi_name"_s, .width = 60, .readOnly = true},
        {.title = u"사용일구분"_s, .fieldName = u"use_name"_s, .width = 60, .readOnly = true},
        time(u"일출시"_s, u"sunrise_time"_s),
        time(u"일몰시"_s, u"sunset_time"_s),
        {.title = u"선택"_s, .fieldName = u"app_yn"_s, .width = 40, .checkColumn = true},
    });
    rgrGrid->setInsertOnDown(false);
    rgrGrid->setFooterVisible(false);
    // The source day stands out and cannot be chosen.
    rgrGrid->setCellColour([this](int row, int) {
        // SelDate is compared at the moment each cell is coloured, so the source row follows
        // whatever SelDate holds, for example the one set by the caller before exec.
        return rgrGridCols.text(row, CXH003Col::CXH003UseDate) == SelDate ? QColor(0x87, 0x64, 0xDC) : QColor();
    });
    rgrGrid->setCellTextColour([this](int row, int) {
        return rgrGridCols.text(row, CXH003Col::CXH003UseDate) == SelDate ? QColor(Qt::white) : QColor();
    });
    onSignal(rgrGrid, &widgets::Grid::valueChanged, this,
             [this](int row, int column) { rgrGridValueChange(row, column); });
    qryQuery.setSql(cxh003DaysSql());
    prcProc.setProcName(u"PR_CXI030_01"_s);
    resize(560, 520);
}

int TfrmCXH003::exec()
{
    // The popup is shown with the title and the 560 x 520 size set in the constructor.
    return framework::execHosted(*this, windowTitle(), size());
}

void TfrmCXH003::FormShow()
{
    TfrmCZI010::FormShow();
    // The label says the source day's time intervals and tee-time slots are copied to the days
    // that are ticked.
    wlbSelDate->setText(FormatDate8(SelDate) + u"의 시간간격 및 티업시간대를 복사합니다."_s);
    wmeFromDate->setText(FromDate);
    wmeToDate->setText(ToDate);
    // withAll adds an "all" entry, whose code can leave the query filter open.
    framework::fillCodes(wcbBusiCode, {.head = u"C0021"_s, .inUse = 1, .withAll = true});
    framework::fillCodes(wcbUseCode, {.head = u"C0013"_s, .inUse = 2, .withAll = true});
    // The search runs as soon as the popup is shown, so the days are listed without pressing
    // search.
    runAction([this] { bbtSearchClick(); });
}

void TfrmCXH003::bbtSearchClick()
{
    // The date range is checked before any parameter is bound or the query runs.
    m_days.check(wmeFromDate);
    qryQuery.setParam(u"FROM_DATE"_s, wmeFromDate->unmaskedText());
    qryQuery.setParam(u"TO_DATE"_s, wmeToDate->unmaskedText());
    qryQuery.setParam(u"BUSI_CODE"_s, wcbBusiCode->code());
    qryQuery.setParam(u"USE_CODE"_s, wcbUseCode->code());
    TfrmCZI010::bbtSearchClick();
    // Edit mode is entered after each search so the check column can be ticked right away.
    EnterEditMode();
}

void TfrmCXH003::rgrGridValueChange(int row, int column)
{
    // Only a change in the check column on a real row of the source day goes further; a negative
    // row or any other column or day returns at once.
    if (rgrGridCols.columnAt(column) != CXH003Col::AppYn || row < 0 ||
        rgrGridCols.text(row, CXH003Col::CXH003UseDate) != SelDate)
        return;
    // Only a tick is refused. If the reset below raises valueChanged again, that call stops here
    // because the value is then "N".
    if (rgrGridCols.text(row, CXH003Col::AppYn) != QLatin1String("Y")) return;
    ShowErrorBox(u"기준일자는 선택할 수 없습니다."_s);
    rgrGridCols.setValue(row, CXH003Col::AppYn, u"N"_s);
}

void TfrmCXH003::ExecuteRow()
{
    // The source day goes to PR_CXI030_01 as ASel_Date each time a row is executed.
    prcProc.setParam(u"ASel_Date"_s, SelDate);
    prcProc.execProc();
}

void TfrmCXH003::bbtSaveClick()
{
    // TfrmZZI010's handler is called, not TfrmCZI010's, so the remaining save steps are all done
    // in this method.
    TfrmZZI010::bbtSaveClick();
    // Posting first commits a cell still being edited, so a tick that was just made counts toward
    // IsModified.
    rgrGrid->post();
    if (!IsModified) {
        ShowErrorBox(u"변경된 자료가 없습니다."_s);
        // When nothing changed, Abort ends the save here, before the row check and the question.
        Abort();
    }
    gridsave::checkRows(rgrGrid, grdShadow, prcProc.database());
    // The popup closes after the question whatever the answer; a failed save keeps it open.
    if (!AskYesNo(u"저장 하시겠습니까?"_s)) return framework::finishHosted(*this, QDialog::Rejected);
    {
        // The wait cursor lasts only for the transactional save and is gone before the messages
        // appear.
        WaitCursor wait;
        // SaveChanges runs inside one transaction on the procedure's database, so the changed rows
        // are saved together.
        saveInTransaction(prcProc.database(), [this] { SaveChanges(); });
    }
    // The flags are reset only after the save returns, and the popup then closes as accepted.
    ChangesSaved();
    IsModified = false;
    IsSaved = true;
    ShowStatusMessage(u"자료를 저장했습니다."_s);
    ShowInfoBox(u"자료를 정상적으로 저장했습니다."_s);
    framework::finishHosted(*this, QDialog::Accepted);
}
