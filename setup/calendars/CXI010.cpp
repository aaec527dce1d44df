/*
 * Edits the per-day calendar rows of CX011MS for one hotel over a date range; saving sends each
 * row to PR_CXI010_01 with the hotel that was searched. Each day carries a season, a use-day kind
 * and a week kind as codes with their names, plus a surcharge rate and a peak flag. Add and delete
 * are hidden and their hotkeys disabled, so only existing days change. The CodeColumns table pairs
 * each code column with its name column and code head; it drives the name refresh on edit, the F1
 * picker and the check after post. rgrDetailRowChange locks rows dated before today.
 */
#include "setup/calendars/CXI010.h"

#include "common/Formats.h"
#include "common/Messages.h"
#include "common/Queries.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/CodeColumns.h"
#include "framework/lookups/CodeLists.h"
#include "framework/lookups/Lookups.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QAction>

using namespace framework;
using namespace Qt::StringLiterals;

// One value per grid column, in the same order as the setColumns call in the constructor.
enum class TfrmCXI010::CXI010Col {
    CXI010UseDate,
    CXI010Dy,
    CXI010SeasonCode,
    SeasonName,
    UseCode,
    CXI010UseName,
    MomOverYn,
    HalinRate,
    WeekCode,
    WeekName,
    PeakYn
};

namespace
{

using CXI010Col = TfrmCXI010::CXI010Col;

// The code columns: the column, its name column and its code head.
struct CodeColumn {
    CXI010Col code, name;
    const char *head;
};
// Each entry ties a code column to the name column it fills and to the ZX010MS head it is looked
// up under. The three loops below walk this table instead of handling each column by hand.
const CodeColumn CodeColumns[] = {{CXI010Col::CXI010SeasonCode, CXI010Col::SeasonName, "C0012"},
                                  {CXI010Col::UseCode, CXI010Col::CXI010UseName, "C0013"},
                                  {CXI010Col::WeekCode, CXI010Col::WeekName, "C0020"}};

// The three inner joins drop any day whose season, use or week code has no name under its head. dy
// keeps only the first character of the weekday name, and mom_over_yn is read in upper case.
QString cxi010DaysSql()
{
    return u"SELECT A.USE_DATE AS use_date, SUBSTR(FN_WEEKDAY_NAME(A.USE_DATE), 1, 1) AS dy,\n"
           "       A.SEASON_CODE AS season_code, B.DETAIL_NAME AS season_name, A.USE_CODE AS use_code,\n"
           "       C.DETAIL_NAME AS use_name, UPPER(A.MOM_OVER_YN) AS mom_over_yn, A.HALIN_RATE AS halin_rate,\n"
           "       A.WEEK_CODE AS week_code, D.DETAIL_NAME AS week_name, A.PEAK_YN AS peak_yn\n"
           "  FROM CX011MS A\n"
           "  JOIN ZX010MS B ON B.HEAD = 'C0012' AND B.DETAIL = A.SEASON_CODE\n"
           "  JOIN ZX010MS C ON C.HEAD = 'C0013' AND C.DETAIL = A.USE_CODE\n"
           "  JOIN ZX010MS D ON D.HEAD = 'C0020' AND D.DETAIL = A.WEEK_CODE\n"
           " WHERE A.UPJANG_CODE = :UPJANG_CODE\n"
           "   AND A.USE_DATE BETWEEN :FROM_DATE AND :TO_DATE\n"
           " ORDER BY A.USE_DATE"_s;
}

} // namespace

TfrmCXI010::TfrmCXI010(QWidget *parent) : TfrmCZI020(parent)
{
    setObjectName(u"frmCXI010"_s);
    setWindowTitle(u"호텔 일자 달력"_s);
    // Add and delete are removed both as buttons and as hotkeys; the hotkey actions are disabled
    // only when they exist.
    for (QPushButton *b : {bbtAdd, bbtDelete})
        b->hide();
    for (QAction *a : {popHotkeyAdd, popHotkeyDelete})
        if (a) a->setEnabled(false);
    // Present as on the system, but without a use.
    bbtSeason = addButton(u"bbtSeason"_s, u"시즌입력(F7)"_s, [this] { bbtSeasonClick(); });
    bbtSeason->hide();
    bbtSeason->setEnabled(false);
    QAction *seasonKey = addHotKey(
        u"시즌입력"_s, QKeySequence(Qt::Key_F7), [this] { bbtSeasonClick(); }, bbtSeason);
    seasonKey->setEnabled(false);

    m_days.build(panSearch, "FromDate", "ToDate", "accept_from_date", "accept_to_date");
    m_days.carryStart();
    wcbUpjangCode = make<widgets::CodeCombo>(panSearch, "wcbUpjangCode", "Upjang_Code");
    FormBuilder form(searchFields);
    m_days.addTo(form, u"* 관리일자"_s).field(u"* 호텔구분"_s, wcbUpjangCode).stretch();

    rgrDetail->setColumns({
        setup::calendars::dayColumn(u"관리일자"_s, u"use_date"_s),
        setup::calendars::weekdayColumn(30),
        commonCodeColumn(u"호텔시즌"_s, u"season_code"_s, 50, 2, "C0012", "ITEM1 = 'Y'"),
        {.title = u"호텔시즌명"_s, .fieldName = u"season_name"_s, .width = 80, .readOnly = true},
        commonCodeColumn(u" 호텔  사용일"_s, u"use_code"_s, 50, 2, "C0013", "ITEM1 = 'Y'"),
        {.title = u"호텔사용일구분"_s, .fieldName = u"use_name"_s, .width = 90, .readOnly = true},
        fixedCodeColumn(u"Mom Over Yn"_s, u"mom_over_yn"_s, 70, 1, {u"Y"_s, u"N"_s}),
        {.title = u"할증율"_s,
         .fieldName = u"halin_rate"_s,
         .width = 50,
         .alignment = Qt::AlignRight | Qt::AlignVCenter,
         .type = widgets::ColumnType::Float,
         .kind = widgets::CellKind::Decimal},
        commonCodeColumn(u"주말구분"_s, u"week_code"_s, 50, 2, "C0020", "ITEM1 = 'Y'"),
        {.title = u"주말구분명"_s, .fieldName = u"week_name"_s, .width = 70, .readOnly = true},
        {.title = u"피크여부"_s, .fieldName = u"peak_yn"_s, .width = 50, .checkColumn = true},
    });
    rgrDetail->setInsertOnDown(false);
    // Only the weekday cell is coloured. It turns red when its one-letter name is the first letter
    // of Friday or Saturday; every other cell keeps the default colour.
    rgrDetail->setCellTextColour([this](int row, int column) {
        if (rgrDetailCols.columnAt(column) != CXI010Col::CXI010Dy) return QColor();
        const QString day = rgrDetailCols.text(row, CXI010Col::CXI010Dy);
        return day == u"금" || day == u"토" ? QColor(Qt::red) : QColor();
    });
    qryDetail.setSql(cxi010DaysSql());
    prcDetail.setProcName(u"PR_CXI010_01"_s);
    connect(rgrDetail, &widgets::Grid::currentRowChanged, this, [this](int row) { rgrDetailRowChange(row); });
    // Each cell change runs inside runAction, so a failure in the lookup ends that action alone.
    connect(rgrDetail, &widgets::Grid::valueChanged, this,
            [this](int row, int column) { runAction([&] { rgrDetailValueChange(row, column); }); });
}

void TfrmCXI010::FormShow()
{
    TfrmCZI020::FormShow();
    m_days.showDays(30);
    framework::fillHotels(wcbUpjangCode, {});
}

void TfrmCXI010::bbtSearchClick()
{
    m_days.check(wmeToDate);
    // The hotel is captured at search time, so ExecDetail saves to the hotel whose rows are shown
    // even if the combo is changed afterwards.
    m_upjangCode = wcbUpjangCode->code();
    qryDetail.setParam(u"UPJANG_CODE"_s, m_upjangCode);
    qryDetail.setParam(u"FROM_DATE"_s, wmeFromDate->unmaskedText());
    qryDetail.setParam(u"TO_DATE"_s, wmeToDate->unmaskedText());
    TfrmCZI020::bbtSearchClick();
    EnterEditMode();
    // Applies the past-day lock to the row that is current after the load.
    rgrDetailRowChange(rgrDetail->currentRow());
}

void TfrmCXI010::rgrDetailRowChange(int row)
{
    // Past days are shown, never changed.
    const bool past =
        row >= 0 && row < rgrDetail->rowCount() && rgrDetailCols.text(row, CXI010Col::CXI010UseDate) < GetToday();
    // On past days the grid switches to whole-row selection and stops edits; otherwise cells are
    // edited one by one.
    rgrDetail->setRowSelect(past);
    rgrDetail->setEditable(!past);
}

void TfrmCXI010::rgrDetailValueChange(int row, int column)
{
    const CXI010Col changed = rgrDetailCols.columnAt(column);
    // Only the table entry whose code column changed refreshes its name. The name is written only
    // when it differs, and a code that yields no name leaves an empty name column, which
    // GridAfterPost then refuses.
    for (const CodeColumn &c : CodeColumns) {
        if (changed != c.code) continue;
        QString name;
        GetCodeName(QString::fromLatin1(c.head), rgrDetailCols.text(row, changed).trimmed(), {u"Y"_s}, name);
        if (rgrDetailCols.text(row, c.name) != name) rgrDetailCols.setValue(row, c.name, name);
    }
    // Mom Over is kept upper case to match the Y and N values of its fixed code column. The
    // comparison avoids setting a value that is already upper case.
    if (changed == CXI010Col::MomOverYn) {
        const QString text = rgrDetailCols.text(row, changed);
        if (text != text.toUpper()) rgrDetailCols.setValue(row, changed, text.toUpper());
    }
}

void TfrmCXI010::GridKeyDown(widgets::Grid *grid, int key, Qt::KeyboardModifiers modifiers)
{
    TfrmCZI020::GridKeyDown(grid, key, modifiers);
    // The base handling runs first. F1 opens a picker only on an editable rgrDetail, and only when
    // the current column is one of the code columns.
    if (grid != rgrDetail || key != Qt::Key_F1 || !rgrDetail->isEditable()) return;
    const int row = rgrDetail->currentRow();
    const CXI010Col column = rgrDetailCols.currentColumn();
    for (const CodeColumn &c : CodeColumns) {
        if (column != c.code || row < 0) continue;
        QString code, name;
        // Cancelling the picker leaves both code and name as they were.
        if (!SelectCode(QString::fromLatin1(c.head), code, name, {u"Y"_s})) return;
        rgrDetailCols.setValue(row, c.code, code);
        rgrDetailCols.setValue(row, c.name, name);
    }
}

void TfrmCXI010::GridAfterPost(widgets::Grid *grid, int row)
{
    // Each code column whose name is empty fails in table order, and the first failure is shown on
    // its code cell.
    if (grid == rgrDetail && row >= 0 && row < rgrDetail->rowCount()) {
        for (const CodeColumn &c : CodeColumns) {
            if (!rgrDetailCols.text(row, c.name).isEmpty()) continue;
            ShowErrorBox(rgrDetailCols.column(c.code).title + u"을(를) 정확히 입력하십시오."_s);
            rgrDetailCols.setCurrentCell(row, c.code);
            ErrFocus(rgrDetail, rgrDetailCols.index(c.code));
        }
        // The rate comes off a night's charge, never more than all of it.
        const double rate = SafeStrToFloat(rgrDetailCols.text(row, CXI010Col::HalinRate));
        // The rate must lie between 0 and 100 inclusive. For example, 100 passes, while 120 or -5
        // are refused.
        if (rate < 0 || rate > 100) {
            ShowErrorBox(rgrDetailCols.column(CXI010Col::HalinRate).title + u"을(를) 정확히 입력하십시오."_s);
            rgrDetailCols.setCurrentCell(row, CXI010Col::HalinRate);
            ErrFocus(rgrDetail, rgrDetailCols.index(CXI010Col::HalinRate));
        }
    }
    TfrmCZI020::GridAfterPost(grid, row);
}

void TfrmCXI010::ExecDetail()
{
    // The procedure gets the hotel captured at search time, not the combo's current value.
    prcDetail.setParam(u"aupjang_code"_s, m_upjangCode);
    prcDetail.execProc();
}
