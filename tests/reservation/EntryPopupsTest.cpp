/*
 * Drives the reservation entry screen's built-in popups against one seeded hotel booking, with a
 * scripted prompter that answers every modal dialog. Each test opens the entry through
 * searchedEntry and installs an answer<Popup> handler. That handler checks the keys the popup was
 * handed, may edit the popup or the database, and ends the dialog with Accepted or Rejected. The
 * test then checks what the screen reloaded, wrote back or left alone. SetUp clears the shared
 * RaoYn globals and swaps the popup provider for nullptr, and TearDown puts the old provider back.
 * The shown counter records how many modals arrived.
 */
#include "reservation/CAI010.h"

#include "common/Globals.h"
#include "platform/db/Query.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "reservation/CAH003.h"
#include "reservation/CAH005.h"
#include "reservation/CAH007.h"
#include "reservation/CAH015.h"
#include "reservation/CAH021.h"
#include "reservation/CAH022.h"
#include "reservation/CAH024.h"
#include "reservation/CAH041.h"
#include "reservation/CAH042.h"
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

#include <QAction>
#include <QDate>
#include <QDialog>
#include <QMenu>

#include <functional>
#include <memory>

namespace
{

// The popup the modal dialog is, or holds (a grid screen sits in a host dialog).
template <class Popup> Popup *popupIn(QDialog &dialog)
{
    // A popup that is the dialog itself is returned as is. Otherwise the dialog's children are
    // searched. nullptr comes back when neither matches, and answer then reports the dialog as
    // another popup.
    if (auto *p = qobject_cast<Popup *>(&dialog)) return p;
    return dialog.findChild<Popup *>();
}

// The built-in popups on the entry; the event member "4100230000" and its
// hotel booking 9900000101 in five days (two nights), made by 한가람.
class EntryPopupsTest : public DeskTest
{
public: // the case tables below call back into the fixture
    using DeskTest::date;
    using DeskTest::exec;
    // The base setup runs first so that db(), date() and exec() work. Then state that an earlier
    // test could leave behind is reset.
    void SetUp() override
    {
        DeskTest::SetUp();
        // RaoYn and RaoYnChoice are process-wide. Without clearing them, a value left by the
        // village popup test would carry into later tests.
        shared::RaoYn.clear();
        shared::RaoYnChoice.clear();
        // setPopups returns the provider it replaces. That provider is kept in previous so
        // TearDown can put it back.
        previous = reservation::setPopups(nullptr);
        // Seeds booking 9900000101 with status R, UPJANG_CODE 1002, room type G, one room and two
        // nights. The popup tests compare the keys they are handed against exactly these values.
        db::Query q(db(), QStringLiteral("INSERT INTO CA010MS (RSV_NO, STATUS_CODE, UPJANG_CODE, ROOM_TYPE, "
                                         "CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, ROOM_CNT, GUEST_NAME) VALUES "
                                         "('9900000101', 'R', '1002', 'G', :IN, 2, :OUT, 1, '한가람')"));
        // Both dates are bound from date(n), n days from today, so check-in is date(5) and
        // check-out date(7), two nights apart.
        q.setParam(QStringLiteral("IN"), date(5));
        q.setParam(QStringLiteral("OUT"), date(7));
        q.execSql();
    }
    // The provider is restored before the base teardown, so the next test starts with the provider
    // it had.
    void TearDown() override
    {
        reservation::setPopups(previous);
        DeskTest::TearDown();
    }

    // kind is the index set on the search combo before the text is entered and Return pressed.
    std::unique_ptr<TfrmCAI010> open(int kind, const QString &search) { return searchedEntry(kind, search); }
    // Searches kind 1 with the last eight digits of the booking number. The EXPECT confirms that
    // the full number 9900000101 was loaded before any popup test relies on it.
    std::unique_ptr<TfrmCAI010> openBooking()
    {
        auto s = open(1, QStringLiteral("00000101"));
        EXPECT_EQ(s->state.HotelRsvNo, QStringLiteral("9900000101"));
        return s;
    }

    // Answers the next popup of class Popup: `look` checks it, the dialog
    // ends with `result`. Records how many popups came and of which class.
    template <class Popup> void answer(int result, std::function<void(Popup &)> look)
    {
        // Each call replaces the prompter's modal hook, so only the latest answer is active. Every
        // modal that arrives counts toward shown, even one of the wrong class.
        prompter.onModal = [this, result, look](QDialog &dialog) {
            ++shown;
            Popup *p = popupIn<Popup>(dialog);
            // A modal of another class still gets result, but look is skipped and the failure
            // names the dialog's objectName.
            EXPECT_NE(p, nullptr) << "another popup came: " << dialog.objectName().toStdString();
            if (p && look) look(*p);
            return result;
        };
    }

    // Catches message boxes and modal dialogs for the whole test. onModal and answers are set step
    // by step.
    ScriptedPrompter prompter;
    reservation::EntryPopups *previous = nullptr;
    // Tests that loop reset this counter. It is compared at the end to prove how many popups came.
    int shown = 0;
};

// 룸지정 and 요금변경 reload the reservation list only when the popup ends with OK.
TEST_P(EntryPopupsTest, HotelListPopupsGetTheReservationAndReloadOnlyOnOk)
{
    // Each case pairs a list button with the way its popup is answered, so one reload check covers
    // both popups.
    struct Case {
        const char *name;
        std::function<QPushButton *(TfrmCAI010 &)> button;
        std::function<void(EntryPopupsTest &, int)> expect; // answers with the result
    };
    const Case cases[] = {
        {"room", [](TfrmCAI010 &s) { return s.bbtAssign; },
         [](EntryPopupsTest &t, int result) {
             // The room popup must receive the booking number, both stay dates, the room count as
             // text and the outlet code. It then raises ROOM_CNT to 3, so only a reload by the
             // screen can show 3.
             t.answer<TfrmCAH003>(result, [&t](TfrmCAH003 &p) {
                 EXPECT_EQ(p.RsvNo, QStringLiteral("9900000101"));
                 EXPECT_EQ(p.CheckInDate, t.date(5));
                 EXPECT_EQ(p.CheckOutDate, t.date(7));
                 EXPECT_EQ(p.RoomCount, QStringLiteral("1"));
                 EXPECT_EQ(p.UpjangCode, QStringLiteral("1002"));
                 // The write happens for both results. Whether the grid shows it depends only on
                 // the screen reloading after OK.
                 t.exec(QStringLiteral("UPDATE CA010MS SET ROOM_CNT = 3 WHERE RSV_NO = '9900000101'"));
             });
         }},
        {"rate", [](TfrmCAI010 &s) { return s.bbtCharge; },
         [](EntryPopupsTest &t, int result) {
             // The rate popup is checked only for the booking number before it writes the same
             // ROOM_CNT change.
             t.answer<TfrmCAH007>(result, [&t](TfrmCAH007 &p) {
                 EXPECT_EQ(p.RsvNo, QStringLiteral("9900000101"));
                 t.exec(QStringLiteral("UPDATE CA010MS SET ROOM_CNT = 3 WHERE RSV_NO = '9900000101'"));
             });
         }},
    };
    // SCOPED_TRACE tags every failure inside the loop with the case name.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Rejected runs first, then Accepted, each on a freshly opened entry.
        for (const int result : {int(QDialog::Rejected), int(QDialog::Accepted)}) {
            // ROOM_CNT goes back to 1 before each open, so the loaded grid starts at 1 whatever
            // the previous round wrote.
            exec(QStringLiteral("UPDATE CA010MS SET ROOM_CNT = 1 WHERE RSV_NO = '9900000101'"));
            auto s = openBooking();
            QPushButton *b = c.button(*s);
            // The button is forced visible and enabled because click() does nothing on a disabled
            // button.
            b->setVisible(true);
            b->setEnabled(true);
            shown = 0;
            c.expect(*this, result);
            b->click();
            // Exactly one modal must come per click.
            EXPECT_EQ(shown, 1);
            ASSERT_GT(named<widgets::Grid>(*s, "rgrPreRsv")->rowCount(), 0);
            // Example: after Rejected the grid keeps the 1 it loaded; after Accepted it is
            // reloaded and shows the 3 the popup wrote.
            EXPECT_EQ(named<widgets::Grid>(*s, "rgrPreRsv")->text(0, QStringLiteral("ROOM_CNT")).trimmed(),
                      result == QDialog::Accepted ? QStringLiteral("3") : QStringLiteral("1"));
        }
    }
}

// The popups whose result the screen does not use: each gets its key.
TEST_P(EntryPopupsTest, CompanionCompAndGolfPackagePopupsGetTheirKeys)
{
    auto s = openBooking();
    // The companion popup is keyed by the golf booking number, so one is put straight into the
    // screen state.
    s->state.GolfRsvNo = QStringLiteral("8800000101");
    s->bbtPerson->setVisible(true);
    s->bbtPerson->setEnabled(true);
    answer<TfrmCAH015>(QDialog::Accepted, [](TfrmCAH015 &p) { EXPECT_EQ(p.RsvNo, QStringLiteral("8800000101")); });
    s->bbtPerson->click();

    // The comp popup gets the loaded member's number. Its result is unused, so Rejected is enough.
    answer<TfrmCAH022>(QDialog::Rejected, [&s](TfrmCAH022 &p) { EXPECT_EQ(p.MemberNo, s->state.Member->MemberNo); });
    s->sbtn_special->setVisible(true);
    s->sbtn_special->click();

    // The golf package popup takes the check-in date and guest name from the form's edits, so both
    // are typed first.
    named<widgets::MaskEdit>(*s, "wmeCheckInDate")->setText(date(5));
    named<widgets::Edit>(*s, "wedGuestName")->setText(QStringLiteral("한가람"));
    answer<TfrmCAH042>(QDialog::Rejected, [this](TfrmCAH042 &p) {
        EXPECT_EQ(p.RsvNo, QStringLiteral("9900000101"));
        EXPECT_EQ(p.GolfRsvNo, QStringLiteral("8800000101"));
        EXPECT_EQ(p.CheckInDate, date(5));
        EXPECT_EQ(p.GuestName, QStringLiteral("한가람"));
    });
    s->bbt_GolfPkg->setVisible(true);
    s->bbt_GolfPkg->click();
    // One modal per button, three buttons, so three in all.
    EXPECT_EQ(shown, 3);
}

// Ticking ckbVipYn opens the VIP popup. The popup receives the booking number, the stay computed
// from the typed check-in and nights, the guest name and the options' parked texts.
TEST_P(EntryPopupsTest, VipPopupGetsTheReservationAndStoredDates)
{
    auto s = openBooking();
    named<widgets::MaskEdit>(*s, "wmeCheckInDate")->setText(date(5));
    named<widgets::Edit>(*s, "wedNights")->setText(QStringLiteral("2"));
    named<widgets::Edit>(*s, "wedGuestName")->setText(QStringLiteral("귀빈"));
    // Five parked texts, so the popup's fifth slot can be checked and its first slot changed.
    s->options->VipParked = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                             QStringLiteral("e")};
    answer<TfrmCAH021>(QDialog::Rejected, [this](TfrmCAH021 &p) {
        EXPECT_EQ(p.RsvNo, QStringLiteral("9900000101"));
        EXPECT_EQ(p.CheckInDate, date(5));
        EXPECT_EQ(p.CheckOutDate, date(7));
        EXPECT_EQ(p.VipName, QStringLiteral("귀빈"));
        EXPECT_EQ(p.ParkedTexts[4], QStringLiteral("e"));
        // Edited inside the popup so the check after it can tell whether the popup's copy reaches
        // the options.
        p.ParkedTexts[0] = QStringLiteral("A");
    });
    // The box must start unticked. setChecked(true) on a ticked box emits no change, and no popup
    // would come.
    ASSERT_FALSE(named<widgets::CheckBox>(*s, "ckbVipYn")->isChecked());
    named<widgets::CheckBox>(*s, "ckbVipYn")->setChecked(true);
    EXPECT_EQ(shown, 1);
    // Cancelled: the parked texts come back all the same, the stay is untouched.
    EXPECT_EQ(s->options->VipParked.first(), QStringLiteral("A"));
    EXPECT_EQ(named<widgets::MaskEdit>(*s, "wmeCheckInDate")->unmaskedText(), date(5));
    EXPECT_EQ(named<widgets::Edit>(*s, "wedNights")->text(), QStringLiteral("2"));
}

// The popup shows what the register holds for the booking and is handed the
// booking's room type; 확인 after the host and party size typed keeps every
// other value, marks the booking as a VIP as a version of it, and the entry
// goes on from that version.
TEST_P(EntryPopupsTest, VipPopupKeepsTheRegistersValuesAndMarksTheBooking)
{
    // Seeds one register row for the booking with an empty ROOM_TYPE, so a G shown or stored later
    // can only come from the booking.
    exec(QStringLiteral("INSERT INTO CA060MS (SEQ_NO, RSV_NO, GREETING, VIP_NAME, VIP_PAX, COMPANY, TITLE, "
                        "CHECKIN_DATE, CHECKOUT_DATE, ROOM_NO, ROOM_TYPE, ROOM_RATE, ROOM_TREATMENT, REMARKS, "
                        "CANCEL_YN) VALUES (1, '9900000101', '환영합니다', '한가람', '2', '솔봉상사(주)', '대표이사', "
                        "'%1', '%2', '10501', '', 150000, '과일 바구니', '조용한 방', 'N')")
             .arg(date(5), date(7)));
    // VIP_YN starts at N, so the check afterwards sees that the popup's OK set it.
    exec(QStringLiteral("UPDATE CA010MS SET VIP_YN = 'N' WHERE RSV_NO = '9900000101'"));
    // Adds room type G for outlet 1002 to DZ022MS, the type and outlet the seeded booking carries.
    exec(QStringLiteral("INSERT INTO DZ022MS (UPJANG_CODE, ROOM_TYPE, ROOM_VIEW) VALUES ('1002', 'G', '00')"));
    auto s = openBooking();
    // The version is 0 on load. After the mark it must be 1, matching CHANGE_SEQ.
    ASSERT_EQ(s->state.HotelRsvVersion, QStringLiteral("0"));
    answer<TfrmCAH021>(QDialog::Accepted, [this](TfrmCAH021 &p) {
        // The popup is shown and activated before its edits and button are used.
        ASSERT_TRUE(showActive(&p));
        EXPECT_EQ(p.edtGreeting->text(), QStringLiteral("환영합니다"));
        EXPECT_EQ(p.edtPAX->text(), QStringLiteral("2"));
        EXPECT_EQ(p.edtCompany->text(), QStringLiteral("솔봉상사(주)"));
        EXPECT_EQ(p.edtTitle->text(), QStringLiteral("대표이사"));
        EXPECT_EQ(p.edtTreatment->text(), QStringLiteral("과일 바구니"));
        EXPECT_EQ(p.lblRoomType->text(), QStringLiteral("G"));
        EXPECT_EQ(p.lblRoomNo->text(), QStringLiteral("10501"));
        // Only the greeting and party size change. Every other field must reach the register as it
        // was loaded.
        p.edtGreeting->setText(QStringLiteral("김접대"));
        p.edtPAX->setText(QStringLiteral("3"));
        // Answers the popup's question with yes.
        prompter.answers = {true};
        p.bbtOK->click();
        // On failure, the prompter's last text shows why the popup did not accept.
        EXPECT_EQ(p.result(), QDialog::Accepted) << prompter.last().toStdString();
    });
    named<widgets::CheckBox>(*s, "ckbVipYn")->setChecked(true);
    EXPECT_EQ(shown, 1);
    // There is still one register row, so the save changed the seeded row and added none.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA060MS")), QStringLiteral("1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT GREETING || '/' || VIP_PAX || '/' || COMPANY || '/' || TITLE || '/' || "
                                    "ROOM_TYPE || '/' || ROOM_NO || '/' || ROOM_RATE || '/' || ROOM_TREATMENT || '/' "
                                    "|| REMARKS FROM CA060MS")),
              QStringLiteral("김접대/3/솔봉상사(주)/대표이사/G/10501/150000/과일 바구니/조용한 방"));
    // The mark raises CHANGE_SEQ from 0 to 1 along with VIP_YN.
    EXPECT_EQ(scalar(QStringLiteral("SELECT VIP_YN || '/' || CHANGE_SEQ FROM CA010MS WHERE RSV_NO = '9900000101'")),
              QStringLiteral("Y/1"));
    // The history table CA010MH gets VIP_YN Y for the booking as well.
    EXPECT_EQ(scalar(QStringLiteral("SELECT VIP_YN FROM CA010MH WHERE RSV_NO = '9900000101'")), QStringLiteral("Y"));
    // The entry's state now carries version 1, the CHANGE_SEQ just written.
    EXPECT_EQ(s->state.HotelRsvVersion, QStringLiteral("1"));
}

// A member's VIP booking opened by its number after another booking and F8,
// the form showing the member's hotel's room type DX until the booking is
// in: the popup comes once the booking is loaded, with its room type G, and
// its 확인 stores G in the register.
TEST_P(EntryPopupsTest, AVipBookingOpenedByNumberGetsItsPopupOnceLoadedWithItsOwnRoomType)
{
    // Two room types: DX at outlet 1001 for the other booking, and G at 1002 for the VIP booking.
    exec(QStringLiteral("INSERT INTO DZ022MS (UPJANG_CODE, ROOM_TYPE, ROOM_VIEW) VALUES ('1001', 'DX', '01'), "
                        "('1002', 'G', '00')"));
    // A second booking of type DX, opened first so that the form holds DX when the VIP booking is
    // searched.
    exec(QStringLiteral("INSERT INTO CA010MS (RSV_NO, STATUS_CODE, UPJANG_CODE, ROOM_TYPE, CHECKIN_DATE, NIGHTS, "
                        "CHECKOUT_DATE, ROOM_CNT, GUEST_NAME) VALUES ('9900000102', 'R', '1001', 'DX', '%1', 1, '%2', "
                        "1, '나그네')")
             .arg(date(3), date(4)));
    // The register row for the VIP booking already holds type G.
    exec(QStringLiteral("INSERT INTO CA060MS (SEQ_NO, RSV_NO, GREETING, VIP_NAME, CHECKIN_DATE, CHECKOUT_DATE, "
                        "ROOM_TYPE, CANCEL_YN) VALUES (1, '9900000101', '환영합니다', '한가람', '%1', '%2', 'G', 'N')")
             .arg(date(5), date(7)));
    addMember();
    // VIP_YN Y is what brings the popup when this booking loads. MEMBER_NO ties the booking to the
    // member just added.
    exec(QStringLiteral("UPDATE CA010MS SET VIP_YN = 'Y', MEMBER_NO = '0012345600' WHERE RSV_NO = '9900000101'"));
    QString shownType, formType, formGuest;
    // The handler reads the entry's room type and guest name at the moment the popup appears, to
    // prove the booking was in before it.
    answer<TfrmCAH021>(QDialog::Accepted, [&](TfrmCAH021 &p) {
        ASSERT_TRUE(showActive(&p));
        shownType = p.lblRoomType->text();
        // The entry is found among the top-level widgets because s is declared only after this
        // lambda and cannot be captured.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *entry = qobject_cast<TfrmCAI010 *>(w)) {
                formType = named<widgets::CodeCombo>(*entry, "wcbRoomType")->code();
                formGuest = named<widgets::Edit>(*entry, "wedGuestName")->text();
            }
        prompter.answers = {true};
        p.bbtOK->click();
    });
    // Opening the non-VIP booking must bring no popup.
    auto s = open(1, QStringLiteral("00000102"));
    ASSERT_EQ(s->state.HotelRsvNo, QStringLiteral("9900000102"));
    ASSERT_EQ(shown, 0);
    // After F8 the search kind is set, and the number is typed key by key and confirmed with
    // Return, as at the desk.
    press(s.get(), Qt::Key_F8);
    s->wcbSearch->setCurrentIndex(1);
    QTest::keyClicks(s->wedAccept, QStringLiteral("00000101"));
    QTest::keyClick(s->wedAccept, Qt::Key_Return);
    ASSERT_EQ(s->state.HotelRsvNo, QStringLiteral("9900000101"));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(formType, QStringLiteral("G")) << "the booking is in before its popup";
    EXPECT_EQ(formGuest, QStringLiteral("한가람"));
    EXPECT_EQ(shownType, QStringLiteral("G"));
    // Neither the load nor the save may show an error.
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList());
    EXPECT_EQ(scalar(QStringLiteral("SELECT ROOM_TYPE FROM CA060MS WHERE RSV_NO = '9900000101'")), QStringLiteral("G"));
    // The popup's save also writes G into CA050MS.
    EXPECT_EQ(scalar(QStringLiteral("SELECT ROOM_TYPE FROM CA050MS WHERE RSV_NO = '9900000101'")), QStringLiteral("G"));
}

// A booking another desk changed since the entry read it is not marked from
// that read: the save is refused and the register keeps what it held.
TEST_P(EntryPopupsTest, VipPopupFromAnOlderReadOfTheBookingIsRefused)
{
    auto s = openBooking();
    // CHANGE_SEQ jumps to 4 after the entry read version 0, so the entry's read no longer matches
    // the booking.
    exec(QStringLiteral("UPDATE CA010MS SET CHANGE_SEQ = 4 WHERE RSV_NO = '9900000101'"));
    answer<TfrmCAH021>(QDialog::Rejected, [this](TfrmCAH021 &p) {
        ASSERT_TRUE(showActive(&p));
        p.edtCompany->setText(QStringLiteral("솔봉상사(주)"));
        prompter.answers = {true};
        p.bbtOK->click();
        // A refused save keeps the popup open. The handler returns Rejected after it.
        EXPECT_TRUE(p.isVisible());
    });
    named<widgets::CheckBox>(*s, "ckbVipYn")->setChecked(true);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")),
              QStringList{QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r다른 단말기에서 변경된 예약입니다. "
                                         "다시 조회하십시오.")});
    // No register row is written.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA060MS")), QStringLiteral("0"));
    // The entry's version stays at the 0 it read.
    EXPECT_EQ(s->state.HotelRsvVersion, QStringLiteral("0"));
}

// The package popup gets the typed check-in, nights and room count. Its values reach the entry
// only when it ends with OK.
TEST_P(EntryPopupsTest, PackagePopupWritesBackOnlyAConfirmedChoice)
{
    auto s = openBooking();
    named<widgets::MaskEdit>(*s, "wmeCheckInDate")->setText(date(3));
    named<widgets::Edit>(*s, "wedNights")->setText(QStringLiteral("2"));
    named<widgets::Edit>(*s, "wedRoomCnt")->setText(QStringLiteral("1"));
    // The search text and guest type are kept, to prove that a cancelled popup leaves them
    // untouched.
    const QString accept = s->wedAccept->text();
    const QString guestType = named<widgets::Edit>(*s, "wedGuestType")->text();

    answer<TfrmCAH024>(QDialog::Rejected, [this](TfrmCAH024 &p) {
        EXPECT_EQ(p.CheckInDate, date(3));
        EXPECT_EQ(p.Nights, QStringLiteral("2"));
        EXPECT_EQ(p.RoomCount, QStringLiteral("1"));
        // What a half-done choice leaves behind must not reach the entry.
        p.Nights = QStringLiteral("7");
        p.PackageNo = QStringLiteral("P0009");
    });
    // Unticking first makes click() tick the box, and that tick brings the popup.
    named<widgets::CheckBox>(*s, "chkPKG")->setChecked(false);
    named<widgets::CheckBox>(*s, "chkPKG")->click();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(named<widgets::Edit>(*s, "wedNights")->text(), QStringLiteral("2"));
    EXPECT_EQ(s->wedAccept->text(), accept);
    EXPECT_EQ(named<widgets::Edit>(*s, "wedGuestType")->text(), guestType);
    EXPECT_TRUE(s->options->PackageNo.isEmpty());

    // The Accepted answer changes every value the popup hands back.
    answer<TfrmCAH024>(QDialog::Accepted, [this](TfrmCAH024 &p) {
        p.CheckInDate = date(4);
        p.Nights = QStringLiteral("3");
        p.RoomCount = QStringLiteral("2");
        p.PackageNo = QStringLiteral("P0001");
        p.PkgDetailText = QStringLiteral("조식 포함");
        p.PkgTotalAmt = QStringLiteral("450000");
    });
    named<widgets::CheckBox>(*s, "chkPKG")->setChecked(false);
    named<widgets::CheckBox>(*s, "chkPKG")->click();
    EXPECT_EQ(named<widgets::MaskEdit>(*s, "wmeCheckInDate")->unmaskedText(), date(4));
    EXPECT_EQ(named<widgets::Edit>(*s, "wedNights")->text(), QStringLiteral("3"));
    EXPECT_EQ(named<widgets::Edit>(*s, "wedRoomCnt")->text(), QStringLiteral("2"));
    // The package number lands in the search edit wedAccept.
    EXPECT_EQ(s->wedAccept->text(), QStringLiteral("P0001"));
    EXPECT_EQ(s->options->PkgDetailText, QStringLiteral("조식 포함"));
    // PkgTotalAmt is held as a number, so the text 450000 arrives as the integer 450000.
    EXPECT_EQ(s->options->PkgTotalAmt, 450000);
}

// bbtRAO_YN opens the village popup. Only an OK copies the shared choice into the label and shows
// the info text.
TEST_P(EntryPopupsTest, VillagePopupSetsTheFlagOnlyOnOk)
{
    auto s = openBooking();
    // The button is shown so it can be clicked, and the label starts at N so a change to Y is
    // visible.
    s->bbtRAO_YN->show();
    named<widgets::Label>(*s, "wLabRao_YN")->setText(QStringLiteral("N"));
    for (const int result : {int(QDialog::Rejected), int(QDialog::Accepted)}) {
        // Clearing per round keeps the first round's texts out of the second round's contains
        // check.
        prompter.clear();
        answer<TfrmCAH041>(result, [](TfrmCAH041 &p) {
            EXPECT_EQ(p.RsvNo, QStringLiteral("9900000101"));
            // The checkout date is passed as eight characters.
            EXPECT_EQ(p.CheckOutDate.size(), 8);
            EXPECT_TRUE(p.CurrentRaoYn.isEmpty());
            shared::RaoYnChoice = QStringLiteral("Y"); // as its 확인 leaves it
        });
        s->bbtRAO_YN->click();
        // Example: Rejected leaves the label at N with no info text; Accepted sets Y from the
        // choice the popup left and shows the text.
        const bool ok = result == QDialog::Accepted;
        EXPECT_EQ(named<widgets::Label>(*s, "wLabRao_YN")->text(), ok ? QStringLiteral("Y") : QStringLiteral("N"));
        EXPECT_EQ(prompter.texts(QStringLiteral("info"))
                      .contains(QStringLiteral("라온채 객실 등록을 하였습니다. 저장버튼을 누르세요. ")),
                  ok);
    }
    // One popup per round, two rounds.
    EXPECT_EQ(shown, 2);
}

// The consultation menu's 신규: the popup gets the applicant; the notes are
// read again only when it wrote one.
TEST_P(EntryPopupsTest, ConsultationNoteReloadsTheNotesOnlyOnOk)
{
    // Kind 0 searches the member number. The loaded member's number is the APP_NO that the notes
    // are stored under.
    auto s = open(0, QStringLiteral("4100230000"));
    const QString appNo = s->state.Member->MemberNo;
    ASSERT_FALSE(appNo.isEmpty());
    // The row count before any note. Each round's handler inserts one note, so after the Accepted
    // round the reload shows both.
    const int before = s->rgrConsult->rowCount();
    // Pre-incremented in the handler, so the two notes get KEY_SEQ 101 and 102.
    int key = 100;
    for (const int result : {int(QDialog::Rejected), int(QDialog::Accepted)}) {
        answer<TfrmCAH005>(result, [&](TfrmCAH005 &p) {
            EXPECT_EQ(p.MemberNo, named<widgets::Label>(*s, "wlbMainMemberNo")->text());
            EXPECT_EQ(p.AppName, named<widgets::Edit>(*s, "wedAcceptName")->text());
            // The screen sets the shared ConsultEditStatus to 2 before this popup opens.
            EXPECT_EQ(shared::ConsultEditStatus, QStringLiteral("2"));
            db::Query q(db(), QStringLiteral("INSERT INTO CA040MS (APP_NO, CONSULT_DATE, KEY_SEQ, REMARKS) "
                                             "VALUES (:A, :D, :K, '메모')"));
            q.setParam(QStringLiteral("A"), appNo);
            q.setParam(QStringLiteral("D"), date(0));
            q.setParam(QStringLiteral("K"), ++key);
            q.execSql();
        });
        // Action 0 of popConsult is the new-note entry.
        named<QMenu>(*s, "popConsult")->actions().at(0)->trigger();
        // Example: with 3 rows before, Rejected leaves 3 although a note was inserted; Accepted
        // reloads and shows 5.
        EXPECT_EQ(s->rgrConsult->rowCount(), result == QDialog::Accepted ? before + 2 : before);
    }
    EXPECT_EQ(shown, 2);

    // 삭제 asks and deletes without showing the popup; a "no" keeps the note.
    const int rows = s->rgrConsult->rowCount();
    ASSERT_GT(rows, 0);
    // The last row is selected so that its column 4, the KEY_SEQ, names the note the delete
    // targets.
    s->rgrConsult->setCurrentRow(rows - 1);
    const QString keySeq = s->rgrConsult->text(rows - 1, 4);
    // Counts the selected note in the database directly, apart from the grid.
    auto notes = [&] {
        db::Query q(db(), QStringLiteral("SELECT COUNT(*) AS N FROM CA040MS WHERE APP_NO = :A AND KEY_SEQ = :K"));
        q.setParam(QStringLiteral("A"), appNo);
        q.setParam(QStringLiteral("K"), keySeq.toInt());
        q.open();
        return q.asInt(QStringLiteral("N"));
    };
    // First a no, which must keep both the note and the row, then a yes, which removes both.
    for (const bool yes : {false, true}) {
        prompter.clear();
        prompter.answers = {yes};
        // Action 2 is the delete entry. It must ask exactly one question.
        named<QMenu>(*s, "popConsult")->actions().at(2)->trigger();
        EXPECT_EQ(prompter.texts(QStringLiteral("question")).size(), 1);
        EXPECT_EQ(notes(), yes ? 0 : 1);
        EXPECT_EQ(s->rgrConsult->rowCount(), yes ? rows - 1 : rows);
    }
    EXPECT_EQ(shown, 2) << "a delete never shows the popup";
}

} // namespace

// TEST_P only defines the parameterised tests; this macro instantiates them for the fixture.
NUVE_DB_TEST(EntryPopupsTest);
