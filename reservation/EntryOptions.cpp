// The options around the hotel entry (package, VIP, village, point flag, golf
// package), the forecast's pick, colours and rate hint, and the buttons that
// open the popups of the current reservation (deposit, notices, rooms, rates,
// companions, consultation notes, dealer).
#include "reservation/EntryOptions.h"

#include "reservation/EntryDesk.h"
#include "reservation/EntryGolf.h"
#include "reservation/EntryHotel.h"
#include "reservation/EntryState.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Jumps.h"
#include "common/Member.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Controls.h"
#include "framework/lookups/Lookups.h"
#include "reservation/EntryForecast.h"
#include "reservation/EntryMember.h"
#include "reservation/EntryPopups.h"
#include "reservation/EntryRead.h"

#include <QAbstractButton>
#include <QDate>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

using framework::onSignal;
namespace reservation
{

namespace
{

const QString NoRsvNo = QStringLiteral("선택된 예약번호가 없습니다.");

// The notice group of one page: 문자, two ticks, and 예약/변경/취소.
struct SmsGroup {
    QPushButton *send;
    widgets::CheckBox *guest, *accept;
    QRadioButton *rsv, *change, *cancel;
};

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
    g.rsv->setChecked(true);
    for (QWidget *w : std::initializer_list<QWidget *>{g.send, g.guest, g.accept, g.rsv, g.change, g.cancel})
        row->addWidget(w);
    qobject_cast<QHBoxLayout *>(bar->layout())->addWidget(box);
    return g;
}

QString cai010OptionsShownDateDigits(const QString &shown)
{
    return QString(shown).remove(u'-');
}

} // namespace

Options::Options(EntryDesk &desk, EntryState &entryState, HotelBooking &hotel, GolfBooking &golf, MemberInfo &member)
    : QObject(&desk.screen()), m_desk(desk), state(entryState), m_hotel(hotel), m_golf(golf), m_member(member),
      qryQuery(desk.database())
{
    desk.keepQuery(qryQuery);
    setObjectName(QStringLiteral("options"));
}

void Options::build()
{
    const SmsGroup hotel = buildSmsGroup(m_desk.panHotelBtn, "Hotel", QStringLiteral("투숙객"));
    sbtn_sendsmsHotel = hotel.send;
    ck_guestHotel = hotel.guest;
    ck_acceptHotel = hotel.accept;
    rbtn_rsvH = hotel.rsv;
    rbtn_changeH = hotel.change;
    rbtn_cancelH = hotel.cancel;
    const SmsGroup golfSms = buildSmsGroup(m_desk.panGolfBtn, "Golf", QStringLiteral("내장객"));
    sbtn_sendsmsGolf = golfSms.send;
    ck_guestGolf = golfSms.guest;
    ck_acceptGolf = golfSms.accept;
    rbtn_rsvG = golfSms.rsv;
    rbtn_changeG = golfSms.change;
    rbtn_cancelG = golfSms.cancel;
    ck_guestGolf->setChecked(true);
    ck_acceptGolf->hide();

    popConsult = new QMenu(&m_desk.screen());
    popConsult->setObjectName(QStringLiteral("popConsult"));
    const char *items[] = {"신규(&N)", "변경(&U)", "삭제(&D)"};
    for (int i = 0; i < 3; ++i)
        connect(popConsult->addAction(QString::fromUtf8(items[i])), &QAction::triggered, this,
                [this, i] { framework::runAction([this, i] { popConSultClick(i); }); });
    m_desk.rgrConsult->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_desk.rgrConsult, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { popConsult->popup(m_desk.rgrConsult->viewport()->mapToGlobal(at)); });
    onSignal(m_desk.rgrConsult, &QAbstractItemView::doubleClicked, this, [this] { rgrConsultDblClick(); });

    m_desk.onPress(m_desk.bbtRsvAmt, [this] { bbtRsvAmtClick(); });
    m_desk.onPress(sbtn_sendsmsHotel, [this] { sbtn_sendsmsHotelClick(); });
    m_desk.onPress(sbtn_sendsmsGolf, [this] { sbtn_sendsmsGolfClick(); });
    m_desk.onPress(m_desk.bbtAssign, [this] { bbtAssignClick(); });
    m_desk.onPress(m_desk.bbtCharge, [this] { bbtChargeClick(); });
    m_desk.onPress(m_desk.bbtPerson, [this] { bbtPersonClick(); });
    m_desk.onPress(m_desk.bbtdiller, [this] { bbtdillerClick(); });
    m_desk.onPress(m_desk.bbtRAO_YN, [this] { bbtRAO_YNClick(); });
    m_desk.onPress(m_desk.bbtVIP, [this] { bbtRAO_YNClick(); });
    m_desk.onPress(m_desk.sbtn_special, [this] { sbtn_specialClick(); });
    m_desk.onPress(m_desk.bbt_GolfPkg, [this] { bbt_GolfPkgClick(); });
    // Clicks of the user; the screen's own unticking runs nothing.
    onSignal(m_hotel.chkPKG, &QAbstractButton::clicked, this, [this] { chkPKGClick(); });
    onSignal(m_hotel.chkRaben, &QAbstractButton::clicked, this, [this] { chkRabenClick(); });
    onSignal(m_hotel.ckpNoTax, &QAbstractButton::clicked, this, [this] { ckpApplyClick(); });
    // The VIP popup opens whenever the box becomes ticked, also by loading a reservation.
    onSignal(m_hotel.ckbVipYn, &QAbstractButton::toggled, this, [this](bool on) {
        if (on) ckbVipYnClick();
    });
    // The hotel check ticks the hidden point box; each change is handled.
    onSignal(m_hotel.ckpApply, &QAbstractButton::toggled, this, [this] { ckpApplyClick(); });
}

// ---- options

void Options::keepPackageEntry()
{
    PkgCheckInDate = m_hotel.wmeCheckInDate->unmaskedText();
    PkgNights = int(SafeStrToInt64(m_hotel.wedNights->text()));
    PkgGuestType = m_hotel.wedGuestType->text();
    PkgRoomCount = int(SafeStrToInt64(m_hotel.wedRoomCnt->text()));
    PkgUpjangCode = m_hotel.wcbUpjangCode->code();
    PkgRoomType = m_hotel.wcbRoomType->code();
}

// The package popup on the kept values; only a confirmed choice is written
// back, so a cancelled popup leaves the entry as it was.
void Options::choosePackage()
{
    keepPackageEntry();
    PackageInput in;
    in.RoomCount = PkgRoomCount;
    in.GuestType = PkgGuestType;
    in.Nights = PkgNights;
    in.CheckInDate = PkgCheckInDate;
    in.UpjangCode = PkgUpjangCode;
    in.RoomType = PkgRoomType;
    const PackageResult r = popups().package(&m_desk.screen(), in);
    if (!r.accepted) return;
    PkgCheckInDate = r.CheckInDate;
    PkgNights = r.Nights;
    PkgDetailText = r.PkgDetailText;
    PkgGuestType = r.GuestType;
    PkgRoomCount = r.RoomCount;
    PkgUpjangCode = r.UpjangCode;
    PackageNo = r.PackageNo;
    PkgRoomType = r.RoomType;
    PkgFirstNightAmt = r.FirstNightAmt;
    PkgTotalAmt = r.PkgTotalAmt;

    m_hotel.wmeCheckInDate->setText(PkgCheckInDate);
    m_hotel.wedNights->setText(QString::number(PkgNights));
    if (m_hotel.wcbUpjangCode->code() != PkgUpjangCode) {
        m_hotel.wcbUpjangCode->setCode(PkgUpjangCode);
        m_hotel.RefillDependentCombo(m_hotel.wcbUpjangCode);
    }
    m_hotel.wcbRoomType->setCode(PkgRoomType);
    m_hotel.wedRoomCnt->setText(QString::number(PkgRoomCount));
    m_hotel.wedGuestType->setText(PkgGuestType);
    m_desk.wedAccept->setText(PackageNo); // the hotel save reads the package number here
}

void Options::chkPKGClick()
{
    if (m_hotel.chkPKG->isChecked() && SafeStrToInt64(m_hotel.wedNights->text()) > 10) {
        ShowErrorBox(QStringLiteral("패키지 박수는 10박까지 가능합니다."));
        m_hotel.wedNights->setFocus();
        return;
    }
    if (!m_hotel.chkPKG->isChecked()) return;
    m_hotel.chkRaben->setChecked(false);
    m_hotel.chkcoupon->setChecked(false);
    choosePackage();
}

void Options::chkRabenClick()
{
    m_hotel.wedGuestType->setText(QStringLiteral("205"));
    if (!m_hotel.chkRaben->isChecked()) return;
    m_hotel.chkPKG->setChecked(false);
    m_hotel.chkcoupon->setChecked(false);
    choosePackage();
}

void Options::ckbVipYnClick()
{
    if (state.ReducedEntry) return; // the room desk's box only marks the page as changed
    VipInput in;
    if (m_hotel.rgrPreRsv->rowCount() == 0)
        in.EditStatus = QStringLiteral("2");
    else if (m_desk.rgrConsult->rowCount() > 0)
        in.EditStatus = QStringLiteral("1");
    in.RsvNo = state.HotelRsvNo; // so the details are saved under this reservation
    in.GreetingName = m_hotel.wedAcceptName->text();
    in.VipName = m_hotel.wedGuestName->text();
    in.CheckInDate = m_hotel.wmeCheckInDate->unmaskedText();
    in.CheckOutDate = cai010OptionsShownDateDigits(m_hotel.wlbCheckOutDate->text());
    in.Parked = VipParked;
    const VipResult r = popups().vip(&m_desk.screen(), in);
    VipHostName = r.GreetingName;
    VipGuestName = r.VipName;
    for (int i = 0; i < 4 && i < r.Parked.size(); ++i)
        VipParked[i] = r.Parked[i];
}

void Options::bbtRAO_YNClick()
{
    ShowInfo(m_hotel.ckbRaoYn->isChecked() ? QStringLiteral("라온채 지정 예약번호입니다. 확인하시기 바랍니다.")
                                           : QStringLiteral("라온채 지정 안된 예약번호입니다. 확인하시기 바랍니다."));
    const QString rsvNo = m_desk.hotelActive() ? state.HotelRsvNo : state.GolfRsvNo;
    if (rsvNo.isEmpty()) {
        ShowErrorBox(NoRsvNo);
        m_desk.requests.selectRsvRow();
        return;
    }
    const QString out = m_hotel.wlbCheckOutDate->text();
    const VillageResult r =
        popups().village(&m_desk.screen(), {.RsvNo = rsvNo,
                                            .GuestName = m_hotel.wedGuestName->text(),
                                            .CheckInDate = m_hotel.wmeCheckInDate->unmaskedText(),
                                            .CheckOutDate = out.mid(0, 4) + out.mid(5, 2) + out.mid(8, 2),
                                            .RoomType = m_hotel.wcbRoomType->currentText(),
                                            .RaoYn = QString()});
    m_desk.requests.selectRsvRow();
    if (!r.accepted) return; // nothing was designated: no message saying so
    if (!r.RaoYnChoice.isEmpty()) m_hotel.wLabRao_YN->setText(r.RaoYnChoice);
    shared::RaoYn = m_hotel.wLabRao_YN->text();
    m_hotel.rgrPreRsv->setFocus();
    m_desk.wlbMsg->setText(m_desk.wlbMsg->text() + QStringLiteral("(을)를 변경하였습니다."));
    ShowInfo(QStringLiteral("라온채 객실 등록을 하였습니다. 저장버튼을 누르세요. "));
}

void Options::sbtn_specialClick()
{
    popups().specialComp(&m_desk.screen(), state.Member->MemberNo);
}

void Options::ckpApplyClick()
{
    if (state.Member->GuestType != u"100" && m_hotel.wedGuestType->text() != u"101") {
        m_hotel.Label67->clear();
        m_hotel.ckpApply->setChecked(false);
        return;
    }
    if (m_hotel.ckpApply->isChecked()) {
        ShowInfo(QStringLiteral("포인트 예약 입니다"));
        state.PointChoice = QStringLiteral("P");
        m_hotel.Label67->setText(QStringLiteral("P"));
    } else {
        state.PointChoice = QStringLiteral("N");
        m_hotel.Label67->clear();
    }
}

void Options::bbt_GolfPkgClick()
{
    GolfPackageInput in{.RsvNo = state.HotelRsvNo, .GolfRsvNo = state.GolfRsvNo};
    if (m_desk.hotelActive()) {
        in.CheckInDate = m_hotel.wmeCheckInDate->unmaskedText();
        in.GuestName = m_hotel.wedGuestName->text();
        in.GuestTel = m_hotel.wmeMobileNo->text();
    } else {
        const QString come = m_golf.wmeComeDate->unmaskedText();
        in.GuestName = m_golf.wedGuestNameG->text();
        in.GuestTel = m_golf.wmeMobileNoG->text();
        // The golf package stay of this guest around the play date.
        const QDate day = QDate::fromString(come, QStringLiteral("yyyyMMdd"));
        db::Query q(qryQuery.database(),
                    QStringLiteral("SELECT C.RSV_NO, C.CHECKIN_DATE FROM CA010MS C\n"
                                   " WHERE C.CHECKIN_DATE BETWEEN :D1 AND :D2 AND C.UPJANG_CODE IN ('1001', '1002')\n"
                                   "   AND C.STATUS_CODE IN ('R', 'U')\n"
                                   "   AND C.GUEST_TYPE IN (SELECT Z.DETAIL FROM ZX010MS Z WHERE Z.HEAD = 'Z0006' "
                                   "AND Z.ITEM5 = 'GPKG')\n"
                                   "   AND (C.RSV_NO = :RSV OR (C.GUEST_NAME = :NAME AND\n"
                                   "        REPLACE(TRIM(FN_ZA010MS_04(C.MOBILE_NO)), '-', '') = :MOBILE))\n"
                                   " ORDER BY C.CHECKIN_DATE, C.RSV_NO"));
        q.setParam(QStringLiteral("D1"), day.addDays(-1).toString(QStringLiteral("yyyyMMdd")));
        q.setParam(QStringLiteral("D2"), day.addDays(1).toString(QStringLiteral("yyyyMMdd")));
        q.setParam(QStringLiteral("RSV"), state.GolfRsvNo);
        q.setParam(QStringLiteral("NAME"), in.GuestName);
        q.setParam(QStringLiteral("MOBILE"), QString(in.GuestTel.trimmed()).remove(u'-'));
        q.open();
        in.CheckInDate = q.eof() ? QString() : q.asString(QStringLiteral("CHECKIN_DATE")).trimmed();
        q.close();
    }
    popups().golfPackage(&m_desk.screen(), in);
}

// ---- forecast

void Options::rgrFctDblClick()
{
    m_desk.EnablePanel(m_hotel.panUpjang, true, false);
    for (QWidget *w : {m_hotel.panGuest, m_hotel.panAccept, m_hotel.panRsvWay})
        m_desk.EnablePanel(w, false, false);
    widgets::Grid *rgrFct = m_hotel.forecast->rgrFct;
    if (rgrFct->rowCount() == 0) return;
    if (state.HotelEditStatus == u"3") {
        state.HotelRsvNo.clear();
        state.HotelEditStatus = QStringLiteral("2");
        m_desk.wlbMsg->setText(QStringLiteral("신규 예약 중..."));
    }
    const int r = rgrFct->currentRow();
    m_hotel.wmeCheckInDate->setText(rgrFct->text(r, 1));
    const int index = m_hotel.wcbRoomType->indexOfCode(m_hotel.forecast->forecastRoomType(rgrFct->currentColumn()));
    m_hotel.wcbRoomType->setCurrentIndex(index); // the date and TOT columns name no room type
    m_hotel.wcbUpjangCode->setFocus();
    m_hotel.forecast->repaint();
}

// ---- deposit, notices and popups of the reservation

namespace
{
QString currentRsvNo(const widgets::Grid *list)
{
    return list->rowCount() == 0 ? QString() : list->text(list->currentRow(), QStringLiteral("RSV_NO")).trimmed();
}
} // namespace

// The deposit popup of one reservation with the hotel entry's guest, place
// and amount. The notice preset holds for this popup only.
void Options::openDeposit(const QString &rsvNo, const QString &date, const QString &smsMode)
{
    shared::SmsMode = smsMode;
    const double amount = double(SafeStrToInt64(m_hotel.wedRoomCnt->text())) * m_hotel.wnlUseAmt->valueDouble();
    try {
        if (DepositPopup())
            DepositPopup()(rsvNo, m_hotel.wedGuestName->text(), date, m_hotel.wcbUpjangCode->code(), amount);
    } catch (...) {
        shared::SmsMode.clear();
        throw;
    }
    shared::SmsMode.clear();
    m_hotel.ShowDepositTotals();
}

void Options::bbtRsvAmtClick()
{
    if (!framework::canPress(m_desk.bbtRsvAmt)) return;
    const bool hotel = m_desk.hotelActive();
    const QString rsvNo = hotel ? state.HotelRsvNo : state.GolfRsvNo;
    if (rsvNo.isEmpty()) {
        ShowErrorBox(NoRsvNo);
        m_desk.requests.selectRsvRow();
        return;
    }
    openDeposit(rsvNo, hotel ? m_hotel.wmeCheckInDate->unmaskedText() : m_golf.wmeComeDate->unmaskedText(), QString());
    m_desk.requests.selectRsvRow();
}

void Options::sbtn_sendsmsHotelClick()
{
    const QString mode = rbtn_rsvH->isChecked()      ? QStringLiteral("RH")
                         : rbtn_changeH->isChecked() ? QStringLiteral("U")
                                                     : QStringLiteral("C");
    const QString rsvNo = rbtn_cancelH->isChecked() ? currentRsvNo(m_hotel.rgrPreRsv) : state.HotelRsvNo;
    if (!ck_guestHotel->isChecked() && !ck_acceptHotel->isChecked()) return;
    openDeposit(rsvNo, m_hotel.wmeCheckInDate->unmaskedText(), mode);
}

void Options::sbtn_sendsmsGolfClick()
{
    const QString mode = rbtn_rsvG->isChecked()      ? QStringLiteral("RG")
                         : rbtn_changeG->isChecked() ? QStringLiteral("U")
                                                     : QStringLiteral("C");
    const QString rsvNo = rbtn_cancelG->isChecked() ? currentRsvNo(m_golf.rgrPreRsvG) : state.GolfRsvNo;
    if (!ck_guestGolf->isChecked() && !ck_acceptGolf->isChecked()) return;
    openDeposit(rsvNo, m_golf.wmeComeDate->unmaskedText(), mode);
}

void Options::bbtAssignClick()
{
    if (!framework::canPress(m_desk.bbtAssign)) return;
    if (state.HotelRsvNo.isEmpty()) {
        ShowErrorBox(NoRsvNo);
        m_hotel.rgrPreRsv->setFocus();
        return;
    }
    RoomAssignInput in;
    in.UpjangCode = m_hotel.wcbUpjangCode->code();
    in.RoomType = m_hotel.wcbRoomType->code();
    in.CheckInDate = m_hotel.wmeCheckInDate->unmaskedText();
    in.CheckOutDate = cai010OptionsShownDateDigits(m_hotel.wlbCheckOutDate->text());
    in.RsvNo = state.HotelRsvNo;
    in.GuestName = m_hotel.wedGuestName->text();
    in.RoomCount = int(SafeStrToInt64(m_hotel.wedRoomCnt->text()));
    in.ExclusiveCode = m_hotel.wcbExclusiveCode->code();
    in.MemberRoomNo = state.Member->RoomNo;
    in.PeriodChanged = state.AssignmentStale;
    if (popups().roomAssignment(&m_desk.screen(), in).accepted) {
        m_hotel.LoadHotelRsvList();
        m_hotel.LoadRoomAssignment();
    }
    m_desk.requests.selectRsvRow();
}

void Options::bbtChargeClick()
{
    if (!framework::canPress(m_desk.bbtCharge)) return;
    if (state.HotelRsvNo.isEmpty()) {
        ShowErrorBox(NoRsvNo);
        m_hotel.rgrPreRsv->setFocus();
        return;
    }
    if (popups().rateChange(&m_desk.screen(), state.HotelRsvNo).accepted) {
        m_member.LoadUsageDays();
        m_hotel.ReloadHotelAmounts();
        m_hotel.LoadHotelRsvList();
    }
    m_desk.requests.selectRsvRow();
}

void Options::bbtPersonClick()
{
    if (!framework::canPress(m_desk.bbtPerson)) return;
    if (state.GolfRsvNo.isEmpty()) {
        ShowErrorBox(NoRsvNo);
        m_golf.rgrPreRsvG->setFocus();
        return;
    }
    popups().companions(&m_desk.screen(), state.GolfRsvNo);
    m_desk.requests.selectRsvRow();
}

void Options::rgrConsultDblClick()
{
    popConSultClick(m_desk.rgrConsult->rowCount() == 0 ? 0 : 1);
}

void Options::popConSultClick(int item)
{
    for (QString *v : {&shared::ConsultAppNo, &shared::ConsultDate, &shared::ConsultKeySeq, &shared::ConsultCode,
                       &shared::ConsultRemarks, &shared::ConsultEditStatus})
        v->clear();
    shared::ConsultAppNo = FirstNonEmpty(state.Member->MemberNo, state.Member->GuestIdNo);
    if (item == 0) {
        if (state.Member->MemberCode == u"99" && !CheckRegistrationNo(m_hotel.wedGuestIdNo->text(), true)) {
            ShowErrorBox(QStringLiteral("비회원은 주민번호가 있어야만 저장이 가능합니다."));
            return;
        }
        shared::ConsultDate = today(qryQuery.database());
        shared::ConsultEditStatus = QStringLiteral("2");
    } else {
        if (m_desk.rgrConsult->rowCount() == 0) return;
        const int r = m_desk.rgrConsult->currentRow();
        shared::ConsultDate = m_desk.rgrConsult->text(r, 0);
        shared::ConsultKeySeq = m_desk.rgrConsult->text(r, 4);
        if (item == 1) {
            shared::ConsultCode = m_desk.rgrConsult->text(r, 3);
            shared::ConsultRemarks = m_desk.rgrConsult->text(r, 1);
        }
        shared::ConsultEditStatus = item == 1 ? QStringLiteral("1") : QStringLiteral("3");
    }
    const ConsultInput in{.MemberNo = m_member.wlbMainMemberNo->text(),
                          .MemberName = m_desk.wlbAccept->text(),
                          .AppName = m_hotel.wedAcceptName->text(),
                          .Tel1 = m_hotel.wedAcceptTelNo->text()};
    if (popups().consultation(&m_desk.screen(), in).accepted) m_desk.requests.reloadConsults();
}

void Options::bbtdillerClick()
{
    if (!m_desk.wlbdiller->text().isEmpty()) return;
    QString memberNo, name;
    LookupValidMember(m_desk.edtdiller->text(), QStringLiteral("23"), memberNo, name, true);
    if (name.isEmpty()) return;
    m_desk.edtdiller->setText(memberNo);
    m_desk.wlbdiller->setText(name);
}

} // namespace reservation
