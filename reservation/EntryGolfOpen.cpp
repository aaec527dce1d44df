// A golf reservation opened from the member's list for change, cancel or
// copy, a tee slot picked on the sheet, 신규(F5), and the deposit totals
// of what is opened.
#include "reservation/EntryGolf.h"

#include "reservation/EntryDesk.h"
#include "reservation/EntryLayout.h"
#include "reservation/EntryRead.h"
#include "reservation/EntryState.h"
#include "reservation/EntryTeeSheet.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Member.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/HintBinding.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>

namespace reservation
{

namespace
{

// The one test of an open reservation, shared by the list menu and the double click: only the
// status RR or RU counts, compared exactly, so a caller must trim the grid's text first.
bool openGolfStatus(const QString &status)
{
    return status == QLatin1String("RR") || status == QLatin1String("RU");
}

} // namespace

// Hands the golf list to the entry's list menu, with the golf page, RC as the cancelled status, no
// prepare step, and this part's GolfRsvAct and GolfRsvDblClick as what the menu runs.
void GolfBooking::serveList(ListMenu &menu)
{
    // The menu is for the row under the click: it becomes the current row first.
    framework::onSignal(rgrPreRsvG, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        // A right click outside any cell gives an invalid index, and the current row stays as it
        // was.
        const QModelIndex index = rgrPreRsvG->indexAt(at);
        if (index.isValid()) rgrPreRsvG->setCurrentCell(index.row(), index.column());
    });
    menu.serve({.grid = rgrPreRsvG,
                .page = m_desk.tstGolf,
                .open = openGolfStatus,
                .cancelled = QStringLiteral("RC"),
                .prepare = {},
                .act = [this](ListMenu::Item item) { GolfRsvAct(item); },
                .opened = [this] { GolfRsvDblClick(); }});
}

// If a cancel was in hand, it is dropped for a new booking before anything else; with a slot, its
// date, course and time are then written over whatever the stored reservation brought in.
void GolfBooking::OpenTeeSlot(const TeeSlot *slot)
{
    m_desk.EnablePanel(panComeDate, true, false);
    m_desk.EnablePanel(panGuestG, false, false);
    m_desk.EnablePanel(panAcceptG, false, false);
    if (state.GolfEditStatus == EditStatus::Cancel) {
        state.GolfRsvNo.clear();
        state.GolfEditStatus = EditStatus::New;
        wlbAcceptNameG->setText(QStringLiteral("* 신청자"));
        m_desk.wlbMsg->setText(QStringLiteral("신규 예약 중..."));
        // m_options is used here and below without a check, so useOptions must have been called
        // before a slot or a list row is opened.
        m_options->followMode(true, EditStatus::New);
    }
    // A null slot stops after the panels and the mode are set, which leaves the entry only opened.
    if (!slot) return;
    // The stored reservation is read before the slot's fields are set, so that the slot's date,
    // course and time are the ones that stay.
    if (!slot->rsvNo.isEmpty()) LoadSlotReservation(slot->rsvNo);
    wmeComeDate->setText(slot->date);
    wcbCourseCode->setCode(slot->course);
    wmeComeTime->setText(slot->time);
    // Each kind keeps a typed value, else takes the member's, else a fixed default. For example,
    // an empty box and an empty member kind give 99 for the charge kind and 00 for the rate kind.
    wedChargeGubun->setText(
        FirstNonEmpty(FirstNonEmpty(wedChargeGubun->text(), state.Member->ChargeGubun), QStringLiteral("99")));
    wedRateGubun->setText(
        FirstNonEmpty(FirstNonEmpty(wedRateGubun->text(), state.Member->RateGubun), QStringLiteral("00")));
    wedPersonCnt->setText(FirstNonEmpty(wedPersonCnt->text(), QStringLiteral("1")));
    if (!slot->rsvNo.isEmpty()) {
        // A reserved slot opens its reservation for change: left in new
        // mode, the next save would book a second reservation under it.
        state.GolfRsvNo = slot->rsvNo;
        state.GolfEditStatus = EditStatus::Change;
        m_options->followMode(true, EditStatus::Change);
    }
    wmeComeDate->setFocus();
}

// Two reads of the same row: first its CHANGE_SEQ into the state's version, then the full row,
// which fillControlsFromQuery puts into the golf page's controls.
void GolfBooking::LoadSlotReservation(const QString &rsvNo)
{
    // The version before the rest: a change between the two reads is
    // refused at the save, never taken for what was read.
    qryQuery.setSql(QStringLiteral("SELECT CHANGE_SEQ FROM CA020MS WHERE RSV_NO = :RSV_NO"));
    qryQuery.setParam(QStringLiteral("RSV_NO"), rsvNo);
    qryQuery.open();
    // No stored row leaves the version empty, the same as a copy.
    state.GolfRsvVersion = qryQuery.eof() ? QString() : qryQuery.asString(QStringLiteral("CHANGE_SEQ"));
    qryQuery.close();
    qryQuery.setSql(QStringLiteral(
        "SELECT RSV_NO, STATUS_CODE, ACCEPT_NO, MEMBER_NO, GUEST_TYPE, CHARGE_GUBUN, RATE_GUBUN, ROUND_GUBUN, "
        "COME_DATE, COME_TIME, COURSE_CODE, GUEST_NAME, FN_ZA010MS_04(GUEST_ID_NO) AS GUEST_ID_NO, "
        "FN_ZA010MS_04(GUEST_TEL_NO) AS GUEST_TEL_NO, FN_ZA010MS_04(MOBILE_NO) AS MOBILE_NO, VIP_YN, PERSON_CNT, "
        "ACCEPT_NAME, FN_ZA010MS_04(ACCEPT_TEL_NO) AS ACCEPT_TEL_NO, RSV_GUBUN, RSV_WAY, RSV_LIMIT, "
        "AUTO_CANCEL_YN, REMARKS, CHECKIN_YN, "
        "I_EMP_NO, I_DATE, U_EMP_NO, U_DATE FROM CA020MS WHERE RSV_NO = :RSV_NO"));
    qryQuery.setParam(QStringLiteral("RSV_NO"), rsvNo);
    fillControlsFromQuery(qryQuery, m_desk.tstGolf);
}

// Opens a row by its status: an open row goes to change and an RC row to copy. Any other status
// opens nothing, but the RAO button is still hidden whenever a row is current.
void GolfBooking::GolfRsvDblClick()
{
    if (rgrPreRsvG->rowCount() == 0 || rgrPreRsvG->currentRow() < 0) return;
    const QString status = rgrPreRsvG->text(rgrPreRsvG->currentRow(), QStringLiteral("STATUS_CODE")).trimmed();
    if (openGolfStatus(status))
        GolfRsvAct(ListMenu::Item::Change);
    else if (status == QLatin1String("RC"))
        GolfRsvAct(ListMenu::Item::Copy);
    m_desk.bbtRAO_YN->hide();
}

// Every item first closes the panels and reloads the row as stored, then opens only what it needs.
// The row's fields reach the page only after the mode is set, and the deposit totals follow the
// number chosen.
void GolfBooking::GolfRsvAct(ListMenu::Item item)
{
    const int row = rgrPreRsvG->currentRow();
    if (rgrPreRsvG->rowCount() == 0 || row < 0) return;
    pgcGolf->setCurrentIndex(0);
    wlbAcceptNameG->setText(QStringLiteral("* 신청자"));
    for (QWidget *w : {panComeDate, panGuestG, panAcceptG, panRsvWayG, m_desk.panGolfBtn})
        m_desk.EnablePanel(w, false, false);
    ReloadGolfRsvRow();
    const QString rowRsvNo = rgrPreRsvG->text(row, QStringLiteral("RSV_NO")).trimmed();
    // A copy carries no version because it saves as a new reservation. Change and cancel keep the
    // row's CHANGE_SEQ for the check at the save.
    state.GolfRsvVersion =
        item == ListMenu::Item::Copy ? QString() : rgrPreRsvG->text(row, QStringLiteral("CHANGE_SEQ")).trimmed();
    // The number shown in the message is converted to an integer and back, so leading zeros drop:
    // 000123 shows as 123.
    const QString n = QString::number(SafeStrToInt64(ShortRsvNo(rowRsvNo)));

    if (item == ListMenu::Item::Change) {
        for (QWidget *w : {panComeDate, static_cast<QWidget *>(pgcGolf), m_desk.panGolfBtn})
            m_desk.EnablePanel(w, true, false);
        state.GolfEditStatus = EditStatus::Change;
        state.GolfRsvNo = rowRsvNo;
        m_desk.wlbMsg->setText(QStringLiteral("예약번호 ") + n + QStringLiteral(" 변경 중..."));
        wmeComeDate->setFocus();
    } else if (item == ListMenu::Item::Cancel) {
        m_desk.EnablePanel(panAcceptG, true, false);
        ShowInfoBox(QStringLiteral("취소자명을(를) 입력하십시오."));
        state.GolfEditStatus = EditStatus::Cancel;
        state.GolfRsvNo = rowRsvNo;
        wlbAcceptNameG->setText(QStringLiteral("* 취소자명"));
        ckbAutoCanCelYnG->setEnabled(false);
        ckbApplyG->setEnabled(false);
        m_desk.wlbMsg->setText(QStringLiteral("예약번호 ") + n + QStringLiteral(" 취소 중..."));
        // A rain cancel of a golf package must settle its food use first.
        qryQuery.setSql(QStringLiteral("SELECT COUNT(*) AS PKG_CNT, MAX(FOOD_YN) AS FOOD_YN FROM CA022MS "
                                       "WHERE RSV_NO = :R"));
        qryQuery.setParam(QStringLiteral("R"), state.GolfRsvNo);
        qryQuery.open();
        const qint64 packages = qryQuery.asInt(QStringLiteral("PKG_CNT"));
        const bool foodUsed = qryQuery.asString(QStringLiteral("FOOD_YN")).trimmed() == QLatin1String("Y");
        qryQuery.close();
        if (packages != 0 && !foodUsed) {
            chk_FoodChk->setChecked(false);
            ShowErrorBox(QStringLiteral("골프PKG 우천취소의 경우 식음이용여부를 꼭 확인하시고 취소하시기 바랍니다."));
        } else if (packages != 0) {
            chk_FoodChk->setChecked(true);
            ShowInfoBox(QStringLiteral("골프PKG 우천취소지만 식음이용등록된 골프 예약번호입니다."));
        } else {
            chk_FoodChk->setEnabled(false);
        }
        wedAcceptNameG->setFocus();
    } else {
        for (QWidget *w : {panComeDate, static_cast<QWidget *>(pgcGolf), m_desk.panGolfBtn})
            m_desk.EnablePanel(w, true, false);
        ShowInfoBox(QStringLiteral("기존 예약 사항을 복사하여 새로운 예약번호으로 입력합니다."));
        state.GolfRsvNo.clear();
        state.GolfEditStatus = EditStatus::New;
        m_desk.wlbMsg->setText(QStringLiteral("예약 복사 중..."));
        wmeComeDate->setFocus();
    }
    // Loaded last so that the row's values fill the page's controls after the mode and captions
    // are set.
    framework::hints::loadPageFromRow(m_desk.tstGolf, PageDepth, *rgrPreRsvG, GolfListFields);
    // For a cancel, the applicant fields are cleared after loading, since the row refills them.
    if (item == ListMenu::Item::Cancel) {
        // The row brings back its applicant: the canceller is typed, never taken from it.
        wedAcceptNameG->clear();
        wedAcceptTelNoG->clear();
    } else {
        // Change and copy tell the options part their mode. A cancel does not, so the options keep
        // their last mode.
        m_options->followMode(true, item == ListMenu::Item::Change ? EditStatus::Change : EditStatus::New);
    }
    showDepositTotals();
}

void GolfBooking::showDepositTotals()
{
    // The label follows whatever GolfRsvNo holds at the call, so callers set the number before
    // asking for the totals.
    wlbRsvAmtG->setText(depositTotals(qryQuery.database(), state.GolfRsvNo));
}

// Starts a new booking. The date panel and the tee sheet are opened and the other panels closed;
// the marks are cleared before today's date, the sheet's first tee time, one person and the
// member's kinds are preset, and then the list is reloaded.
void GolfBooking::NewGolfEntry()
{
    m_desk.EnablePanel(panComeDate, true, true);
    for (QWidget *w : {panGuestG, panAcceptG, panRsvWayG})
        m_desk.EnablePanel(w, false, true);
    m_desk.EnablePanel(m_teeSheet.sheetPage(), true, false);
    state.GolfEditStatus = EditStatus::New;
    wlbAcceptNameG->setText(QStringLiteral("* 신청자"));
    state.GolfRsvNo.clear();
    clearMarks();
    wmeComeDate->setText(GetToday());
    // the first block's tee time of the sheet's first row
    wmeComeTime->setText(m_teeSheet.FirstTeeTime());
    wedPersonCnt->setText(QStringLiteral("1"));
    wedChargeGubun->setText(state.Member->ChargeGubun);
    wedRateGubun->setText(state.Member->RateGubun);
    // The label names the booking in hand, and there is none yet.
    showDepositTotals();
    LoadGolfRsvList();
    wmeComeDate->setFocus();
}

} // namespace reservation
