/*
 * Drives the reservation entry screen through its option controls (package and 라벤 휴 ticks, VIP
 * box, notice and deposit buttons, reservation buttons, village popup, consultation list, point
 * tick and forecast grid) against a test database. SetUp installs FakePopups in place of the
 * screen's popups through reservation::setPopups and TearDown puts the earlier set back, so every
 * popup call in a test lands in the fake. The fake records which popups opened and what input each
 * got, and answers accepted or cancelled as the test sets. ScriptedPrompter collects the message
 * texts by kind and answers modal dialogs, which watchDeposits uses to log each deposit popup.
 */
#include "reservation/CAI010.h"

#include "common/Globals.h"
#include "common/Jumps.h"
#include "payment/CAH001.h"
#include "payment/DepositPopup.h"
#include "platform/db/Query.h"
#include "reservation/EntryForecast.h"
#include "reservation/EntryHotel.h"
#include "reservation/EntryMember.h"
#include "reservation/EntryOptions.h"
#include "reservation/EntryPopups.h"
#include "tests/reservation/EntrySearch.h"
#include "tests/support/DeskFixture.h"
#include "tests/support/NamedControl.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"
#include "tests/support/TestDb.h"

#include <QDate>
#include <QDialog>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>

#include <memory>

namespace
{

// Records what the screen hands each popup and answers as set.
struct FakePopups : reservation::EntryPopups {
    // Popup names in call order; tests compare whole lists, so an extra or repeated popup fails
    // the assertion.
    QStringList opened;
    // Answer given by every popup; false by default so each test meets the cancel path before it
    // sets this true.
    bool accept = false;
    reservation::RoomAssignInput room;
    reservation::VipInput vipIn;
    reservation::PackageInput packageIn;
    reservation::PackageResult packageOut;
    reservation::VillageResult villageOut;
    // rsvNo is written by rateChange, companions and village alike, so it holds whichever of them
    // ran last.
    QString rsvNo, consultStatus, consultKey, consultVersion;
    // Runs inside consultation before it returns, letting a test change the database as if the
    // popup had saved; the consultation test empties CA040MS here to prove the list is read again
    // afterwards.
    std::function<void()> onConsult;

    // Logs the name, then returns a result carrying only the accept flag; popups with richer
    // result types build their own result instead.
    reservation::PopupResult done(const char *name)
    {
        opened << QString::fromLatin1(name);
        return {accept};
    }
    reservation::RoomAssignResult roomAssignment(QWidget *, const reservation::RoomAssignInput &in) override
    {
        // Keeps the whole input so the assignment test can check dates, room count, the flags and
        // the pending rows.
        room = in;
        return {done("room").accepted};
    }
    // Reads the shared globals rather than its input, capturing what the screen had set up just
    // before opening the popup.
    reservation::PopupResult consultation(QWidget *, const reservation::ConsultInput &) override
    {
        consultStatus = shared::ConsultEditStatus;
        consultKey = shared::ConsultKeySeq;
        consultVersion = shared::ConsultVersion;
        if (onConsult) onConsult();
        return done("consult");
    }
    // The out-string parameter is left as it was handed in.
    reservation::PopupResult rateChange(QWidget *, const QString &no, QString &) override
    {
        rsvNo = no;
        return done("rate");
    }
    reservation::PopupResult companions(QWidget *, const QString &no) override
    {
        rsvNo = no;
        return done("companions");
    }
    // Does not go through done; it returns the same names and five parked texts whatever the
    // accept flag, and the VIP test expects only the first four of these to reach the screen.
    reservation::VipResult vip(QWidget *, const reservation::VipInput &in) override
    {
        vipIn = in;
        opened << QStringLiteral("vip");
        // Designated initializers must follow the member order of VipResult, or the code does not
        // compile.
        return {.accepted = accept,
                .GreetingName = QStringLiteral("주최"),
                .VipName = QStringLiteral("귀빈"),
                .Parked = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                           QStringLiteral("5")}};
    }
    reservation::PopupResult specialComp(QWidget *, const QString &) override { return done("comp"); }
    // Copies packageOut and then overwrites accepted, so a test fills the returned fields once and
    // flips accept on its own.
    reservation::PackageResult package(QWidget *, const reservation::PackageInput &in) override
    {
        packageIn = in;
        opened << QStringLiteral("package");
        reservation::PackageResult r = packageOut;
        r.accepted = accept;
        return r;
    }
    // Same pattern as package: villageOut is returned with accepted taken from the accept flag,
    // and the reservation number is kept for checking.
    reservation::VillageResult village(QWidget *, const reservation::VillageInput &in) override
    {
        rsvNo = in.RsvNo;
        opened << QStringLiteral("village");
        reservation::VillageResult r = villageOut;
        r.accepted = accept;
        return r;
    }
    // Its input is ignored; only the name is logged.
    reservation::PopupResult golfPackage(QWidget *, const reservation::GolfPackageInput &) override
    {
        return done("golfpkg");
    }
};

// The event "4100230000" as a member, and two bookings of the walk-in guest 한가람.
class EntryOptionsTest : public DeskTest
{
protected:
    // Shared globals outlive a test, so SmsMode is cleared here; the notice test expects it empty
    // after a popup has used it.
    void SetUp() override
    {
        DeskTest::SetUp();
        shared::SmsMode.clear();
        // Two-night bookings at day offsets 5 and 9: 9900000101 runs from date(5) to date(7), the
        // dates the VIP and room assignment tests expect.
        booking(QStringLiteral("9900000101"), 5);
        booking(QStringLiteral("9900000102"), 9);
        // setPopups returns the popups it replaces; they are kept to be restored in TearDown.
        previous = reservation::setPopups(&fake);
        // The deposit hook is pointed at OpenDepositPopup so the deposit key opens a modal dialog
        // holding a TfrmCAH001, which watchDeposits inspects.
        DepositPopup() = &OpenDepositPopup;
    }
    void TearDown() override
    {
        // Undone in reverse order of SetUp, before the base fixture tears down.
        reservation::setPopups(previous);
        DeskTest::TearDown();
    }

    // Days 1..days in the forecast, every room count 5.
    void fillForecast(widgets::Grid &forecast, int days) const
    {
        // Columns 0 and 1 hold the date, column 2 holds "01" and all others 5; with days = 3 row
        // index 1 carries date(2), which is why a pick on row 1 expects date(2).
        QList<QVariantList> rows;
        for (int d = 1; d <= days; ++d) {
            QVariantList row(forecast.columnCount(), QStringLiteral("5"));
            row[0] = date(d);
            row[1] = date(d);
            row[2] = QStringLiteral("01");
            rows << row;
        }
        forecast.setRows(rows);
    }

    void booking(const QString &no, int days)
    {
        // Every booking is the same walk-in guest with status R, two nights and one room; only
        // number and dates differ.
        db::Query q(db(), QStringLiteral("INSERT INTO CA010MS (RSV_NO, STATUS_CODE, UPJANG_CODE, ROOM_TYPE, "
                                         "CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, ROOM_CNT, GUEST_NAME) VALUES "
                                         "(:NO, 'R', '1002', 'G', :IN, 2, :OUT, 1, '한가람')"));
        q.setParam(QStringLiteral("NO"), no);
        q.setParam(QStringLiteral("IN"), date(days));
        q.setParam(QStringLiteral("OUT"), date(days + 2));
        q.execSql();
    }

    // Kind 0 searches by member number and kind 1 by booking; the booking test asserts the short
    // text "00000101" lands on 9900000101.
    std::unique_ptr<TfrmCAI010> open(int kind, const QString &search) { return searchedEntry(kind, search); }
    std::unique_ptr<TfrmCAI010> openEventMember() { return open(0, QStringLiteral("4100230000")); }
    std::unique_ptr<TfrmCAI010> openBooking() { return open(1, QStringLiteral("00000101")); }

    // Records each deposit popup opened: the notice preset it saw and its reservation.
    void watchDeposits()
    {
        // Every dialog is rejected so no deposit is saved; each entry is the preset SmsMode, a
        // colon and the popup's reservation, so "U:9900000101" is preset U and ":9900000101" is no
        // preset. "?" marks a dialog without a TfrmCAH001.
        prompter.onModal = [this](QDialog &d) {
            auto *popup = d.findChild<TfrmCAH001 *>();
            deposits << shared::SmsMode + u':' + (popup ? popup->RsvNo : QStringLiteral("?"));
            return int(QDialog::Rejected);
        };
    }

    ScriptedPrompter prompter;
    QStringList deposits;
    FakePopups fake;
    // Null until SetUp stores the popups that were in place before the fake.
    reservation::EntryPopups *previous = nullptr;
};

TEST_P(EntryOptionsTest, PackageTickIsLimitedToTenNightsAndOnlyAConfirmedChoiceComesBack)
{
    auto s = openEventMember();
    // Eleven nights is one past the package limit, so this click must be refused with an error, no
    // popup and the box left ticked.
    named<widgets::Edit>(*s, "wedNights")->setText(QStringLiteral("11"));
    named<widgets::CheckBox>(*s, "chkPKG")->click();
    EXPECT_EQ(prompter.texts(QStringLiteral("error")),
              QStringList{QStringLiteral("패키지 박수는 10박까지 가능합니다.")});
    EXPECT_TRUE(fake.opened.isEmpty());
    EXPECT_TRUE(named<widgets::CheckBox>(*s, "chkPKG")->isChecked());

    // Unticked first so the next click ticks the box again.
    named<widgets::CheckBox>(*s, "chkPKG")->setChecked(false);
    named<widgets::Edit>(*s, "wedNights")->setText(QStringLiteral("10"));
    named<widgets::Edit>(*s, "wedRoomCnt")->setText(QStringLiteral("2"));
    named<widgets::MaskEdit>(*s, "wmeCheckInDate")->setText(date(3));
    // Kept to show that a cancelled popup leaves the accept field untouched.
    const QString accept = s->wedAccept->text();
    named<widgets::CheckBox>(*s, "chkPKG")->click();
    ASSERT_EQ(fake.opened, QStringList{QStringLiteral("package")});
    EXPECT_EQ(fake.packageIn.Nights, 10);
    EXPECT_EQ(fake.packageIn.RoomCount, 2);
    EXPECT_EQ(fake.packageIn.CheckInDate, date(3));
    EXPECT_EQ(fake.packageIn.UpjangCode, named<widgets::CodeCombo>(*s, "wcbUpjangCode")->code());
    // Cancelled: the entry keeps what the desk typed.
    EXPECT_EQ(named<widgets::Edit>(*s, "wedNights")->text(), QStringLiteral("10"));
    EXPECT_EQ(s->wedAccept->text(), accept);

    fake.accept = true;
    // Each returned value differs from what was typed (date 5 against 3, 3 nights against 10, 1
    // room against 2), so every copy back to the screen is visible.
    fake.packageOut = {.CheckInDate = date(5),
                       .Nights = 3,
                       .RoomCount = 1,
                       .PkgDetailText = QStringLiteral("조식 포함"),
                       .GuestType = QStringLiteral("310"),
                       .UpjangCode = named<widgets::CodeCombo>(*s, "wcbUpjangCode")->code(),
                       .PackageNo = QStringLiteral("P0001"),
                       .RoomType = named<widgets::CodeCombo>(*s, "wcbRoomType")->code()};
    named<widgets::CheckBox>(*s, "chkPKG")->setChecked(false);
    // Ticked beforehand to show that an accepted package unticks 라벤 휴.
    named<widgets::CheckBox>(*s, "chkRaben")->setChecked(true);
    named<widgets::CheckBox>(*s, "chkPKG")->click();
    EXPECT_FALSE(named<widgets::CheckBox>(*s, "chkRaben")->isChecked());
    EXPECT_EQ(named<widgets::MaskEdit>(*s, "wmeCheckInDate")->unmaskedText(), date(5));
    EXPECT_EQ(named<widgets::Edit>(*s, "wedNights")->text(), QStringLiteral("3"));
    EXPECT_EQ(named<widgets::Edit>(*s, "wedRoomCnt")->text(), QStringLiteral("1"));
    EXPECT_EQ(named<widgets::Edit>(*s, "wedGuestType")->text(), QStringLiteral("310"));
    EXPECT_EQ(s->wedAccept->text(), QStringLiteral("P0001")) << "the hotel save reads the package number there";
    EXPECT_EQ(s->options->PkgDetailText, QStringLiteral("조식 포함"));

    // 라벤 휴 sets its guest type at every click and has no ten-night limit.
    fake.opened.clear();
    // Twelve nights is over the package limit, yet the 라벤 휴 click still opens the popup.
    named<widgets::Edit>(*s, "wedNights")->setText(QStringLiteral("12"));
    named<widgets::CheckBox>(*s, "chkRaben")->click();
    EXPECT_EQ(fake.opened, QStringList{QStringLiteral("package")});
    EXPECT_FALSE(named<widgets::CheckBox>(*s, "chkPKG")->isChecked());
    // fake.accept is still true; the second click opens no popup, as the size check shows, yet
    // still replaces the typed guest type 100 with 205.
    named<widgets::Edit>(*s, "wedGuestType")->setText(QStringLiteral("100"));
    named<widgets::CheckBox>(*s, "chkRaben")->click();
    EXPECT_FALSE(named<widgets::CheckBox>(*s, "chkRaben")->isChecked());
    EXPECT_EQ(named<widgets::Edit>(*s, "wedGuestType")->text(), QStringLiteral("205"));
    EXPECT_EQ(fake.opened.size(), 1);
}

TEST_P(EntryOptionsTest, VipPopupGetsTheReservationAndBothDatesAsDigits)
{
    auto s = openBooking();
    ASSERT_EQ(s->state.HotelRsvNo, QStringLiteral("9900000101"));
    // Check-in date(5) with 2 nights gives the checkout date(7) the popup is expected to get.
    named<widgets::MaskEdit>(*s, "wmeCheckInDate")->setText(date(5));
    named<widgets::Edit>(*s, "wedNights")->setText(QStringLiteral("2"));
    named<widgets::CheckBox>(*s, "ckbVipYn")->setChecked(true);
    ASSERT_EQ(fake.opened, QStringList{QStringLiteral("vip")});
    EXPECT_EQ(fake.vipIn.RsvNo, QStringLiteral("9900000101"));
    EXPECT_EQ(fake.vipIn.CheckInDate, date(5));
    EXPECT_EQ(fake.vipIn.CheckOutDate, date(7));
    EXPECT_EQ(named<widgets::MaskEdit>(*s, "wmeCheckInDate")->unmaskedText(), date(5));
    EXPECT_EQ(named<widgets::Edit>(*s, "wedNights")->text(), QStringLiteral("2"));
    // Four of the five parked texts come back; the fifth keeps its value.
    EXPECT_EQ(s->options->VipParked, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                                  QStringLiteral("4"), QString()}));
    // The box is already ticked, so this call must not open the popup a second time.
    named<widgets::CheckBox>(*s, "ckbVipYn")->setChecked(true);
    EXPECT_EQ(fake.opened.size(), 1) << "an already ticked box opens nothing";
}

TEST_P(EntryOptionsTest, NoticeButtonsPresetTheirOwnPopupOnlyAndTheDepositButtonStartsClean)
{
    auto s = openBooking();
    watchDeposits();
    // A reference, so it follows entries added by later popups.
    const QStringList &seen = deposits;
    ASSERT_TRUE(named<QPushButton>(*s, "sbtn_sendsmsHotel")->isVisibleTo(s.get()));
    // With neither tick set the notice button must open no deposit popup.
    named<QPushButton>(*s, "sbtn_sendsmsHotel")->click();
    EXPECT_TRUE(seen.isEmpty()) << "neither 투숙객 nor 신청자 ticked";

    named<widgets::CheckBox>(*s, "ck_guestHotel")->setChecked(true);
    named<QRadioButton>(*s, "rbtn_changeH")->setChecked(true);
    named<QPushButton>(*s, "sbtn_sendsmsHotel")->click();
    // The notice click logs preset U for its own popup, then F7 opens the deposit popup with an
    // empty preset, and SmsMode is left empty afterwards.
    press(s.get(), Qt::Key_F7);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("U:9900000101"), QStringLiteral(":9900000101")}));
    EXPECT_TRUE(shared::SmsMode.isEmpty());

    // 취소 sends the notice for the list row under the cursor.
    int other = -1;
    // Finds the list row of the second booking so the cancel notice can be aimed at it.
    for (int r = 0; r < named<widgets::Grid>(*s, "rgrPreRsv")->rowCount(); ++r)
        if (named<widgets::Grid>(*s, "rgrPreRsv")->text(r, QStringLiteral("RSV_NO")) == u"9900000102") other = r;
    ASSERT_GE(other, 0);
    named<widgets::Grid>(*s, "rgrPreRsv")->setCurrentRow(other);
    named<QRadioButton>(*s, "rbtn_cancelH")->setChecked(true);
    named<QPushButton>(*s, "sbtn_sendsmsHotel")->click();
    EXPECT_EQ(seen.last(), QStringLiteral("C:9900000102"));

    // The golf notice's preset does not reach a later 예약금 on the hotel page.
    s->pgcMain->setCurrentWidget(s->tstGolf);
    // The golf notice logs its preset RG with an empty reservation after the colon.
    named<QPushButton>(*s, "sbtn_sendsmsGolf")->click();
    EXPECT_EQ(seen.last(), QStringLiteral("RG:"));
    s->pgcMain->setCurrentWidget(s->tstHotel);
    // Back on the hotel page the deposit popup must show no preset left over from the golf notice.
    press(s.get(), Qt::Key_F7);
    EXPECT_EQ(seen.last(), QStringLiteral(":9900000101"));
}

TEST_P(EntryOptionsTest, ReservationButtonsNeedAReservationAndHandOverTheEntry)
{
    auto s = openEventMember();
    ASSERT_TRUE(s->state.HotelRsvNo.isEmpty());
    const QString noRsv = QStringLiteral("선택된 예약번호가 없습니다.");
    // Both are enabled because a disabled button's click() does nothing; each of the four must
    // then report the missing reservation.
    s->bbtAssign->setEnabled(true);
    s->bbtCharge->setEnabled(true);
    for (QPushButton *b : {s->bbtRsvAmt, s->bbtAssign, s->bbtCharge, s->bbtRAO_YN}) {
        prompter.clear();
        b->setVisible(true);
        b->click();
        EXPECT_TRUE(prompter.texts(QStringLiteral("error")).contains(noRsv)) << b->objectName().toStdString();
    }
    EXPECT_TRUE(fake.opened.isEmpty());

    // Reassigning s destroys the first screen before the booking is opened.
    s = openBooking();
    s->bbtAssign->setEnabled(true);
    named<widgets::Edit>(*s, "wedRoomCnt")->setText(QStringLiteral("2"));
    named<widgets::MaskEdit>(*s, "wmeCheckInDate")->setText(date(5));
    named<widgets::Edit>(*s, "wedNights")->setText(QStringLiteral("2"));
    // A stale assignment is expected to reach the popup as PeriodChanged.
    s->state.AssignmentStale = true;
    s->bbtAssign->click();
    ASSERT_EQ(fake.opened, QStringList{QStringLiteral("room")});
    EXPECT_EQ(fake.room.RsvNo, QStringLiteral("9900000101"));
    EXPECT_EQ(fake.room.CheckInDate, date(5));
    EXPECT_EQ(fake.room.CheckOutDate, date(7));
    EXPECT_EQ(fake.room.RoomCount, 2);
    EXPECT_TRUE(fake.room.PeriodChanged);
    EXPECT_FALSE(fake.room.Deferred);
    EXPECT_TRUE(fake.room.Pending.isEmpty());

    // For a stay change the popup opened again starts from the moves it kept.
    s->state.AssignForChange = true;
    // One inserted pending room; a stay change must hand it to the popup as Deferred with that row
    // unchanged.
    s->state.PendingRooms.rows = {framework::ShadowRow{{QStringLiteral("30102")}, widgets::RowState::Inserted, 7}};
    s->bbtAssign->click();
    EXPECT_TRUE(fake.room.Deferred);
    ASSERT_EQ(fake.room.Pending.rowCount(), 1);
    EXPECT_EQ(fake.room.Pending.rows.first().cells, QStringList{QStringLiteral("30102")});
}

TEST_P(EntryOptionsTest, VillageDesignationShowsOnlyWhenThePopupConfirmed)
{
    auto s = openBooking();
    s->bbtRAO_YN->show();
    // The first click is cancelled, so neither the saved message nor a designation may appear.
    s->bbtRAO_YN->click();
    EXPECT_EQ(fake.opened, QStringList{QStringLiteral("village")});
    EXPECT_FALSE(prompter.texts(QStringLiteral("info"))
                     .contains(QStringLiteral("라온채 객실 등록을 하였습니다. 저장버튼을 누르세요. ")));

    prompter.clear();
    fake.accept = true;
    fake.villageOut.RaoYnChoice = QStringLiteral("Y");
    // Accepted with Y: the label and shared::RaoYn take it, and both info texts come in this
    // order, then the status line reports a change.
    s->bbtRAO_YN->click();
    EXPECT_EQ(fake.rsvNo, QStringLiteral("9900000101"));
    EXPECT_EQ(named<widgets::Label>(*s, "wLabRao_YN")->text(), QStringLiteral("Y"));
    EXPECT_EQ(shared::RaoYn, QStringLiteral("Y"));
    EXPECT_EQ(prompter.texts(QStringLiteral("info")),
              (QStringList{QStringLiteral("라온채 지정 안된 예약번호입니다. 확인하시기 바랍니다."),
                           QStringLiteral("라온채 객실 등록을 하였습니다. 저장버튼을 누르세요. ")}));
    EXPECT_TRUE(s->wlbMsg->text().endsWith(QStringLiteral("(을)를 변경하였습니다.")));
}

TEST_P(EntryOptionsTest, ConsultationNotesAskForAResidentNumberAndReloadAfterTheirPopup)
{
    auto s = openBooking();
    // The walk-in booking has member code 99; with its resident number cleared, the double click
    // must stop with an error before any popup.
    ASSERT_EQ(s->state.Member->MemberCode, QStringLiteral("99"));
    named<widgets::Edit>(*s, "wedGuestIdNo")->clear();
    s->options->rgrConsultDblClick();
    EXPECT_EQ(prompter.texts(QStringLiteral("error")),
              QStringList{QStringLiteral("비회원은 주민번호가 있어야만 저장이 가능합니다.")});
    EXPECT_TRUE(fake.opened.isEmpty());

    s = openEventMember();
    // KEY_SEQ 7 and CHANGE_SEQ 3 are the values the popup is expected to receive as key and
    // version.
    db::Query(db(), QStringLiteral("INSERT INTO CA040MS (APP_NO, CONSULT_DATE, KEY_SEQ, CONSULT_CODE, REMARKS, "
                                   "CHANGE_SEQ) VALUES ('4100230000', '20261201', 7, '01', '첫 상담', 3)"))
        .execSql();
    s->LoadConsultations();
    ASSERT_EQ(s->rgrConsult->rowCount(), 1);
    fake.accept = true;
    fake.onConsult = [this] { db::Query(db(), QStringLiteral("DELETE FROM CA040MS")).execSql(); };
    // The third entry of the consultation menu opens the popup; onConsult then empties the table
    // so the reload shows no rows.
    named<QMenu>(*s, "popConsult")->actions().at(2)->trigger();
    EXPECT_EQ(fake.consultStatus, QStringLiteral("3"));
    EXPECT_EQ(fake.consultKey, QStringLiteral("7"));
    EXPECT_EQ(fake.consultVersion, QStringLiteral("3")) << "the popup is handed the version the list read";
    EXPECT_EQ(shared::ConsultAppNo, QStringLiteral("4100230000"));
    EXPECT_EQ(s->rgrConsult->rowCount(), 0) << "the list is read again after the popup";
}

TEST_P(EntryOptionsTest, PointFlagFollowsTheHiddenTickOnlyForPointGuestTypes)
{
    auto s = openEventMember();
    // The event member's guest type has no points, so the tick is expected to undo itself and
    // leave the label empty.
    named<widgets::CheckBox>(*s, "ckpApply")->setChecked(true);
    EXPECT_FALSE(named<widgets::CheckBox>(*s, "ckpApply")->isChecked()) << "guest type 209 has no points";
    EXPECT_TRUE(named<QLabel>(*s, "Label67")->text().isEmpty());

    named<widgets::Edit>(*s, "wedGuestType")->setText(QStringLiteral("101"));
    named<widgets::CheckBox>(*s, "ckpApply")->setChecked(true);
    EXPECT_EQ(s->state.PointChoice, QStringLiteral("P"));
    EXPECT_EQ(named<QLabel>(*s, "Label67")->text(), QStringLiteral("P"));
    prompter.clear();
    // Enables the accept panel so the tax tick's handler runs and can show the point notice.
    s->EnablePanel(named(*s, "panAccept"), true, false); // as after the hotel check
    named<widgets::CheckBox>(*s, "ckpNoTax")->click();
    EXPECT_EQ(prompter.texts(QStringLiteral("info")), QStringList{QStringLiteral("포인트 예약 입니다")});
    named<widgets::CheckBox>(*s, "ckpApply")->setChecked(false);
    EXPECT_EQ(s->state.PointChoice, QStringLiteral("N"));
}

TEST_P(EntryOptionsTest, ForecastPickTakesDateAndRoomTypeAndMarksTheStay)
{
    // Makes DX a room type of place 1001, so it appears in the room type combo after the refill.
    db::Query(db(),
              QStringLiteral("INSERT INTO DZ022MS (UPJANG_CODE, ROOM_TYPE, ROOM_VIEW) VALUES ('1001', 'DX', '01')"))
        .execSql();
    auto s = openEventMember();
    const int dx = s->hotel->forecast->rgrFct->columnIndex(QStringLiteral("R_DX"));
    const int tot = s->hotel->forecast->rgrFct->columnIndex(QStringLiteral("R_TOT"));
    named<widgets::CodeCombo>(*s, "wcbUpjangCode")->setCode(QStringLiteral("1001"));
    s->hotel->RefillDependentCombo(named<widgets::CodeCombo>(*s, "wcbUpjangCode"));
    ASSERT_GE(named<widgets::CodeCombo>(*s, "wcbRoomType")->indexOfCode(QStringLiteral("DX")), 0);
    fillForecast(*s->hotel->forecast->rgrFct, 3);
    s->hotel->forecast->rgrFct->setColumnVisible(dx, true);
    // Set to a cancel of an existing reservation to show that a forecast pick starts a new one and
    // clears the number.
    s->state.HotelEditStatus = reservation::EditStatus::Cancel;
    s->state.HotelRsvNo = QStringLiteral("9900000101");

    const QPoint cell =
        s->hotel->forecast->rgrFct->visualRect(s->hotel->forecast->rgrFct->model()->index(1, dx)).center();
    // The single click makes the cell current before the double click picks it; row 1 holds
    // date(2).
    QTest::mouseClick(s->hotel->forecast->rgrFct->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(s->hotel->forecast->rgrFct->viewport(), Qt::LeftButton, {}, cell);
    EXPECT_EQ(named<widgets::MaskEdit>(*s, "wmeCheckInDate")->unmaskedText(), date(2));
    EXPECT_EQ(named<widgets::CodeCombo>(*s, "wcbRoomType")->code(), QStringLiteral("DX"));
    EXPECT_EQ(s->state.HotelEditStatus, reservation::EditStatus::New);
    EXPECT_TRUE(s->state.HotelRsvNo.isEmpty());
    EXPECT_EQ(s->wlbMsg->text(), QStringLiteral("신규 예약 중..."));

    // A one-night stay marks one cell of its room type.
    named<widgets::Edit>(*s, "wedNights")->setText(QStringLiteral("1"));
    const QColor stay(0x64, 0x87, 0xDC);
    EXPECT_NE(s->hotel->forecast->rgrFct->cellColour(0, dx), stay);
    EXPECT_EQ(s->hotel->forecast->rgrFct->cellColour(1, dx), stay);
    EXPECT_NE(s->hotel->forecast->rgrFct->cellColour(2, dx), stay);
    EXPECT_EQ(s->hotel->forecast->rgrFct->cellColour(1, tot), QColor(0xC4, 0xEB, 0xEA));
    EXPECT_TRUE(s->hotel->forecast->rgrFct->cellBold(1, dx)) << "the stay is written bold";
    EXPECT_FALSE(s->hotel->forecast->rgrFct->cellBold(0, dx));
    EXPECT_FALSE(s->hotel->forecast->rgrFct->cellBold(1, tot));

    // Space on the TOT column takes the date and clears the room type.
    s->hotel->forecast->rgrFct->setCurrentCell(2, tot);
    s->hotel->forecast->rgrFct->setFocus();
    QTest::keyClick(s->hotel->forecast->rgrFct, Qt::Key_Space);
    EXPECT_EQ(named<widgets::MaskEdit>(*s, "wmeCheckInDate")->unmaskedText(), date(3));
    EXPECT_TRUE(named<widgets::CodeCombo>(*s, "wcbRoomType")->code().isEmpty());

    // The usage grids set their fourth row apart, bold on the button face.
    for (widgets::Grid *g : {named<widgets::Grid>(*s, "rgrUseDay"), named<widgets::Grid>(*s, "rgrGiwonHotelUse")}) {
        // Six rows of six cells; only row index 3 is expected bold with the button colour in
        // column 2, in both grids.
        g->setRows(QList<QVariantList>(6, QVariantList(6, QStringLiteral("1"))));
        for (int row = 0; row < 6; ++row) {
            EXPECT_EQ(g->cellBold(row, 2), row == 3) << g->objectName().toStdString() << row;
            EXPECT_EQ(g->cellColour(row, 2) == g->palette().color(QPalette::Button), row == 3) << row;
        }
    }
}

// The forecast titles its room types by name; picks and the stay still go by type.
TEST_P(EntryOptionsTest, ForecastTitlesNameTheRoomTypesItShows)
{
    db::Query(db(),
              QStringLiteral("INSERT INTO DZ022MS (UPJANG_CODE, ROOM_TYPE, ROOM_VIEW) VALUES ('1001', 'DX', '01')"))
        .execSql();
    auto s = openEventMember();
    named<widgets::CodeCombo>(*s, "wcbUpjangCode")->setCode(QStringLiteral("1001"));
    s->hotel->RefillDependentCombo(named<widgets::CodeCombo>(*s, "wcbUpjangCode"));
    const int offered = named<widgets::CodeCombo>(*s, "wcbRoomType")->indexOfCode(QStringLiteral("DX"));
    ASSERT_GE(offered, 0);
    // The combo lists codes; a name in its place shows where the title comes from.
    const QString name = QStringLiteral("디럭스");
    // The combo shows codes, so putting a name in the DX entry proves the forecast header is read
    // from the combo text.
    named<widgets::CodeCombo>(*s, "wcbRoomType")->setItemText(offered, name);
    s->hotel->forecast->LoadForecast();
    const int dx = s->hotel->forecast->rgrFct->columnIndex(QStringLiteral("R_DX"));
    const int tot = s->hotel->forecast->rgrFct->columnIndex(QStringLiteral("R_TOT"));
    // YA has no DZ022MS row for place 1001, so its column is expected to stay hidden.
    const int ya = s->hotel->forecast->rgrFct->columnIndex(QStringLiteral("R_YA"));
    QAbstractItemModel *m = s->hotel->forecast->rgrFct->model();
    EXPECT_EQ(m->headerData(dx, Qt::Horizontal).toString(), name);
    EXPECT_TRUE(s->hotel->forecast->rgrFct->isColumnVisible(dx));
    EXPECT_EQ(m->headerData(tot, Qt::Horizontal).toString(), QStringLiteral("TOT"));
    EXPECT_FALSE(s->hotel->forecast->rgrFct->isColumnVisible(ya)) << "a type the place does not offer stays hidden";

    fillForecast(*s->hotel->forecast->rgrFct, 2);
    // The first entry is selected so the Space pick has to set DX itself.
    named<widgets::CodeCombo>(*s, "wcbRoomType")->setCurrentIndex(0);
    s->hotel->forecast->rgrFct->setCurrentCell(1, dx);
    s->hotel->forecast->rgrFct->setFocus();
    QTest::keyClick(s->hotel->forecast->rgrFct, Qt::Key_Space);
    EXPECT_EQ(named<widgets::CodeCombo>(*s, "wcbRoomType")->code(), QStringLiteral("DX"));
    named<widgets::Edit>(*s, "wedNights")->setText(QStringLiteral("1"));
    EXPECT_TRUE(s->hotel->forecast->rgrFct->cellBold(1, dx)) << "the stay is marked under the type's named column";
    EXPECT_FALSE(s->hotel->forecast->rgrFct->cellBold(1, tot));
}

NUVE_DB_TEST(EntryOptionsTest);

} // namespace
