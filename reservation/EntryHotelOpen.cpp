// A hotel reservation opened from the member's list for change, cancel or
// copy, 신규(F5), and what those modes load: the room assignment, the
// remodel surcharge and the deposit totals.
#include "reservation/EntryHotel.h"

#include "reservation/CAI010Sql.h"
#include "reservation/EntryDesk.h"
#include "reservation/EntryForecast.h"
#include "reservation/EntryLayout.h"
#include "reservation/EntryRead.h"
#include "reservation/EntryState.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Member.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/HintBinding.h"
#include "platform/db/DbError.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace reservation
{

namespace
{

// Only the statuses "R" and "U" count as open, so such a row can be changed; for example "U" gives
// true, while "C", an empty cell or any other code gives false.
bool openHotelStatus(const QString &status)
{
    return status == QLatin1String("R") || status == QLatin1String("U");
}

} // namespace

// Hands every seam to HotelPage, which keeps them and builds the shared query on the desk's
// database.
HotelBooking::HotelBooking(EntryDesk &desk, EntryState &entryState, MemberSeam &member, EventsSeam &events)
    : HotelPage(desk, entryState, member, events)
{
    setObjectName(QStringLiteral("hotel"));
}

// Needs buildHotelPage to have run first, because bbtCheck and bbtSave are created there and are
// null before it.
void HotelBooking::connectHotelBooking()
{
    framework::onSignal(bbtCheck, &QPushButton::clicked, this, [this] { bbtCheckClick(); });
    framework::onSignal(bbtSave, &QPushButton::clicked, this, [this] { bbtSaveClick(); });
}

// Gives the menu the list grid, its page, the open-status test and "C" as the cancelled status.
// The surcharge is computed in prepare before any act, because openListRow does not compute it
// itself. Double-clicking goes through rgrPreRsvDblClick, which computes the surcharge on its own.
void HotelBooking::serveList(ListMenu &menu)
{
    menu.serve({.grid = rgrPreRsv,
                .page = m_desk.tstHotel,
                .open = openHotelStatus,
                .cancelled = QStringLiteral("C"),
                .prepare = [this] { state.RemodelSurcharge = ComputeRemodelSurcharge(); },
                .act = [this](ListMenu::Item item) { openListRow(item); },
                .opened = [this] { rgrPreRsvDblClick(); }});
}

// A row index of -1 means no row is current, and then the result is an empty string. Callers can
// compare the result with a status or code without checking the selection first.
QString HotelBooking::preRsvCell(const QString &field) const
{
    const int row = rgrPreRsv->currentRow();
    return row < 0 ? QString() : rgrPreRsv->text(row, field).trimmed();
}

// The surcharge of a remodelled room booked at the member rate of the family hotel.
qint64 HotelBooking::ComputeRemodelSurcharge()
{
    if (state.ReducedEntry) return 0; // the room desk sells no remodelled rooms apart
    // The bound number is "99" followed by the row's view number, or "99 " when that cell is empty
    // or no row is current. So the query's own two-character prefix test is checked against this
    // value.
    const QString rsvNo =
        QStringLiteral("99") + FirstNonEmpty(preRsvCell(QStringLiteral("RSV_NO_VIEW")), QStringLiteral(" "));
    // The result is 0 unless a matching reservation exists with a member number starting "00", a
    // room type other than "P", and a use amount found among the listed unit amounts for its
    // season and room letter. Otherwise it takes the largest amount for the check-in night, chosen
    // by week code and room letter. For example, week code "2" with letter "G" gives 25000, and
    // week code "1" with "D" gives 35000. An unknown letter or week code gives 0, and no check-in
    // row gives 0 through COALESCE.
    qryQuery.setSql(QStringLiteral(
        "SELECT CASE WHEN SUBSTR(:RSV_NO, 1, 2) = '99' AND EXISTS (\n"
        "         SELECT 1 FROM CA011DT Y JOIN CA010MS V ON V.RSV_NO = Y.RSV_NO\n"
        "          WHERE Y.RSV_NO = :RSV_NO AND SUBSTR(V.MEMBER_NO, 1, 2) = '00' AND V.ROOM_TYPE <> 'P'\n"
        "            AND Y.USE_AMT IN (SELECT J.UNIT_AMT FROM JB010MS J WHERE J.UPJANG_CODE = '1002'\n"
        "                  AND J.MENU_CODE = 'D1001' AND J.MENU_ITEM1 = Y.SEASON_CODE AND J.MENU_ITEM2 = '002'\n"
        "                  AND J.MENU_ITEM3 = Y.MENU_ITEM3 AND J.MENU_ITEM4 = '1'))\n"
        "       THEN COALESCE((SELECT MAX(CASE WHEN B.WEEK_CODE = '1' THEN\n"
        "                                   CASE A.MENU_ITEM3 WHEN 'S' THEN 15000 WHEN 'H' THEN 15000\n"
        "                                        WHEN 'G' THEN 20000 WHEN 'P' THEN 25000 WHEN 'R' THEN 25000\n"
        "                                        WHEN 'D' THEN 35000 ELSE 0 END\n"
        "                                 WHEN B.WEEK_CODE = '2' THEN\n"
        "                                   CASE A.MENU_ITEM3 WHEN 'S' THEN 20000 WHEN 'H' THEN 20000\n"
        "                                        WHEN 'G' THEN 25000 WHEN 'P' THEN 30000 WHEN 'R' THEN 30000\n"
        "                                        WHEN 'D' THEN 50000 ELSE 0 END\n"
        "                                 ELSE 0 END)\n"
        "                        FROM CA011DT A\n"
        "                        JOIN CX011MS B ON B.USE_DATE = A.USE_DATE AND B.UPJANG_CODE = '1002'\n"
        "                        JOIN CA010MS C ON C.RSV_NO = A.RSV_NO AND C.UPJANG_CODE = '1002'\n"
        "                       WHERE A.RSV_NO = :RSV_NO AND A.USE_DATE = C.CHECKIN_DATE), 0)\n"
        "       ELSE 0 END AS REMODEL_ADD_AMT"));
    // One named parameter serves every place where :RSV_NO appears in the statement.
    qryQuery.setParam(QStringLiteral("RSV_NO"), rsvNo);
    qryQuery.open();
    const qint64 amount = qryQuery.asInt(QStringLiteral("REMODEL_ADD_AMT"));
    // The query object is shared by the whole page, so it is closed before returning to leave it
    // free for the next statement.
    qryQuery.close();
    return amount;
}

void HotelBooking::rgrPreRsvDblClick()
{
    // Does nothing when the hotel page is inactive or the list is empty, so preRsvCell below
    // always has rows to read.
    if (!m_desk.hotelActive() || rgrPreRsv->rowCount() == 0) return;
    // Computed here because openListRow does not compute the surcharge, and the menu's prepare
    // step does not run on this path.
    state.RemodelSurcharge = ComputeRemodelSurcharge();
    const QString status = preRsvCell(QStringLiteral("STATUS_CODE"));
    // An open row opens for change and a cancelled row opens as a copy. Any other status opens
    // nothing, but bbtRAO_YN is still hidden.
    if (openHotelStatus(status))
        openListRow(ListMenu::Item::Change);
    else if (status == QLatin1String("C"))
        openListRow(ListMenu::Item::Copy);
    m_desk.bbtRAO_YN->hide();
}

// The point reservation flag of the stored reservation, for member type 100 or 101.
bool HotelBooking::ReadPointFlag()
{
    if (state.ReducedEntry) return false; // the room desk has no point reservations
    // Only member guest type "100", or "101" in the edit, reads the flag. A false return leaves
    // PointFlag as it was.
    if (state.Member->GuestType != QLatin1String("100") && wedGuestType->text() != QLatin1String("101")) return false;
    qryQuery.setSql(QStringLiteral("SELECT MOM_OVER_YN FROM CA010MS WHERE RSV_NO = :R"));
    qryQuery.setParam(QStringLiteral("R"), state.HotelRsvNo);
    qryQuery.open();
    // When no stored row is found, the flag becomes empty but the method still returns true.
    state.PointFlag = qryQuery.eof() ? QString() : qryQuery.asString(QStringLiteral("MOM_OVER_YN")).trimmed();
    qryQuery.close();
    return true;
}

void HotelBooking::LoadHotelRow()
{
    // Copies the current row's fields into the page's controls before the dependent combos are
    // rebuilt.
    framework::hints::loadPageFromRow(m_desk.tstHotel, PageDepth, *rgrPreRsv, HotelListFields);
    // The row's place decides which room types and views there are.
    RefillDependentCombo(wcbUpjangCode);
    // Each combo's items depend on the one before it. The place is refilled first, then the type
    // is set and its dependants refilled, and only then is the view set; setting a code before its
    // list is refilled would lose it.
    wcbRoomType->setCode(preRsvCell(QStringLiteral("ROOM_TYPE")));
    RefillDependentCombo(wcbRoomType);
    wcbRoomView->setCode(preRsvCell(QStringLiteral("ROOM_VIEW")));
    // A row of no stock the entry sells (none written, or the general "00")
    // books from the member's, never from the combo's first item.
    const QString rowStock = preRsvCell(QStringLiteral("EXCLUSIVE_CODE"));
    if ((rowStock.isEmpty() || rowStock == QLatin1String("00")) && !m_memberStock.isEmpty())
        wcbExclusiveCode->setCode(m_memberStock);
    // The row's exclusive code shows under its own caption, and the views and
    // the forecast are the row's place's, not those of the member's search.
    const QString exclusive = wcbExclusiveCode->code();
    // The combo and its caption are shown only for codes other than empty, "00" and "01"; for
    // example "03" shows them and "01" hides them.
    const bool own = !exclusive.isEmpty() && exclusive != QLatin1String("00") && exclusive != QLatin1String("01");
    wcbExclusiveCode->setVisible(own);
    lblExclusiveCode->setVisible(own);
    // The views are shown before the forecast reloads, so the forecast reads the row's place and
    // dates.
    ShowRoomViews();
    forecast->LoadForecast();
}

void HotelBooking::openListRow(ListMenu::Item item)
{
    // Same guard as the double-click handler: nothing opens on an inactive page or an empty list.
    if (!m_desk.hotelActive() || rgrPreRsv->rowCount() == 0) return;
    // The VIP popup a VIP booking's row asks for comes once the whole booking is in.
    HeldVipPopup vip(*m_options);
    pgcHotel->setCurrentIndex(0);
    // Resets the caption, which a cancel earlier in the session may have changed.
    wlbAcceptName->setText(QStringLiteral("* 신청자"));
    // Only Change reloads the assignment below. Forgetting it here stops Cancel and Copy from
    // keeping the last booking's rooms.
    state.forgetRoomAssignment();
    // Every panel is disabled first, and then each mode enables only its own.
    for (QWidget *w : {panUpjang, panGuest, panAccept, panRsvWay, m_desk.panHotelBtn})
        m_desk.EnablePanel(w, false, false);
    // Another desk may have changed it since the list was read.
    ReloadHotelRsvRow();
    const QString rowRsvNo = preRsvCell(QStringLiteral("RSV_NO"));
    // A copy becomes a new booking, so it carries no version; change and cancel keep the row's
    // CHANGE_SEQ.
    state.HotelRsvVersion = item == ListMenu::Item::Copy ? QString() : preRsvCell(QStringLiteral("CHANGE_SEQ"));
    // The short number is read as a whole number for the messages, so leading zeros are dropped;
    // for example "00123" shows as "123".
    const QString n = QString::number(SafeStrToInt64(ShortRsvNo(rowRsvNo)));

    if (item == ListMenu::Item::Change) {
        state.HotelEditStatus = EditStatus::Change;
        // Stored before LoadRoomAssignment and ReadPointFlag, since both query by
        // state.HotelRsvNo.
        state.HotelRsvNo = rowRsvNo;
        m_desk.wlbMsg->setText(QStringLiteral("예약번호 ") + n + QStringLiteral(" 변경 중..."));
        LoadRoomAssignment();
        if (ReadPointFlag()) {
            state.PointChoice = state.PointFlag;
            m_options->showPointMark(state.PointFlag == QLatin1String("P"));
        }
        for (QWidget *w : {panUpjang, static_cast<QWidget *>(pgcHotel), m_desk.panHotelBtn})
            m_desk.EnablePanel(w, true, false);
        wcbUpjangCode->setFocus();
        LoadHotelRow();
        m_options->followMode(false, EditStatus::Change);
    } else if (item == ListMenu::Item::Cancel) {
        // Set before ReadPointFlag, which reads the flag of this number.
        state.HotelRsvNo = rowRsvNo;
        if (ReadPointFlag()) {
            const bool point = state.PointFlag == QLatin1String("P");
            if (point) ShowInfoBox(QStringLiteral("포인트 예약 취소 입니다 "));
            m_options->showPointMark(point);
        }
        ShowInfoBox(QStringLiteral("취소자명을(를) 입력하십시오."));
        bool gondola = false; // the room desk does not look for a gondola booking
        if (!state.ReducedEntry) {
            // Looks for a booking, dated today or later and not cancelled, whose ACCEPT_MEMBER_NO
            // is this hotel reservation number. It counts only when the found RSV_NO is not blank.
            qryQuery.setSql(QStringLiteral("SELECT RSV_NO FROM JK010MS WHERE USE_DATE >= :TODAY AND "
                                           "ACCEPT_MEMBER_NO = :R AND STATUS_CODE <> 'C'"));
            qryQuery.setParam(QStringLiteral("TODAY"), today(qryQuery.database()));
            qryQuery.setParam(QStringLiteral("R"), state.HotelRsvNo);
            qryQuery.open();
            gondola = !qryQuery.eof() && !qryQuery.asString(QStringLiteral("RSV_NO")).trimmed().isEmpty();
            qryQuery.close();
        }
        m_desk.wlbMsg->setText((gondola ? QStringLiteral("[곤도라 예약되어 있슴]") : QString()) +
                               QStringLiteral("예약번호 ") + n + QStringLiteral(" 취소 중..."));
        state.HotelEditStatus = EditStatus::Cancel;
        wlbAcceptName->setText(QStringLiteral("* 취소자명"));
        // In cancel mode only the applicant panel opens, so the canceller can be typed; the two
        // check boxes stay locked.
        m_desk.EnablePanel(panAccept, true, false);
        ckbAutoCanCelYn->setEnabled(false);
        ckbApply->setEnabled(false);
        wedAcceptName->setFocus();
        LoadHotelRow();
        // The row brings back its applicant: the canceller is typed, never taken from it.
        wedAcceptName->clear();
        wedAcceptTelNo->clear();
    } else {
        ShowInfoBox(QStringLiteral("기존 예약 사항을 복사하여 새로운 예약번호으로 입력합니다."));
        // With the number cleared and the status set to New, saving the copy stores it as a new
        // reservation rather than over the row.
        state.HotelRsvNo.clear();
        state.HotelEditStatus = EditStatus::New;
        m_desk.wlbMsg->setText(QStringLiteral("예약 복사 중..."));
        for (QWidget *w : {panUpjang, static_cast<QWidget *>(pgcHotel), m_desk.panHotelBtn})
            m_desk.EnablePanel(w, true, false);
        wcbUpjangCode->setFocus();
        LoadHotelRow();
        // The copied guest type is replaced only when the WooDae member number starts with "00".
        if (state.WooDae->MemberNo.startsWith(QLatin1String("00"))) wedGuestType->setText(state.WooDae->GuestType);
        m_options->followMode(false, EditStatus::New);
    }
    // Runs after the mode's state is set. For a copy the number is empty, so the totals are read
    // with an empty reservation number.
    ReloadHotelAmounts();
    ShowDepositTotals();
    vip.release();
}

void HotelBooking::popHotkeyNewClick()
{
    if (!m_desk.hotelActive()) return;
    // The place is kept so the forecast reloads at the end only when clearing the form changed it.
    const QString place = wcbUpjangCode->code();
    m_desk.EnablePanel(panUpjang, true, true);
    for (QWidget *w : {panGuest, panAccept, panRsvWay})
        m_desk.EnablePanel(w, false, true);
    // The cleared combos name the first of their items: the room types and
    // views become the first place's, the stock stays the member's.
    if (!m_memberStock.isEmpty()) wcbExclusiveCode->setCode(m_memberStock);
    RefillDependentCombo(wcbUpjangCode);
    refreshRoomViews();
    // The forecast tab stays usable for choosing dates in the new entry.
    m_desk.EnablePanel(tstForeCast, true, false);
    state.HotelEditStatus = EditStatus::New;
    wlbAcceptName->setText(QStringLiteral("* 신청자"));
    state.HotelRsvNo.clear();
    state.forgetRoomAssignment();
    clearMarks();
    // A new entry starts at today, for one night and one room, with the member's own guest type.
    wmeCheckInDate->setText(GetToday());
    wedNights->setText(QStringLiteral("1"));
    wedRoomCnt->setText(QStringLiteral("1"));
    wedGuestType->setText(state.Member->GuestType);
    // The label names the booking in hand, and there is none yet.
    ShowDepositTotals();
    LoadHotelRsvList();
    ReloadMemberUsage();
    // The forecast is reloaded only when the place changed, because reloading it is a query.
    if (wcbUpjangCode->code() != place) forecast->LoadForecast();
    wcbUpjangCode->setFocus();
}

void HotelBooking::LoadRoomAssignment()
{
    try {
        // The statement groups by reservation, so a booking with no assigned rooms returns no row.
        // Then eof makes RoomsAssigned false, and the count, nights and type are cleared. The room
        // type is the smallest one among the assigned rooms.
        qryQuery.setSql(QStringLiteral("SELECT COUNT(DISTINCT D1.ROOM_NO) AS ASSIGN_ROOM_CNT,\n"
                                       "       CASE WHEN COUNT(*) = 0 THEN 'N' ELSE 'Y' END AS EXIST,\n"
                                       "       MIN(D1.USE_DATE) AS ASSIGN_BGN, MAX(D1.USE_DATE) AS ASSIGN_END,\n"
                                       "       MIN(D2.ROOM_TYPE) AS ASSIGN_ROOM_TYPE\n"
                                       "  FROM DA100MS D1 JOIN (SELECT ROOM_NO, ROOM_TYPE FROM DZ020MS) D2\n"
                                       "    ON D2.ROOM_NO = D1.ROOM_NO\n"
                                       " WHERE D1.RSV_NO = :R GROUP BY D1.RSV_NO"));
        qryQuery.setParam(QStringLiteral("R"), state.HotelRsvNo);
        qryQuery.open();
        state.RoomsAssigned = !qryQuery.eof() && qryQuery.asString(QStringLiteral("EXIST")) == QLatin1String("Y");
        state.AssignRoomCount = state.RoomsAssigned ? int(qryQuery.asInt(QStringLiteral("ASSIGN_ROOM_CNT"))) : 0;
        state.AssignFirstNight =
            state.RoomsAssigned ? qryQuery.asString(QStringLiteral("ASSIGN_BGN")).trimmed() : QString();
        state.AssignLastNight =
            state.RoomsAssigned ? qryQuery.asString(QStringLiteral("ASSIGN_END")).trimmed() : QString();
        state.AssignRoomType =
            state.RoomsAssigned ? qryQuery.asString(QStringLiteral("ASSIGN_ROOM_TYPE")).trimmed() : QString();
        qryQuery.close();
    } catch (const db::DbError &e) {
        qryQuery.close();
        ShowErrorBox(CodesReadFailedText + e.text());
    }
}

void HotelBooking::ShowDepositTotals()
{
    // The label always follows state.HotelRsvNo, so callers set or clear the number before
    // calling.
    wlbRsvAmt->setText(depositTotals(qryQuery.database(), state.HotelRsvNo));
}

} // namespace reservation
