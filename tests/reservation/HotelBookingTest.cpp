/*
 * Drives the hotel booking screen end to end and checks what reaches the screen, the message boxes
 * and the database. Most tests follow one path: open() gives a screen, searchMember picks the
 * member, enterStay fills the stay's conditions, F4 runs the check that prices the stay and opens
 * the guest panel, and enterGuest then save() store it. Later saves and cancels go through the
 * same screen after selectRow and a double click or the list's menu. Every message box is recorded
 * by prompter, which the tests read by kind, answer, or intercept through onModal. Results are
 * read back by SQL through scalar, and some tests call the server procedures directly with
 * db::StoredProc.
 */
#include "reservation/CAH003.h"
#include "reservation/EntryForecast.h"
#include "reservation/EntryGolf.h"
#include "reservation/EntryHotel.h"
#include "reservation/EntryListMenu.h"
#include "tests/support/HotelBookingFixture.h"
#include "tests/support/NamedControl.h"
#include "tests/support/Typing.h"
#include "tests/support/Workstations.h"

#include "common/Utils.h"
#include "platform/db/DbError.h"
#include "platform/db/StoredProc.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QPaintEvent>
#include <QPushButton>
#include <QRegion>

#include <functional>
#include <mutex>
#include <tuple>

namespace
{

// A first booking goes through check and save: the check prices the stay and locks the conditions
// for the guest panel, and the save numbers it, writes the stay, its nights and their history, and
// leaves the screen changing the new row.
TEST_P(HotelBookingTest, NewStayIsSavedWithItsNightsInventoryAndHistory)
{
    // With LAST_NO at 1233 the save takes 1234, which appears as RSV_NO 9900001234 and as [1234]
    // in both the info box and the message label.
    exec("INSERT INTO ZZ_SEQUENCE (SEQ_NAME, LAST_NO) VALUES ('RSV_NO', 1233)");
    auto s = open();
    searchMember(*s);
    // The stay checks in on date(10) for three nights, so it covers the nights of days 10, 11 and
    // 12 and checks out on day 13.
    enterStay(*s, date(10), QStringLiteral("3"));
    // F4 runs the check. A passing check locks panUpjang and enables panGuest, which the
    // assertions below rely on before any guest is typed.
    key(*s, Qt::Key_F4);
    ASSERT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    // Three nights at 100000 each, the rate the nights table reads back below, give 3 × 100000 =
    // 300000.
    EXPECT_EQ(named<widgets::NumberLabel>(*s, "wnlTotAmt")->value(), 300000);
    EXPECT_TRUE(ownEnabled(named(*s, "panGuest")));
    EXPECT_FALSE(ownEnabled(named(*s, "panUpjang")));

    enterGuest(*s);
    save(*s);
    EXPECT_EQ(s->state.HotelRsvNo, QStringLiteral("9900001234"));
    // The info text is compared exactly, so the 17 spaces after the bracketed number are part of
    // the expected message.
    EXPECT_TRUE(
        prompter.texts(QStringLiteral("info")).contains(QStringLiteral("예약번호  [1234]") + QString(17, u' ')));
    EXPECT_EQ(s->wlbMsg->text(), QStringLiteral("예약번호  [1234] 로 예약 되었습니다."));
    // After the save the edit status is Change, so a further save changes this booking rather than
    // making another one.
    EXPECT_EQ(s->state.HotelEditStatus, reservation::EditStatus::Change);
    EXPECT_EQ(s->statusMessage(), QStringLiteral("자료를 저장했습니다."));

    // CHECKOUT_DATE is date(13), that is date(10) plus the three nights.
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE || '/' || GUEST_NAME || '/' || ACCEPT_NAME || '/' || "
                                    "MEMBER_NO || '/' || CHECKOUT_DATE || '/' || TOT_AMT FROM CA010MS")),
              QStringLiteral("R/한손님/김신청/0012345600/%1/300000").arg(date(13)));
    // MOBILE_NO is read back only through FN_ZA010MS_04, so the test compares the number as that
    // function returns it, not as it is stored.
    EXPECT_EQ(scalar(QStringLiteral("SELECT FN_ZA010MS_04(MOBILE_NO) FROM CA010MS")), QStringLiteral("010-1234-5678"));
    // The hidden rate-change box in its grey state is no rate changed by hand.
    EXPECT_EQ(scalar(QStringLiteral("SELECT RATE_CHANGE_YN FROM CA010MS")), QStringLiteral("N"));
    // One CA011DT row for each night, and their amounts add up to the stay's total: 3 rows, 100000
    // + 100000 + 100000 = 300000.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) || '/' || SUM(USE_AMT) FROM CA011DT WHERE RSV_NO = '9900001234'")),
              QStringLiteral("3/300000"));
    // Days 9 and 13 lie outside the nights, so they hold nothing. A stay of n nights from check-in
    // day c books days c to c+n−1.
    for (int d : {9, 10, 11, 12, 13})
        EXPECT_EQ(booked(d), d >= 10 && d <= 12 ? 1 : 0) << "day " << d;
    // The history tables get one master row for the new booking and one night row for each of its
    // three nights.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA010MH WHERE RSV_NO = '9900001234'")), QStringLiteral("1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA011DH WHERE RSV_NO = '9900001234'")), QStringLiteral("3"));
    // The new reservation is the list's current row.
    EXPECT_EQ(named<widgets::Grid>(*s, "rgrPreRsv")
                  ->text(named<widgets::Grid>(*s, "rgrPreRsv")->currentRow(), QStringLiteral("RSV_NO")),
              QStringLiteral("9900001234"));
}

// The applicant takes the guest's name, and that name stands selected
// whenever the clerk comes to it: the applicant typed after a click replaces
// it, whether the click left the guest's name or came later.
TEST_P(HotelBookingTest, ApplicantTypedAfterAClickReplacesTheGuestsName)
{
    // Both orders run in one test, and each pass opens its own screen so the first pass leaves
    // nothing behind for the second.
    for (const bool clickLeavesTheGuest : {true, false}) {
        SCOPED_TRACE(clickLeavesTheGuest ? "the click leaves the guest" : "the click comes later");
        auto s = open();
        searchMember(*s);
        enterStay(*s, date(10), QStringLiteral("1"));
        key(*s, Qt::Key_F4);
        auto *guest = named<widgets::Edit>(*s, "wedGuestName");
        auto *applicant = named<widgets::Edit>(*s, "wedAcceptName");
        // The applicant is emptied first, so whatever it holds later can only have come from the
        // guest's name.
        applicant->clear();
        ASSERT_TRUE(showActive(s.get())); // the check's progress window took the activation
        guest->setFocus();
        guest->setText(QStringLiteral("황해솔"));
        // When the click comes later, focus first moves away to the mobile field. That move is
        // what copies the name into the applicant, and the assertion proves the copy happened
        // before the click.
        if (!clickLeavesTheGuest) {
            named<widgets::Edit>(*s, "wmeMobileNo")->setFocus();
            QCoreApplication::processEvents();
            ASSERT_EQ(applicant->text(), QStringLiteral("황해솔"));
        }
        // clickAndType clicks and then types. Because the copied name stands selected, the typed
        // text replaces it, which the next line asserts.
        clickAndType(applicant, QStringLiteral("김신청"));
        EXPECT_EQ(applicant->text(), QStringLiteral("김신청"));
    }
}

// Each refused condition names its field, and nothing reaches the server.
TEST_P(HotelBookingTest, CheckRefusesBadConditionsInItsOrder)
{
    // Every place first gets an old task date, then place 1002 gets date(5). The earliest check-in
    // allowed there is date(5), so date(4) falls before it.
    exec("UPDATE DZ010MS SET TASK_DATE = '20000101'");
    db::Query task(db(), QStringLiteral("UPDATE DZ010MS SET TASK_DATE = :D WHERE UPJANG_CODE = '1002'"));
    task.setParam(QStringLiteral("D"), date(5));
    task.execSql();
    // Each case holds a check-in offset, nights, rooms and the single error expected. nullptr
    // means the check must pass. "0" and "abc" both fail the nights rule, as zero and as a
    // non-number.
    const struct {
        int checkin;
        const char *nights, *rooms, *message;
    } cases[] = {
        {4, "1", "1", "이전 일자는 입력할 수 없습니다."},
        {5, "0", "1", "박수을(를) 정확히 입력하십시오."},
        {5, "abc", "1", "박수을(를) 정확히 입력하십시오."},
        {5, "1", "0", "객실수을(를) 정확히 입력하십시오."},
        {5, "1", "1", nullptr}, // the task date itself passes
    };
    // Each case opens a fresh screen, so the panels locked or opened by one case do not carry into
    // the next.
    for (const auto &c : cases) {
        auto s = open();
        searchMember(*s);
        enterStay(*s, date(c.checkin), QString::fromLatin1(c.nights), QString::fromLatin1(c.rooms));
        // The recorded messages are cleared after the setup, so only the check's own boxes are
        // compared.
        prompter.clear();
        key(*s, Qt::Key_F4);
        // A refused check leaves panUpjang open for correction and panGuest locked. A passing one
        // opens panGuest.
        if (c.message) {
            EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{QString::fromUtf8(c.message)});
            EXPECT_TRUE(ownEnabled(named(*s, "panUpjang")));
            EXPECT_FALSE(ownEnabled(named(*s, "panGuest")));
        } else {
            EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
            EXPECT_TRUE(ownEnabled(named(*s, "panGuest")));
        }
    }
}

// A fully paid account may not hold two stays on one night; a change may.
TEST_P(HotelBookingTest, SameNightOfTheSameAccountIsRefusedForANewStayOnly)
{
    // The fully paid account row (FULL_PAYMENT_CODE 'Y') is what makes the one-night-per-account
    // rule apply.
    exec("INSERT INTO AA010MS (MEMBER_NO, SALEINLOT_CNT, COMMODITY_TYPE, BUYING_CODE, BOND_CODE, FULL_PAYMENT_CODE) "
         "VALUES ('0012345600', '01', 'E', 'P', '04', 'Y')");
    // The existing stay, under 0012345601, holds only the night of date(12): one night, recorded
    // by the single CA011DT row inserted below.
    db::Query q(db(), QStringLiteral("INSERT INTO CA010MS (RSV_NO, STATUS_CODE, MEMBER_NO, GUEST_TYPE, UPJANG_CODE, "
                                     "ROOM_TYPE, CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, ROOM_CNT) VALUES ('9900000555', "
                                     "'R', '0012345601', '100', '1001', 'DX', :IN, 1, :OUT, 1)"));
    q.setParam(QStringLiteral("IN"), date(12));
    q.setParam(QStringLiteral("OUT"), date(13));
    q.execSql();
    db::Query n(db(), QStringLiteral("INSERT INTO CA011DT (RSV_NO, USE_DATE) VALUES ('9900000555', :D)"));
    n.setParam(QStringLiteral("D"), date(12));
    n.execSql();
    const QString duplicate =
        QStringLiteral("입력된 회원번호와 같은 일자로 이미 예약되어 있습니다. 확인하시기 바랍니다.");
    using reservation::EditStatus;
    // New stays start on date(10). With 2 nights they cover days 10–11, miss day 12 and pass. With
    // 3 nights they reach day 12 and are refused. The same 3 nights as a Change pass.
    for (const auto &[status, nights, refused] :
         {std::tuple{EditStatus::New, "2", false}, std::tuple{EditStatus::New, "3", true},
          std::tuple{EditStatus::Change, "3", false}}) {
        auto s = open();
        searchMember(*s);
        enterStay(*s, date(10), QString::fromLatin1(nights));
        // The status is set straight on the screen state after enterStay, so the check treats the
        // stay as a change without loading any booking.
        s->state.HotelEditStatus = status;
        prompter.clear();
        key(*s, Qt::Key_F4);
        EXPECT_EQ(prompter.texts(QStringLiteral("error")).contains(duplicate), refused) << int(status) << "/" << nights;
        // The guest panel opens exactly when the check was not refused, so this mirrors the
        // duplicate assertion.
        EXPECT_EQ(ownEnabled(named(*s, "panGuest")), !refused) << int(status) << "/" << nights;
    }
}

TEST_P(HotelBookingTest, ServerRefusalOfTheCheckFocusesCancel)
{
    // setRooms(0) leaves no rooms, so the check passes on the screen and is refused by the server,
    // with code 2005 and its short-of-rooms text.
    setRooms(0);
    auto s = open();
    searchMember(*s);
    enterStay(*s, date(10), QStringLiteral("2"));
    key(*s, Qt::Key_F4);
    ASSERT_EQ(prompter.texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(prompter.last().contains(QStringLiteral("객실이 부족합니다"))) << prompter.last().toStdString();
    // The server's message code is kept in state.WooDae, where the screen reads it to decide how
    // to react.
    EXPECT_EQ(s->state.WooDae->MsgCode, QStringLiteral("2005"));
    // After a server refusal, focus goes to the cancel button and the guest panel stays locked.
    EXPECT_EQ(s->focusWidget(), s->bbtCancel);
    EXPECT_FALSE(ownEnabled(named(*s, "panGuest")));
}

// A save that is refused or declined writes nothing and reports no save.
TEST_P(HotelBookingTest, RefusedOrDeclinedSaveWritesNothingAndReportsNoSave)
{
    auto s = open();
    searchMember(*s);
    enterStay(*s, date(10), QStringLiteral("2"));
    key(*s, Qt::Key_F4);

    // An applicant made only of digits is refused before any save question, and focus returns to
    // the applicant field so it can be retyped.
    enterGuest(*s, QStringLiteral("123"));
    save(*s);
    EXPECT_EQ(prompter.last(), QStringLiteral("숫자로 구성된 신청자명을 입력할 수 없습니다."));
    EXPECT_EQ(s->focusWidget(), named<widgets::Edit>(*s, "wedAcceptName"));

    named<widgets::Edit>(*s, "wedAcceptName")->setText(QStringLiteral("김신청1")); // letters followed by a digit pass
    // The queued false answer declines the question F2 raises, so nothing is saved and the status
    // message never reports a save.
    prompter.answers = {false};
    key(*s, Qt::Key_F2);
    EXPECT_EQ(prompter.last(), QStringLiteral("저장(H) 하시겠습니까?"));
    EXPECT_NE(s->statusMessage(), QStringLiteral("자료를 저장했습니다."));

    // Another workstation takes the last rooms of the second night meanwhile.
    exec("UPDATE CX020MS SET INVENTORY_CNT = USE_CNT");
    // The inventory was filled up after the check passed, so this save reaches the server and is
    // refused there.
    prompter.clear();
    save(*s);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(prompter.last().contains(QStringLiteral("객실이 부족합니다"))) << prompter.last().toStdString();
    EXPECT_NE(s->statusMessage(), QStringLiteral("자료를 저장했습니다."));
    // None of the three tables keeps a row from the refused save, so whatever it wrote before the
    // refusal was undone with it.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA010MS")), QStringLiteral("0"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA011DT")), QStringLiteral("0"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA010MH")), QStringLiteral("0"));
    EXPECT_EQ(booked(10), 5);
    // The refusal leaves no transaction open on the test connection.
    EXPECT_FALSE(db().inTransaction());
}

// A save the database fails is told once, in the save's own words.
TEST_P(HotelBookingTest, AFailedSaveIsToldInOneBox)
{
    auto s = open();
    searchMember(*s);
    enterStay(*s, date(10), QStringLiteral("2"));
    key(*s, Qt::Key_F4);
    enterGuest(*s);
    // Dropping the history table makes the save fail inside the database after the screen's own
    // checks have passed.
    db().exec(QStringLiteral("DROP TABLE CA010MH"));
    save(*s);
    const QStringList errors = prompter.texts(QStringLiteral("error"));
    // Joining every error with | makes a second box visible in the failure text if one appears.
    ASSERT_EQ(errors.size(), 1) << errors.join(u'|').toStdString();
    // The one box begins with the save's own heading and error-content lines, with \r as the line
    // breaks.
    EXPECT_TRUE(errors.first().startsWith(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r")))
        << errors.first().toStdString();
    // No stay row is left behind by the failed save.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA010MS")), QStringLiteral("0"));
}

// A save refused for want of rooms says what is left, and the page goes back
// to its conditions with the guest kept: another stay, checked again, saves.
TEST_P(HotelBookingTest, SaveRefusedForRoomsReturnsToTheConditions)
{
    auto s = open();
    searchMember(*s);
    // Two rooms for two nights, so the later inventory cut leaves too few rooms on the first
    // night.
    enterStay(*s, date(10), QStringLiteral("2"), QStringLiteral("2"));
    key(*s, Qt::Key_F4);
    enterGuest(*s);
    // Another workstation leaves one room of the first night meanwhile.
    exec(QStringLiteral("UPDATE CX020MS SET INVENTORY_CNT = 4 WHERE USE_DATE = '%1'").arg(date(10)));
    // The first night now has 1 room left against the 2 asked. The error names that night in
    // FormatDate8 form along with both counts.
    save(*s);
    EXPECT_EQ(
        prompter.texts(QStringLiteral("error")),
        QStringList{QStringLiteral("%1 일자 G 객실이 부족합니다. (잔여 1실, 요청 2실)").arg(FormatDate8(date(10)))});
    // The conditions controls are usable again, the guest panel is locked, and focus lands on the
    // check-in date so the clerk can move the stay.
    for (const char *control : {"wmeCheckInDate", "wedRoomCnt", "bbtCheck"})
        EXPECT_TRUE(named(*s, control)->isEnabled()) << control;
    EXPECT_FALSE(ownEnabled(named(*s, "panGuest")));
    EXPECT_EQ(s->focusWidget(), named<widgets::MaskEdit>(*s, "wmeCheckInDate"));

    // Moving check-in to date(12) with the same two rooms and nights passes the check. The guest
    // name typed before the refusal is still there.
    named<widgets::MaskEdit>(*s, "wmeCheckInDate")->setText(date(12));
    prompter.clear();
    key(*s, Qt::Key_F4);
    ASSERT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    EXPECT_TRUE(ownEnabled(named(*s, "panGuest")));
    EXPECT_EQ(named<widgets::Edit>(*s, "wedGuestName")->text(), QStringLiteral("한손님"));
    save(*s);
    // The stored row shows the moved check-in, the two rooms and the kept guest name.
    EXPECT_EQ(scalar(QStringLiteral("SELECT CHECKIN_DATE || '/' || ROOM_CNT || '/' || GUEST_NAME FROM CA010MS")),
              date(12) + QStringLiteral("/2/한손님"));
}

// A check fills the guest from one person only: after a guest's stay, the
// member's own (no guest named) takes his name and none of her numbers.
TEST_P(HotelBookingTest, TheMembersOwnStayAfterAGuestsCarriesNoneOfHerNumbers)
{
    auto s = open();
    searchMember(*s);
    enterStay(*s, date(10), QStringLiteral("1"));
    key(*s, Qt::Key_F4);
    enterGuest(*s);
    auto *name = named<widgets::Edit>(*s, "wedGuestName");
    auto *idNo = named<widgets::Edit>(*s, "wedGuestIdNo");
    auto *mobile = named<widgets::Edit>(*s, "wmeMobileNo");
    auto *tel = named<widgets::Edit>(*s, "wmeGuestTelNo");
    // The guest gets her own name, ID, mobile and telephone before the first save.
    name->setText(QStringLiteral("김하나"));
    idNo->setText(QStringLiteral("8001011000312"));
    mobile->setText(QStringLiteral("010-3031-1031"));
    tel->setText(QStringLiteral("033-610-3031"));
    save(*s);
    // The assertion guards the setup. After the save, the member state holds the guest's name, the
    // state the next booking must not inherit from.
    ASSERT_EQ(s->state.Member->GuestName, QStringLiteral("김하나")) << prompter.texts().join(u'|').toStdString();

    // F5 starts a new booking. The second stay names no guest, so the check fills the guest panel
    // from the member himself.
    key(*s, Qt::Key_F5);
    enterStay(*s, date(12), QStringLiteral("1"));
    key(*s, Qt::Key_F4);
    ASSERT_TRUE(ownEnabled(named(*s, "panGuest"))) << prompter.texts().join(u'|').toStdString();
    EXPECT_EQ(name->text(), QStringLiteral("나누리"));
    // All three numbers must be empty after trimming, so the joined text is just the two
    // separators.
    EXPECT_EQ(idNo->text() + u'/' + mobile->text().trimmed() + u'/' + tel->text().trimmed(), QStringLiteral("//"));
}

// A booking opened with its deposits, then 신규(F5) and a new stay saved:
// the deposit label tells of the booking in hand, not of the one before.
TEST_P(HotelBookingTest, ANewStayShowsItsOwnDepositsNotThePreviousBookings)
{
    auto s = open();
    searchMember(*s);
    // book() returns the new reservation number, and an empty string means the booking failed.
    const QString first = book(*s);
    ASSERT_FALSE(first.isEmpty()) << prompter.last().toStdString();
    // Two deposits are added for the booking: 20000 with IPGUM_YN 'N' and 150000 with IPGUM_YN
    // 'Y'.
    exec(QStringLiteral("INSERT INTO CB010MS (KEY_SEQ, RSV_NO, PAY_CODE, APP_DATE, RSV_AMT, IPGUM_YN) VALUES "
                        "(990001, '%1', '115', '%2', 20000, 'N'), (990002, '%1', '120', '%2', 150000, 'Y')")
             .arg(first, date(0)));
    // Selecting the row and double-clicking it opens the booking, which loads its deposits into
    // the label as 20,000/150,000.
    selectRow(*s, first);
    s->hotel->rgrPreRsvDblClick();
    auto *label = named<widgets::Label>(*s, "wlbRsvAmt");
    ASSERT_EQ(label->text(), QStringLiteral("20,000/150,000"));

    // F5 clears the label before any new stay is entered.
    key(*s, Qt::Key_F5);
    EXPECT_EQ(label->text(), QStringLiteral("0/0"));
    enterStay(*s, date(20), QStringLiteral("1"));
    key(*s, Qt::Key_F4);
    enterGuest(*s);
    save(*s);
    // The save gave a different, non-empty number, and the label still reads 0/0, so it was loaded
    // for the new booking and not left from the old one.
    ASSERT_NE(s->state.HotelRsvNo, first);
    ASSERT_FALSE(s->state.HotelRsvNo.isEmpty()) << prompter.last().toStdString();
    EXPECT_EQ(label->text(), QStringLiteral("0/0"));
}

// A change gives back the nights it leaves and may keep the last room it holds.
TEST_P(HotelBookingTest, ChangeRebuildsTheNightsAndKeepsItsOwnRooms)
{
    // There is one room per night, so the change can pass only if the booking's own held room
    // counts as free to it.
    setRooms(1);
    auto s = open();
    searchMember(*s);
    const QString no = book(*s);
    ASSERT_FALSE(no.isEmpty()) << prompter.last().toStdString();
    ASSERT_EQ(booked(12), 1);

    selectRow(*s, no);
    s->hotel->rgrPreRsvDblClick();
    EXPECT_EQ(s->state.HotelEditStatus, reservation::EditStatus::Change);
    // no.mid(2) drops the first two characters, so "9900001234" becomes "00001234", and toInt
    // gives 1234 for the message.
    EXPECT_EQ(s->wlbMsg->text(), QStringLiteral("예약번호 %1 변경 중...").arg(no.mid(2).toInt()));
    EXPECT_EQ(named<widgets::Edit>(*s, "wedNights")->text(), QStringLiteral("3"));
    EXPECT_EQ(named<widgets::NumberLabel>(*s, "wnlTotAmt")->value(), 300000);
    EXPECT_EQ(named<widgets::Label>(*s, "wlbRsvAmt")->text(), QStringLiteral("0/0"));

    // The stay is cut from three nights to two, which leaves the night of day 12.
    named<widgets::Edit>(*s, "wedNights")->setText(QStringLiteral("2"));
    prompter.clear();
    key(*s, Qt::Key_F4);
    ASSERT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    save(*s);
    EXPECT_EQ(s->wlbMsg->text(), QStringLiteral("예약번호  [%1] (을)를 변경하였습니다.").arg(no.mid(2).toInt()));
    // Two nights at 100000 give 200000.
    EXPECT_EQ(scalar(QStringLiteral("SELECT NIGHTS || '/' || TOT_AMT FROM CA010MS WHERE RSV_NO = '%1'").arg(no)),
              QStringLiteral("2/200000"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA011DT WHERE RSV_NO = '%1'").arg(no)), QStringLiteral("2"));
    // Day 11 is still held by the booking, and day 12 is released.
    EXPECT_EQ(booked(11), 1);
    EXPECT_EQ(booked(12), 0) << "the night left is given back";
    // History now has two rows for the booking: one from its creation and one from this change.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA010MH WHERE RSV_NO = '%1'").arg(no)), QStringLiteral("2"));
}

// A stay whose second night was taken from another view (as a transfer may
// take it) is checked and changed with each night kept where it was taken:
// the view it names has no room that night, its own row has its own.
TEST_P(HotelBookingTest, AStayOfTwoViewsIsChangedWithEachNightWhereItWasTaken)
{
    setRooms(1);
    auto s = open();
    searchMember(*s);
    const QString no = book(*s);
    ASSERT_FALSE(no.isEmpty()) << prompter.last().toStdString();
    // Each view-00 inventory row is copied to view 01 with USE_CNT 1, so both views have rows on
    // every night of the stay.
    exec("INSERT INTO CX020MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, USE_CNT) SELECT USE_DATE, "
         "UPJANG_CODE, ROOM_TYPE, '01', EXCLUSIVE_CODE, 1 FROM CX020MS WHERE ROOM_VIEW = '00'");
    // The stay's second night is recorded as taken from view 01, while the other nights stay on
    // 00.
    db().exec(QStringLiteral("UPDATE CA011DT SET TAKEN_VIEW = '01' WHERE RSV_NO = '%1' AND USE_DATE = '%2'")
                  .arg(no, date(11)));
    // On date(11) the view-01 row gets 1 inventory and 1 use, and every other row that day gets 0.
    // View 00 then has no room on the second night.
    db().exec(QStringLiteral("UPDATE CX020MS SET INVENTORY_CNT = CASE WHEN ROOM_VIEW = '01' THEN 1 ELSE 0 END, "
                             "USE_CNT = CASE WHEN ROOM_VIEW = '01' THEN 1 ELSE 0 END WHERE USE_DATE = '%1'")
                  .arg(date(11)));
    // rows() reports how many inventory rows hold anything, and the view-01 inventory on date(11).
    const auto rows = [&] {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM CX020MS WHERE INVENTORY_CNT > 0")) + u'/' +
               scalar(QStringLiteral("SELECT SUM(INVENTORY_CNT) FROM CX020MS WHERE USE_DATE = '%1' AND ROOM_VIEW = "
                                     "'01'")
                          .arg(date(11)));
    };
    // taken() lists the view each night was taken from, in date order.
    const auto taken = [&] {
        QStringList views;
        db::Query q(db(), QStringLiteral("SELECT TAKEN_VIEW FROM CA011DT WHERE RSV_NO = :R ORDER BY USE_DATE"));
        q.setParam(QStringLiteral("R"), no);
        for (q.open(); !q.eof(); q.next())
            views << q.asString(QStringLiteral("TAKEN_VIEW"));
        return views.join(u',');
    };
    // Both baselines are fixed before the change, so the assertions after the save compare against
    // a known state.
    ASSERT_EQ(taken(), QStringLiteral("00,01,00"));
    ASSERT_EQ(rows(), QStringLiteral("3/1"));

    selectRow(*s, no);
    s->hotel->rgrPreRsvDblClick();
    ASSERT_EQ(s->state.HotelEditStatus, reservation::EditStatus::Change);
    // The form shows the stay's own view 00, although one of its nights sits in 01.
    ASSERT_EQ(named<widgets::CodeCombo>(*s, "wcbRoomView")->code(), QStringLiteral("00"));
    prompter.clear();
    key(*s, Qt::Key_F4);
    ASSERT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    // Only the mobile number is changed, so the nights themselves are rebuilt without any change
    // to the stay's conditions.
    named<widgets::Edit>(*s, "wmeMobileNo")->setText(QStringLiteral("010-2222-3333"));
    save(*s);
    ASSERT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    // A second history row proves the change was saved and not silently skipped.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA010MH WHERE RSV_NO = '%1'").arg(no)), QStringLiteral("2"))
        << "the change is saved";
    // After the change each night is still on the view it was taken from. Since view 00 has no
    // room on date(11), the night could only pass by keeping its own 01 row.
    EXPECT_EQ(taken(), QStringLiteral("00,01,00"));
    EXPECT_EQ(rows(), QStringLiteral("3/1")) << "each night on the row it was taken from, once";
}

// Each night takes its own season's price; a rate changed by hand survives a change.
TEST_P(HotelBookingTest, NightsArePricedEachAndAHandMadeRateIsKept)
{
    // Season '02' prices the G room of place 1002 at 130000. The update below puts date(11) in
    // that season.
    exec("INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
         "UNIT_AMT) VALUES ('1002', 'D1001', '02', '100', 'G', '1', '1', 130000)");
    db::Query peak(db(), QStringLiteral("UPDATE CX011MS SET SEASON_CODE = '02' WHERE USE_DATE = :D"));
    peak.setParam(QStringLiteral("D"), date(11));
    peak.execSql();
    auto s = open();
    searchMember(*s);
    const QString no = book(*s);
    ASSERT_FALSE(no.isEmpty()) << prompter.last().toStdString();
    // Only the second night takes the season price, so the total is 100000 + 130000 + 100000 =
    // 330000.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT USE_AMT FROM CA011DT WHERE RSV_NO = '%1' AND USE_DATE = '%2'").arg(no, date(11))),
        QStringLiteral("130000"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT TOT_AMT FROM CA010MS WHERE RSV_NO = '%1'").arg(no)),
              QStringLiteral("330000"));
    EXPECT_EQ(named<widgets::NumberLabel>(*s, "wnlTotAmt")->value(), 330000);

    // The rate changer set 50,000 a night.
    exec("UPDATE CA011DT SET USE_AMT = 50000");
    // The Y flag records that the rate was changed by hand. The reopened booking then shows 3 ×
    // 50000 = 150000.
    exec("UPDATE CA010MS SET RATE_CHANGE_YN = 'Y'");
    selectRow(*s, no);
    s->hotel->rgrPreRsvDblClick();
    EXPECT_EQ(named<widgets::NumberLabel>(*s, "wnlTotAmt")->value(), 150000);
    // Cut to two nights, the check keeps the shown amounts instead of pricing them again, and the
    // save stores 2 × 50000 = 100000.
    named<widgets::Edit>(*s, "wedNights")->setText(QStringLiteral("2"));
    key(*s, Qt::Key_F4);
    EXPECT_EQ(named<widgets::NumberLabel>(*s, "wnlTotAmt")->value(), 150000) << "the shown amounts stay";
    save(*s);
    EXPECT_EQ(scalar(QStringLiteral("SELECT TOT_AMT FROM CA010MS WHERE RSV_NO = '%1'").arg(no)),
              QStringLiteral("100000"));
}

// A Mom Over night takes its rate off that night alone, the same in the
// check's amounts and in the nights the save writes.
TEST_P(HotelBookingTest, MomOverNightIsPricedAloneByCheckAndSave)
{
    // Date(11) is marked Mom Over with 12.5 off, which applies to that night alone.
    db::Query mom(db(), QStringLiteral("UPDATE CX011MS SET MOM_OVER_YN = 'Y', HALIN_RATE = 12.5 WHERE USE_DATE = :D"));
    mom.setParam(QStringLiteral("D"), date(11));
    mom.execSql();
    auto s = open();
    searchMember(*s);
    enterStay(*s, date(10), QStringLiteral("3"));
    key(*s, Qt::Key_F4);
    // Only the middle night is reduced: 100000 × (1 − 0.125) = 87500, so the total is 100000 +
    // 87500 + 100000 = 287500.
    EXPECT_EQ(named<widgets::NumberLabel>(*s, "wnlTotAmt")->value(), 287500);
    enterGuest(*s);
    save(*s);
    const QString no = s->state.HotelRsvNo;
    ASSERT_FALSE(no.isEmpty()) << prompter.last().toStdString();
    // HALIN_RATE is multiplied by 10 and cast, so 12.5 reads as 125 and 0 as 0 in the joined text.
    const QString nights = QStringLiteral(
        "SELECT USE_DATE || '/' || USE_AMT || '/' || CAST(HALIN_RATE * 10 AS INTEGER) || '/' || MOM_OVER_YN "
        "FROM CA011DT WHERE RSV_NO = '%1' ORDER BY USE_DATE");
    db::Query q(db(), nights.arg(no));
    QStringList rows;
    for (q.open(); !q.eof(); q.next())
        rows << q.asString(0);
    q.close();
    EXPECT_EQ(rows, (QStringList{date(10) + QStringLiteral("/100000/0/N"), date(11) + QStringLiteral("/87500/125/Y"),
                                 date(12) + QStringLiteral("/100000/0/N")}));
    // The master keeps the plain nightly rate 100000 and MOM_OVER_YN N, and only its total carries
    // the reduced night.
    EXPECT_EQ(scalar(QStringLiteral("SELECT USE_AMT || '/' || TOT_AMT || '/' || MOM_OVER_YN FROM CA010MS")),
              QStringLiteral("100000/287500/N"));
}

// A Mom Over rate of more than a whole night, stored before the calendar
// held it, would charge that night below nothing: the save is refused naming
// the night and writes nothing, and so is such a charge in the rate popup.
TEST_P(HotelBookingTest, ANightChargedBelowNothingIsRefusedNamingIt)
{
    // A rate of 150 on date(11) takes off more than the night costs.
    exec(QStringLiteral("UPDATE CX011MS SET MOM_OVER_YN = 'Y', HALIN_RATE = 150 WHERE USE_DATE = '%1'").arg(date(11)));
    auto s = open();
    searchMember(*s);
    // The screen booking is refused. The single error names date(11) and the amount the server
    // computed, and nothing is written or taken.
    book(*s);
    const QString refused = QStringLiteral("%1 일자의 객실요금이 %2원입니다. 0원보다 작은 요금은 저장할 수 없습니다.");
    EXPECT_EQ(prompter.texts(QStringLiteral("error")),
              QStringList{refused.arg(FormatDate8(date(11)), QStringLiteral("-49,999"))});
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA010MS")), QStringLiteral("0"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA011DT")), QStringLiteral("0"));
    // Day 10 holds nothing either, so the refusal on the second night also gave back the first.
    EXPECT_EQ(booked(10), 0);

    // All of the night taken off is still a charge.
    exec("UPDATE CX011MS SET HALIN_RATE = 100");
    // With the rate at 100 the whole night is taken off. PR_CAI010_01, called directly, accepts it
    // and stores 0 for that night.
    db::StoredProc book(db(), QStringLiteral("PR_CAI010_01"));
    setStay(book, QStringLiteral("1"), QStringLiteral("한손님"));
    book.execProc();
    ASSERT_EQ(book.asString(QStringLiteral("AMSGCODE")), QStringLiteral("0000"))
        << book.asString(QStringLiteral("AMSG")).toStdString();
    const QString no = book.asString(QStringLiteral("ARSV_NO"));
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT USE_AMT FROM CA011DT WHERE RSV_NO = '%1' AND USE_DATE = '%2'").arg(no, date(11))),
        QStringLiteral("0"));

    // PR_CAI010_08 is asked to set date(10) to −1 with AEDITSTATUS 1. The server must refuse it
    // with the same below-nothing text, this time naming −1.
    db::StoredProc rate(db(), QStringLiteral("PR_CAI010_08"));
    for (const auto &[name, value] : {std::pair{"ARSV_NO", no},
                                      {"AUSE_DATE", date(10)},
                                      {"AUSE_AMT", QStringLiteral("-1")},
                                      {"AHALIN_RATE", QStringLiteral("0")},
                                      {"AU_EMP_NO", QStringLiteral("D0001")},
                                      {"AEDITSTATUS", QStringLiteral("1")}})
        rate.setParam(QString::fromLatin1(name), value);
    // The refusal comes as a db::DbError. If execProc returns normally, the test records a
    // failure.
    try {
        rate.execProc();
        ADD_FAILURE() << "a negative charge was stored";
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.text(), refused.arg(FormatDate8(date(10)), QStringLiteral("-1")));
    }
    // The refused call leaves the night at its booked 100000.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT USE_AMT FROM CA011DT WHERE RSV_NO = '%1' AND USE_DATE = '%2'").arg(no, date(10))),
        QStringLiteral("100000"));
}

TEST_P(HotelBookingTest, ChangedPeriodWithAssignedRoomsIsRefused)
{
    auto s = open();
    searchMember(*s);
    const QString no = book(*s);
    // Room 2101 is assigned to the booking on each of its three nights, directly in DA100MS.
    exec("INSERT INTO DZ020MS (ROOM_NO, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW) VALUES ('2101', '1002', 'G', '00')");
    for (int d : {10, 11, 12}) {
        db::Query q(db(), QStringLiteral("INSERT INTO DA100MS (RSV_NO, USE_DATE, ROOM_NO, UPJANG_CODE) "
                                         "VALUES (:R, :D, '2101', '1002')"));
        q.setParam(QStringLiteral("R"), no);
        q.setParam(QStringLiteral("D"), date(d));
        q.execSql();
    }
    selectRow(*s, no);
    s->hotel->rgrPreRsvDblClick();
    // Opening the booking records that rooms are assigned and the first and last assigned nights,
    // days 10 and 12.
    EXPECT_TRUE(s->state.RoomsAssigned);
    EXPECT_EQ(s->state.AssignFirstNight, date(10));
    EXPECT_EQ(s->state.AssignLastNight, date(12));

    // Moving check-in to date(11) changes the period. The save is then refused, marks the
    // assignment stale, and leaves the stored check-in at date(10).
    named<widgets::MaskEdit>(*s, "wmeCheckInDate")->setText(date(11));
    key(*s, Qt::Key_F4);
    prompter.clear();
    save(*s);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")),
              QStringList{QStringLiteral("투숙 기간이 변경되면 룸지정을 다시해야 합니다.\r재 저장을 하십시오.")});
    EXPECT_TRUE(s->state.AssignmentStale);
    EXPECT_EQ(scalar(QStringLiteral("SELECT CHECKIN_DATE FROM CA010MS WHERE RSV_NO = '%1'").arg(no)), date(10));
}

// A stay shortened from three nights to one, its room assigned again in the
// popup the refusal opens: the room follows the change only when the change
// is saved. Abandoned (F8) or refused (another desk changed the booking), the
// booking keeps its room on every night and no other stay is offered it.
TEST_P(HotelBookingTest, RoomsAssignedForAStayChangeStandOrFallWithTheChange)
{
    // Room 20101 is the one room of type G that the popups can offer in these passes.
    exec("INSERT INTO DZ020MS (ROOM_NO, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE) VALUES "
         "('20101', '1002', 'G', '00', '01')");
    enum class End { Abandoned, Refused, Saved };
    for (const End end : {End::Abandoned, End::Refused, End::Saved}) {
        SCOPED_TRACE(int(end));
        // Assignments are cleared before each pass, because every pass books a new stay and
        // assigns the room to it again.
        exec("DELETE FROM DA100MS");
        auto s = open();
        searchMember(*s);
        const QString no = book(*s);
        ASSERT_FALSE(no.isEmpty()) << prompter.last().toStdString();
        for (int d : {10, 11, 12}) {
            db::Query q(db(), QStringLiteral("INSERT INTO DA100MS (RSV_NO, USE_DATE, ROOM_NO, UPJANG_CODE, REMARKS) "
                                             "VALUES (:R, :D, '20101', '1002', '한손님')"));
            q.setParam(QStringLiteral("R"), no);
            q.setParam(QStringLiteral("D"), date(d));
            q.execSql();
        }
        selectRow(*s, no);
        s->hotel->rgrPreRsvDblClick();
        // Cutting three nights to one, with rooms assigned, makes the save open the assignment
        // popup.
        named<widgets::Edit>(*s, "wedNights")->setText(QStringLiteral("1"));
        key(*s, Qt::Key_F4);
        int shown = 0;
        // onModal runs in place of the modal dialog and returns its result. It counts the
        // showings, checks the popup is deferred with one detail row for the night left, and saves
        // in it.
        prompter.onModal = [&shown](QDialog &dialog) {
            ++shown;
            auto *popup = dialog.findChild<TfrmCAH003 *>();
            EXPECT_NE(popup, nullptr);
            // Without the popup the handler still returns a result, Rejected, so the save goes on
            // and the test fails on its expectations.
            if (!popup) return int(QDialog::Rejected);
            EXPECT_TRUE(showActive(&dialog));
            EXPECT_TRUE(popup->Deferred);
            EXPECT_EQ(popup->rgrDetail->rowCount(), 1);
            popup->bbtSave->click();
            return popup->ModalResult;
        };
        prompter.clear();
        save(*s);
        // The popup was shown exactly once, and the save then asks for a second save with the
        // refusal text.
        ASSERT_EQ(shown, 1);
        EXPECT_EQ(prompter.texts(QStringLiteral("error")),
                  QStringList{QStringLiteral("투숙 기간이 변경되면 룸지정을 다시해야 합니다.\r재 저장을 하십시오.")});
        // The handler is removed so that no later dialog in this pass is intercepted.
        prompter.onModal = nullptr;
        prompter.clear();
        if (end == End::Abandoned) {
            key(*s, Qt::Key_F8);
        } else {
            // Raising CHANGE_SEQ makes the booking look changed at another desk, so the second
            // save is refused with that message.
            if (end == End::Refused)
                exec(QStringLiteral("UPDATE CA010MS SET CHANGE_SEQ = CHANGE_SEQ + 1 WHERE RSV_NO = '%1'").arg(no));
            save(*s);
            EXPECT_EQ(prompter.texts(QStringLiteral("error")),
                      end == End::Refused
                          ? QStringList{QStringLiteral("다른 단말기에서 변경된 예약입니다. 다시 조회하십시오.")}
                          : QStringList());
        }
        // Only the saved change leaves one night and the room on date(10) alone. Abandoned or
        // refused, the room stays on all three nights, days 10 to 12.
        const bool saved = end == End::Saved;
        EXPECT_EQ(scalar(QStringLiteral("SELECT NIGHTS FROM CA010MS WHERE RSV_NO = '%1'").arg(no)),
                  saved ? QStringLiteral("1") : QStringLiteral("3"));
        EXPECT_EQ(
            scalar(QStringLiteral("SELECT COUNT(*) || '/' || MIN(USE_DATE) || '/' || MAX(USE_DATE) FROM DA100MS "
                                  "WHERE RSV_NO = '%1' AND ROOM_NO = '20101'")
                       .arg(no)),
            (saved ? QStringLiteral("1/%1/%1").arg(date(10)) : QStringLiteral("3/%1/%2").arg(date(10), date(12))));
        // What another stay of the second night is offered.
        TfrmCAH003 other;
        // A fresh popup for another stay on the night of date(11), under another number, shows in
        // rgrMaster the rooms it would offer.
        other.UpjangCode = QStringLiteral("1002");
        other.RoomType = QStringLiteral("G");
        other.CheckInDate = date(11);
        other.CheckOutDate = date(12);
        other.RsvNo = QStringLiteral("9900000999");
        other.ExclusiveCode = QStringLiteral("01");
        EXPECT_TRUE(showActive(&other));
        bool offered = false;
        // 20101 is offered only when the saved change released the nights it left.
        for (int r = 0; r < other.rgrMaster->rowCount(); ++r)
            offered |= other.rgrMaster->text(r, QStringLiteral("room_no")) == u"20101";
        EXPECT_EQ(offered, saved);
    }
}

// Cancel from the list's menu, then a double click on the cancelled row copies it.
TEST_P(HotelBookingTest, CancelGivesTheRoomsBackAndACancelledRowOpensACopy)
{
    auto s = open();
    searchMember(*s);
    const QString no = book(*s);
    // n is the reservation number without its first two characters, as the messages show it.
    const int n = no.mid(2).toInt();

    // A JK010MS row naming this booking in ACCEPT_MEMBER_NO puts the bracketed prefix in front of
    // the cancel message below.
    db::Query gondola(db(), QStringLiteral("INSERT INTO JK010MS (RSV_NO, ACCEPT_MEMBER_NO, USE_DATE, STATUS_CODE) "
                                           "VALUES ('9900099999', :R, :D, 'R')"));
    gondola.setParam(QStringLiteral("R"), no);
    gondola.setParam(QStringLiteral("D"), date(11));
    gondola.execSql();

    selectRow(*s, no);
    // popPreRsvPopup prepares the list's menu for the selected row. For an active booking it shows
    // the cancel action.
    s->listMenu->popPreRsvPopup();
    EXPECT_TRUE(s->listMenu->popPreRsvKeyCanCel->isVisible());
    s->listMenu->popPreRsvKeyCanCel->trigger();
    EXPECT_EQ(s->state.HotelEditStatus, reservation::EditStatus::Cancel);
    EXPECT_EQ(s->wlbMsg->text(), QStringLiteral("[곤도라 예약되어 있슴]예약번호 %1 취소 중...").arg(n));
    // The canceller is typed, never the reservation's applicant; the guest checks do not apply.
    EXPECT_EQ(named<widgets::Edit>(*s, "wedAcceptName")->text(), QString());
    EXPECT_EQ(named<widgets::Edit>(*s, "wedAcceptTelNo")->text(), QString());
    // Clearing the guest name shows that guest checks do not run on a cancel. The refusal that
    // follows concerns the canceller alone.
    named<widgets::Edit>(*s, "wedGuestName")->clear();
    EXPECT_EQ(named<QLabel>(*s, "wlbAcceptName")->text(), QStringLiteral("* 취소자명"));
    EXPECT_TRUE(ownEnabled(named(*s, "panAccept")));
    prompter.clear();
    save(*s);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")),
              QStringList{QStringLiteral("신청자을(를) 정확히 입력하십시오.")});
    // The refused cancel leaves the booking at status R.
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE FROM CA010MS WHERE RSV_NO = '%1'").arg(no)),
              QStringLiteral("R"));
    // typeWord enters the canceller's name and telephone by typing, as a clerk would.
    typeWord(named<widgets::Edit>(*s, "wedAcceptName"), QStringLiteral("박취소"));
    typeWord(named<widgets::Edit>(*s, "wedAcceptTelNo"), QStringLiteral("010-2222-3333"));
    save(*s);
    EXPECT_EQ(s->wlbMsg->text(), QStringLiteral("예약번호  [%1] (을)를 취소하였습니다.").arg(n));
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT STATUS_CODE || '/' || ACCEPT_NAME FROM CA010MS WHERE RSV_NO = '%1'").arg(no)),
        QStringLiteral("C/박취소"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT FN_ZA010MS_04(ACCEPT_TEL_NO) FROM CA010MS WHERE RSV_NO = '%1'").arg(no)),
              QStringLiteral("010-2222-3333"));
    // All three nights are given back by the cancel.
    EXPECT_EQ(booked(10) + booked(11) + booked(12), 0);
    // The history row with KEY_SEQ 2, after the booking's first, records the cancel with status C.
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE FROM CA010MH WHERE RSV_NO = '%1' AND KEY_SEQ = 2").arg(no)),
              QStringLiteral("C"));

    selectRow(*s, no);
    s->listMenu->popPreRsvPopup();
    // For a cancelled row the menu offers only the copy.
    EXPECT_FALSE(s->listMenu->popPreRsvKeyUpdate->isVisible());
    EXPECT_FALSE(s->listMenu->popPreRsvKeyCanCel->isVisible());
    EXPECT_TRUE(s->listMenu->popPreRsvKeyCopy->isVisible());
    // Double-clicking a cancelled row starts a copy: a new booking with no number that keeps the
    // three nights.
    s->hotel->rgrPreRsvDblClick();
    EXPECT_EQ(s->wlbMsg->text(), QStringLiteral("예약 복사 중..."));
    EXPECT_TRUE(s->state.HotelRsvNo.isEmpty());
    EXPECT_EQ(s->state.HotelEditStatus, reservation::EditStatus::New);
    EXPECT_EQ(named<widgets::Edit>(*s, "wedNights")->text(), QStringLiteral("3"));
    key(*s, Qt::Key_F4);
    enterGuest(*s);
    save(*s);
    EXPECT_NE(s->state.HotelRsvNo, no);
    // Only the copy is active, and it holds day 11 again.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA010MS WHERE STATUS_CODE = 'R'")), QStringLiteral("1"));
    EXPECT_EQ(booked(11), 1);
}

// Rooms assigned to a stay go back with its cancel, through the entry and
// through the room desk's call alike: the assignment popup offers them to
// another stay on the same nights.
TEST_P(HotelBookingTest, CancelledStaysRoomsAreOfferedToAnotherStay)
{
    exec("INSERT INTO DZ020MS (ROOM_NO, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE) VALUES "
         "('20101', '1002', 'G', '00', '01'), ('20102', '1002', 'G', '00', '01')");
    // byDesk is booked on a screen of its own, which is destroyed when the lambda returns. Only
    // its stored booking remains.
    const QString byDesk = [&] {
        auto first = open();
        searchMember(*first);
        return book(*first);
    }();
    auto s = open();
    searchMember(*s);
    const QString byEntry = book(*s);
    ASSERT_FALSE(byEntry.isEmpty());
    ASSERT_FALSE(byDesk.isEmpty());
    // assign() puts the given room on the nights of days 10, 11 and 12 for the given reservation.
    const auto assign = [&](const QString &rsv, const char *room) {
        for (int d = 10; d < 13; ++d) {
            db::Query q(db(), QStringLiteral("INSERT INTO DA100MS (RSV_NO, USE_DATE, ROOM_NO, UPJANG_CODE, REMARKS) "
                                             "VALUES (:RSV, :D, :R, '1002', '한손님')"));
            q.setParam(QStringLiteral("RSV"), rsv);
            q.setParam(QStringLiteral("D"), date(d));
            q.setParam(QStringLiteral("R"), QString::fromLatin1(room));
            q.execSql();
        }
    };
    assign(byEntry, "20101");
    assign(byDesk, "20102");
    // The rooms of the two stays the popup offers.
    const auto offered = [&] {
        // Each call builds a new popup for another stay on the night of date(11) and keeps only
        // the offered room numbers that start with 201.
        TfrmCAH003 popup;
        popup.UpjangCode = QStringLiteral("1002");
        popup.RoomType = QStringLiteral("G");
        popup.CheckInDate = date(11);
        popup.CheckOutDate = date(12);
        popup.RsvNo = QStringLiteral("9900000999");
        popup.GuestName = QStringLiteral("다른손님");
        popup.RoomCount = QStringLiteral("1");
        popup.ExclusiveCode = QStringLiteral("01");
        EXPECT_TRUE(showActive(&popup));
        QStringList rooms;
        for (int r = 0; r < popup.rgrMaster->rowCount(); ++r)
            if (const QString room = popup.rgrMaster->text(r, QStringLiteral("room_no")); room.startsWith(u"201"))
                rooms << room;
        return rooms;
    };
    // While both rooms are assigned, neither is offered.
    EXPECT_EQ(offered(), QStringList());

    // The entry's cancel.
    selectRow(*s, byEntry);
    s->listMenu->popPreRsvPopup();
    s->listMenu->popPreRsvKeyCanCel->trigger();
    // enterCanceller fills the canceller fields the cancel requires before it is saved.
    enterCanceller(*s);
    save(*s);
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE FROM CA010MS WHERE RSV_NO = '%1'").arg(byEntry)),
              QStringLiteral("C"));
    EXPECT_EQ(offered(), QStringList{QStringLiteral("20101")});

    // The room desk's cancel.
    db::StoredProc desk(db(), QStringLiteral("PR_CAI010_011"));
    // PR_CAI010_011 with AEDITSTATUS 3 cancels byDesk without the screen, and it must give its
    // room back just as the entry's cancel did.
    desk.setParam(QStringLiteral("ARSV_NO"), byDesk);
    desk.setParam(QStringLiteral("AEDITSTATUS"), QStringLiteral("3"));
    desk.setParam(QStringLiteral("AACCEPT_NAME"), QStringLiteral("박취소"));
    desk.setParam(QStringLiteral("AU_EMP_NO"), QStringLiteral("D0001"));
    desk.execProc();
    EXPECT_EQ(desk.asString(QStringLiteral("AMSGCODE")), QStringLiteral("0000"));
    EXPECT_EQ(offered(), (QStringList{QStringLiteral("20101"), QStringLiteral("20102")}));
    // No assignment row is left from either stay.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM DA100MS")), QStringLiteral("0"));

    // An assignment popup left open at a third desk cannot hold a room for the cancelled stay again.
    db::StoredProc late(db(), QStringLiteral("PR_CAI010_23"));
    // PR_CAI010_23 tries to assign 20102 to the cancelled stay over days 10 to 13. It must throw
    // and write nothing.
    late.setParam(QStringLiteral("ARSV_NO"), byDesk);
    late.setParam(QStringLiteral("AFROM_DATE"), date(10));
    late.setParam(QStringLiteral("ATO_DATE"), date(13));
    late.setParam(QStringLiteral("AROOM_NO"), QStringLiteral("20102"));
    late.setParam(QStringLiteral("AEDITSTATUS"), QStringLiteral("2"));
    late.setParam(QStringLiteral("AU_EMP_NO"), QStringLiteral("D0001"));
    EXPECT_THROW(late.execProc(), db::DbError);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM DA100MS")), QStringLiteral("0"));
}

// The designation stays only inside the stored stay; nights compare as numbers.
TEST_P(HotelBookingTest, CondoVillageDesignationFollowsTheStoredStay)
{
    // The stored stay runs 10 nights from date(2) to date(12). Nine or ten nights from day 2 stay
    // inside it, while day 1 or eleven nights leave it. Compared as text, "9" would sort after
    // "10".
    const struct {
        int checkin;
        const char *nights;
        bool keeps;
    } cases[] = {{2, "9", true}, {2, "10", true}, {1, "10", false}, {2, "11", false}};
    for (const auto &c : cases) {
        // Each case starts from a single stay stored directly with RAO_YN 'Y'.
        exec("DELETE FROM CA010MS");
        db::Query q(db(),
                    QStringLiteral("INSERT INTO CA010MS (RSV_NO, STATUS_CODE, MEMBER_NO, GUEST_TYPE, UPJANG_CODE, "
                                   "ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, "
                                   "ROOM_CNT, RAO_YN) VALUES ('9900000777', 'R', '0012345600', '100', '1002', "
                                   "'G', '00', '01', :IN, 10, :OUT, 1, 'Y')"));
        q.setParam(QStringLiteral("IN"), date(2));
        q.setParam(QStringLiteral("OUT"), date(12));
        q.execSql();
        auto s = open();
        searchMember(*s);
        selectRow(*s, QStringLiteral("9900000777"));
        s->hotel->rgrPreRsvDblClick();
        ASSERT_TRUE(named<widgets::CheckBox>(*s, "ckbRaoYn")->isChecked());
        named<widgets::MaskEdit>(*s, "wmeCheckInDate")->setText(date(c.checkin));
        named<widgets::Edit>(*s, "wedNights")->setText(QString::fromLatin1(c.nights));
        prompter.clear();
        key(*s, Qt::Key_F4);
        const QString keep =
            QStringLiteral("라온채 추첨객실 정상적인변경이며 라온채 지정이 변경되지 않습니다.00000777");
        const QString drop = QStringLiteral("라온채 추첨객실이며 예약변경으로 인해 라온채 지정이 취소됩니다.00000777");
        // The check reports in an info box whether the designation is kept or dropped. The trace
        // prints every recorded box.
        EXPECT_TRUE(prompter.texts(QStringLiteral("info")).contains(c.keeps ? keep : drop))
            << c.checkin << "/" << c.nights << ": " << prompter.texts().join(u'|').toStdString();
        EXPECT_EQ(named<widgets::CheckBox>(*s, "ckbRaoYn")->isChecked(), c.keeps);
        // The clerk cannot tick the box back in either case.
        EXPECT_FALSE(ownEnabled(named<widgets::CheckBox>(*s, "ckbRaoYn")));
        // The shared RaoYn value follows the same decision as the box.
        EXPECT_EQ(shared::RaoYn, c.keeps ? QStringLiteral("Y") : QStringLiteral("N"));
    }
}

// Rooms enough over the type, but on no single inventory row of the second
// night: the save is refused there, naming the most one row has left, and
// the first night's rooms come back.
TEST_P(HotelBookingTest, NewStayRefusedOnALaterNightGivesBackTheNightsItTook)
{
    // setRooms(0) clears the rooms, and the rows below then give the only rooms there are.
    setRooms(0);
    const struct {
        int day;
        const char *exclusive;
        int rooms;
    } rows[] = {{10, "01", 2}, {11, "01", 1}, {11, "02", 1}};
    for (const auto &r : rows) {
        // ON CONFLICT updates a row that already exists instead of failing on the key.
        db::Query q(db(), QStringLiteral("INSERT INTO CX020MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, "
                                         "EXCLUSIVE_CODE, USE_CNT) VALUES (:D, '1002', 'G', '00', :EX, :N) "
                                         "ON CONFLICT (USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE) "
                                         "DO UPDATE SET USE_CNT = :N"));
        q.setParam(QStringLiteral("D"), date(r.day));
        q.setParam(QStringLiteral("EX"), QString::fromLatin1(r.exclusive));
        q.setParam(QStringLiteral("N"), r.rooms);
        q.execSql();
    }
    db::StoredProc proc(db(), QStringLiteral("PR_CAI010_01"));
    setStay(proc, QStringLiteral("2"), QStringLiteral("손님"));
    proc.execProc();
    // On date(11) the largest single row has 1 room against the 2 asked, so the refusal reports 1
    // left although the day's rows hold 2 together.
    EXPECT_EQ(proc.asString(QStringLiteral("AMSGCODE")), QStringLiteral("2005"));
    EXPECT_EQ(proc.asString(QStringLiteral("AMSG")),
              QStringLiteral("%1 일자 G 객실이 부족합니다. (잔여 1실, 요청 2실)").arg(FormatDate8(date(11))));
    // The rooms taken on day 10 before the refusal were given back.
    EXPECT_EQ(booked(10) + booked(11), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA010MS")), QStringLiteral("0"));
    // The refused stay leaves the RSV_NO sequence untouched.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZZ_SEQUENCE WHERE SEQ_NAME = 'RSV_NO' AND LAST_NO > 0")),
              QStringLiteral("0"))
        << "a refused stay takes no number";
}

// Cancelling a stay that began today tells what the two outlets already took
// off it today; the cancel goes on either way.
TEST_P(HotelBookingTest, CancellingTodaysStayTellsTheOutletDiscounts)
{
    // The notice states 10000, the sum of the two outlets' discounts today: 7000 + 3000.
    const QString notice = QStringLiteral("영업장 할인 내역이 있습니다. 할인된 금액 : 10000");
    const struct {
        const char *name;
        int checkin;
        // enteredToday false moves the entry time to a past day. checkedInToday adds a check-in
        // record for today. noticed is whether the cancel must show the notice.
        bool enteredToday, checkedInToday, noticed;
    } cases[] = {
        {"entered today for today", 0, true, false, true},
        {"entered earlier, not checked in", 0, false, false, false},
        {"entered earlier, checked in today", 0, false, true, true},
        {"stay from tomorrow", 1, true, false, false},
    };
    for (const auto &c : cases) {
        // The sales are cleared before each case, so only this case's rows are summed.
        exec("DELETE FROM IA010MS");
        auto s = open();
        searchMember(*s);
        enterStay(*s, date(c.checkin), QStringLiteral("1"));
        key(*s, Qt::Key_F4);
        enterGuest(*s);
        save(*s);
        const QString no = s->state.HotelRsvNo;
        ASSERT_FALSE(no.isEmpty()) << c.name << ": " << prompter.last().toStdString();
        // The update moves the entry time of the stay rows to a past day, so the stay no longer
        // counts as entered today.
        if (!c.enteredToday) exec("UPDATE CA010MS SET I_DATE = '2000-01-01 09:00:00'");
        if (c.checkedInToday) {
            db::Query in(db(), QStringLiteral("INSERT INTO DA010MS (UPJANG_CODE, MANAGE_NO, RSV_NO, CHECKIN_DATE, "
                                              "CHECKOUT_DATE) VALUES ('1002', '000000000001', :R, :IN, :OUT)"));
            in.setParam(QStringLiteral("R"), no);
            in.setParam(QStringLiteral("IN"), date(0));
            in.setParam(QStringLiteral("OUT"), date(1));
            in.execSql();
        }
        // Two outlets' discounts today count; another day, place or reservation does not.
        const struct {
            int day;
            const char *place;
            bool own;
            int amount;
        } sales[] = {{0, "5002", true, 7000},
                     {0, "5073", true, 3000},
                     {-1, "5002", true, 900},
                     {0, "1001", true, 500},
                     {0, "5002", false, 800}};
        // Only the first two rows are summed: today, places 5002 and 5073, this reservation. The
        // day −1 row, place 1001 and the other reservation's 800 are left out.
        for (const auto &sale : sales) {
            db::Query q(db(), QStringLiteral("INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, MEMBER_ADD_NO, DC_AMT) "
                                             "VALUES (:D, :U, :R, :AMT)"));
            q.setParam(QStringLiteral("D"), date(sale.day));
            q.setParam(QStringLiteral("U"), QString::fromLatin1(sale.place));
            q.setParam(QStringLiteral("R"), sale.own ? no : QStringLiteral("9900077777"));
            q.setParam(QStringLiteral("AMT"), sale.amount);
            q.execSql();
        }

        // A change says nothing of them.
        selectRow(*s, no);
        // A change of the same booking is saved first and must not show the notice.
        s->hotel->rgrPreRsvDblClick();
        key(*s, Qt::Key_F4);
        // A new applicant name gives the change something to save.
        enterGuest(*s, QStringLiteral("이신청"));
        prompter.clear();
        save(*s);
        EXPECT_EQ(s->wlbMsg->text(), QStringLiteral("예약번호  [%1] (을)를 변경하였습니다.").arg(no.mid(2).toInt()))
            << c.name << ": " << prompter.texts().join(u'|').toStdString();
        EXPECT_FALSE(prompter.texts(QStringLiteral("info")).contains(notice)) << c.name;

        selectRow(*s, no);
        s->listMenu->popPreRsvPopup();
        s->listMenu->popPreRsvKeyCanCel->trigger();
        ASSERT_EQ(s->state.HotelEditStatus, reservation::EditStatus::Cancel) << c.name;
        enterCanceller(*s);
        prompter.clear();
        save(*s);
        // Worked cases: today's stay entered today, or checked in today, shows the notice. Entered
        // earlier without a check-in, or starting tomorrow, shows none. Every cancel is saved.
        EXPECT_EQ(prompter.texts(QStringLiteral("info")).contains(notice), c.noticed)
            << c.name << ": " << prompter.texts().join(u'|').toStdString();
        EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE FROM CA010MS WHERE RSV_NO = '%1'").arg(no)),
                  QStringLiteral("C"))
            << c.name;
    }
}

// Two workstations save the last free room at the same moment, twenty times:
// one reservation each time, the other save refused, never below zero.
TEST_P(HotelBookingTest, LastFreeRoomIsSoldOnceUnderConcurrentSaves)
{
    // The race runs only on Postgres, and the skip message gives the reason.
    if (GetParam() != db::Engine::Postgres) GTEST_SKIP() << "SQLite serialises writers";
    for (int round = 0; round < 20; ++round) {
        // Each round starts with one room and no stays.
        setRooms(1);
        exec("DELETE FROM CA011DT");
        exec("DELETE FROM CA010MS");
        std::mutex guard;
        QStringList codes, messages;
        const QStringList errors =
            runWorkstationsReadied(db().settings(), 2, [&](db::Database &conn, int w, const std::function<void()> &go) {
                db::StoredProc proc(conn, QStringLiteral("PR_CAI010_01"));
                setStay(proc, QStringLiteral("1"), QStringLiteral("손님%1").arg(w));
                // Every other round names the inventory row, as the screen does.
                if (round % 2) {
                    proc.setParam(QStringLiteral("AROOM_VIEW"), QStringLiteral("00"));
                    proc.setParam(QStringLiteral("AEXCLUSIVE_CODE"), QStringLiteral("01"));
                }
                go();
                proc.execProc();
                std::lock_guard lock(guard);
                codes << proc.asString(QStringLiteral("AMSGCODE"));
                messages << proc.asString(QStringLiteral("AMSG"));
            });
        ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        // After sorting, "0000" comes before "2005": one success and one refusal.
        codes.sort();
        ASSERT_EQ(codes.size(), 2);
        EXPECT_EQ(codes.at(0), QStringLiteral("0000")) << "round " << round;
        EXPECT_EQ(codes.at(1), QStringLiteral("2005")) << "round " << round;
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA010MS")), QStringLiteral("1")) << "round " << round;
        // No inventory row is used beyond its inventory or falls below zero.
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CX020MS WHERE INVENTORY_CNT > USE_CNT OR "
                                        "INVENTORY_CNT < 0")),
                  QStringLiteral("0"));
        // The two nights together count only the winning save's rooms.
        EXPECT_EQ(booked(10) + booked(11), 2) << "round " << round;
    }
}

// Both the forecast and the corporate allotments (법인가능수량) mark the
// planned stay; a night added or moved is painted where it now is, in either
// grid, not left to the next repaint.
TEST_P(HotelBookingTest, StayMarksAreRepaintedInBothGridsWhenTheStayChanges)
{
    auto s = open();
    searchMember(*s);
    enterStay(*s, date(10), QStringLiteral("1"));
    reservation::Forecast *forecast = s->hotel->forecast;
    // The forecast is loaded for the chosen place and scrolled to the check-in day, so the cells
    // under test are on screen.
    forecast->LoadForecast(); // of the place chosen
    forecast->scrollToDay(date(10));
    // Painted adds up every region painted on the watched viewport and lets each paint event
    // through.
    struct Painted : QObject {
        QRegion region;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint) region += static_cast<QPaintEvent *>(e)->region();
            return false;
        }
    };
    // rowOf finds the row whose date column, reduced to its digits, equals the day, and returns −1
    // when there is none.
    const auto rowOf = [](widgets::Grid *g, int dateCol, const QString &day) {
        for (int r = 0; r < g->rowCount(); ++r)
            if (KeepDigits(g->text(r, dateCol)) == day) return r;
        return -1;
    };
    struct Case {
        const char *name;
        widgets::Grid *grid;
        int dateCol;
    };
    // The forecast grid keeps its dates in column 1, and the allotments grid keeps them in column
    // 0.
    const Case grids[] = {{"forecast", forecast->rgrFct, 1}, {"allotments", forecast->rgrNoRoom, 0}};
    for (const Case &g : grids) {
        SCOPED_TRACE(g.name);
        // Paints still pending are flushed before the filter is installed, so it records only the
        // repaints the change causes.
        QCoreApplication::processEvents();
        const int row = rowOf(g.grid, g.dateCol, date(11));
        ASSERT_GE(row, 0);
        // The column of the stay's room type: the one the check-in night alone is marked in.
        const int checkin = rowOf(g.grid, g.dateCol, date(10));
        // The stay's column is the first visible column where the check-in row's colour differs
        // from day 11's, since only the check-in night is marked before the change.
        int col = -1;
        for (int c = g.dateCol + 1; c < g.grid->columnCount() && col < 0; ++c)
            if (g.grid->isColumnVisible(c) && g.grid->cellColour(checkin, c) != g.grid->cellColour(row, c)) col = c;
        ASSERT_GE(col, 0) << "no stay mark on the check-in night";
        Painted painted;
        g.grid->viewport()->installEventFilter(&painted);
        // Raising the stay to two nights while the filter is installed captures the repaint of the
        // second night's cell.
        named<widgets::Edit>(*s, "wedNights")->setText(QStringLiteral("2"));
        QCoreApplication::processEvents();
        g.grid->viewport()->removeEventFilter(&painted);
        EXPECT_EQ(g.grid->cellColour(row, col), g.grid->cellColour(checkin, col)) << "the second night is marked";
        const QRect cell = g.grid->visualRect(g.grid->model()->index(row, col));
        EXPECT_TRUE(painted.region.contains(cell)) << "the second night's mark is painted";
        // Going back to one night gives the next grid the same starting state.
        named<widgets::Edit>(*s, "wedNights")->setText(QStringLiteral("1"));
    }
}

} // namespace

// A VIP booking opened (its popup closed with 종료), then left by F8 or by
// 신규: the next booking carries none of its marks and is stored VIP_YN N.
// A booking is a VIP through its register alone: the VIP booking changed
// with its box unticked stays one.
TEST_P(HotelBookingTest, ANewBookingAfterAVipBookingCarriesNoneOfItsMarks)
{
    // Each pass leaves the VIP booking one way: by F8 or by F5.
    for (const int leave : {int(Qt::Key_F8), int(Qt::Key_F5)}) {
        SCOPED_TRACE(leave == Qt::Key_F8 ? "F8" : "F5");
        auto s = open();
        searchMember(*s);
        const QString vip = book(*s);
        ASSERT_FALSE(vip.isEmpty()) << prompter.last().toStdString();
        // The booking is made VIP by SQL: VIP Y, tax N, auto-cancel Y. Its CA060MS row makes
        // opening it show one popup, which the handler counts and rejects.
        exec(QStringLiteral("UPDATE CA010MS SET VIP_YN = 'Y', TAX_YN = 'N', AUTO_CANCEL_YN = 'Y' WHERE RSV_NO = '%1'")
                 .arg(vip));
        exec(QStringLiteral("INSERT INTO CA060MS (SEQ_NO, RSV_NO, GREETING, CHECKIN_DATE, CANCEL_YN) VALUES "
                            "((SELECT COALESCE(MAX(SEQ_NO), 0) + 1 FROM CA060MS), '%1', '주최', '%2', 'N')")
                 .arg(vip, date(10)));
        int popups = 0;
        prompter.onModal = [&popups](QDialog &) {
            ++popups;
            return int(QDialog::Rejected);
        };
        selectRow(*s, vip);
        s->hotel->rgrPreRsvDblClick();
        ASSERT_EQ(popups, 1);
        ASSERT_TRUE(named<widgets::CheckBox>(*s, "ckbVipYn")->isChecked());
        ASSERT_FALSE(named<widgets::CheckBox>(*s, "ckbTaxYn")->isChecked());

        key(*s, leave);
        // F8 clears the member, so the member is searched again before the next booking.
        if (leave == Qt::Key_F8) searchMember(*s);
        EXPECT_FALSE(named<widgets::CheckBox>(*s, "ckbVipYn")->isChecked());
        EXPECT_FALSE(named<widgets::CheckBox>(*s, "ckbAutoCanCelYn")->isChecked());
        EXPECT_TRUE(named<widgets::CheckBox>(*s, "ckbTaxYn")->isChecked()) << "as a new booking starts it";
        const QString fresh = book(*s);
        ASSERT_FALSE(fresh.isEmpty()) << prompter.last().toStdString();
        // The popup count stays 1, so the new booking did not show the VIP popup.
        EXPECT_EQ(popups, 1);
        // The new booking is stored as VIP N, tax Y and auto-cancel N.
        EXPECT_EQ(scalar(QStringLiteral("SELECT VIP_YN || TAX_YN || AUTO_CANCEL_YN FROM CA010MS WHERE RSV_NO = '%1'")
                             .arg(fresh)),
                  QStringLiteral("NYN"));

        selectRow(*s, vip);
        s->hotel->rgrPreRsvDblClick();
        // The box is unticked, yet VIP_YN stays Y. CHANGE_SEQ 1 shows that the change itself was
        // saved.
        named<widgets::CheckBox>(*s, "ckbVipYn")->setChecked(false);
        key(*s, Qt::Key_F4);
        enterGuest(*s);
        save(*s);
        EXPECT_EQ(scalar(QStringLiteral("SELECT VIP_YN || CHANGE_SEQ FROM CA010MS WHERE RSV_NO = '%1'").arg(vip)),
                  QStringLiteral("Y1"));
        prompter.onModal = nullptr;
        // The handler and the popup row are removed so the next pass starts clean.
        exec("DELETE FROM CA060MS");
    }
}

// The guest's name and telephone, typed and left, are disabled with the rest
// of the form by F8 and look it: no field keeps the colour it had while it
// could be typed in.
TEST_P(HotelBookingTest, FieldsTypedInLookDisabledAfterF8)
{
    auto s = open();
    searchMember(*s);
    enterStay(*s, date(10), QStringLiteral("2"));
    key(*s, Qt::Key_F4);
    auto *name = named<widgets::Edit>(*s, "wedGuestName");
    auto *tel = named<widgets::Edit>(*s, "wmeGuestTelNo");
    ASSERT_TRUE(name->isEnabled());
    // Real clicks and keys need the screen active, so the activation is taken back after the
    // check.
    ASSERT_TRUE(showActive(s.get())); // the check's progress window took the activation
    for (widgets::Edit *field : {name, tel}) {
        // Each field is clicked and typed into for real, so it passes through focus and typing
        // instead of setText.
        QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), field);
        QTest::keyClicks(field, QStringLiteral("0336101234"));
    }
    // Tab leaves the telephone field before F8.
    QTest::keyClick(tel, Qt::Key_Tab);
    key(*s, Qt::Key_F8);
    // The disabled base colour comes from the application palette, and each field's own palette
    // must match it after F8.
    const QColor disabled = QApplication::palette().color(QPalette::Disabled, QPalette::Base);
    for (widgets::Edit *field : {name, tel}) {
        EXPECT_FALSE(field->isEnabled()) << field->objectName().toStdString();
        EXPECT_TRUE(field->text().isEmpty()) << field->objectName().toStdString();
        EXPECT_EQ(field->palette().color(QPalette::Disabled, QPalette::Base), disabled)
            << field->objectName().toStdString();
    }
}

NUVE_DB_TEST(HotelBookingTest);

// A member with a password sees the field and is checked on the server: the
// wrong one is refused, the right one books.
TEST_P(HotelBookingTest, MemberWithAPasswordTypesItAndTheServerComparesIt)
{
    // The member is given a password by SQL.
    exec("UPDATE BB010MS SET PASSWORD_NO = '4321' WHERE MEMBER_NO = '0012345600'");
    auto s = open();
    searchMember(*s);
    // The searched member state does not hold the password, so the comparison can only happen on
    // the server.
    EXPECT_NE(s->state.Member->PasswordNo, QStringLiteral("4321"));
    ASSERT_TRUE(named<widgets::Edit>(*s, "wedPasswordNo")->isVisible());
    // Both password fields are shown for a member with a password.
    EXPECT_FALSE(named<widgets::Edit>(*s, "wedPasswordNoG")->isHidden());

    enterStay(*s, date(10), QStringLiteral("3"));
    named<widgets::Edit>(*s, "wedPasswordNo")->setText(QStringLiteral("1111"));
    key(*s, Qt::Key_F4);
    // A wrong password is refused by the check, and the conditions panel stays open.
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).contains(QStringLiteral("비밀번호을(를) 정확히 입력하십시오.")))
        << prompter.last().toStdString();
    EXPECT_TRUE(ownEnabled(named(*s, "panUpjang")));

    prompter.clear();
    named<widgets::Edit>(*s, "wedPasswordNo")->setText(QStringLiteral("4321"));
    // With the right password the check passes and opens the guest panel.
    key(*s, Qt::Key_F4);
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    EXPECT_TRUE(ownEnabled(named(*s, "panGuest")));
}
