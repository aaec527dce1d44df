// 확인(F4) of the hotel page: the conditions of the stay checked in the
// system's order, then the server's decision and amounts (PR_DC_MAIN).
#include "reservation/EntryHotel.h"

#include "reservation/EntryDesk.h"
#include "reservation/EntrySave.h"
#include "reservation/EntryState.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Member.h"
#include "common/Messages.h"
#include "common/Progress.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Controls.h"
#include "server/AccountNights.h"

#include <QDate>
#include <QPushButton>
#include <QTabWidget>

namespace reservation
{

// The golf page checks its own tee time (GolfBooking::bbtCheckGClick).
void HotelBooking::RunDiscountCheck()
{
    // Fills the shared WooDae record field by field, calls CallDiscountProc on it and reads the
    // answer from the same record. MsgCode, Msg and RsvYN decide whether the check stops, and
    // bbtCheckClick later reads UseAmt and TotAmt.
    state.WooDae->UpjangSeq = QStringLiteral("99");
    state.WooDae->TempIn1 = shared::EmpNo;
    state.WooDae->UpjangCode = wcbUpjangCode->code();
    // A new booking has no reservation number yet, so the member number is sent; a change sends
    // its reservation number.
    state.WooDae->AcceptNo = FirstNonEmpty(state.HotelRsvNo, state.Member->MemberNo);
    state.WooDae->GubunCode1 = wcbRoomType->code();
    state.WooDae->GubunCode2 = wcbRoomView->code();
    state.WooDae->GubunCode3 = wcbExclusiveCode->code();
    // The date is unmasked, so the procedure gets it as plain digits.
    state.WooDae->GubunCode4 = wmeCheckInDate->unmaskedText();
    state.WooDae->GubunCode5 = wedNights->text();
    state.WooDae->GubunCode6 = wedRoomCnt->text();
    state.WooDae->GubunCode7 = wcbUserCode->code();
    state.WooDae->GubunCode8 = wedGuestType->text();
    CallDiscountProc(*state.WooDae);

    // There are three outcomes. Codes 2004 to 2006 stop the full entry. RsvYN other than "Y" stops
    // either entry. Any other code that is not "0000" is shown as information and the check goes
    // on. Example: reduced entry, MsgCode "2005", RsvYN "Y" gives an info box and no stop.
    const QString code = state.WooDae->MsgCode;
    // The reduced entry lets these inform only (below), like any other code.
    if (!state.ReducedEntry &&
        (code == QLatin1String("2005") || code == QLatin1String("2006") || code == QLatin1String("2004"))) {
        // The progress box is hidden before the error box so the two do not show together.
        ShowProgressBox(QString(), false);
        wcbUpjangCode->setFocus();
        ShowErrorBox(state.WooDae->Msg);
        // Here the focus ends on the desk's cancel button; the RsvYN refusal below leaves it on
        // the place combo.
        m_desk.bbtCancel->setFocus();
        framework::Abort();
    }
    if (state.WooDae->RsvYN != QLatin1String("Y")) {
        ShowProgressBox(QString(), false);
        wcbUpjangCode->setFocus();
        ShowErrorBox(state.WooDae->Msg);
        framework::Abort();
    }
    // "0000" passes without any box.
    if (code != QLatin1String("0000")) ShowInfoBox(state.WooDae->Msg);
}

// The full entry first hides the rooms-left memo and refuses a second stay on the same nights for
// the account. Next come the field checks and the server check through RunDiscountCheck. Once
// these pass, the guest defaults and the server's amounts are filled and the guest panels
// unlocked. The full entry then goes on with the point flag, the condo village and the 215
// package.
void HotelBooking::bbtCheckClick()
{
    if (!state.ReducedEntry) Memo2->hide();

    // One account may not hold two stays on the same night.
    const QString accept = m_desk.wedAccept->text();
    const QString checkin = wmeCheckInDate->unmaskedText();
    // This runs before the button guard and the date check. The length test keeps a partly typed
    // date from reaching the query, and KeepDigits strips the formatting from the account number.
    if (!state.ReducedEntry && checkin.size() == 8 && state.HotelEditStatus == EditStatus::New &&
        server::accountHoldsNights(qryQuery.database(), KeepDigits(accept), checkin,
                                   SafeStrToInt64(wedNights->text()))) {
        ShowErrorBox(server::accountNightsTakenText());
        wmeCheckInDate->setFocus();
        // This refusal returns instead of aborting, with the focus on the check-in date.
        return;
    }

    if (!framework::canPress(bbtCheck)) framework::Abort();
    // Shows "<what>을(를) 정확히 입력하십시오." and ends the click through FocusAndAbort on the given
    // control.
    const auto refuse = [this](const QString &what, QWidget *control) {
        ShowErrorBox(what + QStringLiteral("을(를) 정확히 입력하십시오."));
        m_desk.FocusAndAbort(control);
    };
    if (!IsValidDate8(checkin)) refuse(QStringLiteral("입실일자"), wmeCheckInDate);
    const int place = wcbUpjangCode->currentIndex();
    // PlaceTaskDates is indexed like the place combo, and an index outside it skips the test. Both
    // sides are yyyymmdd, so the string comparison follows date order.
    if (place >= 0 && place < state.PlaceTaskDates.size() && checkin < state.PlaceTaskDates.at(place)) {
        ShowErrorBox(QStringLiteral("이전 일자는 입력할 수 없습니다."));
        m_desk.FocusAndAbort(wmeCheckInDate);
    }
    if (SafeStrToInt64(wedNights->text()) < 1) refuse(QStringLiteral("박수"), wedNights);
    if (SafeStrToInt64(wedRoomCnt->text()) < 1) refuse(QStringLiteral("객실수"), wedRoomCnt);
    // An empty name label means the guest-type code found nothing, so the refusal points at the
    // code field.
    if (wlbGuestType->text().trimmed().isEmpty()) refuse(QStringLiteral("우대구분"), wedGuestType);
    // In the full entry, COMP guest type 900 replaces the password check with the COMP code check.
    if (!state.ReducedEntry && wedGuestType->text() == QLatin1String("900")) {
        if (wedCompType->text().trimmed().isEmpty()) refuse(QStringLiteral("COMP구분"), wedCompType);
        m_desk.wlbMsg->setText(QStringLiteral("COMP 구분 정상처리 되었습니다...."));
    } else if (!PasswordMatches(wedPasswordNo)) {
        refuse(QStringLiteral("비밀번호"), wedPasswordNo);
    }

    {
        // The progress box lives only for this block; RunDiscountCheck hides it itself before its
        // error boxes.
        ProgressScope progress(QStringLiteral("예약 기본 사항을 확인 중입니다..."));
        RunDiscountCheck();
    }

    wcbUpjangCode->setFocus();
    // Taxation and the point tick are reset on every passed check.
    ckbTaxYn->setChecked(true);
    if (!state.ReducedEntry) m_options->tickPoint(false);
    // The record's numbers fill the guest only when the guest is the record's person.
    const bool remembered = BookingSave::isRememberedGuest(*state.Member, wedGuestName->text());
    if (remembered && wedGuestIdNo->text().isEmpty()) wedGuestIdNo->setText(state.Member->GuestIdNo);
    if (wedGuestName->text().isEmpty()) wedGuestName->setText(state.Member->MemberName);
    if (remembered && wmeGuestTelNo->text().isEmpty()) wmeGuestTelNo->setText(state.Member->GuestTelNo);
    // The full entry puts a single space into an empty mobile number. The reduced entry copies the
    // record's number for the remembered guest and otherwise leaves the field empty.
    if (wmeMobileNo->text().isEmpty()) {
        if (!state.ReducedEntry)
            wmeMobileNo->setText(QStringLiteral(" "));
        else if (remembered)
            wmeMobileNo->setText(state.Member->MobileNo);
    }
    // The reduced entry shows the server's amounts also over changed nightly rates.
    if (state.ReducedEntry || ckbRateChangeYn->checkState() != Qt::Checked) {
        wnlUseAmt->setValue(SafeStrToInt64(state.WooDae->UseAmt));
        wnlTotAmt->setValue(SafeStrToInt64(state.WooDae->TotAmt));
    }
    if (state.Member->MemberCode == QLatin1String("41")) wcbRsvGubun->setCode(QStringLiteral("03"));

    // The conditions are locked and the guest side opened; the waiting tab is hidden for the rest
    // of the booking.
    m_desk.EnablePanel(panUpjang, false, false);
    for (QWidget *w : {panGuest, panAccept, panRsvWay})
        m_desk.EnablePanel(w, true, false);
    wedGuestName->setFocus();
    pgcHotel->setTabVisible(pgcHotel->indexOf(tstWait), false);
    if (state.ReducedEntry) return; // no points, condo village or packages

    // Member guest type 100 or entered type 101 reads the reservation's MOM_OVER_YN; a new booking
    // has no row and gets an empty flag. "P" marks a point booking, which is announced and ticked,
    // and the save is enabled.
    if (state.Member->GuestType == QLatin1String("100") || wedGuestType->text() == QLatin1String("101")) {
        qryQuery.setSql(QStringLiteral("SELECT MOM_OVER_YN FROM CA010MS WHERE RSV_NO = :R"));
        qryQuery.setParam(QStringLiteral("R"), state.HotelRsvNo);
        qryQuery.open();
        state.PointFlag = qryQuery.eof() ? QString() : qryQuery.asString(QStringLiteral("MOM_OVER_YN")).trimmed();
        qryQuery.close();
        if (state.PointFlag == QLatin1String("P")) {
            ShowInfoBox(QStringLiteral("포인트 예약 변경입니다") + ShortRsvNo(state.HotelRsvNo));
            m_options->tickPoint(true);
            bbtSave->setEnabled(true);
        } else {
            m_options->tickPoint(false);
        }
    }
    m_options->settleVillage();

    // Package 215 wants remarks. Without them an error box shows, but the check is not stopped.
    if (wedGuestType->text() == QLatin1String("215")) {
        if (!memRemarks->toPlainText().isEmpty())
            m_desk.wlbMsg->setText(QStringLiteral("라벤 휴 패키지 정상처리 되었습니다...."));
        else
            ShowErrorBox(QStringLiteral("라벤 휴 패키지를 확인하세요."));
    }
    m_desk.bbtRAO_YN->show();
}

// Forwards the field's text to the virtual passwordMatches, which a twin desk may override.
bool HotelBooking::PasswordMatches(const widgets::Edit *field) const
{
    return passwordMatches(field->text());
}

} // namespace reservation
