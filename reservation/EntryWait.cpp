// Waiting-list entries from the reservation entry: when a stay or a tee
// time is full, the guest goes on the hotel or golf waiting list through
// PR_CCI010_01 / PR_CCI020_01 (adds only; the waiting-list screens change
// them). The hotel's is here, the golf page's with the golf booking.
#include "reservation/EntryWait.h"

#include "reservation/EntryDesk.h"
#include "reservation/EntryHotel.h"
#include "reservation/EntryLayout.h"
#include "reservation/EntryState.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Member.h"
#include "common/Messages.h"
#include "common/Progress.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Controls.h"
#include "framework/kit/SaveRun.h"
#include "platform/db/DbError.h"
#include "platform/db/SavepointGuard.h"
#include "platform/db/StoredProc.h"

#include <QPushButton>
#include <QTabWidget>

namespace reservation
{

// Runs `proc` inside db::runTransactionIf, binding the caller's parameters by name and then the
// employee number, local IP and edit status "2". The lambda's result becomes `added`: true only
// when the procedure answers AMsgcode "0000". On either path the progress box is closed and the
// focus restored before any message box is shown.
bool saveWait(db::Database &db, const QString &proc, const QList<WaitParam> &params, QWidget *focus)
{
    // The connection is opened on demand before the transaction is started on it.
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
            // AMsg is read for every outcome, so the procedure's own refusal text is at hand once
            // the transaction has returned.
            refusal = prcProc.asString(QStringLiteral("AMsg"));
            return prcProc.asString(QStringLiteral("AMsgcode")) == QLatin1String("0000");
        });
    } catch (const db::DbError &e) {
        ShowProgressBox(QString(), false);
        focus->setFocus();
        ShowErrorBox(framework::saveFailedText(e.text()));
        throw framework::ShownDbError(e);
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

// Fields are checked in this order: guest name, resident number, guest phone, applicant name,
// applicant phone. A field holding only spaces counts as empty. Captions are built from the page's
// guest word, e.g. "투숙객" + "명" gives "투숙객명".
void checkWaitGuest(EntryDesk &desk, const WaitGuestFields &f)
{
    const auto require = [&desk](QLineEdit *field, const QString &caption) {
        if (field->text().trimmed().isEmpty()) desk.Refuse(field, caption + EnterCorrectlyText);
    };
    require(f.guestName, f.guest + QStringLiteral("명"));
    const QString idNo = f.idNo->text();
    // The resident number is checked only when one was typed; it must be all digits and pass
    // CheckRegistrationNo.
    if (!idNo.isEmpty() && (!IsAllDigits(idNo) || !CheckRegistrationNo(idNo, false)))
        desk.Refuse(f.idNo, QStringLiteral("주민번호") + EnterCorrectlyText);
    require(f.guestTel, f.guest + QStringLiteral("연락처"));
    require(f.acceptName, QStringLiteral("신청자"));
    require(f.acceptTel, QStringLiteral("신청자연락처"));
}

// Clears the hints of the waiting fields, adds the resident-number and remarks row, and wires the
// save button and the page change.
void HotelBooking::buildWaitFields()
{
    // The waiting fields are read by name, never bound by hint: the save
    // binds the page's hints and must not take the waiting guest.
    for (widgets::Edit *w : {wedGuestNameW, wmeMobileNoW, wmeGuestTelNoW, wedAcceptNameW, wmeAcceptTelNoW})
        w->setHint(QString());
    wedGuestIdNoW = control<widgets::Edit>("wedGuestIdNoW");
    // Fourteen characters leave room for a resident number typed with its hyphen.
    wedGuestIdNoW->setMaxLength(14);
    memRemarksW = control<widgets::Memo>("memRemarksW");
    memRemarksW->setMaximumHeight(44);
    appendRow(tstWait, {caption("주민번호"), wedGuestIdNoW, caption("참고사항"), memRemarksW});
    // A sub-page that is not usable yet is selectable but disabled.
    pgcHotel->setTabEnabled(pgcHotel->indexOf(tstWait), true);
    tstWait->setEnabled(false);
    m_desk.onPress(bbtWSave, [this] { bbtWSaveClick(); });
    // Entering the waiting page acts only while the hotel side is active.
    framework::onSignal(pgcHotel, &QTabWidget::currentChanged, this, [this] {
        if (m_desk.hotelActive() && pgcHotel->currentWidget() == tstWait) pgcHotelWaitEnter();
    });
}

// The site panel stays usable, while the guest, applicant, amount and address panels are shut so
// that only the waiting page is edited. The six waiting edits are then cleared for a new entry.
void HotelBooking::pgcHotelWaitEnter()
{
    m_desk.EnablePanel(panUpjang, true, false);
    for (QWidget *w : {panGuest, panAccept, panAmt, m_member.addressPanel()})
        m_desk.EnablePanel(w, false, false);
    m_desk.EnablePanel(tstWait, true, false);
    for (widgets::Edit *e :
         {wedGuestNameW, wedGuestIdNoW, wmeMobileNoW, wmeGuestTelNoW, wedAcceptNameW, wmeAcceptTelNoW})
        e->clear();
    // Focus goes to the guest name only when that field can take it.
    if (wedGuestNameW->isEnabled()) wedGuestNameW->setFocus();
}

void HotelBooking::bbtWSaveClick()
{
    // A hidden button does not act either: F2 from another sub-page would
    // check fields the user cannot see.
    if (!framework::canPress(bbtWSave)) framework::Abort();
    // The hotel page calls its guest 투숙객.
    checkWaitGuest(m_desk, {QStringLiteral("투숙객"), wedGuestNameW, wedGuestIdNoW, wmeGuestTelNoW, wedAcceptNameW,
                            wmeAcceptTelNoW});
    // Declining the question returns the focus to the guest name and aborts the click.
    if (!AskYesNo(QStringLiteral("저장 하시겠습니까?"))) m_desk.FocusAndAbort(wedGuestNameW);

    ShowProgressBox(QStringLiteral("대기자 등록 중입니다..."), true);
    // The stay itself comes from the main page (site, room type, unmasked check-in date, nights,
    // rooms), and the guest and applicant come from the waiting fields.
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
    // After a successful add the hotel pages turn to tstForeCast.
    if (saved) pgcHotel->setCurrentWidget(tstForeCast);
}

} // namespace reservation
