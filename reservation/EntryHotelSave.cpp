// 저장(F2) of the hotel page: the guest and applicant checked, then one
// hotel reservation saved through PR_CAI010_01 in one transaction.
#include "reservation/EntryHotel.h"

#include "reservation/EntryDesk.h"
#include "reservation/EntryState.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Member.h"
#include "common/Messages.h"
#include "common/Progress.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Controls.h"
#include "framework/kit/HintBinding.h"
#include "framework/kit/SaveRun.h"
#include "platform/db/DbError.h"
#include "platform/db/SavepointGuard.h"
#include "platform/db/StoredProc.h"
#include "reservation/EntryForecast.h"
#include "reservation/EntryLayout.h"
#include "reservation/EntryRead.h"

#include <QPushButton>

namespace reservation
{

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
    if (!state.RoomsAssigned) return;
    QString refusal;
    QWidget *control = nullptr;
    const QString checkin = wmeCheckInDate->unmaskedText();
    const QString lastNight = AddDaysToDate(checkin, int(SafeStrToInt64(wedNights->text())) - 1);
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
        state.AssignmentStale = true;
    }
    if (refusal.isEmpty()) return;
    ShowErrorBox(refusal);
    control->setFocus();
    // The room-assignment popup comes through its button, when it is wired.
    if (framework::canPress(m_desk.bbtAssign)) m_desk.bbtAssign->click();
    framework::Abort();
}

void HotelBooking::RefuseEntry(const QString &what, QWidget *control)
{
    ShowErrorBox(what + QStringLiteral("을(를) 정확히 입력하십시오."));
    m_desk.FocusAndAbort(control);
}

void HotelBooking::CheckHotelGuest()
{
    if (wedGuestName->text().trimmed().isEmpty()) RefuseEntry(QStringLiteral("투숙객명"), wedGuestName);
    if (!wedGuestIdNo->text().isEmpty() && !CheckRegistrationNo(wedGuestIdNo->text(), false))
        RefuseEntry(QStringLiteral("주민번호"), wedGuestIdNo);
    if (wmeGuestTelNo->text().trimmed().isEmpty()) RefuseEntry(QStringLiteral("연락처"), wmeGuestTelNo);
    if (wmeMobileNo->text().trimmed().isEmpty()) RefuseEntry(QStringLiteral("휴대폰 번호"), wmeMobileNo);
    CheckRoomAssignment();
}

QString HotelBooking::HotelSaveProc() const
{
    return QStringLiteral("PR_CAI010_01");
}

// The dealer, a ten-digit "53" entry, the point choice and the condo-village flag.
void HotelBooking::BindHotelSaveExtras(db::StoredProc &proc)
{
    QString acceptNo = FirstNonEmpty(state.HotelRsvNo, state.Member->MemberNo);
    if (!m_desk.edtdiller->text().trimmed().isEmpty()) acceptNo = m_desk.edtdiller->text().trimmed();
    if (m_desk.wedAccept->text().startsWith(QLatin1String("53")) && m_desk.wedAccept->text().size() == 10)
        acceptNo = m_desk.wedAccept->text();
    proc.setParam(QStringLiteral("AACCEPT_NO"), acceptNo);
    proc.setParam(QStringLiteral("APOINT"), state.PointChoice);
    proc.setParam(QStringLiteral("ARAO_Y"), shared::RaoYn);
}

void HotelBooking::ReloadUsageAfterSave()
{
    m_desk.requests.reloadUsage();
    if (state.Member->GuestType.mid(1, 1) == QLatin1String("3")) {
        m_member.reloadGolfHotelUse();
        m_member.showUseDays(false);
    }
}

// Sales charged to the reservation at the two outlets today, when the stay
// began today: a reservation entered today, or a guest checked in today.
void HotelBooking::NoticeOutletDiscount()
{
    if (state.HotelRsvNo.isEmpty()) return;
    const QString day = today(qryQuery.database());
    qryQuery.setSql(QStringLiteral(
        "SELECT COALESCE(SUM(DC_AMT), 0) AS DC_AMT FROM IA010MS WHERE SALE_DATE = :TODAY AND UPJANG_CODE IN "
        "('5002', '5073') AND MEMBER_ADD_NO = :R AND (EXISTS (SELECT 1 FROM CA010MS WHERE RSV_NO = :R AND "
        "CHECKIN_DATE = :TODAY AND SUBSTR(I_DATE, 1, 10) = :ENTERED) OR EXISTS (SELECT 1 FROM DA010MS WHERE "
        "RSV_NO = :R AND CHECKIN_DATE = :TODAY))"));
    qryQuery.setParam(QStringLiteral("TODAY"), day);
    qryQuery.setParam(QStringLiteral("ENTERED"), FormatDate8(day));
    qryQuery.setParam(QStringLiteral("R"), state.HotelRsvNo);
    qryQuery.open();
    const qint64 discount = qryQuery.asInt(QStringLiteral("DC_AMT"));
    qryQuery.close();
    if (discount > 0)
        ShowInfoBox(QStringLiteral("영업장 할인 내역이 있습니다. 할인된 금액 : ") + QString::number(discount));
}

std::optional<QString> HotelBooking::SendHotelSave()
{
    db::Database &db = qryQuery.database();
    if (!db.isOpen()) db.open();
    QString refusal, rsvNo;
    const bool saved = db::runTransactionIf(db, [&] {
        db::StoredProc prcHotel(db, HotelSaveProc());
        prcHotel.setParam(QStringLiteral("AACCEPT_NO"), FirstNonEmpty(state.HotelRsvNo, state.Member->MemberNo));
        prcHotel.setParam(QStringLiteral("ARSV_NO"), state.HotelRsvNo);
        BindHotelSaveExtras(prcHotel);
        prcHotel.setParam(QStringLiteral("AMEMBER_NO"), state.Member->MemberNo);
        prcHotel.setParam(QStringLiteral("AEDITSTATUS"), state.HotelEditStatus);
        prcHotel.setParam(QStringLiteral("AU_EMP_NO"), shared::EmpNo);
        prcHotel.setParam(QStringLiteral("AU_IP"), shared::LocalIP);
        // "A" + hint of every control of the hotel page, four levels down.
        framework::hints::bindPageToProc(m_desk.tstHotel, PageDepth, prcHotel);
        prcHotel.execProc();
        if (prcHotel.asString(QStringLiteral("AMSGCODE")) != QLatin1String("0000")) {
            refusal = prcHotel.asString(QStringLiteral("AMSG"));
            return false;
        }
        rsvNo = prcHotel.asString(QStringLiteral("ARSV_NO"));
        return true;
    });
    if (!saved) return refusal;
    state.HotelRsvNo = rsvNo;
    return std::nullopt;
}

void HotelBooking::bbtSaveClick()
{
    if (!framework::canPress(bbtSave)) framework::Abort();
    m_desk.requests.leaveField(wmeGuestTelNo);
    if (state.HotelEditStatus == QLatin1String("3")) NoticeOutletDiscount();

    if (state.HotelEditStatus != QLatin1String("3")) CheckHotelGuest();
    if (wedAcceptName->text().trimmed().isEmpty()) RefuseEntry(QStringLiteral("신청자"), wedAcceptName);
    if (IsAllDigits(wedAcceptName->text().trimmed())) {
        ShowErrorBox(QStringLiteral("숫자로 구성된 신청자명을 입력할 수 없습니다."));
        m_desk.FocusAndAbort(wedAcceptName);
    }
    if (wedAcceptTelNo->text().trimmed().isEmpty()) RefuseEntry(QStringLiteral("신청자연락처"), wedAcceptTelNo);
    if (!state.HotelChanged) {
        ShowErrorBox(QStringLiteral("변경된 데이타가 존재하지 않습니다."));
        framework::Abort();
    }

    // Declined: nothing is sent and nothing is reported as saved.
    if (!AskYesNo(QStringLiteral("저장(H) 하시겠습니까?"))) return;

    const QString status = state.HotelEditStatus;
    bool saved = false;
    try {
        ProgressScope progress(QStringLiteral("예약 사항을 저장 중입니다..."));
        const std::optional<QString> refusal = SendHotelSave();
        saved = !refusal;
        if (refusal) {
            ShowProgressBox(QString(), false);
            ShowErrorBox(*refusal);
        }
    } catch (const db::DbError &e) {
        ShowProgressBox(QString(), false);
        rgrPreRsv->setFocus();
        ShowErrorBox(framework::saveFailedText(e.text()));
        throw;
    }

    if (saved) {
        state.Member->GuestName = wedGuestName->text();
        state.Member->GuestIdNo = wedGuestIdNo->text();
        state.Member->MobileNo = wmeMobileNo->text();
        state.Member->GuestTelNo = wmeGuestTelNo->text();
        for (QWidget *w : {panUpjang, panGuest, panAccept, panRsvWay})
            m_desk.EnablePanel(w, false, false);
        rgrPreRsv->setFocus();
        const QString n = QString::number(SafeStrToInt64(ShortRsvNo(state.HotelRsvNo)));
        QString message = QStringLiteral("예약번호  [") + n + QStringLiteral("] ");
        if (status == QLatin1String("1")) {
            message += QStringLiteral("(을)를 변경하였습니다.");
        } else if (status == QLatin1String("2")) {
            ShowInfoBox(QStringLiteral("예약번호  [") + n + QStringLiteral("]") + QString(17, u' '));
            state.HotelEditStatus = QStringLiteral("1");
            message += QStringLiteral("로 예약 되었습니다.");
        } else {
            message += QStringLiteral("(을)를 취소하였습니다.");
        }
        m_desk.wlbMsg->setText(message);
        forecast->LoadForecast();
        // The corporate allotments count the nights just saved or given back.
        if (!state.ReducedEntry) forecast->LoadAllotments();
        LoadHotelRsvList();
        ReloadUsageAfterSave();
        ReloadHotelAmounts();
        state.HotelChanged = false;
    }
    m_desk.requests.selectRsvRow();
    rgrPreRsv->setFocus();
    if (saved) m_desk.requests.reportSave();
}

} // namespace reservation
