/*
 * Shows a reservation's rooms in two grids that share one column layout: the left lists rooms free
 * for the whole stay, the right the rooms already assigned. Arrow buttons, double-clicks and Enter
 * call moveRows, and moveRows calls moveRow once per row. moveRow gives the row a row state in its
 * new grid and records the change in grdDetailShadow. bbtSearchClick clears that shadow before
 * re-reading, and bbtSaveClick either sends it through the base save or keeps it in Pending when
 * Deferred. FormShow fills the building, floor and type lists first, then searches, then replays
 * Pending.
 */
#include "reservation/CAH003.h"

#include "common/Formats.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/HostedPopup.h"
#include "framework/lookups/CodeLists.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QAction>
#include <QDate>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <set>

using namespace framework;

namespace
{

// Columns and Names are spliced into both queries, so each grid gets the same field names that
// cah003Columns binds to.
const QString Columns = QStringLiteral(
    "       X.DETAIL_NAME AS exclusive_code_name, R.EXCLUSIVE_CODE AS exclusive_code, R.ROOM_TYPE AS room_type,\n"
    "       R.ROOM_VIEW AS room_view, D.DONG_NAME AS dong_name,\n");
// The building join matches a DZ021MS row whose DONG_GUBUN is a prefix of the room number. The
// name join takes its HEAD from the ghnExclusiveCode parameter.
const QString Names =
    QStringLiteral("  LEFT JOIN DZ021MS D ON D.UPJANG_CODE = R.UPJANG_CODE AND R.ROOM_NO LIKE D.DONG_GUBUN || '%'\n"
                   "  LEFT JOIN ZX010MS X ON X.HEAD = :ghnExclusiveCode AND X.DETAIL = R.EXCLUSIVE_CODE\n");

// Rooms of the place free on every night from check-in to the night before check-out.
const QString FreeSql =
    QStringLiteral("SELECT R.ROOM_NO AS room_no,\n") + Columns +
    QStringLiteral("       '' AS remarks\n"
                   "  FROM DZ020MS R\n") +
    Names +
    QStringLiteral(" WHERE R.UPJANG_CODE = :upjang_code AND R.ROOM_NO > ' '\n"
                   "   AND (COALESCE(:room_type, '') = '' OR R.ROOM_TYPE = :room_type)\n"
                   "   AND (COALESCE(:room_view, '') = '' OR R.ROOM_VIEW = :room_view)\n"
                   "   AND COALESCE(R.EXCLUSIVE_CODE, '') = COALESCE(:Exclusive_Code, '')\n"
                   "   AND (COALESCE(:dong_gubun, '') = '' OR SUBSTR(R.ROOM_NO, 1, 2) = :dong_gubun)\n"
                   "   AND (COALESCE(:floor_gubun, '') = '' OR SUBSTR(R.ROOM_NO, 3, 1) = :floor_gubun)\n"
                   "   AND NOT EXISTS (SELECT 1 FROM DA100MS A WHERE A.ROOM_NO = R.ROOM_NO\n"
                   "                      AND A.USE_DATE >= :checkin_date AND A.USE_DATE < :checkout_date)\n"
                   " ORDER BY R.ROOM_NO");

// DA100MS holds a row per USE_DATE, so DISTINCT folds the nights of one room into one line.
const QString AssignedSql = QStringLiteral("SELECT DISTINCT A.ROOM_NO AS room_no,\n") + Columns +
                            QStringLiteral("       A.REMARKS AS remarks\n"
                                           "  FROM DA100MS A\n"
                                           "  LEFT JOIN DZ020MS R ON R.ROOM_NO = A.ROOM_NO\n") +
                            Names +
                            QStringLiteral(" WHERE A.RSV_NO = :rsv_no\n"
                                           " ORDER BY 1");

// The entries must stay in the order of TfrmCAH003::Column, because TypedGrid maps each enum value
// to the column at that position. Only the assigned grid shows the guest-name (remarks) column.
// The exclusive code is always hidden.
QList<widgets::GridColumn> cah003Columns(bool assigned)
{
    // Shared by the narrow code columns: room number, type and view.
    const auto centred = Qt::AlignHCenter | Qt::AlignVCenter;
    return {
        {.title = QStringLiteral("객실번호"),
         .fieldName = QStringLiteral("room_no"),
         .width = 55,
         .alignment = centred,
         .readOnly = true},
        {.title = QStringLiteral("전용구분"),
         .fieldName = QStringLiteral("exclusive_code_name"),
         .width = 60,
         .readOnly = true},
        {.title = QStringLiteral("전용코드"),
         .fieldName = QStringLiteral("exclusive_code"),
         .visible = false,
         .readOnly = true},
        {.title = QStringLiteral("객실유형"),
         .fieldName = QStringLiteral("room_type"),
         .width = 55,
         .alignment = centred,
         .readOnly = true},
        {.title = QStringLiteral("전망"),
         .fieldName = QStringLiteral("room_view"),
         .width = 45,
         .alignment = centred,
         .readOnly = true},
        {.title = QStringLiteral("동 구분"), .fieldName = QStringLiteral("dong_name"), .width = 100, .readOnly = true},
        {.title = QStringLiteral("투숙객명"),
         .fieldName = QStringLiteral("remarks"),
         .width = 100,
         .visible = assigned,
         .readOnly = true},
    };
}

// Adds one day to a yyyyMMdd string. Text that does not parse gives an invalid QDate, and that
// date's text is empty.
QString nextDay(const QString &date8)
{
    return QDate::fromString(date8, QStringLiteral("yyyyMMdd")).addDays(1).toString(QStringLiteral("yyyyMMdd"));
}

} // namespace

// Both queries and the save procedure are bound here, before buildLayout creates the widgets that
// the search parameters are later read from.
TfrmCAH003::TfrmCAH003(QWidget *parent) : TfrmCZI020(parent)
{
    setObjectName(QStringLiteral("frmCAH003"));
    setWindowTitle(QStringLiteral("Room Assign"));
    // The object outlives its close, so the caller can still read Pending, AssignedCount and
    // AssignedType after exec returns.
    setAttribute(Qt::WA_DeleteOnClose, false);
    SaveMode = 3;
    prcDetail.setProcName(QStringLiteral("PR_CAI010_23"));
    qryMaster.setSql(FreeSql);
    qryDetail.setSql(AssignedSql);
    buildLayout();

    // Rows are never added or deleted directly; they only move between the two grids.
    for (QPushButton *b : {bbtAdd, bbtDelete}) {
        b->hide();
        b->setEnabled(false);
    }
    // F3 re-reads also after 조회 was pressed (its button is disabled then).
    for (QAction *action : popHotkey->actions())
        if (action->shortcut() == QKeySequence(Qt::Key_F3)) action->setShortcut(QKeySequence());
    // Rebinds F3 to sbtClick, which picks the search button or the refresh button, whichever can
    // be pressed.
    addHotKey(QStringLiteral("조회"), QKeySequence(Qt::Key_F3), [this] { sbtClick(); });

    // A building change refills the floors, and fillFloors in turn refills the room types, so the
    // lists stay nested.
    onSignal(wcbDongGubunH, &QComboBox::currentIndexChanged, this, [this] { fillFloors(); });
    onSignal(wcbFloorGubunH, &QComboBox::currentIndexChanged, this, [this] { fillRoomTypes(); });
    // A double-click moves the current or selected rows: left to right on the free grid, right to
    // left on the assigned grid.
    onSignal(rgrMaster, &QAbstractItemView::doubleClicked, this, [this] { sbtRightClick(); });
    onSignal(rgrDetail, &QAbstractItemView::doubleClicked, this, [this] { sbtLeftClick(); });
}

// Builds the header labels and the filter strip, then rebuilds panMain's vertical layout: filters
// on top, then the free grid, the arrow column and the assigned grid side by side.
void TfrmCAH003::buildLayout()
{
    wlbRsvNoH = make<widgets::Label>(panSearch, "wlbRsvNoH");
    wlbCheckInDateH = make<widgets::Label>(panSearch, "wlbCheckInDateH");
    wlbCheckInYoilH = make<widgets::Label>(panSearch, "wlbCheckInYoilH");
    wlbCheckOutDateH = make<widgets::Label>(panSearch, "wlbCheckOutDateH");
    wlbCheckOutYoilH = make<widgets::Label>(panSearch, "wlbCheckOutYoilH");
    FormBuilder(searchFields)
        .field(QStringLiteral("예약번호"), wlbRsvNoH)
        .field(QStringLiteral("투숙일자"), wlbCheckInDateH)
        .add(wlbCheckInYoilH)
        .add(new QLabel(QStringLiteral("~"), panSearch))
        .add(wlbCheckOutDateH)
        .add(wlbCheckOutYoilH)
        .stretch();

    // The filter strip above the lists.
    panTemp->show();
    wcbDongGubunH = make<widgets::CodeCombo>(panTemp, "wcbDongGubunH");
    wcbFloorGubunH = make<widgets::CodeCombo>(panTemp, "wcbFloorGubunH");
    wcbRoomTypeH = make<widgets::CodeCombo>(panTemp, "wcbRoomTypeH");
    wcbRoomViewH = make<widgets::CodeCombo>(panTemp, "wcbRoomViewH");
    // The type and view combos exist but are hidden and disabled. The free query takes its room
    // type from RoomType and always passes an empty view.
    for (widgets::CodeCombo *hidden : {wcbRoomTypeH, wcbRoomViewH}) {
        hidden->hide();
        hidden->setEnabled(false);
    }
    sbtRefreshH = make<QToolButton>(panTemp, "sbtRefreshH");
    sbtRefreshH->setText(QStringLiteral("(F3)"));
    onClick(sbtRefreshH, [this] { sbtRefreshHClick(); });
    wlbPeriod = make<QLabel>(panTemp, "wlbPeriod");
    FormBuilder(panTemp)
        .field(QStringLiteral("동 별"), wcbDongGubunH)
        .field(QStringLiteral("층 별"), wcbFloorGubunH)
        .add(wcbRoomTypeH)
        .add(wcbRoomViewH)
        .add(sbtRefreshH)
        .add(wlbPeriod)
        .stretch();

    // The grids are taken out of the base layout so they can be put into the horizontal row below.
    // This assumes panMain already has a QVBoxLayout.
    auto *layout = qobject_cast<QVBoxLayout *>(panMain->layout());
    layout->removeWidget(panTemp);
    layout->insertWidget(0, panTemp);
    layout->removeWidget(rgrMaster);
    layout->removeWidget(rgrDetail);
    auto *lists = new QWidget(panMain);
    lists->setObjectName(QStringLiteral("panLists"));
    auto *row = new QHBoxLayout(lists);
    row->setContentsMargins(0, 0, 0, 0);
    auto *arrows = new QWidget(lists);
    arrows->setObjectName(QStringLiteral("panArrows"));
    auto *column = new QVBoxLayout(arrows);
    column->addStretch();
    // The lambda captures column and arrows by reference, which is sound only while buildLayout
    // runs. The click handler captures this and the member pointer by value.
    const auto arrow = [&](const char *name, const QString &text, void (TfrmCAH003::*handler)()) {
        auto *button = make<QToolButton>(arrows, name);
        button->setText(text);
        onClick(button, [this, handler] { (this->*handler)(); });
        column->addWidget(button);
        return button;
    };
    sbtRight = arrow("sbtRight", QStringLiteral("→"), &TfrmCAH003::sbtRightClick);
    sbtAllRight = arrow("sbtAllRight", QStringLiteral("all →"), &TfrmCAH003::sbtAllRightClick);
    sbtLeft = arrow("sbtLeft", QStringLiteral("←"), &TfrmCAH003::sbtLeftClick);
    sbtAllLeft = arrow("sbtAllLeft", QStringLiteral("← all"), &TfrmCAH003::sbtAllLeftClick);
    column->addStretch();
    // A stretch of 1 on each grid splits the extra width evenly, while the arrow column keeps its
    // natural width.
    row->addWidget(rgrMaster, 1);
    row->addWidget(arrows);
    row->addWidget(rgrDetail, 1);
    layout->insertWidget(1, lists, 1);

    // Passing true only for rgrDetail is what makes the guest-name column visible there alone.
    for (widgets::Grid *grid : {rgrMaster, rgrDetail}) {
        grid->setColumns(cah003Columns(grid == rgrDetail));
        grid->setEditable(false);
        grid->setInsertOnDown(false);
        grid->setEnterMovesToNextCell(false);
        // Multi-select with whole-row selection lets moveRows take every selected row at once.
        grid->setMultiSelect(true);
        grid->setRowSelect(true);
        grid->setHeaderHeight(25);
        grid->setRowHeight(25);
    }
    rgrMaster->show();
}

// The result of the hosted run is stored in ModalResult, the same field that finishHosted later
// writes from save or close.
int TfrmCAH003::exec()
{
    ModalResult = framework::execHosted(*this, windowTitle(), QSize(900, 600));
    return ModalResult;
}

// The combos are filled before the search because bbtSearchClick reads their codes as parameters.
// The stored moves are replayed only after the grids have been re-read.
void TfrmCAH003::FormShow()
{
    TfrmCZI020::FormShow();
    fillBuildings();
    wlbRsvNoH->setText(ShortRsvNo(RsvNo));
    wlbCheckInDateH->setText(FormatDate8(CheckInDate));
    wlbCheckInYoilH->setText(GetWeekdayName(CheckInDate));
    wlbCheckOutDateH->setText(FormatDate8(CheckOutDate));
    wlbCheckOutYoilH->setText(GetWeekdayName(CheckOutDate));
    wcbRoomTypeH->setCode(RoomType);
    bbtSearch->click();
    if (Deferred && !Pending.isEmpty()) replayPending();
}

// Lists only buildings flagged as having rooms, with an "all" entry, then cascades to floors.
void TfrmCAH003::fillBuildings()
{
    framework::fillList(wcbDongGubunH,
                        QStringLiteral("SELECT dong_gubun AS CODE, dong_name AS NAME FROM DZ021MS\n"
                                       " WHERE upjang_code = :upjang_code AND exist_room = 'Y'\n"
                                       " ORDER BY dong_gubun"),
                        {{QStringLiteral("upjang_code"), UpjangCode}}, {.withAll = true});
    fillFloors();
}

// A floor code is the third character of the room number, taken only from rooms in the chosen
// building. With the "all" building, every room of the place counts.
void TfrmCAH003::fillFloors()
{
    framework::fillList(
        wcbFloorGubunH,
        QStringLiteral("SELECT DISTINCT SUBSTR(room_no, 3, 1) AS CODE, SUBSTR(room_no, 3, 1) AS NAME\n"
                       "  FROM DZ020MS\n"
                       " WHERE upjang_code = :upjang_code\n"
                       "   AND (COALESCE(:dong_gubun, '') = '' OR SUBSTR(room_no, 1, 2) = :dong_gubun)\n"
                       " ORDER BY 1"),
        {{QStringLiteral("upjang_code"), UpjangCode}, {QStringLiteral("dong_gubun"), wcbDongGubunH->code()}},
        {.withAll = true});
    fillRoomTypes();
}

// The type names come from ZX010MS under head DA009. The list is sorted by the smallest ITEM7 of
// each type, then by type code.
void TfrmCAH003::fillRoomTypes()
{
    // The types of the rooms in the building and floor chosen, not the hotel's whole list.
    framework::fillList(
        wcbRoomTypeH,
        QStringLiteral("SELECT R.ROOM_TYPE AS CODE, MIN(Z.DETAIL_NAME) AS NAME FROM DZ020MS R\n"
                       "  LEFT JOIN ZX010MS Z ON Z.HEAD = 'DA009' AND Z.DETAIL = R.ROOM_TYPE\n"
                       " WHERE R.UPJANG_CODE = :upjang_code\n"
                       "   AND (COALESCE(:dong_gubun, '') = '' OR SUBSTR(R.ROOM_NO, 1, 2) = :dong_gubun)\n"
                       "   AND (COALESCE(:floor_gubun, '') = '' OR SUBSTR(R.ROOM_NO, 3, 1) = :floor_gubun)\n"
                       " GROUP BY R.ROOM_TYPE\n"
                       " ORDER BY MIN(Z.ITEM7), R.ROOM_TYPE"),
        {{QStringLiteral("upjang_code"), UpjangCode},
         {QStringLiteral("dong_gubun"), wcbDongGubunH->code()},
         {QStringLiteral("floor_gubun"), wcbFloorGubunH->code()}},
        {.withAll = true});
}

// Each named parameter must match a placeholder in FreeSql or AssignedSql. room_view is passed
// empty, so the view filter never narrows the free list.
void TfrmCAH003::bbtSearchClick()
{
    // A re-read starts over: moves made before it are not sent by the next save.
    grdMasterShadow.clear();
    grdDetailShadow.clear();
    qryMaster.setParam(QStringLiteral("upjang_code"), UpjangCode);
    qryMaster.setParam(QStringLiteral("room_type"), RoomType);
    qryMaster.setParam(QStringLiteral("room_view"), QString());
    qryMaster.setParam(QStringLiteral("Exclusive_Code"), ExclusiveCode);
    qryMaster.setParam(QStringLiteral("dong_gubun"), wcbDongGubunH->code());
    qryMaster.setParam(QStringLiteral("floor_gubun"), wcbFloorGubunH->code());
    qryMaster.setParam(QStringLiteral("checkin_date"), CheckInDate);
    qryMaster.setParam(QStringLiteral("checkout_date"), CheckOutDate);
    // Both queries join the exclusive-kind name under the same head.
    qryMaster.setParam(QStringLiteral("ghnExclusiveCode"), QStringLiteral("C0014"));
    qryDetail.setParam(QStringLiteral("ghnExclusiveCode"), QStringLiteral("C0014"));
    qryDetail.setParam(QStringLiteral("rsv_no"), RsvNo);
    // The base search opens both queries, after which the add and delete buttons are disabled
    // again.
    TfrmCZI020::bbtSearchClick();
    for (QPushButton *b : {bbtAdd, bbtDelete})
        b->setEnabled(false);

    // With a changed stay, each assigned row is marked Changed and gets its own shadow entry.
    // Saving then re-sends all of them even though none was moved.
    if (PeriodChanged) {
        // The stay changed: every assignment is sent again for the new dates.
        for (int row = 0; row < rgrDetail->rowCount(); ++row) {
            rgrDetail->setRowState(row, widgets::RowState::Changed);
            grdDetailShadow.rows.append(ShadowRow{gridsave::rowTexts(rgrDetail, row), widgets::RowState::Changed,
                                                  gridsave::rowIdOf(rgrDetail, row)});
        }
        // When no room is assigned yet, the form stays unmodified.
        IsModified = rgrDetail->rowCount() > 0;
    }
    // The first free room becomes current, so Enter or the right arrow can act without a click.
    if (rgrMaster->rowCount() > 0) rgrMasterCols.setCurrentCell(0, Column::colRoomNo);
    rgrMaster->setFocus(Qt::OtherFocusReason);
    showPeriod();
}

// Shows the nights the reservation already holds in DA100MS. When there are none, MIN returns
// nothing and the label is left as it was.
void TfrmCAH003::showPeriod()
{
    db::Query q(qryMaster.database(),
                QStringLiteral("SELECT MIN(USE_DATE) AS FIRST_DATE, MAX(USE_DATE) AS LAST_DATE FROM DA100MS "
                               "WHERE RSV_NO = :rsv_no"));
    q.setParam(QStringLiteral("rsv_no"), RsvNo);
    q.open();
    const QString first = q.asString(QStringLiteral("FIRST_DATE"));
    const QString last = q.asString(QStringLiteral("LAST_DATE"));
    q.close();
    if (first.isEmpty()) return;
    // The end date shown is the day after the last stored night, which matches how a check-out
    // date is written.
    wlbPeriod->setText(QStringLiteral("기존 룸 지정 일자 --> ") + FormatDate8(first) + QStringLiteral(" ~ ") +
                       FormatDate8(nextDay(last)));
}

// Re-applies each kept move by room number to the freshly read grids. A released room is looked
// for in the assigned grid, any other move in the free grid. A room not found there is skipped,
// for example one that is already where the move would put it.
void TfrmCAH003::replayPending()
{
    const framework::ShadowGrid kept = Pending;
    // Shadow rows hold cell texts by column position, so the room number is read at that index.
    const int roomColumn = rgrDetailCols.index(Column::colRoomNo);
    const auto rowOfRoom = [](const widgets::TypedGrid<Column> &grid, const QString &room) {
        for (int row = 0; row < grid.grid()->rowCount(); ++row)
            if (grid.text(row, Column::colRoomNo) == room) return row;
        return -1;
    };
    for (const ShadowRow &move : kept.rows) {
        // A room still where it was read: released rooms leave the assigned
        // list, the others come into it (those assigned already stay).
        const bool released = move.state == widgets::RowState::Deleted;
        // The name from is a reference to a member view and stays valid for the loop.
        const widgets::TypedGrid<Column> &from = released ? rgrDetailCols : rgrMasterCols;
        const int row = rowOfRoom(from, move.cells.value(roomColumn));
        if (row >= 0) moveRow(from.grid(), row, released ? rgrMaster : rgrDetail);
    }
    // Appended rows land at the bottom, so the assigned list is re-sorted once after all moves.
    rgrDetailCols.sortByColumn(Column::colRoomNo, Qt::AscendingOrder);
}

// After 조회 is pressed the search button can no longer be pressed, so F3 falls back to the refresh
// button.
void TfrmCAH003::sbtClick()
{
    if (canPress(bbtSearch))
        bbtSearch->click();
    else
        sbtRefreshH->click();
}

// panSearch is enabled only for the duration of the re-read and disabled again afterwards. An
// empty free list moves focus to the building filter.
void TfrmCAH003::sbtRefreshHClick()
{
    EnablePanel(panSearch, {.enabled = true});
    bbtSearchClick();
    EnablePanel(panSearch, {.enabled = false});
    if (rgrMaster->rowCount() == 0) {
        wcbDongGubunH->setFocus(Qt::OtherFocusReason);
        ShowStatusMessage(QStringLiteral("조회할 내용이 없습니다."));
    }
}

// The type check looks only at the current row. It warns but does not stop the move.
void TfrmCAH003::sbtRightClick()
{
    const int row = rgrMaster->currentRow();
    if (row < 0) return;
    if (rgrMasterCols.text(row, Column::colRoomType) != RoomType)
        ShowInfoBox(QStringLiteral("예약객실유형과 룸지정객실유형이 다름니다. 객실유형을 확인하십시오."));
    moveRows(rgrMaster, rgrDetail);
}

// Selecting all first makes moveRows take every row of the source grid.
void TfrmCAH003::sbtAllRightClick()
{
    rgrMaster->selectAll();
    moveRows(rgrMaster, rgrDetail);
}

void TfrmCAH003::sbtLeftClick()
{
    moveRows(rgrDetail, rgrMaster);
}

void TfrmCAH003::sbtAllLeftClick()
{
    rgrDetail->selectAll();
    moveRows(rgrDetail, rgrMaster);
}

// The base handler runs first. Only Return or Enter then moves rows, in the direction of the grid
// that has focus.
void TfrmCAH003::GridKeyDown(widgets::Grid *grid, int key, Qt::KeyboardModifiers modifiers)
{
    TfrmCZI020::GridKeyDown(grid, key, modifiers);
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    if (grid == rgrMaster)
        sbtRightClick();
    else if (grid == rgrDetail)
        sbtLeftClick();
}

// Takes the selected rows plus the current row. The std::set sorts them and drops duplicates. Rows
// are moved from the highest index down so that deleting one row does not shift the indices still
// to be moved. For example, with rows 1 and 3 selected and row 3 current, the set is {1, 3}; row 3
// is moved first, then row 1.
void TfrmCAH003::moveRows(widgets::Grid *source, widgets::Grid *target)
{
    source->post();
    std::set<int> rows;
    for (int row : source->selectedRows())
        rows.insert(row);
    if (source->currentRow() >= 0) rows.insert(source->currentRow());
    const qint64 roomCount = SafeStrToInt64(RoomCount);
    bool refused = false;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        // The cap applies only to moves into the assigned grid. With RoomCount "2" and one room
        // already assigned, a move of three rows moves one and then stops. Rows moved before the
        // stop stay moved.
        if (target == rgrDetail && rgrDetail->rowCount() >= roomCount) {
            source->clearSelection();
            refused = true;
            break;
        }
        moveRow(source, *it, target);
    }
    target->setFocus(Qt::OtherFocusReason);
    source->setFocus(Qt::OtherFocusReason);
    // The target is re-sorted by room number even when the move was refused partway.
    widgets::TypedGrid<Column>(target).sortByColumn(Column::colRoomNo, Qt::AscendingOrder);
    if (refused) {
        ShowErrorBox(QStringLiteral("예약 객실수를 초과한 룸지정은 할 수 없습니다."));
        Abort();
    }
}

// A row read unchanged becomes Inserted when it is assigned, or Changed when it is released. A row
// that already had a state keeps it. The shadow entry is matched by the row id found in the target
// after the append.
void TfrmCAH003::moveRow(widgets::Grid *source, int row, widgets::Grid *target)
{
    const widgets::RowState was = source->rowState(row);
    const bool intoAssigned = target == rgrDetail;
    widgets::RowState state = was;
    if (state == widgets::RowState::Unchanged)
        state = intoAssigned ? widgets::RowState::Inserted : widgets::RowState::Changed;

    const int added = target->gridModel()->appendRow(source->gridModel()->rowValues(row));
    target->setRowState(added, state);
    const int rowId = gridsave::rowIdOf(target, added);
    const int at = grdDetailShadow.indexOf(rowId);
    if (intoAssigned) {
        const widgets::TypedGrid<Column> assigned(target);
        // A newly assigned room with no guest name gets the reservation's GuestName.
        if (assigned.text(added, Column::colRemarks).isEmpty())
            gridsave::setCellQuietly(assigned, added, Column::colRemarks, GuestName);
        // A room released earlier and now assigned again has its shadow entry updated in place, so
        // it is not listed twice.
        if (at >= 0)
            grdDetailShadow.rows[at].state = state;
        else
            grdDetailShadow.rows.append(ShadowRow{gridsave::rowTexts(target, added), state, rowId});
    } else if (was == widgets::RowState::Inserted) {
        // Never saved: there is nothing to release.
        if (at >= 0) grdDetailShadow.rows.removeAt(at);
    } else if (at >= 0) {
        // The room was read as assigned or changed earlier, so its release is recorded as Deleted.
        grdDetailShadow.rows[at].state = widgets::RowState::Deleted;
    } else {
        // There is no shadow entry yet, so the cell texts are taken from the source row, which
        // still exists until the deleteRow below.
        grdDetailShadow.rows.append(ShadowRow{gridsave::rowTexts(source, row), widgets::RowState::Deleted, rowId});
    }
    // The source row is deleted last because the branches above still read it.
    source->deleteRow(row);
    IsModified = true;
}

// Every assigned row needs a non-blank guest name. The first blank one is shown, made current, and
// Abort is called.
void TfrmCAH003::bbtSaveClick()
{
    for (int row = 0; row < rgrDetail->rowCount(); ++row) {
        if (!rgrDetailCols.text(row, Column::colRemarks).trimmed().isEmpty()) continue;
        ShowErrorBox(QStringLiteral("투숙객명을(를) 정확히 입력하십시오."));
        rgrDetail->setFocus(Qt::OtherFocusReason);
        rgrDetailCols.setCurrentCell(row, Column::colRemarks);
        Abort();
    }
    // Only the assigned grid's shadow carries moves; the free grid's shadow is cleared before
    // either save path.
    grdMasterShadow.clear();
    if (Deferred) {
        // The stay is not saved yet: the rooms go with the booking's save,
        // or nowhere when the change is abandoned or refused.
        if (grdDetailShadow.isEmpty()) {
            ShowErrorBox(QStringLiteral("변경된 자료가 없습니다."));
            Abort();
        }
        // Deferred mode keeps a copy of the moves; FormShow replays it when this popup is shown
        // again.
        Pending = grdDetailShadow;
        framework::finishHosted(*this, ModalResult, QDialog::Accepted);
        return;
    }
    // The base save sends the moves through PR_CAI010_23 with the reservation, stay dates and
    // version set here.
    prcDetail.setParam(QStringLiteral("ACHANGE_SEQ"), Version);
    prcDetail.setParam(QStringLiteral("ARsv_No"), RsvNo);
    prcDetail.setParam(QStringLiteral("AFrom_Date"), CheckInDate);
    prcDetail.setParam(QStringLiteral("ATo_Date"), CheckOutDate);
    TfrmCZI020::bbtSaveClick();
    framework::finishHosted(*this, ModalResult, QDialog::Accepted);
}

void TfrmCAH003::bbtCloseClick()
{
    framework::finishHosted(*this, ModalResult, QDialog::Rejected);
}

// A static entry point: it builds its own procedure on the caller's database, so it can run after
// the popup has closed. Only the reservation number and version are set here; sendRows runs the
// procedure once per shadow row.
void TfrmCAH003::SendAssignments(db::Database &database, const framework::ShadowGrid &moves, const QString &rsvNo,
                                 const QString &version)
{
    db::StoredProc proc(database, QStringLiteral("PR_CAI010_23"));
    proc.setParam(QStringLiteral("ARsv_No"), rsvNo);
    proc.setParam(QStringLiteral("ACHANGE_SEQ"), version);
    int rowId = 0;
    gridsave::sendRows(moves, proc, rowId, [&proc] { proc.execProc(); });
}

// This counts what the grid currently holds, including moves that have not been saved.
int TfrmCAH003::AssignedCount() const
{
    return rgrDetail->rowCount();
}

// Returns the smallest trimmed type in string order, for example "A" for types "B" and "A". With
// no rows it returns an empty string, and an empty type is replaced by the next row's type.
QString TfrmCAH003::AssignedType() const
{
    QString least;
    for (int row = 0; row < rgrDetail->rowCount(); ++row) {
        const QString type = rgrDetailCols.text(row, Column::colRoomType).trimmed();
        if (least.isEmpty() || type < least) least = type;
    }
    return least;
}
