// The options around the hotel entry (package, VIP, village, point flag, golf
// package), the forecast's pick, colours and rate hint, and the buttons that
// open the popups of the current reservation (deposit, notices, rooms, rates,
// companions, consultation notes, dealer).
#include "reservation/EntryOptions.h"

#include "reservation/EntryDesk.h"
#include "reservation/EntryGolfSeam.h"
#include "reservation/EntryHotelSeam.h"
#include "reservation/EntryMemberSeam.h"
#include "reservation/EntryState.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Jumps.h"
#include "common/Member.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/Controls.h"
#include "framework/lookups/Lookups.h"
#include "reservation/EntryLayout.h"
#include "reservation/EntryPopups.h"
#include "reservation/EntryRead.h"

#include <QAbstractButton>
#include <QDate>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

using framework::onSignal;
namespace reservation
{

namespace
{

// Error text shared by the deposit, village, room, rate and companion buttons when the reservation
// they need has no number.
const QString NoRsvNo = QStringLiteral("선택된 예약번호가 없습니다.");

// The notice group of one page: 문자, two ticks, and 예약/변경/취소.
struct SmsGroup {
    QPushButton *send;
    widgets::CheckBox *guest, *accept;
    QRadioButton *rsv, *change, *cancel;
};

// Builds one notice group in its own box and appends the box to `bar`, whose layout must already
// be a QHBoxLayout. Object names are base plus suffix, so the hotel and golf groups never share a
// name. The radios take only "H" when the suffix starts with 'H' and "G" otherwise: suffix "Golf"
// gives "sbtn_sendsmsGolf", "ck_guestGolf" and "rbtn_rsvG".
SmsGroup buildSmsGroup(QWidget *bar, const char *suffix, const QString &guestCaption)
{
    auto name = [&](const char *base) { return QString::fromLatin1(base) + QString::fromLatin1(suffix); };
    auto *box = new QWidget(bar); // radio buttons are exclusive per parent
    box->setObjectName(name("panSms"));
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    // Value-initialised, so every pointer starts null until it is built below.
    SmsGroup g{};
    g.send = new QPushButton(QStringLiteral("문자"), box);
    g.send->setObjectName(name("sbtn_sendsms"));
    // Keeps the button from becoming a dialog's default button when it has focus, so Enter does
    // not send a notice.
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
    // The reservation notice is the starting choice; the other two radios in the same box are
    // unticked by exclusivity.
    g.rsv->setChecked(true);
    for (QWidget *w : std::initializer_list<QWidget *>{g.send, g.guest, g.accept, g.rsv, g.change, g.cancel})
        row->addWidget(w);
    qobject_cast<QHBoxLayout *>(bar->layout())->addWidget(box);
    return g;
}

} // namespace

// The object is parented to the desk's screen, so the screen deletes it. Its query runs on the
// desk's database and is handed to keepQuery, like the other parts' queries.
Options::Options(EntryDesk &desk, EntryState &entryState, HotelSeam &hotel, GolfSeam &golf, MemberSeam &member)
    : QObject(&desk.screen()), m_desk(desk), state(entryState), m_hotel(hotel), m_golf(golf), m_member(member),
      qryQuery(desk.database())
{
    desk.keepQuery(qryQuery);
    setObjectName(QStringLiteral("options"));
}

// Creates only the controls of the given row. Each row must be built before placeBoxes is called
// for it. All four rows must be built before build(), forgetMarks or reduceEntry, because these
// use the pointers without checking them.
void Options::buildBoxes(Row row, QWidget *panel)
{
    switch (row) {
    case Row::Conditions:
        chkPKG = new widgets::CheckBox(QStringLiteral("PKG선택"), panel);
        chkPKG->setObjectName(QStringLiteral("chkPKG"));
        chkRaben = new widgets::CheckBox(QStringLiteral("라벤 휴"), panel);
        chkRaben->setObjectName(QStringLiteral("chkRaben"));
        chkcoupon = new widgets::CheckBox(QStringLiteral("쿠폰"), panel);
        chkcoupon->setObjectName(QStringLiteral("chkcoupon"));
        // The coupon box stays hidden, yet it is still unticked together with the package and
        // Raben boxes.
        chkcoupon->hide();
        break;
    case Row::Amounts:
        wLabRao_YN = framework::make<widgets::Label>(panel, "wLabRao_YN");
        break;
    case Row::Guest:
        ckbVipYn = framework::make<widgets::CheckBox>(panel, "ckbVipYn", "Vip_Yn");
        ckbVipYn->setText(QStringLiteral("Vip 여부"));
        ckbRaoYn = framework::make<widgets::CheckBox>(panel, "ckbRaoYn", "Rao_Yn");
        ckbRaoYn->setText(QStringLiteral("라온채"));
        break;
    case Row::Applicant:
        ckpApply = framework::make<widgets::CheckBox>(panel, "ckpApply");
        ckpApply->setText(QStringLiteral("포인트적용"));
        // The point box is hidden: the hotel part ticks it through tickPoint, and its toggled
        // handler in build() does the rest.
        ckpApply->hide();
        ckpNoTax = framework::make<widgets::CheckBox>(panel, "ckpNoTax");
        ckpNoTax->setText(QStringLiteral("영세 적용"));
        Label67 = new QLabel(QStringLiteral("P"), panel);
        Label67->setObjectName(QStringLiteral("Label67"));
        Label67->hide();
        redBold(Label67);
        break;
    }
}

// Adds the controls of the row in the order buildBoxes made them.
void Options::placeBoxes(Row row, framework::FormBuilder &layout)
{
    switch (row) {
    case Row::Conditions:
        layout.add(chkPKG).add(chkRaben).add(chkcoupon);
        break;
    case Row::Amounts:
        layout.add(wLabRao_YN);
        break;
    case Row::Guest:
        layout.add(ckbVipYn).add(ckbRaoYn);
        break;
    case Row::Applicant:
        layout.add(ckpApply).add(ckpNoTax).add(Label67);
        break;
    }
}

void Options::tickPoint(bool on)
{
    // setChecked emits toggled only when the state really changes, and only then does
    // ckpApplyClick run.
    ckpApply->setChecked(on);
}

void Options::showPointMark(bool on)
{
    if (on)
        Label67->setText(QStringLiteral("P"));
    else
        Label67->clear();
}

// While the popup is held, ticking the VIP box only records that a popup is owed (see the toggled
// handler in build). The expected order is hold, load the reservation, then release or drop.
void Options::holdVipPopup()
{
    m_vipHeld = true;
    m_vipOwed = false;
}

void Options::releaseVipPopup()
{
    // The popup opens only if one was owed and the box is still ticked. If the load ticks the box
    // and a later step unticks it, no popup opens.
    const bool owed = m_vipOwed && ckbVipYn->isChecked();
    // The flags are cleared before the popup runs. A tick made during the popup then opens
    // directly instead of being held, and a throwing popup leaves no held state behind.
    m_vipHeld = m_vipOwed = false;
    if (owed) ckbVipYnClick();
}

void Options::dropHeldVipPopup()
{
    m_vipHeld = m_vipOwed = false;
}

void Options::forgetMarks(bool golf)
{
    // For golf, only the golf notice choice goes back to reservation. Hotel marks are left as they
    // are.
    if (golf) {
        rbtn_rsvG->setChecked(true);
        return;
    }
    showPointMark(false);
    // setChecked emits toggled but not clicked, so chkPKGClick and chkRabenClick do not run. The
    // VIP handler ignores an untick.
    for (widgets::CheckBox *box : {chkPKG, chkRaben, chkcoupon, ckbRaoYn, ckbVipYn, ckpNoTax})
        box->setChecked(false);
    {
        // Unticked as a new booking starts, not as the clerk's choice of no points.
        const QSignalBlocker quiet(ckpApply);
        ckpApply->setChecked(false);
    }
    wLabRao_YN->clear();
    // Five empty slots. ckbVipYnClick writes back at most the first four.
    VipParked = QStringList(5, QString());
    VipHostName.clear();
    VipGuestName.clear();
    rbtn_rsvH->setChecked(true);
}

void Options::followMode(bool golf, EditStatus mode)
{
    // Change picks the change notice. Any other mode that is not a cancel picks the reservation
    // notice.
    if (mode == EditStatus::Cancel) return; // the clerk picks a cancel's notice
    QRadioButton *choice =
        mode == EditStatus::Change ? (golf ? rbtn_changeG : rbtn_changeH) : (golf ? rbtn_rsvG : rbtn_rsvH);
    choice->setChecked(true);
}

void Options::reduceEntry()
{
    // Hands the point, tax-free, village, package and coupon controls and both notice buttons to
    // dropControls for the room desk's reduced entry.
    dropControls({ckpApply, ckpNoTax, Label67, wLabRao_YN, ckbRaoYn, chkPKG, chkRaben, chkcoupon, sbtn_sendsmsHotel,
                  sbtn_sendsmsGolf});
}

// The condo-village designation survives a change only inside the stored
// stay: same family hotel and room type, no more nights or rooms (compared as
// numbers), no earlier check-in and no later checkout.
void Options::settleVillage()
{
    // An unticked designation is only locked. No query runs and no message is shown.
    if (!ckbRaoYn->isChecked()) {
        ckbRaoYn->setEnabled(false);
    } else {
        qryQuery.setSql(QStringLiteral("SELECT ROOM_TYPE, NIGHTS, ROOM_CNT, CHECKIN_DATE, CHECKOUT_DATE FROM CA010MS "
                                       "WHERE RSV_NO = :R AND STATUS_CODE IN ('R', 'U')"));
        qryQuery.setParam(QStringLiteral("R"), state.HotelRsvNo);
        qryQuery.open();
        // Stays false when the reservation has no row in status R or U, so the designation is
        // dropped.
        bool keeps = false;
        if (!qryQuery.eof()) {
            const HotelStay stay = m_hotel.stay();
            // The new checkout is check-in plus nights. With a stored stay from day 10 to day 13
            // (3 nights), a change to day 11 for 2 nights gives checkout day 13, which passes
            // every test. A change to 4 nights fails the nights test. The dates are compared as
            // fixed-width yyyymmdd strings.
            const QString checkout = AddDaysToDate(stay.checkIn, stay.nights);
            keeps = stay.placeName == QStringLiteral("가족호텔") &&
                    stay.roomType == qryQuery.asString(QStringLiteral("ROOM_TYPE")).trimmed() &&
                    stay.nights <= qryQuery.asInt(QStringLiteral("NIGHTS")) &&
                    stay.rooms <= qryQuery.asInt(QStringLiteral("ROOM_CNT")) &&
                    stay.checkIn >= qryQuery.asString(QStringLiteral("CHECKIN_DATE")).trimmed() &&
                    checkout <= qryQuery.asString(QStringLiteral("CHECKOUT_DATE")).trimmed();
        }
        qryQuery.close();
        const QString number = ShortRsvNo(state.HotelRsvNo);
        if (keeps) {
            ShowInfoBox(QStringLiteral("라온채 추첨객실 정상적인변경이며 라온채 지정이 변경되지 않습니다.") + number);
        } else {
            ckbRaoYn->setChecked(false);
            ShowInfoBox(QStringLiteral("라온채 추첨객실이며 예약변경으로 인해 라온채 지정이 취소됩니다.") + number);
        }
        // Locked whether kept or dropped, so the clerk cannot tick it back on this page.
        ckbRaoYn->setEnabled(false);
    }
    // The shared flag and the label both follow the box's final state, "Y" or "N".
    shared::RaoYn = ckbRaoYn->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    wLabRao_YN->setText(shared::RaoYn);
}

void Options::build()
{
    // Needs the desk's hotel and golf button bars, and it needs buildBoxes to have run for every
    // row, because the boxes are wired below.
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
    // The golf group starts with the guest ticked and the applicant box hidden, so a golf notice
    // goes to the guest unless the clerk unticks it.
    ck_guestGolf->setChecked(true);
    ck_acceptGolf->hide();

    popConsult = new QMenu(&m_desk.screen());
    popConsult->setObjectName(QStringLiteral("popConsult"));
    // The menu index is passed to popConSultClick: 0 is new, 1 is change, 2 is delete.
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
    onSignal(chkPKG, &QAbstractButton::clicked, this, [this] { chkPKGClick(); });
    onSignal(chkRaben, &QAbstractButton::clicked, this, [this] { chkRabenClick(); });
    onSignal(ckpNoTax, &QAbstractButton::clicked, this, [this] { ckpApplyClick(); });
    // The VIP popup opens whenever the box becomes ticked, also by loading a
    // reservation: then once the whole reservation is in.
    onSignal(ckbVipYn, &QAbstractButton::toggled, this, [this](bool on) {
        // Only a tick opens the popup; unticking does nothing here.
        if (!on) return;
        if (m_vipHeld)
            m_vipOwed = true;
        else
            ckbVipYnClick();
    });
    // The hotel check ticks the hidden point box; each change is handled.
    onSignal(ckpApply, &QAbstractButton::toggled, this, [this](bool) { ckpApplyClick(); });
}

// ---- options

void Options::keepPackageEntry()
{
    // Copies the hotel entry's current stay into the package fields, which are the popup's
    // starting values.
    const HotelStay stay = m_hotel.stay();
    PkgCheckInDate = stay.checkIn;
    PkgNights = stay.nights;
    PkgGuestType = stay.guestType;
    PkgRoomCount = stay.rooms;
    PkgUpjangCode = stay.place;
    PkgRoomType = stay.roomType;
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
    // On a cancel the package fields hold the values just copied from the stay, and nothing is
    // pushed back to the hotel part.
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

    // The accepted place, room type, dates, rooms and guest type replace the hotel entry's values.
    m_hotel.takePackage({.place = PkgUpjangCode,
                         .roomType = PkgRoomType,
                         .checkIn = PkgCheckInDate,
                         .nights = PkgNights,
                         .rooms = PkgRoomCount,
                         .guestType = PkgGuestType});
    m_desk.wedAccept->setText(PackageNo); // the hotel save reads the package number here
}

void Options::chkPKGClick()
{
    // Ticking with more than 10 nights (11 or more) shows the limit error and moves focus to the
    // nights field instead of opening the popup.
    if (chkPKG->isChecked() && m_hotel.stay().nights > 10) {
        ShowErrorBox(QStringLiteral("패키지 박수는 10박까지 가능합니다."));
        m_hotel.focusNights();
        return;
    }
    // Unticking does nothing more; a tick clears the other two package kinds before the popup
    // opens.
    if (!chkPKG->isChecked()) return;
    chkRaben->setChecked(false);
    chkcoupon->setChecked(false);
    choosePackage();
}

void Options::chkRabenClick()
{
    // The guest type becomes "205" on every click, including the one that unticks the box.
    m_hotel.setGuestType(QStringLiteral("205"));
    if (!chkRaben->isChecked()) return;
    chkPKG->setChecked(false);
    chkcoupon->setChecked(false);
    choosePackage();
}

void Options::ckbVipYnClick()
{
    if (state.ReducedEntry) return; // the room desk's box only marks the page as changed
    VipInput in;
    // "2" when the hotel list is empty, "1" when the consultation grid has rows. Otherwise the
    // status keeps VipInput's default.
    if (m_hotel.listEmpty())
        in.EditStatus = QStringLiteral("2");
    else if (m_desk.rgrConsult->rowCount() > 0)
        in.EditStatus = QStringLiteral("1");
    in.RsvNo = state.HotelRsvNo; // so the details are saved under this reservation
    const HotelStay stay = m_hotel.stay();
    const HotelGuest guest = m_hotel.guest();
    in.GreetingName = guest.acceptName;
    in.VipName = guest.name;
    in.CheckInDate = stay.checkIn;
    in.CheckOutDate = stay.checkOut;
    in.RoomType = stay.roomType; // as the register keeps it
    in.Parked = VipParked;
    in.Version = state.HotelRsvVersion;
    const VipResult r = popups().vip(&m_desk.screen(), in);
    // The VIP mark may have moved with the register: the entry's save goes on from there.
    if (r.accepted && !r.Version.isEmpty()) state.HotelRsvVersion = r.Version;
    // The names are taken even when the popup is not accepted.
    VipHostName = r.GreetingName;
    VipGuestName = r.VipName;
    // At most four slots are copied back, bounded by both 4 and the result's size. The fifth slot
    // is never written here.
    for (int i = 0; i < 4 && i < r.Parked.size(); ++i)
        VipParked[i] = r.Parked[i];
}

void Options::bbtRAO_YNClick()
{
    // This message shows before the reservation number is checked, so it also appears when the
    // error follows.
    ShowInfo(ckbRaoYn->isChecked() ? QStringLiteral("라온채 지정 예약번호입니다. 확인하시기 바랍니다.")
                                   : QStringLiteral("라온채 지정 안된 예약번호입니다. 확인하시기 바랍니다."));
    // The number belongs to whichever side, hotel or golf, is active.
    const QString rsvNo = m_desk.hotelActive() ? state.HotelRsvNo : state.GolfRsvNo;
    if (rsvNo.isEmpty()) {
        ShowErrorBox(NoRsvNo);
        m_desk.requests.selectRsvRow();
        return;
    }
    const HotelStay stay = m_hotel.stay();
    const VillageResult r = popups().village(&m_desk.screen(), {.RsvNo = rsvNo,
                                                                .GuestName = m_hotel.guest().name,
                                                                .CheckInDate = stay.checkIn,
                                                                .CheckOutDate = stay.checkOut,
                                                                .RoomType = stay.roomTypeName,
                                                                .RaoYn = QString()});
    // The reservation row is reselected whether or not the popup was accepted.
    m_desk.requests.selectRsvRow();
    if (!r.accepted) return; // nothing was designated: no message saying so
    // An empty choice keeps the label, and the shared flag is read back from the label either way.
    if (!r.RaoYnChoice.isEmpty()) wLabRao_YN->setText(r.RaoYnChoice);
    shared::RaoYn = wLabRao_YN->text();
    m_hotel.focusList();
    // Appends to the desk's message text rather than replacing it.
    m_desk.wlbMsg->setText(m_desk.wlbMsg->text() + QStringLiteral("(을)를 변경하였습니다."));
    ShowInfo(QStringLiteral("라온채 객실 등록을 하였습니다. 저장버튼을 누르세요. "));
}

void Options::sbtn_specialClick()
{
    popups().specialComp(&m_desk.screen(), state.Member->MemberNo);
}

void Options::ckpApplyClick()
{
    // Points apply only to a member of guest type "100" or a hotel stay of guest type "101".
    // Otherwise the box is forced off. When it was ticked, this re-enters through toggled, takes
    // this same branch, and stops because the second setChecked changes nothing.
    if (state.Member->GuestType != u"100" && m_hotel.stay().guestType != u"101") {
        showPointMark(false);
        ckpApply->setChecked(false);
        return;
    }
    // A tick records "P" in the entry's state and shows the mark. An untick records "N" and clears
    // the mark.
    if (ckpApply->isChecked()) {
        ShowInfo(QStringLiteral("포인트 예약 입니다"));
        state.PointChoice = QStringLiteral("P");
        showPointMark(true);
    } else {
        state.PointChoice = QStringLiteral("N");
        showPointMark(false);
    }
}

void Options::bbt_GolfPkgClick()
{
    // Both reservation numbers are passed on either side. Only the check-in date and guest come
    // from the active side.
    GolfPackageInput in{.RsvNo = state.HotelRsvNo, .GolfRsvNo = state.GolfRsvNo};
    if (m_desk.hotelActive()) {
        const HotelGuest guest = m_hotel.guest();
        in.CheckInDate = m_hotel.stay().checkIn;
        in.GuestName = guest.name;
        in.GuestTel = guest.mobile;
    } else {
        // On the golf side, the check-in date comes from a golf-package stay at place 1001 or 1002
        // checking in within one day of the play date. The stay must match the golf reservation
        // number, or the guest's name and mobile digits. For play day 15, days 14 to 16 are
        // searched, and the earliest check-in wins.
        const QString come = m_golf.playDate();
        in.GuestName = m_golf.guestName();
        in.GuestTel = m_golf.guestMobile();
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
        // Dashes are removed to match the SQL side, which strips them from the stored mobile
        // number.
        q.setParam(QStringLiteral("MOBILE"), QString(in.GuestTel.trimmed()).remove(u'-'));
        q.open();
        // No matching stay leaves the check-in empty; the popup still opens.
        in.CheckInDate = q.eof() ? QString() : q.asString(QStringLiteral("CHECKIN_DATE")).trimmed();
        q.close();
    }
    popups().golfPackage(&m_desk.screen(), in);
}

// ---- deposit, notices and popups of the reservation

// The deposit popup of one reservation with the hotel entry's guest, place
// and amount. The notice preset holds for this popup only.
void Options::openDeposit(const QString &rsvNo, const QString &date, const QString &smsMode)
{
    // The notice mode holds only while the popup runs. It is cleared on a normal return and before
    // an exception is passed on.
    shared::SmsMode = smsMode;
    const HotelStay stay = m_hotel.stay();
    // The amount is rooms times the room amount, for example 2 rooms × 150000 = 300000.
    const double amount = double(stay.rooms) * m_hotel.roomAmount();
    try {
        // When no deposit popup is set, nothing opens, but the totals below are still refreshed.
        if (DepositPopup()) DepositPopup()(rsvNo, m_hotel.guest().name, date, stay.place, amount);
    } catch (...) {
        shared::SmsMode.clear();
        throw;
    }
    shared::SmsMode.clear();
    if (m_desk.hotelActive())
        m_hotel.showDepositTotals();
    else if (m_desk.golfActive())
        m_golf.showDepositTotals();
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
    // An empty notice mode opens the plain deposit popup. The date is the hotel check-in or the
    // golf play date.
    openDeposit(rsvNo, hotel ? m_hotel.stay().checkIn : m_golf.playDate(), QString());
    m_desk.requests.selectRsvRow();
}

void Options::sbtn_sendsmsHotelClick()
{
    // The notice mode is "RH" for reservation, "U" for change and "C" for cancel.
    const QString mode = rbtn_rsvH->isChecked()      ? QStringLiteral("RH")
                         : rbtn_changeH->isChecked() ? QStringLiteral("U")
                                                     : QStringLiteral("C");
    // A cancel notice uses the number listed in the hotel part, not the entry's current
    // reservation.
    const QString rsvNo = rbtn_cancelH->isChecked() ? m_hotel.listedRsvNo() : state.HotelRsvNo;
    // With neither the guest nor the applicant ticked, no popup opens.
    if (!ck_guestHotel->isChecked() && !ck_acceptHotel->isChecked()) return;
    openDeposit(rsvNo, m_hotel.stay().checkIn, mode);
}

void Options::sbtn_sendsmsGolfClick()
{
    // This mirrors the hotel notice with "RG" for a golf reservation.
    const QString mode = rbtn_rsvG->isChecked()      ? QStringLiteral("RG")
                         : rbtn_changeG->isChecked() ? QStringLiteral("U")
                                                     : QStringLiteral("C");
    const QString rsvNo = rbtn_cancelG->isChecked() ? m_golf.listedRsvNo() : state.GolfRsvNo;
    if (!ck_guestGolf->isChecked() && !ck_acceptGolf->isChecked()) return;
    openDeposit(rsvNo, m_golf.playDate(), mode);
}

void Options::bbtAssignClick()
{
    if (!framework::canPress(m_desk.bbtAssign)) return;
    if (state.HotelRsvNo.isEmpty()) {
        ShowErrorBox(NoRsvNo);
        m_hotel.focusList();
        return;
    }
    const HotelStay stay = m_hotel.stay();
    RoomAssignInput in;
    in.UpjangCode = stay.place;
    in.RoomType = stay.roomType;
    in.CheckInDate = stay.checkIn;
    in.CheckOutDate = stay.checkOut;
    in.RsvNo = state.HotelRsvNo;
    in.GuestName = m_hotel.guest().name;
    in.RoomCount = stay.rooms;
    in.ExclusiveCode = stay.exclusive;
    in.MemberRoomNo = state.Member->RoomNo;
    in.Version = state.HotelRsvVersion;
    // For a stay change every room is assigned again, with the change's save.
    in.Deferred = state.AssignForChange;
    // The period counts as changed when the assignment is stale or when this is a stay change.
    in.PeriodChanged = state.AssignmentStale || in.Deferred;
    if (in.Deferred) in.Pending = state.PendingRooms;
    const RoomAssignResult r = popups().roomAssignment(&m_desk.screen(), in);
    // For a stay change, the popup's rooms stay in the entry's state for the change's save. The
    // last night is the night before checkout: checkout day 13 gives day 12. A plain accept
    // reloads the list and the room assignment instead.
    if (r.accepted && in.Deferred) {
        state.PendingRooms = r.Pending;
        state.RoomsAssigned = r.AssignedCount > 0;
        state.AssignRoomCount = r.AssignedCount;
        state.AssignRoomType = r.AssignedType;
        state.AssignFirstNight = stay.checkIn;
        state.AssignLastNight = AddDaysToDate(stay.checkOut, -1);
        state.AssignmentStale = false;
    } else if (r.accepted) {
        m_hotel.reloadList();
        m_hotel.reloadRoomAssignment();
    }
    m_desk.requests.selectRsvRow();
}

void Options::bbtChargeClick()
{
    if (!framework::canPress(m_desk.bbtCharge)) return;
    if (state.HotelRsvNo.isEmpty()) {
        ShowErrorBox(NoRsvNo);
        m_hotel.focusList();
        return;
    }
    // Only an accepted rate change reloads the member's usage, the amounts and the list.
    if (popups().rateChange(&m_desk.screen(), state.HotelRsvNo, state.HotelRsvVersion).accepted) {
        m_member.reloadUsage();
        m_hotel.reloadAmounts();
        m_hotel.reloadList();
    }
    m_desk.requests.selectRsvRow();
}

void Options::bbtPersonClick()
{
    if (!framework::canPress(m_desk.bbtPerson)) return;
    if (state.GolfRsvNo.isEmpty()) {
        ShowErrorBox(NoRsvNo);
        m_golf.focusList();
        return;
    }
    popups().companions(&m_desk.screen(), state.GolfRsvNo);
    m_desk.requests.selectRsvRow();
}

void Options::rgrConsultDblClick()
{
    // Double-clicking an empty grid opens a new note; otherwise it opens a change of the current
    // row.
    popConSultClick(m_desk.rgrConsult->rowCount() == 0 ? 0 : 1);
}

void Options::popConSultClick(int item)
{
    // Every shared consultation value is cleared first, so nothing from the previous popup carries
    // over.
    for (QString *v : {&shared::ConsultAppNo, &shared::ConsultDate, &shared::ConsultKeySeq, &shared::ConsultCode,
                       &shared::ConsultRemarks, &shared::ConsultEditStatus, &shared::ConsultVersion})
        v->clear();
    shared::ConsultAppNo = FirstNonEmpty(state.Member->MemberNo, state.Member->GuestIdNo);
    if (item == 0) {
        // A member of code "99" needs a valid registration number before a new note can be made.
        if (state.Member->MemberCode == u"99" && !CheckRegistrationNo(m_hotel.guest().idNo, true)) {
            ShowErrorBox(QStringLiteral("비회원은 주민번호가 있어야만 저장이 가능합니다."));
            return;
        }
        shared::ConsultDate = today(qryQuery.database());
        shared::ConsultEditStatus = QStringLiteral("2");
    } else {
        // Change and delete need a row. Only a change also carries the code and remarks. The edit
        // status is "2" for new, "1" for change and "3" for delete.
        if (m_desk.rgrConsult->rowCount() == 0) return;
        const int r = m_desk.rgrConsult->currentRow();
        shared::ConsultDate = m_desk.rgrConsult->text(r, QStringLiteral("CONSULT_DATE"));
        shared::ConsultKeySeq = m_desk.rgrConsult->text(r, QStringLiteral("KEY_SEQ"));
        shared::ConsultVersion = m_desk.rgrConsult->text(r, QStringLiteral("CHANGE_SEQ"));
        if (item == 1) {
            shared::ConsultCode = m_desk.rgrConsult->text(r, QStringLiteral("CONSULT_CODE"));
            shared::ConsultRemarks = m_desk.rgrConsult->text(r, QStringLiteral("REMARKS"));
        }
        shared::ConsultEditStatus = item == 1 ? QStringLiteral("1") : QStringLiteral("3");
    }
    const HotelGuest guest = m_hotel.guest();
    const ConsultInput in{.MemberNo = m_member.mainMemberNo(),
                          .MemberName = m_desk.wlbAccept->text(),
                          .AppName = guest.acceptName,
                          .Tel1 = guest.acceptTel};
    // Only an accepted popup reloads the consultation list.
    if (popups().consultation(&m_desk.screen(), in).accepted) m_desk.requests.reloadConsults();
}

void Options::bbtdillerClick()
{
    // The lookup runs only while no dealer name is shown. A lookup of code "23" that finds no name
    // leaves both fields unchanged.
    if (!m_desk.wlbdiller->text().isEmpty()) return;
    QString memberNo, name;
    LookupValidMember(m_desk.edtdiller->text(), QStringLiteral("23"), memberNo, name, true);
    if (name.isEmpty()) return;
    m_desk.edtdiller->setText(memberNo);
    m_desk.wlbdiller->setText(name);
}

} // namespace reservation
