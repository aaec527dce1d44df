// Waiting-list entries from the reservation entry: when a stay or a tee
// time is full, the guest goes on the hotel or golf waiting list through
// PR_CCI010_01 / PR_CCI020_01 (adds only; the waiting-list screens change them).
#include "reservation/CAI010.h"
#include "reservation/EntryGolf.h"
#include "reservation/EntryHotel.h"
#include "reservation/EntryTeeSheet.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Messages.h"
#include "common/Progress.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Controls.h"
#include "platform/db/DbError.h"
#include "platform/db/SavepointGuard.h"
#include "platform/db/StoredProc.h"
#include "reservation/EntryMember.h"

#include <QPushButton>
#include <QTabWidget>

namespace
{

struct WaitParam {
    const char *name;
    QString value;
};

// Runs one waiting-list add in the caller's or its own transaction. The
// focus goes back to the first waiting field whatever the outcome.
bool saveWait(db::Database &db, const QString &proc, const QList<WaitParam> &params, QWidget *focus)
{
    if (!db.isOpen()) db.open();
    QString refusal;
    bool added = false;
    try {
        added = db::runTransactionIf(db, [&] {
            db::StoredProc prcProc(db, proc);
            for (const WaitParam &p : params)
                prcProc.setParam(QString::fromLatin1(p.name), p.value);
            prcProc.setParam(QStringLiteral("au_emp_no"), shared::EmpNo);
            prcProc.setParam(QStringLiteral("au_ip"), shared::LocalIP);
            prcProc.setParam(QStringLiteral("aeditstatus"), QStringLiteral("2"));
            prcProc.execProc();
            refusal = prcProc.asString(QStringLiteral("AMsg"));
            return prcProc.asString(QStringLiteral("AMsgcode")) == QLatin1String("0000");
        });
    } catch (const db::DbError &e) {
        ShowProgressBox(QString(), false);
        focus->setFocus();
        ShowErrorBox(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r") + e.text());
        throw;
    }
    ShowProgressBox(QString(), false);
    focus->setFocus();
    if (!added) {
        ShowErrorBox(refusal);
        return false;
    }
    ShowInfoBox(QStringLiteral(" 해당 고객을 대기자 등록하였습니다."));
    return true;
}

// A resident number on a waiting entry: digits only, and a real one.
bool badIdNo(const QString &text)
{
    return !text.isEmpty() && (!IsAllDigits(text) || !CheckRegistrationNo(text, false));
}

} // namespace

namespace entry
{

void HotelBooking::pgcHotelWaitEnter()
{
    m_screen.EnablePanel(panUpjang, true, false);
    for (QWidget *w : {panGuest, panAccept, panAmt, m_screen.memberInfo->panAddress})
        m_screen.EnablePanel(w, false, false);
    m_screen.EnablePanel(tstWait, true, false);
    for (widgets::Edit *e :
         {wedGuestNameW, wedGuestIdNoW, wmeMobileNoW, wmeGuestTelNoW, wedAcceptNameW, wmeAcceptTelNoW})
        e->clear();
    if (wedGuestNameW->isEnabled()) wedGuestNameW->setFocus();
}

void HotelBooking::bbtWSaveClick()
{
    // A hidden button does not act either: F2 from another sub-page would
    // check fields the user cannot see.
    if (!framework::canPress(bbtWSave)) framework::Abort();
    const auto fail = [this](QWidget *control, const QString &message) {
        ShowErrorBox(message);
        m_screen.FocusAndAbort(control);
    };
    if (wedGuestNameW->text().trimmed().isEmpty())
        fail(wedGuestNameW, QStringLiteral("투숙객명을(를) 정확히 입력하십시오."));
    if (badIdNo(wedGuestIdNoW->text())) fail(wedGuestIdNoW, QStringLiteral("주민번호을(를) 정확히 입력하십시오."));
    if (wmeGuestTelNoW->text().trimmed().isEmpty())
        fail(wmeGuestTelNoW, QStringLiteral("투숙객연락처을(를) 정확히 입력하십시오."));
    if (wedAcceptNameW->text().trimmed().isEmpty())
        fail(wedAcceptNameW, QStringLiteral("신청자을(를) 정확히 입력하십시오."));
    if (wmeAcceptTelNoW->text().trimmed().isEmpty())
        fail(wmeAcceptTelNoW, QStringLiteral("신청자연락처을(를) 정확히 입력하십시오."));
    if (!AskYesNo(QStringLiteral("저장 하시겠습니까?"))) m_screen.FocusAndAbort(wedGuestNameW);

    ShowProgressBox(QStringLiteral("대기자 등록 중입니다..."), true);
    const bool saved = saveWait(qryQuery.database(), QStringLiteral("PR_CCI010_01"),
                                {{"amember_no", state.Member->MemberNo},
                                 {"aguest_type", wedGuestType->text()},
                                 {"aupjang_code", wcbUpjangCode->code()},
                                 {"aroom_type", wcbRoomType->code()},
                                 {"acheckin_date", wmeCheckInDate->unmaskedText()},
                                 {"anights", wedNights->text()},
                                 {"aroom_cnt", wedRoomCnt->text()},
                                 {"aguest_name", wedGuestNameW->text()},
                                 {"aguest_id_no", wedGuestIdNoW->text()},
                                 {"aguest_tel_no", wmeGuestTelNoW->text()},
                                 {"amobile_no", wmeMobileNoW->text()},
                                 {"aaccept_name", wedAcceptNameW->text()},
                                 {"aaccept_tel_no", wmeAcceptTelNoW->text()},
                                 {"aremarks", memRemarksW->toPlainText()}},
                                wedGuestNameW);
    if (saved) pgcHotel->setCurrentWidget(tstForeCast);
}

void GolfBooking::bbtSaveGWClick()
{
    if (pgcGolf->currentWidget() != tstWaitG) return;
    if (!framework::canPress(bbtSaveGW)) framework::Abort();
    const auto fail = [this](QWidget *control, const QString &message) {
        ShowErrorBox(message);
        m_screen.FocusAndAbort(control);
    };
    const QString comeDate = wmeComeDate->unmaskedText();
    const QString comeTime = wmeComeTime->unmaskedText();
    if (!IsValidDate8(comeDate)) fail(wmeComeDate, QStringLiteral("내장일자을(를) 정확히 입력하십시오."));
    if (comeDate < GetToday()) fail(wmeComeDate, QStringLiteral("이전 일자는 입력할 수 없습니다."));
    if (!comeTime.isEmpty() && !IsValidHHMM(comeTime))
        fail(wmeComeTime, QStringLiteral("내장시간을(를) 정확히 입력하십시오."));
    if (wedGuestNameGW->text().trimmed().isEmpty())
        fail(wedGuestNameGW, QStringLiteral("내장객명을(를) 정확히 입력하십시오."));
    if (badIdNo(wmeGuestIdNoGW->text())) fail(wmeGuestIdNoGW, QStringLiteral("주민번호을(를) 정확히 입력하십시오."));
    if (wmeGuestTelNoGW->text().trimmed().isEmpty())
        fail(wmeGuestTelNoGW, QStringLiteral("내장객연락처을(를) 정확히 입력하십시오."));
    if (wedAcceptNameGW->text().trimmed().isEmpty())
        fail(wedAcceptNameGW, QStringLiteral("신청자을(를) 정확히 입력하십시오."));
    if (wmeAcceptTelNoGW->text().trimmed().isEmpty())
        fail(wmeAcceptTelNoGW, QStringLiteral("신청자연락처을(를) 정확히 입력하십시오."));
    if (!AskYesNo(QStringLiteral("골프 대기등록을 하시겠습니까?"))) m_screen.FocusAndAbort(wedGuestNameGW);

    ShowProgressBox(QStringLiteral("대기자(G) 등록 중입니다..."), true);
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
    if (saved) pgcGolf->setCurrentWidget(m_teeSheet.tstTeeOff);
}

} // namespace entry
