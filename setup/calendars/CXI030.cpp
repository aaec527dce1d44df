/*
 * Edits a golf course's day calendar: the days of a date range from CX030MS, and for the current
 * day its interval rules from CX031MS and a tee-time sheet built from its stored slots in CX032MS.
 * Moving between days goes through dayChanged, which asks before dropping unsaved work and then
 * calls LoadDay to reread the rules and rebuild the sheet. A changed rule must be laid out into
 * the sheet by bbtMakeTimeClick (시간생성) before saving; m_laidOut records what was laid out, and
 * refuseRulesNotLaidOut refuses a save whose rules no longer match it. Saving checks the rows,
 * rules and booked slots first, then writes days, rules and the sheet in one transaction. The
 * handlers share CurrentDay, SheetChanged, IsModified and m_loading; m_loading keeps programmatic
 * fills of the sheet from counting as edits.
 */
#include "setup/calendars/CXI030.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/CodeColumns.h"
#include "framework/kit/GridColumns.h"
#include "framework/kit/GridSave.h"
#include "framework/kit/KeyHandling.h"
#include "framework/kit/SaveRun.h"
#include "framework/lookups/CodeLists.h"
#include "framework/lookups/Lookups.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/DbError.h"
#include "platform/widgets/CodeList.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/TypedGrid.h"
#include "server/TeeSlots.h"
#include "setup/calendars/CXH003.h"
#include "setup/calendars/CXH004.h"
#include "setup/calendars/CXH005.h"
#include "setup/calendars/TeeSheet.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QScopeGuard>

using namespace framework;
using namespace Qt::StringLiterals;

namespace
{

// Shown on F1 over a flag column of the sheet or over the day list's INT_RSV_YN column, where
// clicking the title toggles the whole column.
const QString TitleHint = u"타이틀을 클릭하시면 전체 변경을 하실수 있습니다."_s;
// Asked by bbtSearchClick and dayChanged when dayPending() reports unsaved rules or sheet edits
// for the day being left.
const QString DropQuestion =
    u"저장하지 않은 시간간격 또는 티업시간 변경이 있습니다.\r변경된 자료를 취소하시겠습니까?"_s;

// The days of the searched range; :BGN_DATE and :END_DATE take the unmasked text of the two date
// edits.
const QString DaySql = u"SELECT USE_DATE, BUSI_CODE, USE_CODE, SUNRISE_TIME, SUNSET_TIME, INT_RSV_YN, REMARKS, "
                       "U_EMP_NO, U_DATE, U_IP\n"
                       "  FROM CX030MS\n"
                       " WHERE USE_DATE BETWEEN :BGN_DATE AND :END_DATE"_s;
// One day's rules, bound to CurrentDay by LoadDay; each row is keyed by day, course and part when
// saved.
const QString GapSql = u"SELECT USE_DATE, COURSE_CODE, BU_CODE, BGN_TIME, END_TIME, GAP_TIME, U_EMP_NO, U_DATE, U_IP\n"
                       "  FROM CX031MS\n"
                       " WHERE USE_DATE = :USE_DATE\n"
                       " ORDER BY USE_DATE, COURSE_CODE, BU_CODE"_s;

// Positions of the rule grid's columns, hidden USE_DATE first, matching the column list set on
// rgrGap; used with TypedGrid<GapCol>::index to focus a refused cell.
enum class GapCol { GapDate, GapCourse, GapPart, GapBgn, GapEnd, GapText };

// The menu's statuses, as the sheet's right-click offers them.
const std::pair<const char *, const char *> MenuStatuses[] = {
    {"예약가능", "RP"}, {"Blocking", "RB"}, {"A_Blk", "BA"}, {"B_Blk", "BB"}, {"S_Blk", "BS"}};

// The sheet's columns come in threes, time, status and flag, so a remainder of 2 is a flag column;
// for example column 5 is part 1's Out flag and 14 is part 3's In flag.
bool isFlagColumn(int column)
{
    return column % 3 == 2;
}

// A remainder of 1 is a status column: 1 and 4 for part 1, up to 13 and 16 for part 3.
bool isStatusColumn(int column)
{
    return column % 3 == 1;
}

// A part of the day that ends before it starts would lay out no slot at all:
// refused, naming the course and part.
void refuseBackwardRule(data::ClientDataSet &gaps, widgets::Grid *grid, const data::ChangeEntry &c)
{
    // Reads from the change entry's values rather than from the current row, so any rule can be
    // checked whichever row is current.
    const auto text = [&](const char *field) {
        return c.values.value(gaps.fieldIndex(QString::fromLatin1(field))).toString().trimmed();
    };
    const QString bgn = text("BGN_TIME"), end = text("END_TIME");
    // Invalid times return here and are left to the other checks; equal start and end pass.
    // Example: start 1400 and end 0900 is refused, start 0900 and end 1400 returns.
    if (!IsValidHHMM(bgn) || !IsValidHHMM(end) || end >= bgn) return;
    // The dataset is moved to the refused row first so the focus lands on it in the grid.
    gaps.gotoRowId(c.rowId);
    ShowErrorBox(u"%1 %2부의 종료시(%3)가 시작시(%4)보다 빠릅니다."_s.arg(
        text("COURSE_CODE").toUpper(), text("BU_CODE"), FormatHHMM(end), FormatHHMM(bgn)));
    focusAndAbort(grid, grid->columnIndex(u"END_TIME"_s));
}

// A booking takes a tee time by course and time in any part: two parts of a
// course that share a time are refused, naming both, on the later one's row.
void refuseOverlappingParts(data::ClientDataSet &gaps, widgets::Grid *grid)
{
    const int course = gaps.fieldIndex(u"COURSE_CODE"_s), part = gaps.fieldIndex(u"BU_CODE"_s),
              bgn = gaps.fieldIndex(u"BGN_TIME"_s), end = gaps.fieldIndex(u"END_TIME"_s);
    // Every row of the day is collected, changed or not, so a changed part is also checked against
    // the parts left as they were.
    QList<server::PartSpan> spans;
    for (int r = 0; r < gaps.recordCount(); ++r) {
        const auto text = [&](int field) { return gaps.value(r, field).toString().trimmed(); };
        spans << server::PartSpan{text(course).toUpper(), text(part), text(bgn), text(end)};
    }
    const std::optional<server::PartOverlap> overlap = server::overlappingParts(spans);
    if (!overlap) return;
    // The spans were built in record order, so the overlap's later index is also the record
    // position moveTo expects.
    gaps.moveTo(int(overlap->later));
    ShowErrorBox(overlap->text);
    focusAndAbort(grid, grid->columnIndex(u"BGN_TIME"_s));
}

// A changed rule's intervals are whole minutes above 0, as the slot
// generation reads them, its part of the day runs forward, and the day's
// parts do not overlap.
void checkGapTexts(data::ClientDataSet &gaps, widgets::Grid *grid)
{
    // With no day loaded there are no rules to check.
    if (!gaps.isActive()) return;
    const int field = gaps.fieldIndex(u"GAP_TIME"_s);
    bool changed = false;
    for (const data::ChangeEntry &c : gaps.changes()) {
        // Deleted and unchanged rows are skipped; only rules the clerk inserted or edited are
        // checked.
        if (c.status != data::UpdateStatus::Inserted && c.status != data::UpdateStatus::Modified) continue;
        changed = true;
        refuseBackwardRule(gaps, grid, c);
        // parseGaps gives the intervals or nothing; only a text that does not parse reaches the
        // refusal below, titled with the grid column's own title.
        if (server::parseGaps(c.values.value(field).toString().trimmed())) continue;
        gaps.gotoRowId(c.rowId);
        const int column = grid->columnIndex(u"GAP_TIME"_s);
        ShowErrorBox(grid->column(column).title + EnterCorrectlyText);
        focusAndAbort(grid, column);
    }
    // The overlap check runs only when some rule changed, and then over all of the day's rows.
    if (changed) refuseOverlappingParts(gaps, grid);
}

// A rule as the slot generation lays it out: its pair, and what decides its
// times.
struct RuleText {
    // For course IC, part 1, start 0630, end 1130 and interval text 8, pair is "IC 1부" and layout
    // is "0630|1130|8"; the pair keys m_laidOut and the layout is compared with it.
    QString pair, layout;
};

// Takes a values list rather than a row, so refuseRulesNotLaidOut can build the text from both a
// change's current and its original values.
RuleText ruleOf(const data::ClientDataSet &gaps, const QVariantList &values)
{
    const auto text = [&](const char *field) {
        return values.value(gaps.fieldIndex(QString::fromLatin1(field))).toString().trimmed();
    };
    return {text("COURSE_CODE").toUpper() + u' ' + text("BU_CODE") + u'부',
            text("BGN_TIME") + u'|' + text("END_TIME") + u'|' + text("GAP_TIME")};
}

} // namespace

// The rule provider, rule query and both stored procedures use qryQuery's database, the same one
// bbtSaveClick opens its transaction on.
TfrmCXI030::TfrmCXI030(QWidget *parent)
    : TfrmCZI050(parent), dspGap(qryQuery.database()), qryGap(qryQuery.database()), prcTeeOff(qryQuery.database()),
      prcReCalc(qryQuery.database())
{
    setObjectName(u"frmCXI030"_s);
    setWindowTitle(u"골프 일자 달력"_s);
    registerQuery(qryGap);
    // Days are only edited here; no add or delete buttons are offered.
    bbtAdd->hide();
    bbtDelete->hide();

    m_days.build(panSearch, "BgnDate", "EndDate");
    m_days.carryStart();
    ckbIntAllTime = make<widgets::CheckBox>(panButtons, "ckbIntAllTime");
    ckbIntAllTime->setText(u"인터넷AllTime"_s);
    ckbIntAllDay = make<widgets::CheckBox>(panButtons, "ckbIntAllDay");
    ckbIntAllDay->setText(u"인터넷AllDay"_s);
    addToButtonBar(ckbIntAllTime);
    addToButtonBar(ckbIntAllDay);
    FormBuilder form(searchFields);
    m_days.addTo(form, u"* 관리일자"_s).stretch();
    // Only ckbIntAllTime gets a click handler in this constructor.
    onClick(ckbIntAllTime, [this] { ckbIntAllTimeClick(); });

    bbtCopyDay = addButton(u"bbtCopyDay"_s, u"일자복사(F5)"_s, [this] { bbtCopyDayClick(); });
    bbtMakeTime = addButton(u"bbtMakeTime"_s, u"시간생성(F6)"_s, [this] { bbtMakeTimeClick(); });
    bbtAddTime = addButton(u"bbtAddTime"_s, u"시간추가(F7)"_s, [this] { bbtAddTimeClick(); });
    bbtReCalc = addButton(u"bbtReCalc"_s, u"TeeOff 재집계(F8)"_s, [this] { bbtReCalcClick(); });
    // F5 to F7 run the same handlers as their buttons.
    addHotKey(
        u"일자복사"_s, QKeySequence(Qt::Key_F5), [this] { bbtCopyDayClick(); }, bbtCopyDay);
    addHotKey(
        u"시간생성"_s, QKeySequence(Qt::Key_F6), [this] { bbtMakeTimeClick(); }, bbtMakeTime);
    addHotKey(
        u"시간추가"_s, QKeySequence(Qt::Key_F7), [this] { bbtAddTimeClick(); }, bbtAddTime);

    rgrGrid->setColumns({
        setup::calendars::dayColumn(u"관리일자"_s, u"USE_DATE"_s),
        commonCodeColumn(u"영업코드"_s, u"BUSI_CODE"_s, 48, 2, "C0021", "ITEM1 = 'Y'"),
        commonCodeColumn(u"사용코드"_s, u"USE_CODE"_s, 48, 2, "C0013", "ITEM2 = 'Y'"),
        {.title = u"일출시"_s, .fieldName = u"SUNRISE_TIME"_s, .width = 44, .kind = widgets::CellKind::Time},
        {.title = u"일몰시"_s, .fieldName = u"SUNSET_TIME"_s, .width = 44, .kind = widgets::CellKind::Time},
        {.title = u"인터넷가능"_s, .fieldName = u"INT_RSV_YN"_s, .width = 60, .checkColumn = true},
        hiddenColumn("비고", "REMARKS"),
        hiddenColumn("U_EMP_NO", "U_EMP_NO"),
        hiddenColumn("U_DATE", "U_DATE"),
        hiddenColumn("U_IP", "U_IP"),
    });
    qryQuery.setSql(DaySql);
    dspGrid.setTableName(u"CX030MS"_s);
    dspGrid.setKeyFields({u"USE_DATE"_s});
    // Days are keyed by USE_DATE alone, so each date is one row of CX030MS.
    dspGrid.setUpdateMode(data::UpdateMode::WhereAll);

    // The day list left, the day's rules and its sheet right.
    auto *box = static_cast<QBoxLayout *>(panPanel->layout());
    // The day list is moved out of the panel's own layout into a horizontal row, taking one share
    // of the width while the right side takes two.
    auto *split = new QWidget(panPanel);
    auto *rowLayout = new QHBoxLayout(split);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    // Removed from the panel's layout before being reparented, so that layout no longer places the
    // grid.
    box->removeWidget(rgrGrid);
    rgrGrid->setParent(split);
    rowLayout->addWidget(rgrGrid, 1);
    box->addWidget(split, 1);
    auto *right = new QWidget(split);
    rowLayout->addWidget(right, 2);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    // The rule grid sits above the sheet, capped at 170 pixels; the sheet below takes the
    // remaining height.
    rgrGap = new widgets::Grid(right);
    rgrGap->setObjectName(u"rgrGap"_s);
    rgrGap->setColumns({
        hiddenColumn("관리일자", "USE_DATE"),
        fixedCodeColumn(u"코스"_s, u"COURSE_CODE"_s, 40, 2, {u"IC"_s, u"OC"_s}),
        fixedCodeColumn(u" 부  구분"_s, u"BU_CODE"_s, 40, 2, {u"1"_s, u"2"_s, u"3"_s}),
        {.title = u"시작시"_s, .fieldName = u"BGN_TIME"_s, .width = 48, .kind = widgets::CellKind::Time},
        {.title = u"종료시"_s, .fieldName = u"END_TIME"_s, .width = 48, .kind = widgets::CellKind::Time},
        {.title = u"시간간격"_s, .fieldName = u"GAP_TIME"_s, .width = 100, .maxLength = 50},
        hiddenColumn("U_EMP_NO", "U_EMP_NO"),
        hiddenColumn("U_DATE", "U_DATE"),
        hiddenColumn("U_IP", "U_IP"),
    });
    rgrGap->setEditable(true);
    rgrGap->setMaximumHeight(170);
    rightLayout->addWidget(rgrGap);
    // BindPostEvents on cdsGap is what lets cdsGridBeforePost run for rule rows and stamp them
    // with CurrentDay.
    cdsGap = new data::ClientDataSet(this);
    cdsGap->setObjectName(u"cdsGap"_s);
    BindPostEvents(*cdsGap);
    dspGap.setTableName(u"CX031MS"_s);
    // One rule per course and part on a day.
    dspGap.setKeyFields({u"USE_DATE"_s, u"COURSE_CODE"_s, u"BU_CODE"_s});
    dspGap.setUpdateMode(data::UpdateMode::WhereAll);
    qryGap.setSql(GapSql);

    rgrTeeOff = new widgets::Grid(right);
    rgrTeeOff->setObjectName(u"rgrTeeOff"_s);
    QList<widgets::GridColumn> sheet;
    // Narrow enough that the three parts with both courses' times fit the tab.
    for (int part = 1; part <= 3; ++part) {
        const QString group = QStringLiteral("%1부").arg(part);
        // Each part adds six columns, In time, In status, In flag, Out time, Out status and Out
        // flag, eighteen in all; time cells are read-only and shown through the ##:## mask.
        sheet << widgets::GridColumn{.title = u"시간"_s,
                                     .width = 40,
                                     .displayFormat = u"##:##"_s,
                                     .readOnly = true,
                                     .groupTitle = group}
              << widgets::GridColumn{.title = u"In"_s, .width = 56, .groupTitle = group}
              << widgets::GridColumn{.title = u"인터넷"_s, .width = 40, .groupTitle = group, .checkColumn = true}
              << widgets::GridColumn{.title = u"시간"_s,
                                     .width = 40,
                                     .displayFormat = u"##:##"_s,
                                     .readOnly = true,
                                     .groupTitle = group}
              << widgets::GridColumn{.title = u"Out"_s, .width = 56, .groupTitle = group}
              << widgets::GridColumn{.title = u"인터넷"_s, .width = 40, .groupTitle = group, .checkColumn = true};
    }
    // Each course shows its own time beside its status.
    rgrTeeOff->setColumns(sheet);
    rgrTeeOff->setEditable(true);
    rgrTeeOff->setTitlesClickable(true);
    // Time columns are always grey; a status cell takes the colour of its code from
    // m_statusColours, a pale default for a code with no valid colour, and none when empty; flag
    // cells take none.
    rgrTeeOff->setCellColour([this](int row, int column) -> QColor {
        if (column % 3 == 0) return QColor(0xEC, 0xEC, 0xEC);
        if (!isStatusColumn(column)) return QColor();
        const QString status = rgrTeeOff->text(row, column);
        if (status.isEmpty()) return QColor();
        const QColor colour = m_statusColours.value(status);
        return colour.isValid() ? colour : QColor(0xF6, 0xF6, 0xF2);
    });
    rightLayout->addWidget(rgrTeeOff, 1);

    // Each action captures its code by value and runs popStatusClick through runAction.
    popStatus = new QMenu(this);
    popStatus->setObjectName(u"popStatus"_s);
    for (const auto &[caption, code] : MenuStatuses) {
        const QString c = QString::fromLatin1(code);
        popStatus->addAction(QString::fromUtf8(caption), this, [this, c] { runAction([&] { popStatusClick(c); }); });
    }
    rgrTeeOff->setContextMenuPolicy(Qt::CustomContextMenu);
    // A right click on a cell makes it current first, so popStatusClick acts on the clicked cell;
    // a click outside the cells keeps the current one.
    connect(rgrTeeOff, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        const QModelIndex index = rgrTeeOff->indexAt(at);
        if (index.isValid()) rgrTeeOff->setCurrentCell(index.row(), index.column());
        popStatus->popup(rgrTeeOff->viewport()->mapToGlobal(at));
    });
    // Changes made while m_loading is set come from showSheet or clear, not from the clerk, and do
    // not mark the sheet changed.
    connect(rgrTeeOff, &widgets::Grid::valueChanged, this, [this] {
        if (m_loading) return;
        SheetChanged = true;
        IsModified = true;
    });
    onSignal(rgrTeeOff, &widgets::Grid::titleClicked, this, [this](int column) { rgrTeeOffTitleClick(column); });
    connect(rgrTeeOff, &widgets::Grid::keyDown, this, [this](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F1 && isFlagColumn(rgrTeeOff->currentColumn())) ShowInfoBox(TitleHint);
    });
    // Moving to another day row loads that day through dayChanged, which may refuse and move back.
    connect(cdsGrid, &data::ClientDataSet::currentRowChanged, this, [this] { runAction([this] { dayChanged(); }); });
    connect(cdsGap, &data::ClientDataSet::rowChanged, this, [this] { IsModified = true; });
    // F1 on the day list shows the hint for INT_RSV_YN, or opens a code picker for BUSI_CODE or
    // USE_CODE and writes the chosen code into the current day; other columns do nothing.
    connect(rgrGrid, &widgets::Grid::keyDown, this, [this](int key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_F1) return;
        runAction([&] {
            const QString field = rgrGrid->column(rgrGrid->currentColumn()).fieldName.toUpper();
            if (field == QLatin1String("INT_RSV_YN")) return ShowInfoBox(TitleHint);
            const bool busi = field == QLatin1String("BUSI_CODE");
            if (!busi && field != QLatin1String("USE_CODE")) return;
            QString code, name;
            QStringList items = busi ? QStringList{u"Y"_s} : QStringList{QString(), u"Y"_s};
            if (!SelectCode(busi ? u"C0021"_s : u"C0013"_s, code, name, items)) return;
            cdsGrid->edit();
            cdsGrid->fieldByName(field).setAsString(code);
            dtsGrid->reload();
        });
    });
    // PR_CXI030_02 is called once per slot by writeSheet; PR_CXI030_03 is run over a date range by
    // bbtReCalcClick.
    prcTeeOff.setProcName(u"PR_CXI030_02"_s);
    prcReCalc.setProcName(u"PR_CXI030_03"_s);
    resize(1400, 800);
}

void TfrmCXI030::FormShow()
{
    TfrmCZI050::FormShow();
    m_days.showDays(60);
    // The status codes in use also feed m_statusColours, so the cell colours follow the same list
    // the status cells offer.
    const framework::CodeList statuses = framework::readCodes({.head = u"C0103"_s, .inUse = 1, .items = {3}});
    m_statusColours = framework::codeColours(statuses);
    // 6 * part + 1 and 6 * part + 4 are the In and Out status columns: 1, 4, 7, 10, 13 and 16.
    for (int part = 0; part < 3; ++part)
        for (int column : {6 * part + 1, 6 * part + 4})
            widgets::setCodeList(rgrTeeOff, column, statuses.names, statuses.codes);
}

// An open edit counts as pending too, since a row still being edited is not yet in changeCount.
bool TfrmCXI030::dayPending() const
{
    return SheetChanged || (cdsGap->isActive() && (cdsGap->changeCount() > 0 || cdsGap->isEditing()));
}

void TfrmCXI030::bbtSearchClick()
{
    // The date range is checked before asking about unsaved work.
    m_days.check(wmeBgnDate);
    if (dayPending() && !AskYesNo(DropQuestion)) return;
    qryQuery.setParam(u"BGN_DATE"_s, wmeBgnDate->unmaskedText());
    qryQuery.setParam(u"END_DATE"_s, wmeEndDate->unmaskedText());
    // Clearing CurrentDay and SheetChanged lets the dayChanged below load the first day of the new
    // list without asking again, even when it has the same date as before.
    CurrentDay.clear();
    SheetChanged = false;
    TfrmCZI050::bbtSearchClick();
    dayChanged();
}

void TfrmCXI030::dayChanged()
{
    // With no days listed, the rules close and the sheet empties, with m_loading held around the
    // clear.
    if (!cdsGrid->isActive() || cdsGrid->isEmpty()) {
        CurrentDay.clear();
        cdsGap->close();
        m_loading = true;
        rgrTeeOff->clear();
        m_loading = false;
        return;
    }
    const QString day = cdsGrid->fieldByName(u"USE_DATE"_s).asString().trimmed();
    // The same day again, for example after a refresh that keeps the row, is not reloaded, so its
    // edits stay.
    if (day == CurrentDay) return;
    // Unsaved rules or slots of the day left are not dropped unasked.
    if (!CurrentDay.isEmpty() && dayPending() && !AskYesNo(DropQuestion)) {
        // Going back to the previous day moves the row again; that change finds the day equal to
        // CurrentDay and returns without asking.
        const QString back = CurrentDay;
        cdsGrid->locate({u"USE_DATE"_s}, {back});
        return;
    }
    CurrentDay = day;
    LoadDay();
}

void TfrmCXI030::LoadDay()
{
    // No day means nothing to read.
    if (CurrentDay.isEmpty()) return;
    qryGap.setParam(u"USE_DATE"_s, CurrentDay);
    OpenGridQuery(qryGap, *cdsGap, *rgrGap);
    showSheet(setup::calendars::sheetOf(storedSlots()));
    // The sheet now matches what is stored, so it is unchanged and no rule counts as laid out.
    SheetChanged = false;
    m_laidOut.clear();
}

QList<setup::calendars::Slot> TfrmCXI030::storedSlots() const
{
    // Read fresh from CX032MS on every call; LoadDay, bbtMakeTimeClick and refuseOnStoredSheet
    // each see the stored slots as they are at that moment.
    db::Query q(qryQuery.database(), u"SELECT COURSE_CODE, BU_CODE, TEE_TIME, STATUS_CODE, INT_RSV_YN FROM CX032MS "
                                     "WHERE USE_DATE = :D"_s);
    q.setParam(u"D"_s, CurrentDay);
    QList<setup::calendars::Slot> stored;
    for (q.open(); !q.eof(); q.next())
        stored << setup::calendars::Slot{q.asString(u"COURSE_CODE"_s).trimmed(), q.asString(u"BU_CODE"_s).trimmed(),
                                         q.asString(u"TEE_TIME"_s).trimmed(), q.asString(u"STATUS_CODE"_s).trimmed(),
                                         q.asString(u"INT_RSV_YN"_s).trimmed()};
    q.close();
    return stored;
}

void TfrmCXI030::showSheet(const setup::calendars::Sheet &sheet)
{
    // m_loading keeps each loadRow from setting SheetChanged through valueChanged.
    m_loading = true;
    rgrTeeOff->clear();
    for (const setup::calendars::Row &row : sheet) {
        QVariantList values;
        for (const QString &cell : row)
            values << cell;
        rgrTeeOff->loadRow(values);
    }
    m_loading = false;
}

void TfrmCXI030::bbtMakeTimeClick()
{
    if (!cdsGap->isActive()) return ShowInfoBox(u"변경된 자료가 없습니다."_s);
    // The grid editor and then the dataset are posted, so a rule still being typed appears in
    // changes().
    rgrGap->post();
    if (cdsGap->isEditing()) cdsGap->post();
    QList<data::ChangeEntry> rules;
    // Only inserted and modified rules are laid out again; the times of unchanged rules stay in
    // the sheet as they are.
    for (const data::ChangeEntry &c : cdsGap->changes())
        if (c.status == data::UpdateStatus::Inserted || c.status == data::UpdateStatus::Modified) rules << c;
    if (rules.isEmpty()) return ShowInfoBox(u"변경된 자료가 없습니다."_s);

    // Every rule is checked before the sheet changes at all.
    struct Layout {
        setup::calendars::Pair pair;
        QStringList times;
        RuleText rule;
    };
    QList<Layout> layouts;
    const int course = cdsGap->fieldIndex(u"COURSE_CODE"_s), part = cdsGap->fieldIndex(u"BU_CODE"_s),
              bgn = cdsGap->fieldIndex(u"BGN_TIME"_s), end = cdsGap->fieldIndex(u"END_TIME"_s),
              gap = cdsGap->fieldIndex(u"GAP_TIME"_s);
    for (const data::ChangeEntry &c : rules) {
        const auto text = [&](int field) { return c.values.value(field).toString().trimmed(); };
        const std::optional<setup::calendars::Pair> pair = setup::calendars::pairOf(text(course).toUpper(), text(part));
        // A course and part with no pair of sheet columns is skipped without a message.
        if (!pair) continue;
        const auto refuse = [&](GapCol column, const QString &title) {
            cdsGap->gotoRowId(c.rowId);
            ShowErrorBox(title + EnterCorrectlyText);
            ErrFocus(rgrGap, widgets::TypedGrid<GapCol>::index(column));
        };
        // Start and end are checked before the backward-rule check, which itself skips invalid
        // times.
        if (!IsValidHHMM(text(bgn))) refuse(GapCol::GapBgn, u"시작시"_s);
        if (!IsValidHHMM(text(end))) refuse(GapCol::GapEnd, u"종료시"_s);
        refuseBackwardRule(*cdsGap, rgrGap, c);
        const std::optional<QList<int>> gaps = server::parseGaps(text(gap));
        if (!gaps)
            refuse(GapCol::GapText, u"시간간격"_s);
        else
            layouts << Layout{*pair, server::layoutTimes(text(bgn), text(end), *gaps), ruleOf(*cdsGap, c.values)};
    }
    // The overlap check covers all of the day's rules after each changed one has passed.
    refuseOverlappingParts(*cdsGap, rgrGap);

    // The sheet is copied as text from the grid, so the clerk's unsaved status and flag edits on
    // pairs not laid out again carry into the new sheet.
    setup::calendars::Sheet sheet;
    for (int r = 0; r < rgrTeeOff->rowCount(); ++r) {
        setup::calendars::Row row;
        for (int c = 0; c < setup::calendars::Columns; ++c)
            row << rgrTeeOff->text(r, c);
        sheet << row;
    }
    // Booked times as the database holds them now, whatever the sheet read before.
    const QList<setup::calendars::Slot> stored = storedSlots();
    // generatePair gives back the times it left because they are booked, listed to the clerk as,
    // for example, "IC 1부 0730".
    QStringList kept;
    for (const Layout &l : layouts)
        for (const QString &time : setup::calendars::generatePair(sheet, l.pair, l.times, stored))
            kept << QStringLiteral("%1 %2부 %3").arg(l.pair.course, l.pair.part, time);
    // A time left in another part by a rule not laid out again (or by a
    // booking) is not laid out a second time.
    if (const auto twice = setup::calendars::doubledTime(sheet)) {
        // The grid has not been touched yet, so the abort leaves the sheet exactly as it was
        // shown.
        ShowErrorBox(u"%1 %2 티업 시간이 %3부와 %4부에 중복되었습니다."_s.arg(twice->course, FormatHHMM(twice->time),
                                                                              twice->part, twice->otherPart));
        Abort();
    }
    ShowInfoBox(u"기존 티업 시간 설정은 무시됩니다..."_s);
    // Only now is the built sheet shown, ordered by time.
    showSheet(setup::calendars::byTime(sheet));
    // Each laid-out rule's layout text is kept under its pair; for example "IC 1부" maps to
    // "0630|1130|8" until the day is reloaded or cancelled.
    for (const Layout &l : layouts)
        m_laidOut.insert(l.rule.pair, l.rule.layout);
    SheetChanged = true;
    IsModified = true;
    if (!kept.isEmpty()) ShowInfoBox(u"예약된 티업 시간은 그대로 둡니다:\r"_s + kept.join(u", "_s));
}

// Returns quietly only when the slot has no booking and its status is one the sheet sets;
// otherwise the refusal names the booking, or the status when there is no booking.
void TfrmCXI030::refuseBookedSlot(int row, int statusColumn)
{
    const std::optional<setup::calendars::Pair> pair = setup::calendars::pairAtColumn(statusColumn);
    if (!pair) return;
    const QString time = rgrTeeOff->text(row, pair->timeColumn());
    // An empty time cell is no slot, so there is nothing to refuse.
    if (time.isEmpty()) return;
    const QString status = rgrTeeOff->text(row, statusColumn);
    // Asked now: the slot may have been booked since the sheet was read.
    const QString booking = server::slotBooking(qryQuery.database(), CurrentDay, pair->course, time);
    if (booking.isEmpty() && setup::calendars::isSheetStatus(status)) return;
    refuseOnStoredSheet(row, statusColumn,
                        server::bookedSlotText(pair->course, pair->part, time, booking.isEmpty() ? status : booking));
}

void TfrmCXI030::refuseOnStoredSheet(int row, int statusColumn, const QString &text)
{
    // The clerk's other edits stay; a slot whose booking came or went since
    // the sheet was read shows what is stored.
    QHash<QString, QString> stored;
    // Keys join course, part and time, so IC, 1 and 0730 give "IC10730", matching the lookup built
    // from the sheet's pairs below.
    for (const setup::calendars::Slot &s : storedSlots())
        stored.insert(s.course + s.part + s.time, s.status);
    m_loading = true;
    for (int r = 0; r < rgrTeeOff->rowCount(); ++r)
        for (const setup::calendars::Pair &pair : setup::calendars::pairs()) {
            const QString now = stored.value(pair.course + pair.part + rgrTeeOff->text(r, pair.timeColumn()));
            const QString shown = rgrTeeOff->text(r, pair.statusColumn());
            // A shown status is replaced only when it and the stored one differ in being sheet
            // statuses; a switch between two sheet statuses stays as the clerk made it.
            if (!now.isEmpty() && setup::calendars::isSheetStatus(now) != setup::calendars::isSheetStatus(shown))
                rgrTeeOff->setValue(r, pair.statusColumn(), now);
        }
    m_loading = false;
    // The refused cell is made current before the message, so the clerk sees which slot is meant.
    rgrTeeOff->setCurrentCell(row, statusColumn);
    ShowErrorBox(text);
    focusAndAbort(rgrTeeOff, statusColumn);
}

void TfrmCXI030::popStatusClick(const QString &code)
{
    const int row = rgrTeeOff->currentRow(), column = rgrTeeOff->currentColumn();
    // A right click on a time or flag cell, or with no row, does nothing.
    if (row < 0 || !isStatusColumn(column)) return;
    // A booked slot's status is its reservation's.
    refuseBookedSlot(row, column);
    rgrTeeOff->setValue(row, column, code);
    SheetChanged = true;
    IsModified = true;
}

void TfrmCXI030::rgrTeeOffTitleClick(int column)
{
    if (!isFlagColumn(column) || rgrTeeOff->rowCount() == 0) return;
    // The first row decides: any value but N there sets every row to N, and N sets every row to Y;
    // for example a first row of Y or empty gives N throughout.
    const QString value = rgrTeeOff->text(0, column) != QLatin1String("N") ? u"N"_s : u"Y"_s;
    for (int r = 0; r < rgrTeeOff->rowCount(); ++r)
        rgrTeeOff->setValue(r, column, value);
    SheetChanged = true;
    IsModified = true;
}

void TfrmCXI030::rgrGridColumnTitleClick(int column)
{
    TfrmCZI050::rgrGridColumnTitleClick(column);
    // Only the INT_RSV_YN title does more than the base handling, and only when days are listed.
    if (rgrGrid->column(column).fieldName.toUpper() != QLatin1String("INT_RSV_YN") || cdsGrid->isEmpty()) return;
    // Every day listed takes the other value of the first day's.
    const quint64 at = cdsGrid->currentRowId();
    // Walking the days must not load each one's rules and sheet.
    cdsGrid->disableControls();
    // The guard re-enables the controls even if an edit or post throws.
    const auto enable = qScopeGuard([this] { cdsGrid->enableControls(); });
    cdsGrid->moveTo(0);
    // The same first-row rule as the sheet's titles: anything but N becomes N for every day.
    const QString value = cdsGrid->fieldByName(u"INT_RSV_YN"_s).asString() != QLatin1String("N") ? u"N"_s : u"Y"_s;
    for (int r = 0; r < cdsGrid->recordCount(); ++r) {
        cdsGrid->moveTo(r);
        cdsGrid->edit();
        cdsGrid->fieldByName(u"INT_RSV_YN"_s).setAsString(value);
        cdsGrid->post();
    }
    // The day that was current before the walk becomes current again.
    cdsGrid->gotoRowId(at);
}

void TfrmCXI030::ckbIntAllTimeClick()
{
    // The checkbox's value is written into each row's cells of columns 2, 5, 8 and 11, and the
    // sheet then counts as changed.
    const QString value = ckbIntAllTime->yn();
    for (int r = 0; r < rgrTeeOff->rowCount(); ++r)
        for (int column : {2, 5, 8, 11})
            rgrTeeOff->setValue(r, column, value);
    SheetChanged = true;
    IsModified = true;
}

void TfrmCXI030::cdsGridBeforePost(data::ClientDataSet &dataSet)
{
    // For rule rows, USE_DATE is stamped with the shown day and the course upper-cased, so a new
    // row belongs to CurrentDay and its course matches the sheet's pairs.
    TfrmCZI050::cdsGridBeforePost(dataSet);
    if (&dataSet != cdsGap) return;
    dataSet.fieldByName(u"USE_DATE"_s).setAsString(CurrentDay);
    dataSet.fieldByName(u"COURSE_CODE"_s).setAsString(dataSet.fieldByName(u"COURSE_CODE"_s).asString().toUpper());
}

void TfrmCXI030::writeSheet()
{
    // A cell still being edited is posted first, so its value is written.
    rgrTeeOff->post();
    const auto call = [&](const setup::calendars::Pair &pair, const QString &state, const QString &time,
                          const QString &status, const QString &flag) {
        prcTeeOff.clearParams();
        prcTeeOff.setParam(u"AUse_Date"_s, CurrentDay);
        prcTeeOff.setParam(u"ACourse_Code"_s, pair.course);
        prcTeeOff.setParam(u"ABu_Code"_s, pair.part);
        prcTeeOff.setParam(u"ATee_Time"_s, time);
        prcTeeOff.setParam(u"AStatus_Code"_s, status);
        prcTeeOff.setParam(u"AInt_Rsv_Yn"_s, flag);
        prcTeeOff.setParam(u"AU_Emp_No"_s, shared::EmpNo);
        prcTeeOff.setParam(u"AU_Ip"_s, shared::LocalIP);
        prcTeeOff.setParam(u"AEditstatus"_s, state);
        prcTeeOff.execProc();
    };
    // Every pair is cleared before any is written: a time that moves from
    // one part to another is never held by both.
    for (const setup::calendars::Pair &pair : setup::calendars::pairs())
        call(pair, u"4"_s, QString(), QString(), QString());
    for (const setup::calendars::Pair &pair : setup::calendars::pairs()) {
        for (int r = 0; r < rgrTeeOff->rowCount(); ++r) {
            const QString time = rgrTeeOff->text(r, pair.timeColumn());
            if (time.isEmpty()) continue;
            // Any flag other than Y, an empty cell included, is written as N.
            const QString flag = rgrTeeOff->text(r, pair.flagColumn()) == QLatin1String("Y") ? u"Y"_s : u"N"_s;
            call(pair, u"1"_s, time, rgrTeeOff->text(r, pair.statusColumn()), flag);
        }
    }
}

void TfrmCXI030::bbtSaveClick()
{
    TfrmCZI000::bbtSaveClick();
    dtsGrid->commitEditor();
    rgrTeeOff->post();
    // checkBrowseMode posts an open edit before the count is read; an inactive dataset has nothing
    // pending.
    const auto pending = [](data::ClientDataSet *ds) {
        if (!ds->isActive()) return false;
        ds->checkBrowseMode();
        return ds->changeCount() > 0;
    };
    const bool days = pending(cdsGrid), gaps = pending(cdsGap);
    if (!days && !gaps && !SheetChanged) return ShowInfoBox(u"변경된 데이타가 존재하지 않습니다."_s);
    // Nothing is written until every changed day and rule holds what its column holds.
    gridsave::checkRows(rgrGrid, *cdsGrid, qryQuery.database());
    gridsave::checkRows(rgrGap, *cdsGap, qryQuery.database());
    checkGapTexts(*cdsGap, rgrGap);
    refuseRulesNotLaidOut();
    if (SheetChanged) refuseBlockedBookings();
    if (!AskYesNo(u"저장 하시겠습니까?"_s)) return;
    WaitCursor wait;
    data::ApplyResult dayResult, gapResult;
    // The first error of an apply is thrown as a DbError named after its provider, so the change
    // logs below are never merged for a failed save.
    const auto apply = [](data::Provider &provider, data::ClientDataSet &ds, data::ApplyResult &result,
                          const QString &origin) {
        if (!ds.isActive() || ds.changeCount() == 0) return;
        result = provider.applyUpdates(ds, 0);
        if (result.errorCount() > 0)
            throw db::DbError(result.errors.first().message, origin, result.errors.first().nativeCode);
    };
    // Days, then rules, then the sheet; the sheet is written only when it changed.
    saveInTransaction(qryQuery.database(), [&] {
        apply(dspGrid, *cdsGrid, dayResult, u"dspGrid"_s);
        apply(dspGap, *cdsGap, gapResult, u"dspGap"_s);
        if (SheetChanged) writeSheet();
    });
    // Merged only after the transaction has run, using the results of the applies.
    if (cdsGap->isActive()) cdsGap->mergeChangeLog(gapResult);
    cdsGrid->mergeChangeLog(dayResult);
    SheetChanged = false;
    IsModified = false;
    IsSaved = true;
    // The day is kept because the refresh may move the row; CurrentDay still equals it, so
    // dayChanged would not reload and LoadDay is called directly.
    const QString day = CurrentDay;
    cdsGrid->refresh();
    if (!day.isEmpty()) cdsGrid->locate({u"USE_DATE"_s}, {day});
    dtsGrid->reload();
    // The sheet shows what is stored: a booked time the save kept stays booked.
    LoadDay();
    ShowStatusMessage(u"자료를 저장했습니다."_s);
}

// Every shown slot with a time and a sheet status other than RP, the menu's 예약가능, is looked up for
// a booking, one database query per slot; all booked ones are named, and the first is focused.
void TfrmCXI030::refuseBlockedBookings()
{
    QStringList named;
    int row = -1, column = -1;
    for (int r = 0; r < rgrTeeOff->rowCount(); ++r)
        for (const setup::calendars::Pair &pair : setup::calendars::pairs()) {
            const QString time = rgrTeeOff->text(r, pair.timeColumn());
            const QString status = rgrTeeOff->text(r, pair.statusColumn());
            if (time.isEmpty() || !setup::calendars::isSheetStatus(status) || status == QLatin1String("RP")) continue;
            const QString booking = server::slotBooking(qryQuery.database(), CurrentDay, pair.course, time);
            if (booking.isEmpty()) continue;
            named << server::bookedSlotText(pair.course, pair.part, time, booking);
            // Only the first booked slot found sets the cell to focus.
            if (row >= 0) continue;
            row = r;
            column = pair.statusColumn();
        }
    // The names are joined one per line; refuseOnStoredSheet then shows what is stored and aborts.
    if (!named.isEmpty()) refuseOnStoredSheet(row, column, named.join(u'\r'));
}

void TfrmCXI030::refuseRulesNotLaidOut()
{
    // With no rules loaded there is nothing to check.
    if (!cdsGap->isActive()) return;
    for (const data::ChangeEntry &c : cdsGap->changes()) {
        if (c.status != data::UpdateStatus::Inserted && c.status != data::UpdateStatus::Modified) continue;
        const QString course = c.values.value(cdsGap->fieldIndex(u"COURSE_CODE"_s)).toString().trimmed().toUpper();
        // Rules with no sheet pair are skipped here as they are in bbtMakeTimeClick.
        if (!setup::calendars::pairOf(course, c.values.value(cdsGap->fieldIndex(u"BU_CODE"_s)).toString().trimmed()))
            continue;
        const RuleText rule = ruleOf(*cdsGap, c.values);
        // Laid out by 시간생성 as it now reads; or, not laid out since the day
        // was read, a rule whose times did not change.
        bool agrees = false;
        const auto laid = m_laidOut.constFind(rule.pair);
        if (laid != m_laidOut.constEnd()) {
            // Example: laid out as "0630|1130|8" and then changed to interval 9 gives
            // "0630|1130|9", which differs and is refused.
            agrees = *laid == rule.layout;
        } else if (c.status == data::UpdateStatus::Modified) {
            const RuleText was = ruleOf(*cdsGap, c.original);
            agrees = was.pair == rule.pair && was.layout == rule.layout;
        }
        if (agrees) continue;
        cdsGap->gotoRowId(c.rowId);
        ShowErrorBox(rule.pair +
                     u"의 시간간격이 변경되었습니다.\r시간생성(F6)으로 티업 시간을 만든 후 저장하십시오."_s);
        focusAndAbort(rgrGap, rgrGap->columnIndex(u"GAP_TIME"_s));
    }
}

void TfrmCXI030::bbtCancelClick()
{
    // Flags and m_laidOut are reset before the base cancel, then the rules close and the sheet
    // empties with m_loading held.
    if ((IsModified || dayPending()) && !AskYesNo(u"변경된 자료가 있습니다.\r정말 취소할까요?"_s)) return;
    IsModified = false;
    SheetChanged = false;
    m_laidOut.clear();
    TfrmCZI050::bbtCancelClick();
    cdsGap->close();
    m_loading = true;
    rgrTeeOff->clear();
    m_loading = false;
    CurrentDay.clear();
}

void TfrmCXI030::bbtCopyDayClick()
{
    // Only with a day loaded; the popup takes that day and the searched range, and nothing is
    // reread after it closes.
    if (CurrentDay.isEmpty()) return;
    TfrmCXH003 popup;
    popup.SelDate = CurrentDay;
    popup.FromDate = wmeBgnDate->unmaskedText();
    popup.ToDate = wmeEndDate->unmaskedText();
    popup.exec();
}

void TfrmCXI030::bbtAddTimeClick()
{
    if (CurrentDay.isEmpty()) return;
    {
        TfrmCXH004 popup;
        popup.UseDate = CurrentDay;
        popup.exec();
    }
    LoadDay();
}

void TfrmCXI030::bbtReCalcClick()
{
    // Two questions, the recount itself and dropping unsaved work; a no to either shows the
    // cancelled text.
    if (!AskYesNo(u"선택 관리 기간의 Tee Off 대를 재집계를 하시겠습니까 ?\r현재 수정중인 건은 취소됩니다."_s))
        return ShowInfoBox(setup::calendars::RecountCancelledText);
    // Changes not yet saved are not dropped unasked.
    if ((IsModified || dayPending()) && !AskYesNo(u"변경된 자료가 있습니다. 자료를 취소하시겠습니까?"_s))
        return ShowInfoBox(setup::calendars::RecountCancelledText);
    QString from, to;
    {
        // The popup starts from the searched range; only its dates after an accept are used for
        // the recount.
        TfrmCXH005 popup(this);
        popup.FromDate = wmeBgnDate->unmaskedText();
        popup.ToDate = wmeEndDate->unmaskedText();
        if (ExecModal(popup) != QDialog::Accepted) return ShowInfoBox(setup::calendars::RecountCancelledText);
        from = popup.FromDate;
        to = popup.ToDate;
    }
    // The wait cursor stays until the days are read again.
    WaitCursor wait;
    // The recount runs over the chosen dates through PR_CXI030_03.
    setup::calendars::runRecount(*this, prcReCalc, {{u"ABgn_Date"_s, from}, {u"AEnd_Date"_s, to}});
    IsModified = false;
    SheetChanged = false;
    // Unsaved rules and days are dropped; clearing CurrentDay lets dayChanged load the current day
    // after the refresh without asking.
    if (cdsGap->isActive()) cdsGap->cancelUpdates();
    if (cdsGrid->isActive()) cdsGrid->cancelUpdates();
    CurrentDay.clear();
    if (cdsGrid->isActive()) {
        cdsGrid->refresh();
        dtsGrid->reload();
        dayChanged();
    }
}
