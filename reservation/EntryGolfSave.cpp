// 저장(F2) of the golf page: the player checked, then one golf reservation
// saved through PR_CAI020_01 in the save frame both pages share; and the
// golf waiting-list entry.
#include "reservation/EntryGolf.h"

#include "reservation/EntryDesk.h"
#include "reservation/EntryHotelSeam.h"
#include "reservation/EntrySave.h"
#include "reservation/EntryState.h"
#include "reservation/EntryTeeSheet.h"
#include "reservation/EntryWait.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Member.h"
#include "common/Messages.h"
#include "common/Progress.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Controls.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

namespace reservation
{

// Runs before the golf save asks anything. The guest telephone is reformatted first. Unless the
// golf edit is a cancellation, the guest name, ID number and mobile number are then checked, and
// each failure goes to m_desk.Refuse with the control to focus. The applicant fields are checked
// last through BookingSave, cancellations included.
void GolfBooking::CheckGolfSave()
{
    // This runs ahead of the status test, so a cancellation also sends the formatted number.
    wmeGuestTelNoG->setText(FormatTelNo(wmeGuestTelNoG->text()));
    if (state.GolfEditStatus != EditStatus::Cancel) {
        const QString name = wedGuestNameG->text().trimmed();
        if (name.isEmpty()) m_desk.Refuse(wedGuestNameG, QStringLiteral("내장객명을(를) 정확히 입력하십시오."));
        if (IsAllDigits(name))
            m_desk.Refuse(wedGuestNameG, QStringLiteral("숫자로만 구성된 내장객명은 입력할 수 없습니다."));
        // The ID number may stay empty; a typed one must pass CheckRegistrationNo.
        if (!wedGuestIdNoG->text().isEmpty() && !CheckRegistrationNo(wedGuestIdNoG->text(), false))
            m_desk.Refuse(wedGuestIdNoG, QStringLiteral("주민번호을(를) 정확히 입력하십시오."));
        if (wmeMobileNoG->text().trimmed().isEmpty())
            m_desk.Refuse(wmeMobileNoG, QStringLiteral("휴대폰 번호을(를) 정확히 입력하십시오."));
    }
    // The BookingSave here is built only for this check; bbtSaveGClick builds its own for the
    // save.
    BookingSave(m_desk, qryQuery.database()).checkApplicant(wedAcceptNameG, wedAcceptTelNoG);
}

// The order is fixed: button guard, CheckGolfSave, the confirmation, then one PR_CAI020_01 call.
// The follow-up reloads run only when send reports success. The list row selection and the focus
// run in any case, and a tee time lost meanwhile reopens the date panel.
void GolfBooking::bbtSaveGClick()
{
    // A button that may not be pressed ends the click through framework::Abort before any check.
    if (!framework::canPress(bbtSaveG)) framework::Abort();
    CheckGolfSave();
    const BookingSave save(m_desk, qryQuery.database());
    save.confirm(state.GolfChanged, QStringLiteral("저장(G) 하시겠습니까?"));
    // A golf package's rain cancel with its food used is a status of its own.
    const BookingSave::Call call{.procedure = QStringLiteral("PR_CAI020_01"),
                                 .rsvNo = state.GolfRsvNo,
                                 .acceptNo = FirstNonEmpty(state.GolfRsvNo, state.Member->MemberNo),
                                 .memberNo = state.Member->MemberNo,
                                 .editStatus = chk_FoodChk->isChecked() ? QStringLiteral("4")
                                                                        : EditStatusText(int(state.GolfEditStatus)),
                                 .version = state.GolfRsvVersion,
                                 .page = m_desk.tstGolf,
                                 .extras = {}};
    // send fills this flag, and it is read after the success branch, so a lost tee time is handled
    // whether or not the save went through.
    bool slotGone = false;
    // The steps inside read state.GolfRsvNo (the stored fee, the report), so they come after send
    // and depend on its success.
    if (save.send(call, rgrPreRsvG, state.GolfRsvNo, state.GolfRsvVersion, &slotGone)) {
        // HotelPage::ApplyPlaceDefaults reads this flag: choosing place 1001 afterwards sets the
        // hotel guest type to 701 and clears the flag.
        state.GolfSavedFlag = true;
        BookingSave::rememberGuest(*state.Member, guest());
        showStoredFee();
        // After a save, the condition and guest panels stay locked and the reservation list gets
        // the focus.
        for (QWidget *w : {panComeDate, panGuestG, panAcceptG, panRsvWayG})
            m_desk.EnablePanel(w, false, false);
        rgrPreRsvG->setFocus();
        save.report(state.GolfEditStatus, state.GolfRsvNo);
        showDepositTotals();
        m_desk.requests.reportSave();
        // The day's counts above the sheet change with it.
        m_teeSheet.Reload();
        LoadGolfRsvList();
    }
    // This runs after a failed send too.
    m_desk.requests.selectRsvRow();
    rgrPreRsvG->setFocus();
    // The tee time went meanwhile: back to the conditions, the player kept.
    if (slotGone) {
        // Only the come-date panel opens again. The guest, applicant and way panels stay locked,
        // so the typed player is kept for the next try.
        m_desk.EnablePanel(panComeDate, true, false);
        for (QWidget *w : {panGuestG, panAcceptG, panRsvWayG})
            m_desk.EnablePanel(w, false, false);
        wmeComeDate->setFocus();
    }
}

// Reads the fee the server stored for the saved reservation; no row shows 0. The shared qryQuery
// is closed again so the next user of it starts from a closed query.
void GolfBooking::showStoredFee()
{
    qryQuery.setSql(QStringLiteral("SELECT USE_AMT FROM CA020MS WHERE RSV_NO = :R"));
    qryQuery.setParam(QStringLiteral("R"), state.GolfRsvNo);
    qryQuery.open();
    wnlUseAmtG->setValue(qryQuery.eof() ? 0 : qryQuery.asInt(QStringLiteral("USE_AMT")));
    qryQuery.close();
}

// The golf waiting-list entry (the hotel's is HotelBooking::bbtWSaveClick).
void GolfBooking::bbtSaveGWClick()
{
    // On any other golf tab the click does nothing and shows no message.
    if (pgcGolf->currentWidget() != tstWaitG) return;
    if (!framework::canPress(bbtSaveGW)) framework::Abort();
    const QString comeDate = wmeComeDate->unmaskedText();
    const QString comeTime = wmeComeTime->unmaskedText();
    if (!IsValidDate8(comeDate)) m_desk.Refuse(wmeComeDate, QStringLiteral("내장일자을(를) 정확히 입력하십시오."));
    // Both dates are yyyymmdd text of equal length, so the string comparison follows date order.
    if (comeDate < GetToday()) m_desk.Refuse(wmeComeDate, QStringLiteral("이전 일자는 입력할 수 없습니다."));
    // The time may stay empty; a typed one must be a valid HHMM.
    if (!comeTime.isEmpty() && !IsValidHHMM(comeTime))
        m_desk.Refuse(wmeComeTime, QStringLiteral("내장시간을(를) 정확히 입력하십시오."));
    checkWaitGuest(m_desk, {QStringLiteral("내장객"), wedGuestNameGW, wmeGuestIdNoGW, wmeGuestTelNoGW, wedAcceptNameGW,
                            wmeAcceptTelNoGW});
    // Answering no focuses the guest name and aborts before the progress box appears.
    if (!AskYesNo(QStringLiteral("골프 대기등록을 하시겠습니까?"))) m_desk.FocusAndAbort(wedGuestNameGW);

    ShowProgressBox(QStringLiteral("대기자(G) 등록 중입니다..."), true);
    // Both aaccept_no and amember_no take the member number. The reservation save differs: its
    // accept number is the reservation number when there is one. The date and time are sent
    // unmasked.
    const bool saved = saveWait(qryQuery.database(), QStringLiteral("PR_CCI020_01"),
                                {{"aaccept_no", state.Member->MemberNo},
                                 {"amember_no", state.Member->MemberNo},
                                 {"acharge_gubun", wedChargeGubun->text()},
                                 {"arate_gubun", wedRateGubun->text()},
                                 {"acome_date", comeDate},
                                 {"acome_time", comeTime},
                                 {"acourse_code", wcbCourseCode->code()},
                                 {"aguest_name", wedGuestNameGW->text()},
                                 {"aguest_id_no", wmeGuestIdNoGW->text()},
                                 {"aguest_tel_no", wmeGuestTelNoGW->text()},
                                 {"amobile_no", wmeMobileNoGW->text()},
                                 {"aperson_cnt", wedPersonCnt->text()},
                                 {"aaccept_name", wedAcceptNameGW->text()},
                                 {"aaccept_tel_no", wmeAcceptTelNoGW->text()},
                                 {"aremarks", memRemarksGW->toPlainText()}},
                                wedGuestNameGW);
    // A saved entry leaves the waiting page for the tee sheet's page; a failed one stays on the
    // waiting page.
    if (saved) pgcGolf->setCurrentWidget(m_teeSheet.sheetPage());
}

} // namespace reservation
