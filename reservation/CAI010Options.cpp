// The options around the hotel entry (package, VIP, village, point flag, golf
// package), the forecast's pick, colours and rate hint, and the buttons that
// open the popups of the current reservation (deposit, notices, rooms, rates,
// companions, consultation notes, dealer).
#include "reservation/CAI010.h"
#include "reservation/EntryGolf.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Jumps.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Controls.h"
#include "framework/lookups/Lookups.h"
#include "reservation/EntryForecast.h"
#include "reservation/EntryMember.h"
#include "reservation/EntryPopups.h"

#include <QAbstractButton>
#include <QDate>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

using framework::onSignal;

namespace cai010
{
// Wires up and runs the entry screen's option boxes and the popups of the current reservation.
// buildEventsAndOptions builds the event grids and the hotel and golf notice groups inside the
// button panels, then connects the menu, grids, boxes and buttons to the handlers below. It must
// therefore run after the layout has created those widgets. Handlers take the reservation from
// state.HotelRsvNo or state.GolfRsvNo, choosing by hotelActive or by the page. Several of them
// stop with NoRsvNo when it is empty. Each passes entry fields to an entry::popups() dialog and
// reloads lists only when the dialog reports accepted. Package, village and consultation data also
// travel through Pkg/Vip members and shared:: values, which are set or cleared just before each
// popup.
void buildEventGrids(TfrmCAI010 &s); // CAI010Events.cpp
}

namespace
{

// The message shown by the deposit, village, assignment, rate and companion handlers when no
// reservation number is loaded.
const QString NoRsvNo = QStringLiteral("선택된 예약번호가 없습니다.");

// The notice group of one page: 문자, two ticks, and 예약/변경/취소.
struct SmsGroup {
    // The widgets are children of the group's box. buildEventsAndOptions copies these pointers
    // into the screen's members.
    QPushButton *send;
    widgets::CheckBox *guest, *accept;
    QRadioButton *rsv, *change, *cancel;
};

// Builds one notice group into bar's horizontal layout. suffix completes the object names, so
// "Hotel" gives sbtn_sendsmsHotel. The radios get only H or G: a suffix starting with 'H' gives H
// and any other suffix gives G. bar must already have a QHBoxLayout, or the cast at the end yields
// null.
SmsGroup buildSmsGroup(QWidget *bar, const char *suffix, const QString &guestCaption)
{
    auto name = [&](const char *base) { return QString::fromLatin1(base) + QString::fromLatin1(suffix); };
    auto *box = new QWidget(bar); // radio buttons are exclusive per parent
    box->setObjectName(name("panSms"));
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    SmsGroup g{};
    g.send = new QPushButton(QStringLiteral("문자"), box);
    g.send->setObjectName(name("sbtn_sendsms"));
    g.send->setAutoDefault(false);
    g.guest = new widgets::CheckBox(guestCaption, box);
    g.guest->setObjectName(name("ck_guest"));
    g.accept = new widgets::CheckBox(QStringLiteral("신청자"), box);
    g.accept->setObjectName(name("ck_accept"));
    const char *radioSuffix = suffix[0] == 'H' ? "H" : "G";
    auto radio = [&](const char *base, const char *caption) {
        auto *r = new QRadioButton(QString::fromUtf8(caption), box);
        r->setObjectName(QString::fromLatin1(base) + QString::fromLatin1(radioSuffix));
        return r;
    };
    g.rsv = radio("rbtn_rsv", "예약");
    g.change = radio("rbtn_change", "변경");
    g.cancel = radio("rbtn_cancel", "취소");
    // 예약 starts checked, so a send handler uses its reservation mode until the user picks another
    // radio.
    g.rsv->setChecked(true);
    for (QWidget *w : std::initializer_list<QWidget *>{g.send, g.guest, g.accept, g.rsv, g.change, g.cancel})
        row->addWidget(w);
    qobject_cast<QHBoxLayout *>(bar->layout())->addWidget(box);
    return g;
}

// Removes every dash from a shown date, so 1234-56-78 becomes 12345678; text without dashes passes
// through unchanged.
QString cai010OptionsShownDateDigits(const QString &shown)
{
    return QString(shown).remove(u'-');
}

} // namespace

// Builds into panHotelBtn and panGolfBtn and connects to rgrConsult, rgrUse and the option boxes,
// so all of these must already exist.
void TfrmCAI010::buildEventsAndOptions()
{
    cai010::buildEventGrids(*this);

    const SmsGroup hotel = buildSmsGroup(panHotelBtn, "Hotel", QStringLiteral("투숙객"));
    sbtn_sendsmsHotel = hotel.send;
    ck_guestHotel = hotel.guest;
    ck_acceptHotel = hotel.accept;
    rbtn_rsvH = hotel.rsv;
    rbtn_changeH = hotel.change;
    rbtn_cancelH = hotel.cancel;
    // On the golf group the guest tick starts on and the applicant tick is hidden.
    // sbtn_sendsmsGolfClick's either-tick test therefore passes unless the user unticks the guest
    // box.
    const SmsGroup golfSms = buildSmsGroup(panGolfBtn, "Golf", QStringLiteral("내장객"));
    sbtn_sendsmsGolf = golfSms.send;
    ck_guestGolf = golfSms.guest;
    ck_acceptGolf = golfSms.accept;
    rbtn_rsvG = golfSms.rsv;
    rbtn_changeG = golfSms.change;
    rbtn_cancelG = golfSms.cancel;
    ck_guestGolf->setChecked(true);
    ck_acceptGolf->hide();

    popConsult = new QMenu(this);
    popConsult->setObjectName(QStringLiteral("popConsult"));
    const char *items[] = {"신규(&N)", "변경(&U)", "삭제(&D)"};
    // Action i passes its index to popConSultClick: 0 for new, 1 for change, 2 for delete. Each
    // call runs through framework::runAction.
    for (int i = 0; i < 3; ++i)
        connect(popConsult->addAction(QString::fromUtf8(items[i])), &QAction::triggered, this,
                [this, i] { framework::runAction([this, i] { popConSultClick(i); }); });
    rgrConsult->setContextMenuPolicy(Qt::CustomContextMenu);
    // For an item view the requested position is in viewport coordinates, so it is mapped from the
    // viewport to place the menu under the cursor.
    connect(rgrConsult, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { popConsult->popup(rgrConsult->viewport()->mapToGlobal(at)); });
    onSignal(rgrConsult, &QAbstractItemView::doubleClicked, this, [this] { rgrConsultDblClick(); });

    onClick(bbtRsvAmt, [this] { bbtRsvAmtClick(); });
    onClick(sbtn_sendsmsHotel, [this] { sbtn_sendsmsHotelClick(); });
    onClick(sbtn_sendsmsGolf, [this] { sbtn_sendsmsGolfClick(); });
    onClick(bbtAssign, [this] { bbtAssignClick(); });
    onClick(bbtCharge, [this] { bbtChargeClick(); });
    onClick(bbtPerson, [this] { bbtPersonClick(); });
    onClick(bbtdiller, [this] { bbtdillerClick(); });
    onClick(bbtRAO_YN, [this] { bbtRAO_YNClick(); });
    onClick(bbtVIP, [this] { bbtRAO_YNClick(); });
    onClick(sbtn_special, [this] { sbtn_specialClick(); });
    onClick(bbt_GolfPkg, [this] { bbt_GolfPkgClick(); });
    // Clicks of the user; the screen's own unticking runs nothing.
    onSignal(chkPKG, &QAbstractButton::clicked, this, [this] { chkPKGClick(); });
    onSignal(chkRaben, &QAbstractButton::clicked, this, [this] { chkRabenClick(); });
    onSignal(ckpNoTax, &QAbstractButton::clicked, this, [this] { ckpApplyClick(); });
    // The VIP popup opens whenever the box becomes ticked, also by loading a reservation.
    onSignal(ckbVipYn, &QAbstractButton::toggled, this, [this](bool on) {
        if (on) ckbVipYnClick();
    });
    // The hotel check ticks the hidden point box; each change is handled.
    onSignal(ckpApply, &QAbstractButton::toggled, this, [this] { ckpApplyClick(); });

    // Only column 5 gets a colour, looked up in state.UseColours by column 0's trimmed code. Every
    // other column gets an invalid QColor.
    rgrUse->setCellColour([this](int row, int col) -> QColor {
        if (col != 5) return {};
        const QColor c = state.UseColours.value(rgrUse->text(row, 0).trimmed());
        return c.isValid() ? c : QColor(Qt::black); // a code without a colour paints colour value 0
    });
}

// ---- options

namespace
{
// Copies the entry's unmasked check-in digits, nights, guest type, room count, place code and room
// type into the Pkg members. The two counts are converted through SafeStrToInt64.
void keepPackageEntry(TfrmCAI010 &s)
{
    s.PkgCheckInDate = s.wmeCheckInDate->unmaskedText();
    s.PkgNights = int(SafeStrToInt64(s.wedNights->text()));
    s.PkgGuestType = s.wedGuestType->text();
    s.PkgRoomCount = int(SafeStrToInt64(s.wedRoomCnt->text()));
    s.PkgUpjangCode = s.wcbUpjangCode->code();
    s.PkgRoomType = s.wcbRoomType->code();
}

// The package popup on the kept values; only a confirmed choice is written
// back, so a cancelled popup leaves the entry as it was.
void choosePackage(TfrmCAI010 &s)
{
    // The popup starts from the entry as it is now, not from an earlier package choice.
    keepPackageEntry(s);
    entry::PackageInput in;
    in.RoomCount = s.PkgRoomCount;
    in.GuestType = s.PkgGuestType;
    in.Nights = s.PkgNights;
    in.CheckInDate = s.PkgCheckInDate;
    in.UpjangCode = s.PkgUpjangCode;
    in.RoomType = s.PkgRoomType;
    const entry::PackageResult r = entry::popups().package(&s, in);
    if (!r.accepted) return;
    s.PkgCheckInDate = r.CheckInDate;
    s.PkgNights = r.Nights;
    s.PkgDetailText = r.PkgDetailText;
    s.PkgGuestType = r.GuestType;
    s.PkgRoomCount = r.RoomCount;
    s.PkgUpjangCode = r.UpjangCode;
    s.PackageNo = r.PackageNo;
    s.PkgRoomType = r.RoomType;
    s.PkgFirstNightAmt = r.FirstNightAmt;
    s.PkgTotalAmt = r.PkgTotalAmt;

    // Writes the chosen package back into the entry. Dependent combos are refilled only when the
    // place code actually changes, and that refill runs before the room type code is set.
    s.wmeCheckInDate->setText(s.PkgCheckInDate);
    s.wedNights->setText(QString::number(s.PkgNights));
    if (s.wcbUpjangCode->code() != s.PkgUpjangCode) {
        s.wcbUpjangCode->setCode(s.PkgUpjangCode);
        s.RefillDependentCombo(s.wcbUpjangCode);
    }
    s.wcbRoomType->setCode(s.PkgRoomType);
    s.wedRoomCnt->setText(QString::number(s.PkgRoomCount));
    s.wedGuestType->setText(s.PkgGuestType);
    s.wedAccept->setText(s.PackageNo); // the hotel save reads the package number here
}
} // namespace

// With the box ticked and more than 10 nights, for example 11, it shows the error and focuses the
// nights, leaving the box ticked and the popup unopened. Unticking does nothing. Ticking clears
// the Raben and coupon boxes before choosing a package.
void TfrmCAI010::chkPKGClick()
{
    if (chkPKG->isChecked() && SafeStrToInt64(wedNights->text()) > 10) {
        ShowErrorBox(QStringLiteral("패키지 박수는 10박까지 가능합니다."));
        wedNights->setFocus();
        return;
    }
    if (!chkPKG->isChecked()) return;
    chkRaben->setChecked(false);
    chkcoupon->setChecked(false);
    choosePackage(*this);
}

void TfrmCAI010::chkRabenClick()
{
    // This runs before the tick test, so unticking the box also writes 205 into the guest type.
    wedGuestType->setText(QStringLiteral("205"));
    if (!chkRaben->isChecked()) return;
    chkPKG->setChecked(false);
    chkcoupon->setChecked(false);
    choosePackage(*this);
}

void TfrmCAI010::ckbVipYnClick()
{
    entry::VipInput in;
    // EditStatus is 2 when the reservation list is empty and 1 when there are reservations and
    // consultations. Otherwise it is left as VipInput's default.
    if (rgrPreRsv->rowCount() == 0)
        in.EditStatus = QStringLiteral("2");
    else if (rgrConsult->rowCount() > 0)
        in.EditStatus = QStringLiteral("1");
    in.RsvNo = state.HotelRsvNo; // so the details are saved under this reservation
    in.GreetingName = wedAcceptName->text();
    in.VipName = wedGuestName->text();
    in.CheckInDate = wmeCheckInDate->unmaskedText();
    in.CheckOutDate = cai010OptionsShownDateDigits(wlbCheckOutDate->text());
    in.Parked = VipParked;
    const entry::VipResult r = entry::popups().vip(this, in);
    // The two names are kept whatever the popup returns. Only the first four parked values are
    // copied back, so a shorter result leaves the remaining VipParked entries unchanged.
    VipHostName = r.GreetingName;
    VipGuestName = r.VipName;
    for (int i = 0; i < 4 && i < r.Parked.size(); ++i)
        VipParked[i] = r.Parked[i];
}

void TfrmCAI010::bbtRAO_YNClick()
{
    // The message reflects the village box as it was before the popup, and it is shown even when
    // no reservation is loaded.
    ShowInfo(ckbRaoYn->isChecked() ? QStringLiteral("라온채 지정 예약번호입니다. 확인하시기 바랍니다.")
                                   : QStringLiteral("라온채 지정 안된 예약번호입니다. 확인하시기 바랍니다."));
    const QString rsvNo = hotelActive() ? state.HotelRsvNo : state.GolfRsvNo;
    if (rsvNo.isEmpty()) {
        ShowErrorBox(NoRsvNo);
        SelectCurrentRsvRow();
        return;
    }
    const QString out = wlbCheckOutDate->text();
    const entry::VillageResult r =
        entry::popups().village(this, {.RsvNo = rsvNo,
                                       .GuestName = wedGuestName->text(),
                                       .CheckInDate = wmeCheckInDate->unmaskedText(),
                                       .CheckOutDate = out.mid(0, 4) + out.mid(5, 2) + out.mid(8, 2),
                                       .RoomType = wcbRoomType->currentText(),
                                       .RaoYn = QString()});
    // The current row is reselected whether or not the popup was accepted.
    SelectCurrentRsvRow();
    if (!r.accepted) return; // nothing was designated: no message saying so
    // An empty choice keeps the label's text. shared::RaoYn then copies whatever the label shows.
    if (!r.RaoYnChoice.isEmpty()) wLabRao_YN->setText(r.RaoYnChoice);
    shared::RaoYn = wLabRao_YN->text();
    rgrPreRsv->setFocus();
    wlbMsg->setText(wlbMsg->text() + QStringLiteral("(을)를 변경하였습니다."));
    ShowInfo(QStringLiteral("라온채 객실 등록을 하였습니다. 저장버튼을 누르세요. "));
}

void TfrmCAI010::sbtn_specialClick()
{
    entry::popups().specialComp(this, state.Member->MemberNo);
}

void TfrmCAI010::ckpApplyClick()
{
    // Allowed only when the member's guest type is 100 or the entered type is 101. Otherwise the
    // box is unticked, which re-enters this handler through toggled; the second pass finds the box
    // already clear and stops. PointChoice is left as it was.
    if (state.Member->GuestType != u"100" && wedGuestType->text() != u"101") {
        Label67->clear();
        ckpApply->setChecked(false);
        return;
    }
    // P marks a point reservation and N a normal one; Label67 shows only the P.
    if (ckpApply->isChecked()) {
        ShowInfo(QStringLiteral("포인트 예약 입니다"));
        state.PointChoice = QStringLiteral("P");
        Label67->setText(QStringLiteral("P"));
    } else {
        state.PointChoice = QStringLiteral("N");
        Label67->clear();
    }
}

void TfrmCAI010::bbt_GolfPkgClick()
{
    // Both reservation numbers are always passed. The date, name and phone come from the active
    // page.
    entry::GolfPackageInput in{.RsvNo = state.HotelRsvNo, .GolfRsvNo = state.GolfRsvNo};
    if (hotelActive()) {
        in.CheckInDate = wmeCheckInDate->unmaskedText();
        in.GuestName = wedGuestName->text();
        in.GuestTel = wmeMobileNo->text();
    } else {
        const QString come = golf->wmeComeDate->unmaskedText();
        in.GuestName = golf->wedGuestNameG->text();
        in.GuestTel = golf->wmeMobileNoG->text();
        // The golf package stay of this guest around the play date.
        const QDate day = QDate::fromString(come, QStringLiteral("yyyyMMdd"));
        // Finds a stay at place 1001 or 1002 with status R or U whose guest type is flagged GPKG.
        // Its check-in must fall between the day before and the day after the play date. It
        // matches by the golf reservation number, or by guest name together with a dash-free
        // mobile number.
        db::Query q(qryQuery.database(),
                    QStringLiteral("SELECT C.RSV_NO, C.CHECKIN_DATE FROM CA010MS C\n"
                                   " WHERE C.CHECKIN_DATE BETWEEN :D1 AND :D2 AND C.UPJANG_CODE IN ('1001', '1002')\n"
                                   "   AND C.STATUS_CODE IN ('R', 'U')\n"
                                   "   AND C.GUEST_TYPE IN (SELECT Z.DETAIL FROM ZX010MS Z WHERE Z.HEAD = 'Z0006' "
                                   "AND Z.ITEM5 = 'GPKG')\n"
                                   "   AND (C.RSV_NO = :RSV OR (C.GUEST_NAME = :NAME AND\n"
                                   "        REPLACE(TRIM(FN_ZA010MS_04(C.MOBILE_NO)), '-', '') = :MOBILE))\n"
                                   " ORDER BY C.CHECKIN_DATE, C.RSV_NO"));
        // If the come date does not parse, day is invalid, the shifted dates are invalid too, and
        // their strings are empty.
        q.setParam(QStringLiteral("D1"), day.addDays(-1).toString(QStringLiteral("yyyyMMdd")));
        q.setParam(QStringLiteral("D2"), day.addDays(1).toString(QStringLiteral("yyyyMMdd")));
        q.setParam(QStringLiteral("RSV"), state.GolfRsvNo);
        q.setParam(QStringLiteral("NAME"), in.GuestName);
        q.setParam(QStringLiteral("MOBILE"), QString(in.GuestTel.trimmed()).remove(u'-'));
        q.open();
        // The first row, which is the earliest check-in and then the lowest number, supplies the
        // date. With no match the golf package popup gets an empty check-in date.
        in.CheckInDate = q.eof() ? QString() : q.asString(QStringLiteral("CHECKIN_DATE")).trimmed();
        q.close();
    }
    entry::popups().golfPackage(this, in);
}

// ---- forecast

void TfrmCAI010::rgrFctDblClick()
{
    // The panels are switched before the empty-grid test, so double-clicking an empty forecast
    // still enables the place panel and disables the guest, applicant and way panels.
    EnablePanel(panUpjang, true, false);
    for (QWidget *w : {panGuest, panAccept, panRsvWay})
        EnablePanel(w, false, false);
    widgets::Grid *rgrFct = forecast->rgrFct;
    if (rgrFct->rowCount() == 0) return;
    // With edit status 3 the loaded reservation number is dropped and the entry switches to status
    // 2 with the new-reservation message.
    if (state.HotelEditStatus == u"3") {
        state.HotelRsvNo.clear();
        state.HotelEditStatus = QStringLiteral("2");
        wlbMsg->setText(QStringLiteral("신규 예약 중..."));
    }
    const int r = rgrFct->currentRow();
    // Column 1 of the forecast row holds the check-in date.
    wmeCheckInDate->setText(rgrFct->text(r, 1));
    const int index = wcbRoomType->indexOfCode(forecast->forecastRoomType(rgrFct->currentColumn()));
    wcbRoomType->setCurrentIndex(index); // the date and TOT columns name no room type
    wcbUpjangCode->setFocus();
    forecast->repaint();
}

// ---- deposit, notices and popups of the reservation

namespace
{
// The deposit popup of one reservation with the hotel entry's guest, place
// and amount. The notice preset holds for this popup only.
void openDeposit(TfrmCAI010 &s, const QString &rsvNo, const QString &date, const QString &smsMode)
{
    // The notice mode is a shared value. It is cleared both after the popup returns and in the
    // catch before the rethrow, so no later popup inherits it.
    shared::SmsMode = smsMode;
    // The amount is rooms times the per-room amount: 3 rooms at 50,000 give 150,000.
    const double amount = double(SafeStrToInt64(s.wedRoomCnt->text())) * s.wnlUseAmt->valueDouble();
    try {
        // If DepositPopup() yields an empty callable, nothing opens, but the totals are still
        // refreshed.
        if (DepositPopup()) DepositPopup()(rsvNo, s.wedGuestName->text(), date, s.wcbUpjangCode->code(), amount);
    } catch (...) {
        shared::SmsMode.clear();
        throw;
    }
    shared::SmsMode.clear();
    s.ShowDepositTotals();
}

QString currentRsvNo(const widgets::Grid *list)
{
    // Returns empty when the list has no rows; otherwise returns the trimmed RSV_NO of the current
    // row.
    return list->rowCount() == 0 ? QString() : list->text(list->currentRow(), QStringLiteral("RSV_NO")).trimmed();
}
} // namespace

void TfrmCAI010::bbtRsvAmtClick()
{
    if (!framework::canPress(bbtRsvAmt)) return;
    const bool hotel = hotelActive();
    const QString rsvNo = hotel ? state.HotelRsvNo : state.GolfRsvNo;
    if (rsvNo.isEmpty()) {
        ShowErrorBox(NoRsvNo);
        SelectCurrentRsvRow();
        return;
    }
    // The date comes from the active page, check-in for hotel and come date for golf, and no
    // notice mode is preset.
    openDeposit(*this, rsvNo, hotel ? wmeCheckInDate->unmaskedText() : golf->wmeComeDate->unmaskedText(), QString());
    SelectCurrentRsvRow();
}

void TfrmCAI010::sbtn_sendsmsHotelClick()
{
    // The mode is RH, U or C from the radios. Cancel uses the list's selected row, while the other
    // two use the loaded reservation.
    const QString mode = rbtn_rsvH->isChecked()      ? QStringLiteral("RH")
                         : rbtn_changeH->isChecked() ? QStringLiteral("U")
                                                     : QStringLiteral("C");
    const QString rsvNo = rbtn_cancelH->isChecked() ? currentRsvNo(rgrPreRsv) : state.HotelRsvNo;
    // With neither tick set nothing opens, and the mode chosen above goes unused.
    if (!ck_guestHotel->isChecked() && !ck_acceptHotel->isChecked()) return;
    openDeposit(*this, rsvNo, wmeCheckInDate->unmaskedText(), mode);
}

void TfrmCAI010::sbtn_sendsmsGolfClick()
{
    const QString mode = rbtn_rsvG->isChecked()      ? QStringLiteral("RG")
                         : rbtn_changeG->isChecked() ? QStringLiteral("U")
                                                     : QStringLiteral("C");
    // The same choice as on the hotel side, with RG for a reservation and golf's list and come
    // date.
    const QString rsvNo = rbtn_cancelG->isChecked() ? currentRsvNo(golf->rgrPreRsvG) : state.GolfRsvNo;
    if (!ck_guestGolf->isChecked() && !ck_acceptGolf->isChecked()) return;
    openDeposit(*this, rsvNo, golf->wmeComeDate->unmaskedText(), mode);
}

void TfrmCAI010::bbtAssignClick()
{
    if (!framework::canPress(bbtAssign)) return;
    if (state.HotelRsvNo.isEmpty()) {
        ShowErrorBox(NoRsvNo);
        rgrPreRsv->setFocus();
        return;
    }
    entry::RoomAssignInput in;
    in.UpjangCode = wcbUpjangCode->code();
    in.RoomType = wcbRoomType->code();
    in.CheckInDate = wmeCheckInDate->unmaskedText();
    in.CheckOutDate = cai010OptionsShownDateDigits(wlbCheckOutDate->text());
    in.RsvNo = state.HotelRsvNo;
    in.GuestName = wedGuestName->text();
    in.RoomCount = int(SafeStrToInt64(wedRoomCnt->text()));
    in.ExclusiveCode = wcbExclusiveCode->code();
    in.MemberRoomNo = state.Member->RoomNo;
    in.PeriodChanged = state.AssignmentStale;
    // The reservation list and the room assignment reload only when the popup is accepted; the row
    // is reselected either way.
    if (entry::popups().roomAssignment(this, in).accepted) {
        LoadHotelRsvList();
        LoadRoomAssignment();
    }
    SelectCurrentRsvRow();
}

void TfrmCAI010::bbtChargeClick()
{
    if (!framework::canPress(bbtCharge)) return;
    if (state.HotelRsvNo.isEmpty()) {
        ShowErrorBox(NoRsvNo);
        rgrPreRsv->setFocus();
        return;
    }
    if (entry::popups().rateChange(this, state.HotelRsvNo).accepted) {
        // After an accepted rate change, usage days, amounts and the list are reloaded in that
        // order.
        memberInfo->LoadUsageDays();
        ReloadHotelAmounts();
        LoadHotelRsvList();
    }
    SelectCurrentRsvRow();
}

void TfrmCAI010::bbtPersonClick()
{
    if (!framework::canPress(bbtPerson)) return;
    if (state.GolfRsvNo.isEmpty()) {
        ShowErrorBox(NoRsvNo);
        golf->rgrPreRsvG->setFocus();
        return;
    }
    entry::popups().companions(this, state.GolfRsvNo);
    SelectCurrentRsvRow();
}

void TfrmCAI010::rgrConsultDblClick()
{
    // An empty grid opens a new note (0); otherwise the current row opens for change (1).
    popConSultClick(rgrConsult->rowCount() == 0 ? 0 : 1);
}

void TfrmCAI010::popConSultClick(int item)
{
    // Every consultation value is cleared first, so a delete (2) passes no code or remarks left
    // over from an earlier call.
    for (QString *v : {&shared::ConsultAppNo, &shared::ConsultDate, &shared::ConsultKeySeq, &shared::ConsultCode,
                       &shared::ConsultRemarks, &shared::ConsultEditStatus})
        v->clear();
    shared::ConsultAppNo = FirstNonEmpty(state.Member->MemberNo, state.Member->GuestIdNo);
    if (item == 0) {
        // A new note for member code 99 needs a registration number that CheckRegistrationNo
        // accepts; otherwise the popup does not open.
        if (state.Member->MemberCode == u"99" && !CheckRegistrationNo(wedGuestIdNo->text(), true)) {
            ShowErrorBox(QStringLiteral("비회원은 주민번호가 있어야만 저장이 가능합니다."));
            return;
        }
        shared::ConsultDate = today();
        shared::ConsultEditStatus = QStringLiteral("2");
    } else {
        if (rgrConsult->rowCount() == 0) return;
        const int r = rgrConsult->currentRow();
        // The indexes follow the consultation columns: 0 date, 4 key, 3 code, 1 remarks.
        shared::ConsultDate = rgrConsult->text(r, 0);
        shared::ConsultKeySeq = rgrConsult->text(r, 4);
        if (item == 1) {
            shared::ConsultCode = rgrConsult->text(r, 3);
            shared::ConsultRemarks = rgrConsult->text(r, 1);
        }
        // 1 means change and 3 means delete, matching the 2 that the new-note branch sets.
        shared::ConsultEditStatus = item == 1 ? QStringLiteral("1") : QStringLiteral("3");
    }
    const entry::ConsultInput in{.MemberNo = memberInfo->wlbMainMemberNo->text(),
                                 .MemberName = wlbAccept->text(),
                                 .AppName = wedAcceptName->text(),
                                 .Tel1 = wedAcceptTelNo->text()};
    // The notes reload only when the popup is accepted.
    if (entry::popups().consultation(this, in).accepted) LoadConsultations();
}

void TfrmCAI010::bbtdillerClick()
{
    // Once a dealer name is shown the lookup does nothing, so a chosen dealer is not replaced
    // here.
    if (!wlbdiller->text().isEmpty()) return;
    QString memberNo, name;
    LookupValidMember(edtdiller->text(), QStringLiteral("23"), memberNo, name, true);
    // An empty name means the lookup found nothing, and the edit and label are left untouched.
    if (name.isEmpty()) return;
    edtdiller->setText(memberNo);
    wlbdiller->setText(name);
}
