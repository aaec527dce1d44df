/*
 * Shows and edits the room forecast rows of CX020MS for one hotel over a date range, one row per
 * day and room type, with most counts read-only. The search builds its statement for each hotel.
 * For NamedHotel it drops view XX, shows the view column and opens a per-day, per-type summary
 * grid below. Other hotels show the plan columns instead, and may add a count of unassigned
 * contract rooms. Three check boxes on the button bar set one flag on every row and mark every row
 * for the next save. Recount asks for a range in a popup, runs PR_CXI021_02, drops unsaved edits
 * and searches again.
 */
#include "setup/calendars/CXI020.h"

#include "common/Formats.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/GridColumns.h"
#include "framework/kit/GridFill.h"
#include "framework/kit/SaveRun.h"
#include "framework/lookups/CodeLists.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "server/Memberships.h"
#include "setup/calendars/CXH002.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

#include <tuple>

using namespace framework;
using namespace Qt::StringLiterals;

// One value per main grid column, in the same order as the setColumns call in the constructor.
enum class TfrmCXI020::CXI020Col {
    CXI020UseDate,
    CXI020Dy,
    CXI020SeasonCode,
    UpjangCode,
    RoomType,
    RoomView,
    ExclusiveCode,
    ExclusiveName,
    UseCnt,
    DefectCnt,
    InventoryCnt,
    SaleCnt,
    StayCnt,
    StayPlanCnt,
    InPlanCnt,
    OutPlanCnt,
    LeftCnt,
    BlockCnt,
    CXI020IntRsvYn,
    IntRsvYnMember,
    IntUseCnt,
    IntTypeRsvCnt,
    PkgRsvYn,
    RInventoryCnt,
    UnassignedCnt
};

namespace
{

// Hotel codes compared with the hotel combo's code to choose the fields, columns and statement
// shown.
const QString NamedHotel = u"1001"_s;
const QString FamilyHotel = u"1002"_s;
const QString NationalHotel = u"1003"_s;

// Free rooms are (use + out plan) minus (defect + inventory + rinventory + stay + stay plan + in
// plan). For example, 40 rooms with 3 leaving, against 1 defect, 2 inventory, 0 rinventory, 20
// staying, 5 stay plan and 4 arriving, gives 43 - 32 = 11.
const QString LeftRooms = u"(A.USE_CNT + A.OUT_TYPE_PLAN_CNT) - (A.DEFECT_CNT + A.INVENTORY_CNT + A.RINVENTORY_CNT + "
                          "A.STAY_CNT + A.STAY_TYPE_PLAN_CNT + A.IN_TYPE_PLAN_CNT)"_s;

// Contract rooms of the row's type not yet taken by the full-payment bond
// members' reservations staying that night.
const QString Unassigned =
    u"COALESCE((SELECT SUM(CAST(COALESCE(NULLIF(TRIM(CASE A.ROOM_TYPE WHEN 'S' THEN Q.ITEM1 WHEN 'G' THEN Q.ITEM2 "
    "WHEN 'R' THEN Q.ITEM3 WHEN 'D' THEN Q.ITEM4 END), ''), '0') AS INTEGER)) FROM ZX010MS Q "
    "WHERE Q.HEAD = 'A0041' AND LENGTH(Q.DETAIL) = 2), 0)\n"
    "       - COALESCE((SELECT SUM(C.ROOM_CNT) FROM CA010MS C JOIN CA011DT N ON N.RSV_NO = C.RSV_NO\n"
    "                    WHERE C.ROOM_TYPE = A.ROOM_TYPE AND N.USE_DATE = A.USE_DATE\n"
    "                      AND C.STATUS_CODE IN ('R', 'U') AND C.CHECKIN_DATE >= :TODAY\n"
    "                      AND EXISTS (SELECT 1 FROM AA010MS M WHERE "_s +
    server::membershipMatch(u"M.MEMBER_NO"_s, u"C.MEMBER_NO"_s) +
    u"\n"
    "                                     AND M.FULL_PAYMENT_CODE = 'Y' AND M.CANCEL_DATE IS NULL\n"
    "                                     AND M.BOND_CODE = '04')), 0)"_s;

// The unassigned expression is spliced in as SQL text. Unassigned takes ITEM1 to ITEM4 for room
// types S, G, R and D over the two-character details of A0041, reading blanks as 0. A typed NULL
// keeps the unassigned_cnt column present when no count is wanted. The inner joins drop rows that
// lack a calendar day, an exclusive code name or a room type code. Within a day, rows sort by the
// type's ITEM7 before the type itself.
QString inventorySql(const QString &unassigned, bool namedHotel)
{
    return u"SELECT A.USE_DATE AS use_date, FN_WEEKDAY_NAME(A.USE_DATE) AS dy, D.SEASON_CODE AS season_code,\n"
           "       A.UPJANG_CODE AS upjang_code, A.ROOM_TYPE AS room_type, A.ROOM_VIEW AS room_view,\n"
           "       A.EXCLUSIVE_CODE AS exclusive_code, X.DETAIL_NAME AS exclusive_name,\n"
           "       A.USE_CNT AS use_cnt, A.DEFECT_CNT AS defect_cnt, A.INVENTORY_CNT AS inventory_cnt,\n"
           "       A.USE_CNT - A.DEFECT_CNT - A.INVENTORY_CNT AS sale_cnt,\n"
           "       A.STAY_CNT AS stay_cnt, A.STAY_TYPE_PLAN_CNT AS stay_type_plan_cnt,\n"
           "       A.IN_TYPE_PLAN_CNT AS in_type_plan_cnt, A.OUT_TYPE_PLAN_CNT AS out_type_plan_cnt,\n"
           "       "_s +
           LeftRooms +
           u" AS left_cnt,\n"
           "       A.BLOCK_CNT AS block_cnt, A.INT_RSV_YN AS int_rsv_yn, A.INT_RSV_YN_MEMBER AS int_rsv_yn_member,\n"
           "       A.INT_USE_CNT AS int_use_cnt, A.INT_TYPE_RSV_CNT AS int_type_rsv_cnt, A.PKG_RSV_YN AS pkg_rsv_yn,\n"
           "       A.RINVENTORY_CNT AS rinventory_cnt, "_s +
           unassigned +
           u" AS unassigned_cnt\n"
           "  FROM CX020MS A\n"
           "  JOIN CX011MS D ON D.UPJANG_CODE = A.UPJANG_CODE AND D.USE_DATE = A.USE_DATE\n"
           "  JOIN ZX010MS X ON X.HEAD = 'C0014' AND X.DETAIL = A.EXCLUSIVE_CODE\n"
           "  JOIN ZX010MS T ON T.HEAD = 'DA009' AND T.DETAIL = A.ROOM_TYPE\n"
           " WHERE A.USE_DATE BETWEEN :FROM_DATE AND :TO_DATE AND A.UPJANG_CODE = :UPJANG_CODE\n"
           "   AND (A.ROOM_TYPE = :ROOM_TYPE OR COALESCE(:ROOM_TYPE, '') = '')\n"
           "   AND (A.ROOM_VIEW = :ROOM_VIEW OR COALESCE(:ROOM_VIEW, '') = '')\n"
           "   AND (A.EXCLUSIVE_CODE = :EXCLUSIVE_CODE OR COALESCE(:EXCLUSIVE_CODE, '') = '')\n"_s +
           (namedHotel ? u"   AND A.ROOM_VIEW <> 'XX'\n"_s : QString()) +
           u" ORDER BY A.USE_DATE, T.ITEM7, A.ROOM_TYPE"_s;
}

// Sums the rows of each day and room type across views, using the same free-room formula as
// LeftRooms. use_date_view shows characters 5 to 8 of the eight-character date as two pairs split
// by a slash. The raw use_date is kept so rgrGridRowChange can match rows.
const QString SubSql =
    u"SELECT SUBSTR(A.USE_DATE, 5, 2) || '/' || SUBSTR(A.USE_DATE, 7, 2) AS use_date_view,\n"
    "       A.ROOM_TYPE AS room_type, SUM(A.STAY_CNT) AS stay_cnt,\n"
    "       SUM(A.STAY_TYPE_PLAN_CNT) AS stay_type_plan_cnt, SUM(A.IN_TYPE_PLAN_CNT) AS in_type_plan_cnt,\n"
    "       SUM(A.OUT_TYPE_PLAN_CNT) AS out_type_plan_cnt,\n"
    "       SUM(A.USE_CNT + A.OUT_TYPE_PLAN_CNT) - SUM(A.DEFECT_CNT + A.INVENTORY_CNT + "
    "A.RINVENTORY_CNT + A.STAY_CNT + A.STAY_TYPE_PLAN_CNT + A.IN_TYPE_PLAN_CNT) AS left_cnt,\n"
    "       A.USE_DATE AS use_date\n"
    "  FROM CX020MS A\n"
    " WHERE A.USE_DATE BETWEEN :FROM_DATE AND :TO_DATE AND A.UPJANG_CODE = :UPJANG_CODE\n"
    "   AND (A.ROOM_TYPE = :ROOM_TYPE OR COALESCE(:ROOM_TYPE, '') = '')\n"
    " GROUP BY A.USE_DATE, A.ROOM_TYPE\n"
    " ORDER BY A.USE_DATE, A.ROOM_TYPE"_s;

// A search combo the hotel has no use for goes with its caption.
void cxi020ShowField(QWidget *field, bool shown)
{
    // Hides or shows the combo together with every QLabel under its parent whose buddy is that
    // combo.
    field->setVisible(shown);
    for (QLabel *caption : field->parentWidget()->findChildren<QLabel *>())
        if (caption->buddy() == field) caption->setVisible(shown);
}

// Read-only counts show as plain text and editable ones take number input. Both are right-aligned
// with thousands grouping.
widgets::GridColumn cxi020Count(const QString &title, const QString &field, bool readOnly = true)
{
    return {.title = title,
            .fieldName = field,
            .width = 56,
            .alignment = Qt::AlignRight | Qt::AlignVCenter,
            .displayFormat = u"#,##0"_s,
            .readOnly = readOnly,
            .type = widgets::ColumnType::Integer,
            .kind = readOnly ? widgets::CellKind::Text : widgets::CellKind::Number};
}

} // namespace

// The sub query and the recount procedure use the screen's database. registerQuery adds qrySub1 to
// the queries the form manages.
TfrmCXI020::TfrmCXI020(QWidget *parent) : TfrmCZI010(parent), qrySub1(screenDatabase()), prcReCalc(screenDatabase())
{
    setObjectName(u"frmCXI020"_s);
    setWindowTitle(u"객실 포캐스팅"_s);
    registerQuery(qrySub1);
    withoutAddAndDelete();

    m_days.build(panSearch, "FromDate", "ToDate");
    m_days.carryStart();
    wcbUpjangCode = make<widgets::CodeCombo>(panSearch, "wcbUpjangCode");
    wcbRoomType = make<widgets::CodeCombo>(panSearch, "wcbRoomType");
    wcbRoomView = make<widgets::CodeCombo>(panSearch, "wcbRoomView");
    wcbExclusiveCode = make<widgets::CodeCombo>(panSearch, "wcbExclusiveCode");
    ckbUnassigned = make<widgets::CheckBox>(panSearch, "ckbUnassigned");
    ckbUnassigned->setText(u"미지정"_s);
    FormBuilder form(searchFields);
    m_days.addTo(form, u"* 관리일자"_s)
        .field(u"* 호텔구분"_s, wcbUpjangCode)
        .field(u"유형"_s, wcbRoomType)
        .field(u"전망"_s, wcbRoomView)
        .field(u"전용"_s, wcbExclusiveCode)
        .add(ckbUnassigned)
        .stretch();

    // The recount can be reached both from the button and from F10.
    bbtReCalc = addButton(u"bbtReCalc"_s, u"포캐스팅재집계(F10)"_s, [this] { bbtReCalcClick(); });
    addHotKey(
        u"재집계"_s, QKeySequence(Qt::Key_F10), [this] { bbtReCalcClick(); }, bbtReCalc);
    // Bar controls: live in edit mode, with the other buttons of the bar.
    for (const auto &[box, name, caption] : {std::tuple{&ckbPkgRsvYn, "ckbPkgRsvYn", u"패키지"_s},
                                             std::tuple{&ckbIntRsvYnMember, "ckbIntRsvYnMember", u"인터넷[회원]"_s},
                                             std::tuple{&ckbIntRsvYn, "ckbIntRsvYn", u"인터넷[일반]"_s}}) {
        *box = make<widgets::CheckBox>(panButtons, name);
        (*box)->setText(caption);
        // The click lambda captures the widget pointer itself, not box, which refers into the
        // tuple list that ends with the loop.
        widgets::CheckBox *b = *box;
        onClick(b, [this, b] { ckbFlagClick(b); });
    }
    // Made in tab order, shown the other way round.
    for (widgets::CheckBox *box : {ckbIntRsvYn, ckbIntRsvYnMember, ckbPkgRsvYn})
        addToButtonBar(box);

    // The hidden key columns keep each row's season, hotel and exclusive code. Only the over-block
    // count is an editable count.
    rgrGrid->setColumns({
        setup::calendars::dayColumn(u"일자"_s, u"use_date"_s),
        setup::calendars::weekdayColumn(48),
        hiddenColumn("시즌코드", "season_code", true),
        hiddenColumn("업장코드", "upjang_code", true),
        {.title = u"유형"_s, .fieldName = u"room_type"_s, .width = 36, .readOnly = true},
        {.title = u"전망"_s, .fieldName = u"room_view"_s, .width = 36, .readOnly = true},
        hiddenColumn("전용코드", "exclusive_code", true),
        hiddenColumn("전용", "exclusive_name", true),
        cxi020Count(u"전체객실"_s, u"use_cnt"_s),
        cxi020Count(u"고장객실"_s, u"defect_cnt"_s),
        cxi020Count(u"Inventory"_s, u"inventory_cnt"_s),
        cxi020Count(u"사용가능객실"_s, u"sale_cnt"_s),
        cxi020Count(u"재실"_s, u"stay_cnt"_s),
        cxi020Count(u"재실예정"_s, u"stay_type_plan_cnt"_s),
        cxi020Count(u"도착예정"_s, u"in_type_plan_cnt"_s),
        cxi020Count(u"퇴실예정"_s, u"out_type_plan_cnt"_s),
        cxi020Count(u"잔여객실"_s, u"left_cnt"_s),
        cxi020Count(u"Over 블록"_s, u"block_cnt"_s, false),
        {.title = u"인터넷[일반]"_s, .fieldName = u"int_rsv_yn"_s, .width = 60, .checkColumn = true},
        {.title = u"인터넷[회원]"_s, .fieldName = u"int_rsv_yn_member"_s, .width = 60, .checkColumn = true},
        {.title = u"인터넷객실수"_s,
         .fieldName = u"int_use_cnt"_s,
         .visible = false,
         .kind = widgets::CellKind::Number},
        cxi020Count(u"인터넷예약수"_s, u"int_type_rsv_cnt"_s),
        {.title = u"패키지"_s, .fieldName = u"pkg_rsv_yn"_s, .width = 50, .checkColumn = true},
        cxi020Count(u"RInventory"_s, u"rinventory_cnt"_s),
        cxi020Count(u"미지정"_s, u"unassigned_cnt"_s),
    });
    rgrGrid->setInsertOnDown(false);
    // RInventory stands out in bold purple. The weekday cell is red when it holds the full name of
    // Friday or Saturday.
    rgrGrid->setCellBold([this](int, int column) { return rgrGridCols.columnAt(column) == CXI020Col::RInventoryCnt; });
    rgrGrid->setCellTextColour([this](int row, int column) {
        if (rgrGridCols.columnAt(column) == CXI020Col::RInventoryCnt) return QColor(0x80, 0x00, 0x80);
        if (rgrGridCols.columnAt(column) != CXI020Col::CXI020Dy) return QColor();
        const QString day = rgrGridCols.text(row, CXI020Col::CXI020Dy);
        return day == u"금요일" || day == u"토요일" ? QColor(Qt::red) : QColor();
    });

    // The summary grid is read-only, limited to 180 pixels in height and hidden until a search for
    // NamedHotel shows it.
    rgrSub1 = new widgets::Grid(panMain);
    rgrSub1->setObjectName(u"rgrSub1"_s);
    rgrSub1->setColumns({
        {.title = u"일자"_s, .fieldName = u"use_date_view"_s, .width = 44},
        {.title = u"객실유형"_s, .fieldName = u"room_type"_s, .width = 50},
        cxi020Count(u"재실"_s, u"stay_cnt"_s),
        cxi020Count(u"재실예정"_s, u"stay_type_plan_cnt"_s),
        cxi020Count(u"도착예정"_s, u"in_type_plan_cnt"_s),
        cxi020Count(u"퇴실예정"_s, u"out_type_plan_cnt"_s),
        cxi020Count(u"잔여객실"_s, u"left_cnt"_s),
        hiddenColumn("관리일자", "use_date"),
    });
    rgrSub1->setEditable(false);
    rgrSub1->setMaximumHeight(180);
    rgrSub1->hide();
    mainLayout()->addWidget(rgrSub1);
    qrySub1.setSql(SubSql);
    connect(rgrGrid, &widgets::Grid::currentRowChanged, this, [this](int row) { rgrGridRowChange(row); });
    // A change to the hotel or room type refills the dependent combos inside runAction.
    connect(wcbUpjangCode, &QComboBox::currentIndexChanged, this,
            [this] { runAction([this] { wcbUpjangCodeChange(); }); });
    connect(wcbRoomType, &QComboBox::currentIndexChanged, this, [this] { runAction([this] { wcbRoomTypeChange(); }); });
    prcReCalc.setProcName(u"PR_CXI021_02"_s);
}

void TfrmCXI020::FormShow()
{
    TfrmCZI010::FormShow();
    // The save procedure is named here, after the base FormShow has run.
    prcProc.setProcName(u"PR_CXI020_01"_s);
    m_days.showDays(30);
    framework::fillCodes(wcbExclusiveCode, {.head = u"C0014"_s, .inUse = 1});
    framework::fillHotels(wcbUpjangCode, {});
    // Applies the field visibility and room type list for the hotel now selected in the filled
    // combo.
    wcbUpjangCodeChange();
}

void TfrmCXI020::wcbUpjangCodeChange()
{
    const QString hotel = wcbUpjangCode->code();
    // A hotel code other than these three leaves both combos as they were.
    if (hotel == NamedHotel) {
        cxi020ShowField(wcbRoomView, true);
        cxi020ShowField(wcbExclusiveCode, false);
    } else if (hotel == FamilyHotel) {
        cxi020ShowField(wcbRoomView, false);
        cxi020ShowField(wcbExclusiveCode, true);
    } else if (hotel == NationalHotel) {
        cxi020ShowField(wcbRoomView, false);
        cxi020ShowField(wcbExclusiveCode, false);
    }
    framework::fillRoomTypes(wcbRoomType, {.upjangCode = hotel, .withAll = true});
    // Room types are refilled first, and the view list then follows the selected type.
    wcbRoomTypeChange();
}

void TfrmCXI020::wcbRoomTypeChange()
{
    // The views of the type's rooms, in the views' display order.
    framework::fillList(wcbRoomView,
                        u"SELECT R.ROOM_VIEW AS CODE, R.ROOM_VIEW AS NAME FROM DZ022MS R JOIN ZX010MS Z ON Z.HEAD = "
                        "'DA004' AND Z.DETAIL = R.ROOM_VIEW WHERE R.UPJANG_CODE = :U AND (R.ROOM_TYPE = :T "
                        "OR COALESCE(:T, '') = '') GROUP BY R.ROOM_VIEW ORDER BY MIN(Z.ITEM3), R.ROOM_VIEW"_s,
                        {{u"U"_s, wcbUpjangCode->code()}, {u"T"_s, wcbRoomType->code()}}, {.withAll = true});
}

void TfrmCXI020::bbtSearchClick()
{
    // The hotel, range and filters are read fresh for each search, and the statement is rebuilt
    // each time.
    m_days.check(wmeFromDate);
    const QString hotel = wcbUpjangCode->code();
    const QString from = wmeFromDate->unmaskedText(), to = wmeToDate->unmaskedText();
    // The statement goes by the hotel's code; a combo the hotel hides does not filter.
    const bool named = hotel == NamedHotel;
    // The unassigned count is only built for hotels other than NamedHotel, and only when the box
    // is ticked. TODAY is bound only in that case, because only then does the statement use it.
    const bool contract = !named && ckbUnassigned->isChecked();
    qryQuery.setSql(inventorySql(contract ? Unassigned : u"CAST(NULL AS INTEGER)"_s, named));
    qryQuery.setParam(u"FROM_DATE"_s, from);
    qryQuery.setParam(u"TO_DATE"_s, to);
    qryQuery.setParam(u"UPJANG_CODE"_s, hotel);
    qryQuery.setParam(u"ROOM_TYPE"_s, wcbRoomType->code());
    // A hidden combo passes an empty value, which the COALESCE test in the statement reads as no
    // filter.
    qryQuery.setParam(u"ROOM_VIEW"_s, wcbRoomView->isHidden() ? QString() : wcbRoomView->code());
    qryQuery.setParam(u"EXCLUSIVE_CODE"_s, wcbExclusiveCode->isHidden() ? QString() : wcbExclusiveCode->code());
    if (contract) qryQuery.setParam(u"TODAY"_s, GetToday());
    // Keeps the hotel of the rows shown.
    m_upjangCode = hotel;
    TfrmCZI010::bbtSearchClick();
    EnterEditMode();

    // For NamedHotel the summary grid and the view column show and the three plan columns hide;
    // other hotels get the reverse. RInventory always shows.
    rgrSub1->setVisible(named);
    rgrGridCols.setColumnVisible(CXI020Col::RoomView, named);
    for (const CXI020Col column : {CXI020Col::StayPlanCnt, CXI020Col::InPlanCnt, CXI020Col::OutPlanCnt})
        rgrGridCols.setColumnVisible(column, !named);
    rgrGridCols.setColumnVisible(CXI020Col::RInventoryCnt, true);
    if (named) openSub(from, to, hotel, wcbRoomType->code());
}

void TfrmCXI020::openSub(const QString &from, const QString &to, const QString &upjang, const QString &roomType)
{
    qrySub1.setParam(u"FROM_DATE"_s, from);
    qrySub1.setParam(u"TO_DATE"_s, to);
    qrySub1.setParam(u"UPJANG_CODE"_s, upjang);
    qrySub1.setParam(u"ROOM_TYPE"_s, roomType);
    // Filling by field name puts the raw date into the hidden use_date column, which row matching
    // relies on.
    framework::fillGrid(qrySub1, *rgrSub1, {.by = framework::FillBy::FieldName});
    rgrGridRowChange(rgrGrid->currentRow());
}

void TfrmCXI020::rgrGridRowChange(int row)
{
    // Does nothing while the summary grid is hidden or the row index is out of range.
    if (rgrSub1->isHidden() || row < 0 || row >= rgrGrid->rowCount()) return;
    const QString date = rgrGridCols.text(row, CXI020Col::CXI020UseDate),
                  type = rgrGridCols.text(row, CXI020Col::RoomType);
    // SubSql groups by day and type, so at most one summary row matches. When none matches, the
    // summary's current row is left unchanged.
    for (int r = 0; r < rgrSub1->rowCount(); ++r)
        if (rgrSub1->text(r, u"use_date"_s) == date && rgrSub1->text(r, u"room_type"_s) == type)
            return rgrSub1->setCurrentRow(r);
}

void TfrmCXI020::ckbFlagClick(widgets::CheckBox *box)
{
    // Any box other than the two internet boxes maps to the package column.
    const CXI020Col column = box == ckbIntRsvYn         ? CXI020Col::CXI020IntRsvYn
                             : box == ckbIntRsvYnMember ? CXI020Col::IntRsvYnMember
                                                        : CXI020Col::PkgRsvYn;
    // Posting first commits the cell being edited before every row is overwritten.
    rgrGrid->post();
    for (int r = 0; r < rgrGrid->rowCount(); ++r) {
        // Each row takes the box's yn() value.
        rgrGridCols.setValue(r, column, box->yn());
        // Every row goes with the next save, changed or not.
        if (rgrGrid->rowState(r) == widgets::RowState::Unchanged) rgrGrid->setRowState(r, widgets::RowState::Changed);
        // Runs the after-post step for each row in turn, as a manual edit would.
        GridAfterPost(rgrGrid, r);
    }
    // Marks the form as modified, so the bulk change counts as unsaved.
    IsModified = true;
}

void TfrmCXI020::bbtCancelClick()
{
    TfrmCZI010::bbtCancelClick();
    rgrSub1->clear();
}

void TfrmCXI020::bbtReCalcClick()
{
    // Refusing this first question ends the recount before anything changes.
    if (!AskYesNo(u"해당 업장 포캐스팅 재집계를 하시겠습니까 ?\r현재 수정중인 건은 취소됩니다."_s)) return;
    rgrGrid->post();
    // Changes not yet saved are not dropped unasked.
    if (IsModified && !AskYesNo(u"변경된 자료가 있습니다. 자료를 취소하시겠습니까?"_s)) return;
    QString from, to;
    {
        // The popup is scoped so it is destroyed before the recount runs. Closing it without
        // accepting shows the cancel message and stops.
        TfrmCXH002 popup;
        if (ExecModal(popup) != QDialog::Accepted) return ShowInfoBox(setup::calendars::RecountCancelledText);
        from = popup.FromDate;
        to = popup.ToDate;
    }
    // The recount takes the hotel from the combo as it is now, along with the popup's range.
    setup::calendars::runRecount(
        *this, prcReCalc, {{u"AUpjang_Code"_s, wcbUpjangCode->code()}, {u"AFrom_Date"_s, from}, {u"ATo_Date"_s, to}});
    // Clears the modified flag, drops the grid edits through the base cancel and empties the
    // summary grid. The search then runs again so the recounted figures show.
    IsModified = false;
    TfrmCZI010::bbtCancelClick();
    rgrSub1->clear();
    runAction([this] { bbtSearchClick(); });
}
