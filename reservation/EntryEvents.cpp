// The event sub-pages of the reservation entry: the block rows of an event,
// their conversion into hotel and golf reservations, and the confirmation and
// release of a room block's inventory.
#include "reservation/EntryEvents.h"
#include "reservation/EntryDesk.h"
#include "reservation/EntryState.h"

#include "common/Globals.h"
#include "common/Member.h"
#include "common/Messages.h"
#include "common/Progress.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Alignments.h"
#include "framework/kit/SaveRun.h"
#include "platform/db/DbError.h"
#include "platform/db/SavepointGuard.h"
#include "platform/db/StoredProc.h"
#include "reservation/EntryPopups.h"
#include "reservation/EntryRead.h"
#include "reservation/EntrySave.h"

#include <QApplication>
#include <QDate>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

using framework::onSignal;
using widgets::GridColumn;

namespace
{

using framework::align::Centre;
using framework::align::Right;

// Hotel block columns, by their fields.
const QString HRsvNo = QStringLiteral("RSV_NO_VIEW"), HConfirm = QStringLiteral("CONFIRM_YN"),
              HEvent = QStringLiteral("EVENT_NO"), HKey = QStringLiteral("KEY_SEQ"),
              HCheckIn = QStringLiteral("CHECKIN_DATE"), HInvCancel = QStringLiteral("INVEN_CANCEL"),
              HInvState = QStringLiteral("INVEN_STATE");
// Golf block columns.
const QString GDate = QStringLiteral("COME_DATE"), GTime = QStringLiteral("COME_TIME"),
              GCourse = QStringLiteral("COURSE_CODE"), GRsvNo = QStringLiteral("RSV_NO_VIEW"),
              GConfirm = QStringLiteral("CONFIRM_YN"), GEvent = QStringLiteral("EVENT_NO"),
              GKey = QStringLiteral("KEY_SEQ"), GStatus = QStringLiteral("STATUS_CODE");

// A hidden column carries a field in the row for the procedures and the sub queries without
// showing it.
GridColumn cai010EventsHidden(const char *field, const QString &title)
{
    return {.title = title, .fieldName = QString::fromLatin1(field), .visible = false};
}

// These block-row columns are shared by the event and inventory sub grids. confirmTitle names the
// tick column: 확정 on the event page, Inven_확정 on the inventory page. CHECKOUT_VIEW is selected as
// '' and is filled after loading by fillCheckOutViews.
QList<GridColumn> hotelBlockColumns(const QString &confirmTitle)
{
    return {
        {.title = QStringLiteral("호텔"), .fieldName = QStringLiteral("UPJANG_NAME"), .width = 70, .readOnly = true},
        {.title = QStringLiteral("유형"),
         .fieldName = QStringLiteral("ROOM_TYPE"),
         .width = 36,
         .alignment = Centre,
         .readOnly = true},
        {.title = QStringLiteral("입실일"),
         .fieldName = QStringLiteral("CHECKIN_VIEW"),
         .width = 70,
         .alignment = Centre,
         .readOnly = true},
        {.title = QStringLiteral("박수"),
         .fieldName = QStringLiteral("NIGHTS"),
         .width = 34,
         .alignment = Right,
         .readOnly = true},
        cai010EventsHidden("CHECKOUT_VIEW", QStringLiteral("퇴실일자")),
        {.title = QStringLiteral("객실수"),
         .fieldName = QStringLiteral("ROOM_CNT"),
         .width = 44,
         .alignment = Right,
         .readOnly = true},
        {.title = QStringLiteral("주중"),
         .fieldName = QStringLiteral("SALE_AMT"),
         .width = 70,
         .alignment = Right,
         .displayFormat = QStringLiteral("0,"),
         .readOnly = true},
        {.title = QStringLiteral("주말"),
         .fieldName = QStringLiteral("SALE_AMT_WEEKEND"),
         .width = 70,
         .alignment = Right,
         .displayFormat = QStringLiteral("0,"),
         .readOnly = true},
        {.title = QStringLiteral("예약번호"),
         .fieldName = QStringLiteral("RSV_NO_VIEW"),
         .width = 70,
         .readOnly = true},
        // The desk's clicks set these ticks, not the grid's own toggling.
        {.title = confirmTitle,
         .fieldName = QStringLiteral("CONFIRM_YN"),
         .width = 44,
         .alignment = Centre,
         .readOnly = true,
         .checkColumn = true},
        cai010EventsHidden("EVENT_NO", QStringLiteral("연회번호")),
        cai010EventsHidden("KEY_SEQ", QStringLiteral("순번")),
        cai010EventsHidden("CHECKIN_DATE", QStringLiteral("입실일자")),
    };
}

// The inventory grid adds a cancel tick and a state column after the block columns. The load query
// derives both from CA080MS.CONFIRM_YN.
QList<GridColumn> inventoryColumns()
{
    QList<GridColumn> cols = hotelBlockColumns(QStringLiteral("Inven_확정"));
    cols << GridColumn{.title = QStringLiteral("Inven_취소"),
                       .fieldName = QStringLiteral("INVEN_CANCEL"),
                       .width = 44,
                       .alignment = Centre,
                       .readOnly = true,
                       .checkColumn = true}
         << GridColumn{.title = QStringLiteral("Inven_상태"),
                       .fieldName = QStringLiteral("INVEN_STATE"),
                       .width = 44,
                       .alignment = Centre,
                       .readOnly = true};
    return cols;
}

// Only the time and the course can be typed here. The confirm column is plain text rather than a
// check column, and the F1 picker fills the date, time and course together.
const QList<GridColumn> GolfBlockColumns = {
    {.title = QStringLiteral("내장일자"),
     .fieldName = QStringLiteral("COME_DATE"),
     .width = 80,
     .displayFormat = QStringLiteral("####-##-##"),
     .readOnly = true},
    {.title = QStringLiteral("시간"),
     .fieldName = QStringLiteral("COME_TIME"),
     .width = 44,
     .alignment = Centre,
     .maxLength = 4},
    {.title = QStringLiteral("코스"),
     .fieldName = QStringLiteral("COURSE_CODE"),
     .width = 40,
     .alignment = Centre,
     .maxLength = 2},
    {.title = QStringLiteral("요금구분"), .fieldName = QStringLiteral("CHARGE_NAME"), .width = 70, .readOnly = true},
    {.title = QStringLiteral("판촉요금"),
     .fieldName = QStringLiteral("GREEN_FEE"),
     .width = 70,
     .alignment = Right,
     .displayFormat = QStringLiteral("0,"),
     .readOnly = true},
    {.title = QStringLiteral("예약번호"), .fieldName = QStringLiteral("RSV_NO_VIEW"), .width = 70, .readOnly = true},
    {.title = QStringLiteral("확정"),
     .fieldName = QStringLiteral("CONFIRM_YN"),
     .width = 40,
     .alignment = Centre,
     .readOnly = true},
    cai010EventsHidden("EVENT_NO", QStringLiteral("연회번호")),
    cai010EventsHidden("RATE_GUBUN", QStringLiteral("할인")),
    cai010EventsHidden("KEY_SEQ", QStringLiteral("순번")),
    {.title = QStringLiteral("상태"),
     .fieldName = QStringLiteral("STATUS_CODE"),
     .width = 40,
     .alignment = Centre,
     .readOnly = true},
};

// The block select shared by the event and the inventory rows.
const QString HotelBlockSelect = QStringLiteral(
    "SELECT J.UPJANG_NAME, F.ROOM_TYPE,\n"
    "       SUBSTR(F.CHECKIN_DATE, 3, 2) || '/' || SUBSTR(F.CHECKIN_DATE, 5, 2) || '/' || SUBSTR(F.CHECKIN_DATE, 7, 2)"
    " AS CHECKIN_VIEW,\n"
    "       F.NIGHTS, '' AS CHECKOUT_VIEW, F.ROOM_CNT, F.SALE_AMT, F.SALE_AMT_WEEKEND,\n"
    "       SUBSTR(COALESCE(F.RSV_NO, ''), 3, 8) AS RSV_NO_VIEW,\n");
// HotelBlockSelect ends on a comma so that each caller can insert its own CONFIRM_YN expression
// before this tail. RSV_NO_VIEW is characters 3–10 of RSV_NO, the same slice that mid(2, 8) shows
// after a confirmation.
const QString HotelBlockTail = QStringLiteral("       F.EVENT_NO, F.KEY_SEQ, F.CHECKIN_DATE");

// While typing is on, whole-row selection is off; turning typing off turns row selection back on.
void setTyping(widgets::Grid *grid, bool on)
{
    grid->setEditable(on);
    grid->setRowSelect(!on);
}

QString withoutDashes(QString text)
{
    return text.remove(u'-');
}

// The check-out date of each block row, YY/MM/DD.
void fillCheckOutViews(widgets::Grid *grid)
{
    for (int r = 0; r < grid->rowCount(); ++r) {
        // CHECKIN_DATE is read as yyyyMMdd, and an invalid or empty date leaves the row's view as
        // loaded. For example, a check-in on the 30th of a 31-day month with NIGHTS 3 gives the
        // 2nd of the next month.
        const QDate in = QDate::fromString(grid->text(r, HCheckIn), QStringLiteral("yyyyMMdd"));
        if (in.isValid())
            grid->setValue(
                r, QStringLiteral("CHECKOUT_VIEW"),
                in.addDays(grid->text(r, QStringLiteral("NIGHTS")).toInt()).toString(QStringLiteral("yy/MM/dd")));
    }
}

// refused is set when AMSGCODE came back other than 0000, with AMSG as its message. rsvNo is set
// only when the procedure has ARSV_NO.
struct ProcOutcome {
    bool refused = false;
    QString message, rsvNo;
};

// One event procedure in a transaction (the caller's when one is active). A
// refusal through AMSGCODE rolls back; a database error rolls back and throws.
ProcOutcome runEventProc(db::Database &db, const QString &name, const QList<std::pair<QString, QVariant>> &params)
{
    // The connection is opened here, before the transaction starts, when it is closed.
    if (!db.isOpen()) db.open();
    ProcOutcome out;
    db::runTransactionIf(db, [&] {
        // out is reset at the start of the body, so it holds only what this run of the procedure
        // set.
        out = ProcOutcome{};
        db::StoredProc proc(db, name);
        for (const auto &[param, value] : params)
            proc.setParam(param, value);
        // These parameters are set after the caller's, with the same values for every event
        // procedure.
        proc.setParam(QStringLiteral("AU_EMP_NO"), shared::EmpNo);
        proc.setParam(QStringLiteral("AU_IP"), shared::LocalIP);
        proc.setParam(QStringLiteral("AEDITSTATUS"), QStringLiteral("2"));
        proc.execProc();
        // A procedure without an AMSGCODE parameter counts as accepted.
        if (proc.hasParam(QStringLiteral("AMSGCODE")) && proc.asString(QStringLiteral("AMSGCODE")) != u"0000") {
            out.refused = true;
            out.message = proc.asString(QStringLiteral("AMSG"));
            return false;
        }
        if (proc.hasParam(QStringLiteral("ARSV_NO"))) out.rsvNo = proc.asString(QStringLiteral("ARSV_NO"));
        return true;
    });
    return out;
}

} // namespace

namespace reservation
{

// The screen owns this object as its QObject parent. Its query is registered with the desk so that
// it closes with the screen's own.
Events::Events(EntryDesk &desk, EntryState &entryState)
    : QObject(&desk.screen()), m_desk(desk), state(entryState), qryQuery(desk.database())
{
    desk.keepQuery(qryQuery);
    setObjectName(QStringLiteral("events"));
}

// rgrEvent must already have its columns set, because the inventory list copies them. Each page in
// lists must have a QVBoxLayout, since the sub grids are added to it. The sub grids start
// read-only with row selection.
void Events::build(const EventLists &lists)
{
    rgrEvent = lists.rgrEvent;
    rgrInventory = lists.rgrInventory;
    rgrEventG = lists.rgrEventG;
    auto make = [&](QWidget *page, const char *name, const QList<GridColumn> &cols) {
        auto *g = new widgets::Grid(page);
        g->setObjectName(QString::fromLatin1(name));
        g->setColumns(cols);
        setTyping(g, false);
        qobject_cast<QVBoxLayout *>(page->layout())->addWidget(g, 1);
        return g;
    };
    rgrEventSub = make(lists.hotelEvents, "rgrEventSub", hotelBlockColumns(QStringLiteral("확정")));
    rgrInventorySub = make(lists.hotelInventory, "rgrInventorySub", inventoryColumns());
    rgrEventSubG = make(lists.golfEvents, "rgrEventSubG", GolfBlockColumns);

    // The inventory list is the event list's columns plus the block cancel date.
    QList<GridColumn> inventoryList = rgrEvent->gridModel()->columns();
    inventoryList << GridColumn{.title = QStringLiteral("블럭 취소일자"),
                                .fieldName = QStringLiteral("BLOCK_CANCELDATE"),
                                .width = 80,
                                .displayFormat = QStringLiteral("####-##-##")};
    rgrInventory->setColumns(inventoryList);

    // Golf rows the block marks "N" are painted green ($0043D163).
    widgets::Grid *golf = rgrEventSubG;
    golf->setCellColour(
        [golf](int row, int) { return golf->text(row, GStatus) == u"N" ? QColor(0x63, 0xD1, 0x43) : QColor(); });

    // Both a row change and a double-click reload the sub rows, so double-clicking the current row
    // reloads it.
    onSignal(rgrEvent, &widgets::Grid::currentRowChanged, this, [this] { rgrEventRowChange(); });
    onSignal(rgrEvent, &QAbstractItemView::doubleClicked, this, [this] { rgrEventRowChange(); });
    onSignal(rgrInventory, &widgets::Grid::currentRowChanged, this, [this] { rgrInventoryRowChange(); });
    onSignal(rgrInventory, &QAbstractItemView::doubleClicked, this, [this] { rgrInventoryRowChange(); });
    onSignal(rgrEventG, &widgets::Grid::currentRowChanged, this, [this] { rgrEventGRowChange(); });
    onSignal(rgrEventG, &QAbstractItemView::doubleClicked, this, [this] { rgrEventGRowChange(); });
    // A click on any cell reaches the handler, which acts only on the confirm or cancel columns.
    onSignal(rgrEventSub, &QAbstractItemView::clicked, this, [this] { rgrEventSubClick(); });
    onSignal(rgrInventorySub, &QAbstractItemView::clicked, this, [this] { rgrInventorySubClick(); });
    onSignal(rgrEventSubG, &QAbstractItemView::clicked, this, [this] { rgrEventSubGClick(); });
    onSignal(rgrEventSub, &widgets::Grid::currentRowChanged, this, [this] { rgrEventSubRowEnter(); });
    onSignal(rgrInventorySub, &widgets::Grid::currentRowChanged, this, [this] { rgrInventorySubRowEnter(); });
    onSignal(rgrEventSubG, &widgets::Grid::currentRowChanged, this, [this] { rgrEventSubGRowEnter(); });
    // Entering the inventory rows decides their typing as entering a row does.
    onSignal(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        const auto inside = [this](QWidget *w) {
            return w && (w == rgrInventorySub || rgrInventorySub->isAncestorOf(w));
        };
        // This runs only when focus enters the grid from outside it, not when focus moves within
        // it.
        if (inside(now) && !inside(old)) rgrInventorySubRowEnter();
    });
    onSignal(rgrEventSubG, &widgets::Grid::keyDown, this,
             [this](int key, Qt::KeyboardModifiers) { rgrEventSubGKeyDown(key); });
    onSignal(rgrEventSubG, &widgets::Grid::valueChanged, this, [golf](int row, int col) {
        const QString text = golf->text(row, col);
        // The second setValue raises valueChanged again, but the text then equals its upper case,
        // so the handler stops there.
        if (col == golf->columnIndex(GCourse) && text != text.toUpper()) golf->setValue(row, col, text.toUpper());
    });
}

void Events::openHotelEvents()
{
    LoadEventList();
    rgrEventRowChange();
}

void Events::openInventory()
{
    LoadInventoryList();
    rgrInventoryRowChange();
}

void Events::openGolfEvents()
{
    // The same load fills both the hotel and the golf event lists.
    LoadEventList();
    rgrEventGRowChange();
}

void Events::rgrEventRowChange()
{
    if (rgrEvent->rowCount() == 0) return;
    // MainMemberNo takes the event number without its dashes; for example, 12-345678-90 becomes
    // 1234567890.
    state.Member->MainMemberNo = withoutDashes(rgrEvent->text(rgrEvent->currentRow(), QStringLiteral("EVENT_NO")));
    hotelListChanged();
    LoadEventRows();
}

void Events::rgrInventoryRowChange()
{
    if (rgrInventory->rowCount() == 0) return;
    state.Member->MainMemberNo =
        withoutDashes(rgrInventory->text(rgrInventory->currentRow(), QStringLiteral("EVENT_NO")));
    hotelListChanged();
    LoadInventoryRows();
}

void Events::rgrEventGRowChange()
{
    if (rgrEventG->rowCount() == 0) return;
    state.Member->MainMemberNo = withoutDashes(rgrEventG->text(rgrEventG->currentRow(), QStringLiteral("EVENT_NO")));
    golfListChanged();
    LoadGolfEventRows();
}

void Events::LoadInventoryList()
{
    ProgressScope progress(QStringLiteral("자료를 조회 중 입니다..."));
    // Only member codes 40 (looked up by member number) and 41 (looked up by event number) load a
    // list. With any other code the grid keeps its rows, and focus is still given to it.
    const bool byMember = state.Member->MemberCode == u"40";
    if (byMember || state.Member->MemberCode == u"41") {
        db::Query q(qryQuery.database());
        // Unlike LoadEventList, there is no CONFIRM_DATE condition, and BLOCK_CANCELDATE is added
        // for the extra list column. The 10-character event number is shown in 2-6-2 groups.
        q.setSql(QStringLiteral("SELECT SUBSTR(F.EVENT_NO, 1, 2) || '-' || SUBSTR(F.EVENT_NO, 3, 6) || '-' || "
                                "SUBSTR(F.EVENT_NO, 9, 2) AS EVENT_NO, Z.DETAIL_NAME AS EVENT_CODE_NAME, F.EVENT_NAME, "
                                "F.CUST_NAME, FN_ZA010MS_04(F.CUST_TEL) AS CUST_TEL, FN_ZA010MS_04(F.CUST_MOBILE) AS "
                                "CUST_MOBILE, F.DATE_FROM, F.DATE_TO, F.BLOCK_CANCELDATE FROM FA010MS F "
                                "LEFT JOIN ZX010MS Z ON Z.HEAD = 'F0001' AND Z.DETAIL = F.EVENT_CODE "
                                "WHERE F.FINISH_DATE IS NULL AND ") +
                 (byMember ? QStringLiteral("F.MEMBER_NO = :M") : QStringLiteral("F.EVENT_NO = :M")) +
                 QStringLiteral(" ORDER BY F.EVENT_NO"));
        q.setParam(QStringLiteral("M"), state.Member->MemberNo);
        m_desk.FillGridFromQuery(rgrInventory, q);
    }
    rgrInventory->setFocus();
}

void Events::LoadEventRows()
{
    if (rgrEvent->rowCount() == 0) return;
    // Only rows with STATUS_CODE 'Y' are shown. A row counts as confirmed once it has a non-empty
    // reservation number.
    db::Query q(
        qryQuery.database(),
        HotelBlockSelect +
            QStringLiteral("       CASE WHEN COALESCE(F.RSV_NO, '') <> '' THEN 'Y' ELSE 'N' END AS CONFIRM_YN,\n") +
            HotelBlockTail +
            QStringLiteral("\n  FROM FA011MS F JOIN JA010MS J ON J.UPJANG_CODE = F.UPJANG_CODE\n"
                           " WHERE F.EVENT_NO = :E AND F.STATUS_CODE = 'Y' ORDER BY F.KEY_SEQ"));
    q.setParam(QStringLiteral("E"), withoutDashes(rgrEvent->text(rgrEvent->currentRow(), QStringLiteral("EVENT_NO"))));
    m_desk.FillGridFromQuery(rgrEventSub, q);
    fillCheckOutViews(rgrEventSub);
}

void Events::LoadInventoryRows()
{
    if (rgrInventory->rowCount() == 0) return;
    // Every status is listed here. A row with no CA080MS entry reads as unconfirmed, with its
    // cancel tick set.
    db::Query q(qryQuery.database(),
                HotelBlockSelect +
                    QStringLiteral("       CASE WHEN C.CONFIRM_YN = 'Y' THEN 'Y' ELSE 'N' END AS CONFIRM_YN,\n") +
                    HotelBlockTail +
                    QStringLiteral(",\n       CASE WHEN C.CONFIRM_YN = 'Y' THEN 'N' ELSE 'Y' END AS INVEN_CANCEL,\n"
                                   "       CASE WHEN C.CONFIRM_YN = 'Y' THEN 'Y' ELSE 'N' END AS INVEN_STATE\n"
                                   "  FROM FA011MS F JOIN JA010MS J ON J.UPJANG_CODE = F.UPJANG_CODE\n"
                                   "  LEFT JOIN CA080MS C ON C.EVENT_NO = F.EVENT_NO AND C.SEQ_NO = F.KEY_SEQ\n"
                                   " WHERE F.EVENT_NO = :E ORDER BY F.KEY_SEQ"));
    q.setParam(QStringLiteral("E"),
               withoutDashes(rgrInventory->text(rgrInventory->currentRow(), QStringLiteral("EVENT_NO"))));
    m_desk.FillGridFromQuery(rgrInventorySub, q);
    fillCheckOutViews(rgrInventorySub);
    // Typing is decided after each load, because rows entered by the load do not always raise a
    // row change.
    rgrInventorySubRowEnter();
}

void Events::LoadGolfEventRows()
{
    if (rgrEventG->rowCount() == 0) return;
    // Rows are shown only with a non-blank COME_DATE.
    db::Query q(
        qryQuery.database(),
        QStringLiteral("SELECT F.COME_DATE, F.COME_TIME, F.COURSE_CODE, Z.DETAIL_NAME AS CHARGE_NAME, F.GREEN_FEE,\n"
                       "       SUBSTR(COALESCE(F.RSV_NO, ''), 3, 8) AS RSV_NO_VIEW,\n"
                       "       CASE WHEN COALESCE(F.RSV_NO, '') <> '' THEN 'Y' ELSE 'N' END AS CONFIRM_YN,\n"
                       "       F.EVENT_NO, F.RATE_GUBUN, F.KEY_SEQ, F.STATUS_CODE\n"
                       "  FROM FA014MS F LEFT JOIN ZX010MS Z ON Z.HEAD = 'B0003' AND Z.DETAIL = F.CHARGE_GUBUN\n"
                       " WHERE F.EVENT_NO = :E AND F.COME_DATE > ' ' ORDER BY F.COME_DATE, F.KEY_SEQ"));
    q.setParam(QStringLiteral("E"),
               withoutDashes(rgrEventG->text(rgrEventG->currentRow(), QStringLiteral("EVENT_NO"))));
    m_desk.FillGridFromQuery(rgrEventSubG, q);
    rgrEventSubGRowEnter();
}

void Events::rgrEventSubClick()
{
    widgets::Grid *g = rgrEventSub;
    const int r = g->currentRow();
    // A click acts only in the confirm column of a row without a reservation number.
    if (g->rowCount() == 0 || g->currentColumn() != g->columnIndex(HConfirm) || !g->text(r, HRsvNo).trimmed().isEmpty())
        return;
    // The tick shows before the question; ARSVYN then passes this 'Y' to the procedure.
    g->setValue(r, HConfirm, QStringLiteral("Y"));
    if (!AskYesNo(QStringLiteral("예약으로 확정 하시겠습니까?"))) return;
    ProcOutcome out;
    {
        ProgressScope progress(QStringLiteral("예약 확정 중입니다..."));
        try {
            out = runEventProc(qryQuery.database(), QStringLiteral("PR_CAI010_10"),
                               {{QStringLiteral("ARSV_NO"), QString()},
                                {QStringLiteral("AEVENT_NO"), g->text(r, HEvent)},
                                {QStringLiteral("AKEY_SEQ"), g->text(r, HKey)},
                                {QStringLiteral("ARSVYN"), g->text(r, HConfirm)}});
        } catch (const db::DbError &e) {
            // On a database error the tick goes back to 'N' and Abort ends the action.
            g->setValue(r, HConfirm, QStringLiteral("N"));
            rgrEvent->setFocus();
            ShowErrorBox(framework::saveFailedText(e.text()));
            framework::Abort();
        }
    }
    rgrEvent->setFocus();
    if (out.refused) {
        g->setValue(r, HConfirm, QStringLiteral("N"));
        ShowErrorBox(out.message);
        return;
    }
    // Characters 3–10 of the new number are shown, matching RSV_NO_VIEW; for example, AB12345678
    // shows as 12345678.
    g->setValue(r, HRsvNo, out.rsvNo.mid(2, 8));
    // MainMemberNo takes the sub grid's EVENT_NO, which arrives from FA011MS without dashes.
    state.Member->MainMemberNo = g->text(r, HEvent);
    g->setValue(r, HConfirm, QStringLiteral("Y"));
    hotelListChanged();
    tellBooked(out.rsvNo);
}

// The number of a booking made from a block row, told as the page's save tells a new one.
void Events::tellBooked(const QString &rsvNo)
{
    // The booking is reported as a new one, through the same report a save uses.
    EditStatus made = EditStatus::New;
    BookingSave(m_desk, qryQuery.database()).report(made, rsvNo);
}

void Events::rgrEventSubGClick()
{
    widgets::Grid *g = rgrEventSubG;
    const int r = g->currentRow();
    // Only the confirm column of a row not yet 'Y' is acted on; no tick is set before the question
    // here.
    if (g->rowCount() == 0 || g->currentColumn() != g->columnIndex(GConfirm) || g->text(r, GConfirm) == u"Y") return;
    if (!AskYesNo(QStringLiteral("예약으로 확정 하시겠습니까?"))) return;
    g->post(); // the typed time and course go with the call
    ProcOutcome out;
    {
        ProgressScope progress(QStringLiteral("예약 확정 중입니다..."));
        try {
            out = runEventProc(qryQuery.database(), QStringLiteral("PR_CAI020_10"),
                               {{QStringLiteral("ARSV_NO"), QString()},
                                {QStringLiteral("AEVENT_NO"), g->text(r, GEvent)},
                                {QStringLiteral("AKEY_SEQ"), g->text(r, GKey)},
                                {QStringLiteral("ACOME_DATE"), g->text(r, GDate)},
                                {QStringLiteral("ACOME_TIME"), g->text(r, GTime)},
                                {QStringLiteral("ACOURSE_CODE"), g->text(r, GCourse)},
                                {QStringLiteral("ARSVYN"), g->text(r, GConfirm)}});
        } catch (const db::DbError &e) {
            g->setValue(r, GConfirm, QStringLiteral("N"));
            // Both the failure path and the normal path return the cursor to the date column.
            g->setCurrentColumn(g->columnIndex(GDate));
            rgrEventG->setFocus();
            ShowErrorBox(framework::saveFailedText(e.text()));
            framework::Abort();
        }
    }
    g->setCurrentColumn(g->columnIndex(GDate));
    rgrEventG->setFocus();
    if (out.refused) {
        g->setValue(r, GConfirm, QStringLiteral("N"));
        ShowErrorBox(out.message);
        return;
    }
    // Besides the tick and the reservation number, the row's typing is decided again, so a booked
    // row is no longer typed.
    g->setValue(r, GRsvNo, out.rsvNo.mid(2, 8));
    state.Member->MainMemberNo = g->text(r, GEvent);
    g->setValue(r, GConfirm, QStringLiteral("Y"));
    rgrEventSubGRowEnter();
    golfListChanged();
    tellBooked(out.rsvNo);
}

void Events::rgrInventorySubClick()
{
    widgets::Grid *g = rgrInventorySub;
    const int r = g->currentRow();
    if (g->rowCount() == 0) return;
    // The confirm column confirms the inventory and the cancel column releases it; any other
    // column is ignored.
    const bool confirming = g->currentColumn() == g->columnIndex(HConfirm);
    if (!confirming && g->currentColumn() != g->columnIndex(HInvCancel)) return;
    // Whether the row is confirmed is read from INVEN_STATE, not from the ticks the user sees.
    const bool confirmed = g->text(r, HInvState) == u"Y";
    // Ticks of a confirmed row (확정, 취소, 상태) and of a released one.
    auto show = [&](bool on) {
        g->setValue(r, HConfirm, on ? QStringLiteral("Y") : QStringLiteral("N"));
        g->setValue(r, HInvCancel, on ? QStringLiteral("N") : QStringLiteral("Y"));
        g->setValue(r, HInvState, on ? QStringLiteral("Y") : QStringLiteral("N"));
    };
    if (confirming) {
        if (confirmed) {
            ShowInfoBox(QStringLiteral("INVENTORY 확정이 되어 있습니다. INVENTORY 확정 여부를 확인하십시오."));
            return;
        }
        g->setValue(r, HConfirm, QStringLiteral("Y"));
        if (!AskYesNo(QStringLiteral("Inventory 확정 하시겠습니까?"))) return;
    } else {
        if (!confirmed) {
            ShowInfoBox(QStringLiteral("INVENTORY 확정이 되어 있지 않습니다.  INVENTORY 확정 여부를 확인하십시오."));
            return;
        }
        // The ticks show the release before the question.
        g->setValue(r, HInvCancel, QStringLiteral("Y"));
        g->setValue(r, HConfirm, QStringLiteral("N"));
        if (!AskYesNo(QStringLiteral("Inventory 확정취소  하시겠습니까?"))) return;
    }
    {
        ProgressScope progress(confirming ? QStringLiteral("Inventory 확정 중입니다...")
                                          : QStringLiteral("Inventory 확정취소  중입니다..."));
        QList<std::pair<QString, QVariant>> params = {{QStringLiteral("AEVENT_NO"), g->text(r, HEvent)},
                                                      {QStringLiteral("AKEY_SEQ"), g->text(r, HKey)}};
        // Only a confirmation sends the server's date and the Y flag; a release sends just the
        // event and key.
        if (confirming)
            params << std::pair<QString, QVariant>{QStringLiteral("ATASK_DATE"), today(qryQuery.database())}
                   << std::pair<QString, QVariant>{QStringLiteral("ACONFIRM_YN"), QStringLiteral("Y")};
        try {
            runEventProc(qryQuery.database(),
                         confirming ? QStringLiteral("PR_CAI080_01") : QStringLiteral("PR_CAI080_02"), params);
        } catch (const db::DbError &e) {
            // On failure the ticks go back to the row's former state: unconfirmed when confirming,
            // confirmed when releasing.
            show(!confirming);
            rgrInventory->setFocus();
            ShowErrorBox(framework::saveFailedText(e.text()));
            framework::Abort();
        }
    }
    state.Member->MainMemberNo = g->text(r, HEvent);
    show(confirming);
    hotelListChanged();
    rgrInventorySubRowEnter();
    rgrInventory->setFocus();
}

void Events::rgrEventSubRowEnter()
{
    widgets::Grid *g = rgrEventSub;
    const int r = g->currentRow();
    if (r < 0) return;
    // A converted row stays as it is; an open one only while its date has not passed.
    setTyping(g, g->text(r, HRsvNo).trimmed().isEmpty() && g->text(r, HCheckIn) >= today(qryQuery.database()));
}

void Events::rgrInventorySubRowEnter()
{
    widgets::Grid *g = rgrInventorySub;
    // The event named in the search entry, typed as xx-xxxxxx-xx.
    const QString typed = m_desk.wedAccept->text();
    db::Query q(qryQuery.database(), QStringLiteral("SELECT BLOCK_CANCELDATE FROM FA010MS WHERE EVENT_NO = :E"));
    // The dashes are cut out by position; for example, 12-345678-90 gives 12, 345678 and 90, that
    // is 1234567890. Shorter text gives short or empty pieces.
    q.setParam(QStringLiteral("E"), typed.mid(0, 2) + typed.mid(3, 6) + typed.mid(10, 2));
    q.open();
    const QString blockCancel = q.eof() ? QString() : q.asString(QStringLiteral("BLOCK_CANCELDATE")).trimmed();
    q.close();
    // No matching event row and a blank date are treated the same way.
    if (blockCancel.isEmpty()) {
        // Without a block cancel date nothing here is typed: the desk is sent on to 취소.
        setTyping(g, false);
        m_desk.bbtCancel->setFocus();
        return;
    }
    const int r = g->currentRow();
    if (r < 0) return;
    // A row can be typed only while its inventory is unconfirmed and its check-in is today or
    // later.
    setTyping(g, g->text(r, HInvState) != u"Y" && g->text(r, HCheckIn) >= today(qryQuery.database()));
}

void Events::rgrEventSubGRowEnter()
{
    widgets::Grid *g = rgrEventSubG;
    const int r = g->currentRow();
    if (r < 0) return;
    // Golf rows can be typed whenever no reservation number is set, with no date test.
    setTyping(g, g->text(r, GRsvNo).trimmed().isEmpty());
}

void Events::rgrEventSubGKeyDown(int key)
{
    widgets::Grid *g = rgrEventSubG;
    const int r = g->currentRow();
    if (key != Qt::Key_F1 || r < 0 ||
        !QStringList{GDate, GTime, GCourse}.contains(g->column(g->currentColumn()).fieldName) ||
        !g->text(r, GRsvNo).trimmed().isEmpty())
        return;
    // The picker opens at the row's own date.
    const TeeOffResult slot = popups().teeOff(&m_desk.screen(), g->text(r, GDate).trimmed());
    // If the picker is cancelled or no time is chosen, the row is left as it was.
    if (!slot.accepted || slot.ComeTime.isEmpty()) return;
    g->setValue(r, GDate, slot.UseDate);
    g->setValue(r, GTime, slot.ComeTime);
    g->setValue(r, GCourse, slot.CourseCode);
}

void Events::LoadEventList()
{
    const bool byMember = state.Member->MemberCode == QLatin1String("40");
    // Only member codes 40 and 41 load a list; any other code leaves both lists and the focus as
    // they were.
    if (!byMember && state.Member->MemberCode != QLatin1String("41")) return;
    ProgressScope progress(QStringLiteral("자료를 조회 중 입니다..."));
    db::Query q(qryQuery.database());
    q.setSql(QStringLiteral("SELECT SUBSTR(F.EVENT_NO, 1, 2) || '-' || SUBSTR(F.EVENT_NO, 3, 6) || '-' || "
                            "SUBSTR(F.EVENT_NO, 9, 2) AS EVENT_NO, Z.DETAIL_NAME AS EVENT_CODE_NAME, F.EVENT_NAME, "
                            "F.CUST_NAME, FN_ZA010MS_04(F.CUST_TEL) AS CUST_TEL, FN_ZA010MS_04(F.CUST_MOBILE) AS "
                            "CUST_MOBILE, F.DATE_FROM, F.DATE_TO FROM FA010MS F "
                            "LEFT JOIN ZX010MS Z ON Z.HEAD = 'F0001' AND Z.DETAIL = F.EVENT_CODE "
                            "WHERE F.FINISH_DATE IS NULL AND F.CONFIRM_DATE IS NOT NULL AND ") +
             (byMember ? QStringLiteral("F.MEMBER_NO = :M") : QStringLiteral("F.EVENT_NO = :M")));
    q.setParam(QStringLiteral("M"), state.Member->MemberNo);
    m_desk.FillGridFromQuery(rgrEvent, q);
    // Each golf list row takes the same hotel row's values, column by column, by the golf grid's
    // field names, so both lists show the same events in the same order.
    rgrEventG->setRows([&] {
        QList<QVariantList> rows;
        for (int r = 0; r < rgrEvent->rowCount(); ++r) {
            QVariantList row;
            for (int c = 0; c < rgrEventG->columnCount(); ++c)
                row << rgrEvent->value(r, rgrEventG->column(c).fieldName);
            rows << row;
        }
        return rows;
    }());
    (m_desk.hotelActive() ? rgrEvent : rgrEventG)->setFocus();
}

} // namespace reservation
