// 저장(F2) of the hotel page: the guest checked, then one hotel reservation
// saved through PR_CAI010_01 in the save frame both pages share.
#include "reservation/EntryHotel.h"

#include "reservation/CAH003.h"
#include "reservation/EntryDesk.h"
#include "reservation/EntrySave.h"
#include "reservation/EntryState.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Member.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Controls.h"
#include "platform/db/StoredProc.h"
#include "reservation/EntryForecast.h"
#include "reservation/EntryRead.h"

#include <QPushButton>

namespace reservation
{

// Reads two amounts from the reservation's nightly rows: the rate of the check-in night alone, and
// the sum of room count times rate over every night. With 2 rooms and nights at 100 and 120
// (check-in at 100), USE_AMT is 100 and TOT_AMT is 2×100 + 2×120 = 440. A reservation with no
// nightly rows gives 0 for both through COALESCE.
void HotelBooking::ReloadHotelAmounts()
{
    qryQuery.setSql(
        QStringLiteral("SELECT COALESCE(MAX(CASE WHEN N.USE_DATE = M.CHECKIN_DATE THEN N.USE_AMT END), 0) AS USE_AMT,\n"
                       "       COALESCE(SUM(M.ROOM_CNT * N.USE_AMT), 0) AS TOT_AMT\n"
                       "  FROM CA010MS M JOIN CA011DT N ON N.RSV_NO = M.RSV_NO WHERE M.RSV_NO = :R"));
    qryQuery.setParam(QStringLiteral("R"), state.HotelRsvNo);
    qryQuery.open();
    wnlUseAmt->setValue(qryQuery.asInt(QStringLiteral("USE_AMT")));
    wnlTotAmt->setValue(qryQuery.asInt(QStringLiteral("TOT_AMT")));
    qryQuery.close();
}

// The room-assignment checks of the guest checks: an assignment made for
// another stay (fewer rooms, another room type, other nights) is refused.
void HotelBooking::CheckRoomAssignment()
{
    // Nothing is checked unless rooms were already assigned to this reservation.
    if (!state.RoomsAssigned) return;
    QString refusal;
    QWidget *control = nullptr;
    const QString checkin = wmeCheckInDate->unmaskedText();
    // The last night is the check-in date plus nights minus one, so a three-night stay ends two
    // days after check-in. This is compared with the assignment's last night below.
    const QString lastNight = AddDaysToDate(checkin, int(SafeStrToInt64(wedNights->text())) - 1);
    // The checks run in a fixed order: room count, then room type, then dates, and only the first
    // mismatch is reported. More rooms than assigned passes; fewer does not.
    if (SafeStrToInt64(wedRoomCnt->text()) < state.AssignRoomCount) {
        refusal = QStringLiteral("현재 선택한 객실수보다 기존 룸 지정된 객실수가 많습니다.\r룸 지정된 객실을 삭제 후 "
                                 "저장을 하십시오.");
        control = wedRoomCnt;
    } else if (wcbRoomType->code() != state.AssignRoomType) {
        refusal = QStringLiteral("현재 선택한 객실유형과 기존 룸지정된 객실유형이 다릅니다.\r룸 지정을 다시 하십시오.");
        control = wcbRoomType;
    } else if (checkin != state.AssignFirstNight || lastNight != state.AssignLastNight) {
        refusal = QStringLiteral("투숙 기간이 변경되면 룸지정을 다시해야 합니다.\r재 저장을 하십시오.");
        control = wmeCheckInDate;
        // Only a change of dates marks the assignment stale; a count or type mismatch leaves that
        // flag as it was.
        state.AssignmentStale = true;
    }
    // With no mismatch the method returns before any state is touched.
    if (refusal.isEmpty()) return;
    // The rooms are assigned again for the stay being changed, and saved with it.
    state.AssignForChange = true;
    ShowErrorBox(refusal);
    control->setFocus();
    // The room-assignment popup comes through its button, when it is wired.
    if (framework::canPress(m_desk.bbtAssign)) m_desk.bbtAssign->click();
    // Ends the save press after the message and the popup, so the reservation is not sent.
    framework::Abort();
}

// Shared refusal of the guest checks: the field's caption is joined to the standard message, then
// the field is focused through the desk's FocusAndAbort.
void HotelBooking::RefuseEntry(const QString &what, QWidget *control)
{
    ShowErrorBox(what + QStringLiteral("을(를) 정확히 입력하십시오."));
    m_desk.FocusAndAbort(control);
}

void HotelBooking::CheckHotelGuest()
{
    if (wedGuestName->text().trimmed().isEmpty()) RefuseEntry(QStringLiteral("투숙객명"), wedGuestName);
    // The ID number may be left empty; it is validated only when something is typed.
    if (!wedGuestIdNo->text().isEmpty() && !CheckRegistrationNo(wedGuestIdNo->text(), false))
        RefuseEntry(QStringLiteral("주민번호"), wedGuestIdNo);
    if (wmeGuestTelNo->text().trimmed().isEmpty()) RefuseEntry(QStringLiteral("연락처"), wmeGuestTelNo);
    if (wmeMobileNo->text().trimmed().isEmpty()) RefuseEntry(QStringLiteral("휴대폰 번호"), wmeMobileNo);
    CheckRoomAssignment();
}

void HotelBooking::CheckHotelSave()
{
    // The guest phone field's leave handling runs first, so its value is settled before the checks
    // read it.
    m_desk.requests.leaveField(wmeGuestTelNo);
    const bool cancel = state.HotelEditStatus == EditStatus::Cancel;
    // A cancellation only shows the outlet-discount notice and skips the guest checks. The
    // applicant is checked in both cases.
    if (cancel) NoticeOutletDiscount();

    if (!cancel) CheckHotelGuest();
    BookingSave(m_desk, qryQuery.database()).checkApplicant(wedAcceptName, wedAcceptTelNo);
}

QString HotelBooking::HotelSaveProc() const
{
    return QStringLiteral("PR_CAI010_01");
}

// The dealer, a ten-digit "53" entry, the point choice and the condo-village flag.
void HotelBooking::BindHotelSaveExtras(db::StoredProc &proc)
{
    // The number starts as the reservation number, or the member number when the reservation has
    // none yet. A typed dealer overrides it, and a ten-digit accept entry beginning with "53"
    // overrides both. With dealer "D1" and accept "5312345678", the accept entry is sent.
    QString acceptNo = FirstNonEmpty(state.HotelRsvNo, state.Member->MemberNo);
    if (!m_desk.edtdiller->text().trimmed().isEmpty()) acceptNo = m_desk.edtdiller->text().trimmed();
    if (m_desk.wedAccept->text().startsWith(QLatin1String("53")) && m_desk.wedAccept->text().size() == 10)
        acceptNo = m_desk.wedAccept->text();
    proc.setParam(QStringLiteral("AACCEPT_NO"), acceptNo);
    proc.setParam(QStringLiteral("APOINT"), state.PointChoice);
    proc.setParam(QStringLiteral("ARAO_Y"), shared::RaoYn);
}

void HotelBooking::ReloadMemberUsage()
{
    m_desk.requests.reloadUsage();
    // Only a guest type whose second character is "3" (e.g. "130") also reloads the golf-hotel use
    // and hides the use days.
    if (state.Member->GuestType.mid(1, 1) == QLatin1String("3")) {
        m_member.reloadGolfHotelUse();
        m_member.showUseDays(false);
    }
}

void HotelBooking::ReloadUsageAfterSave()
{
    ReloadMemberUsage();
}

// Sales charged to the reservation at the two outlets today, when the stay
// began today: a reservation entered today, or a guest checked in today.
void HotelBooking::NoticeOutletDiscount()
{
    // A reservation not yet saved has no sales to look up.
    if (state.HotelRsvNo.isEmpty()) return;
    const QString day = today(qryQuery.database());
    qryQuery.setSql(QStringLiteral(
        "SELECT COALESCE(SUM(DC_AMT), 0) AS DC_AMT FROM IA010MS WHERE SALE_DATE = :TODAY AND UPJANG_CODE IN "
        "('5002', '5073') AND MEMBER_ADD_NO = :R AND (EXISTS (SELECT 1 FROM CA010MS WHERE RSV_NO = :R AND "
        "CHECKIN_DATE = :TODAY AND SUBSTR(I_DATE, 1, 10) = :ENTERED) OR EXISTS (SELECT 1 FROM DA010MS WHERE "
        "RSV_NO = :R AND CHECKIN_DATE = :TODAY))"));
    qryQuery.setParam(QStringLiteral("TODAY"), day);
    // The entry date is formatted for comparison with the first ten characters of I_DATE; TODAY is
    // matched as it comes.
    qryQuery.setParam(QStringLiteral("ENTERED"), FormatDate8(day));
    qryQuery.setParam(QStringLiteral("R"), state.HotelRsvNo);
    qryQuery.open();
    const qint64 discount = qryQuery.asInt(QStringLiteral("DC_AMT"));
    qryQuery.close();
    // Only a positive discount total is shown, as information; the cancellation goes on either
    // way.
    if (discount > 0)
        ShowInfoBox(QStringLiteral("영업장 할인 내역이 있습니다. 할인된 금액 : ") + QString::number(discount));
}

// The one description of the hotel save, used by both SendHotelSave and bbtSaveClick. The callback
// receives the reservation number and version the save produced. It sends any pending room
// assignments under them, and only when there are some.
BookingSave::Call HotelBooking::hotelSaveCall()
{
    return {.procedure = HotelSaveProc(),
            .rsvNo = state.HotelRsvNo,
            .acceptNo = FirstNonEmpty(state.HotelRsvNo, state.Member->MemberNo),
            .memberNo = state.Member->MemberNo,
            .editStatus = EditStatusText(int(state.HotelEditStatus)),
            .version = state.HotelRsvVersion,
            .page = m_desk.tstHotel,
            .extras = [this](db::StoredProc &proc) { BindHotelSaveExtras(proc); },
            .with =
                [this](const QString &rsvNo, const QString &version) {
                    // The rooms assigned for this change stand or fall with it.
                    if (!state.PendingRooms.isEmpty())
                        TfrmCAH003::SendAssignments(qryQuery.database(), state.PendingRooms, rsvNo, version);
                }};
}

std::optional<QString> HotelBooking::SendHotelSave()
{
    // On failure the answer's text is returned as the message. On success the text is the
    // reservation number, and it is kept with the new version.
    const BookingSave::Answer answer = BookingSave::run(qryQuery.database(), hotelSaveCall());
    if (!answer.saved) return answer.text;
    state.HotelRsvNo = answer.text;
    state.HotelRsvVersion = answer.version;
    return std::nullopt;
}

void HotelBooking::bbtSaveClick()
{
    // A save button that cannot be pressed stops the press before any check runs.
    if (!framework::canPress(bbtSave)) framework::Abort();
    CheckHotelSave();
    const BookingSave save(m_desk, qryQuery.database());
    // The confirmation is given the page's changed flag with the question text.
    save.confirm(state.HotelChanged, QStringLiteral("저장(H) 하시겠습니까?"));
    bool stayGone = false;
    // The send also reports through stayGone whether the stay's rooms were lost, which is handled
    // at the end of this method.
    const bool saved = save.send(hotelSaveCall(), rgrPreRsv, state.HotelRsvNo, state.HotelRsvVersion, &stayGone);
    if (saved) {
        BookingSave::rememberGuest(*state.Member, guest());
        // After a save the entry panels are disabled, and focus moves to the reservation grid.
        for (QWidget *w : {panUpjang, panGuest, panAccept, panRsvWay})
            m_desk.EnablePanel(w, false, false);
        rgrPreRsv->setFocus();
        save.report(state.HotelEditStatus, state.HotelRsvNo);
        forecast->LoadForecast();
        // The corporate allotments count the nights just saved or given back.
        if (!state.ReducedEntry) forecast->LoadAllotments();
        LoadHotelRsvList();
        ReloadUsageAfterSave();
        ReloadHotelAmounts();
        ShowDepositTotals();
        state.HotelChanged = false;
        // Set by a refused room-assignment check: the old assignment is dropped and the saved one
        // loaded in its place.
        if (state.AssignForChange) {
            state.forgetRoomAssignment();
            LoadRoomAssignment();
        }
    }
    // The row is selected and focus returned to the grid whether or not the save went through; the
    // save is reported only on success.
    m_desk.requests.selectRsvRow();
    rgrPreRsv->setFocus();
    if (saved) m_desk.requests.reportSave();
    // The rooms went meanwhile: back to the conditions, the guest kept, for
    // another stay and another check.
    if (stayGone) {
        m_desk.EnablePanel(panUpjang, true, false);
        for (QWidget *w : {panGuest, panAccept, panRsvWay})
            m_desk.EnablePanel(w, false, false);
        wmeCheckInDate->setFocus();
    }
}

} // namespace reservation
