/*
 * Drives the reservation entry screen TfrmCAI010, and the desk screen TfrmCAS001 built on it,
 * against a test database through its widgets: typed keys, focus moves, function keys and direct
 * calls to its change and timer slots. CAI010Test seeds a small fixture in SetUp: a member with
 * ticket account rows, room views at places 1001 and 1002, guest type codes and two bookings
 * written by booking(). Most of its tests open a fresh screen with open(), search the member with
 * enter(), and then check widget state, the texts the ScriptedPrompter recorded, or stored rows.
 * CAI010DemoTest loads the named demo seed sets instead. DemoForecastTest adds helpers that
 * compare the hotel forecast grid with sums computed straight from CX020MS, so each forecast
 * figure is checked against the stored inventory.
 */
#include "reservation/CAI010.h"
#include "reservation/CAS001.h"

#include "common/Globals.h"
#include "platform/db/Query.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "reservation/EntryForecast.h"
#include "reservation/EntryHotel.h"
#include "reservation/EntryListMenu.h"
#include "reservation/EntryMember.h"
#include "reservation/QuotaRules.h"
#include "server/procedures/HotelBooking.h"
#include "server/procedures/Members.h"
#include "tests/support/DeskFixture.h"
#include "tests/support/NamedControl.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"
#include "tests/support/TestDb.h"

#include <QApplication>
#include <QDate>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QTabWidget>

#include <memory>

namespace
{

// One member of the ticket account "00123456", a cancelled walk-in booking of
// last week, the rooms of two hotels and the ticket guest types.
class CAI010Test : public DeskTest
{
protected:
    // Builds the shared fixture before each test: the base setup, then the member, code rows and
    // bookings that every CAI010Test case reads.
    void SetUp() override
    {
        // The base setup runs first; addMember, exec and booking below all work through the
        // fixture's database.
        DeskTest::SetUp();
        addMember();
        // CD020MS is keyed by the eight-digit account 00123456, while the other rows use the full
        // member number 0012345600. The ON CONFLICT on the DA004/00 row keeps this insert from
        // failing when a row with that key is already present. The CZ020MS rows pair guest type
        // 812 with both places.
        exec({
            "INSERT INTO AA010MS (MEMBER_NO, SALEINLOT_CNT, COMMODITY_TYPE, BUYING_CODE, BOND_CODE, "
            "FULL_PAYMENT_CODE) VALUES ('0012345600', '01', 'E', 'P', '04', 'Y')",
            "INSERT INTO CD020MS (MEMBER_NO, WEEK_CNT, WEEKEND_CNT, SUMMER_CNT, WINTER_CNT) "
            "VALUES ('00123456', 10, 6, 3, 3)",
            "INSERT INTO DZ022MS (UPJANG_CODE, ROOM_TYPE, ROOM_VIEW) VALUES ('1001', 'DX', '01')",
            "INSERT INTO DZ022MS (UPJANG_CODE, ROOM_TYPE, ROOM_VIEW) VALUES ('1002', 'S', '00')",
            "INSERT INTO DZ022MS (UPJANG_CODE, ROOM_TYPE, ROOM_VIEW) VALUES ('1002', 'G', '00')",
            "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('Z0006', '812', '숙박권', 'Y')",
            "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('Z0006', '500', '우대권', 'Y')",
            "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('DA004', '00', '일반', 'Y') "
            "ON CONFLICT (HEAD, DETAIL) DO NOTHING",
            "INSERT INTO CZ020MS (UPJANG_CODE, GUEST_TYPE) VALUES ('1001', '812')",
            "INSERT INTO CZ020MS (UPJANG_CODE, GUEST_TYPE) VALUES ('1002', '812')",
        });
        // One stay ticket night already booked inside the default counting window.
        booking("9900005001", "R", "0012345600", "812", "20250301", 1, 1);
        // A cancelled (C) walk-in booking with a NULL member, checked in ten days ago for two
        // nights; the number search test finds it by its last eight digits, 00007001.
        booking("9900007001", "C", nullptr, "201", date(-10), 2, 1);
    }

    // Writes one CA010MS row, always at place 1002 with room type G. The caller gives the number,
    // status, member, guest type, check-in date, nights and rooms. The check-out date is check-in
    // plus nights: "20250301" with 1 night stores "20250302".
    void booking(const char *no, const char *status, const char *member, const char *guestType, const QString &in,
                 int nights, int rooms)
    {
        // The guest name and room are fixed here; only the bound parameters differ between
        // bookings.
        db::Query q(db(),
                    QStringLiteral("INSERT INTO CA010MS (RSV_NO, STATUS_CODE, MEMBER_NO, GUEST_TYPE, UPJANG_CODE, "
                                   "ROOM_TYPE, CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, ROOM_CNT, GUEST_NAME, "
                                   "MOBILE_NO) VALUES (:NO, :ST, :M, :GT, '1002', 'G', :IN, :N, :OUT, :R, "
                                   "'한가람', :MOBILE)"));
        q.setParam(QStringLiteral("NO"), QString::fromLatin1(no));
        q.setParam(QStringLiteral("ST"), QString::fromLatin1(status));
        // A null member binds a typed null QString, so MEMBER_NO is stored as SQL NULL for a
        // walk-in, not as an empty string.
        q.setParam(QStringLiteral("M"),
                   member ? QVariant(QString::fromLatin1(member)) : QVariant(QMetaType(QMetaType::QString)));
        q.setParam(QStringLiteral("GT"), QString::fromLatin1(guestType));
        q.setParam(QStringLiteral("IN"), in);
        q.setParam(QStringLiteral("N"), nights);
        // QDate::fromString gives an invalid date for text that is not yyyyMMdd, and an invalid
        // date converts to an empty string here.
        q.setParam(
            QStringLiteral("OUT"),
            QDate::fromString(in, QStringLiteral("yyyyMMdd")).addDays(nights).toString(QStringLiteral("yyyyMMdd")));
        q.setParam(QStringLiteral("R"), rooms);
        // The mobile number is stored as server::encipherPersonal returns it, the same way the
        // identity numbers are stored in the walk-in test.
        q.setParam(QStringLiteral("MOBILE"), server::encipherPersonal(db(), QStringLiteral("010-2222-3333")));
        q.execSql();
    }

    // Creates and shows a fresh screen at 1400 x 900 and hands ownership to the caller, so each
    // test's screen is destroyed at the end of its scope. EXPECT_TRUE is used because gtest's
    // ASSERT macros cannot appear in a function that returns a value.
    std::unique_ptr<TfrmCAI010> open()
    {
        auto screen = std::make_unique<TfrmCAI010>();
        screen->resize(1400, 900);
        EXPECT_TRUE(showActive(screen.get()));
        return screen;
    }

    // Types the entry and presses Enter in it.
    void enter(TfrmCAI010 &s, const QString &text)
    {
        // Focus comes first so the entry's own key handling gets the keys. The clear stops text
        // from an earlier search from running into the typed digits.
        s.wedAccept->setFocus();
        s.wedAccept->clear();
        QTest::keyClicks(s.wedAccept, text);
        // Return starts the search. Its kind follows wcbSearch: index 0 searches members, and
        // index 1 searches reservation numbers, as the number tests set it.
        QTest::keyClick(s.wedAccept, Qt::Key_Return);
        // The progress window of the search took the activation offscreen.
        EXPECT_TRUE(showActive(&s));
    }

    // The six digits of the seeded member; the first test shows the screen widening them to
    // 0012345600 and displaying 00-123456-00.
    void searchMember(TfrmCAI010 &s) { enter(s, QStringLiteral("123456")); }

    // Leaves the guest type for the room count, as the user tabs on.
    void leaveGuestType(TfrmCAI010 &s, const QString &type)
    {
        // The text is set while the guest type field has focus, so moving focus to the nights
        // field afterwards runs the field's exit check on that value.
        named<widgets::Edit>(s, "wedGuestType")->setFocus();
        named<widgets::Edit>(s, "wedGuestType")->setText(type);
        named<widgets::Edit>(s, "wedNights")->setFocus();
        // Delivers the queued focus events, so the check has run and its messages are in the
        // prompter before the caller reads them.
        QCoreApplication::processEvents();
    }

    // Records every message the screen shows. Tests clear it between cases, read it back with
    // texts(), and fill answers to reply to questions.
    ScriptedPrompter prompter;
};

// Checks the screen in three stages: search mode at creation, conditions mode after the member
// search, and search mode again after F8.
TEST_P(CAI010Test, SixDigitsAndEnterFindTheMemberAndShowTheSearchedConditions)
{
    auto s = open();
    EXPECT_EQ(s->windowTitle(), QStringLiteral("예약입력"));
    // Until a member or booking is found, the tabbed main area stays disabled.
    EXPECT_FALSE(ownEnabled(s->pgcMain)) << "search mode at creation";
    EXPECT_FALSE(ownEnabled(s->edtdiller)) << "the dealer number waits for the first 취소";

    searchMember(*s);
    EXPECT_EQ(s->state.Member->MemberNo, QStringLiteral("0012345600"));
    EXPECT_EQ(s->wedAccept->text(), QStringLiteral("00-123456-00"));
    EXPECT_EQ(s->wlbAccept->text(), QStringLiteral("나누리"));
    // Conditions mode.
    EXPECT_FALSE(ownEnabled(s->panSearch));
    EXPECT_TRUE(s->GroupBox1->isHidden());
    EXPECT_TRUE(ownEnabled(named(*s, "panUpjang")));
    EXPECT_TRUE(ownEnabled(named<widgets::Edit>(*s, "wedGuestType")));
    // In conditions mode only the place and guest type panels are open. The guest, applicant,
    // route and amount panels stay closed; in the demo tests, F4 (확인) opens the guest name entry.
    for (QWidget *w : {named(*s, "panGuest"), named(*s, "panAccept"), named(*s, "panRsvWay"), named(*s, "panAmt")})
        EXPECT_FALSE(ownEnabled(w)) << w->objectName().toStdString();
    EXPECT_TRUE(ownEnabled(s->panCommBtn));
    EXPECT_EQ(s->state.HotelEditStatus, reservation::EditStatus::New);
    // A new booking starts at one night.
    EXPECT_EQ(named<widgets::Edit>(*s, "wedNights")->text(), QStringLiteral("1"));
    EXPECT_EQ(named<widgets::Label>(*s, "wlbMainMemberNo")->text(), QStringLiteral("0012345600"));
    // The ticket account: stay tickets 4 with one night used, preferential 11.
    named<widgets::Edit>(*s, "wedRoomCnt")->setFocus();
    // These figures come from the seeded account and the one stay ticket night booked in SetUp.
    EXPECT_EQ(named<widgets::Label>(*s, "wlb812TOT")->text(), QStringLiteral("4"));
    EXPECT_EQ(named<widgets::Label>(*s, "wlb812USE")->text(), QStringLiteral("1"));
    EXPECT_EQ(named<widgets::Label>(*s, "wlb500TOT")->text(), QStringLiteral("11"));

    // 취소(F8) returns to search mode and frees the dealer number.
    press(s.get(), Qt::Key_F8);
    // After F8, every trace of the member is gone: the entry text, the state's member number and
    // the reservation list rows.
    EXPECT_TRUE(ownEnabled(s->edtdiller));
    EXPECT_FALSE(ownEnabled(s->pgcMain));
    EXPECT_TRUE(s->wedAccept->text().isEmpty());
    EXPECT_TRUE(s->state.Member->MemberNo.isEmpty());
    EXPECT_TRUE(named<widgets::Grid>(*s, "rgrPreRsv")->rowCount() == 0);
}

// At a larger interface font (as QT_FONT_DPI=120 gives) on a 1600 x 1000
// display, the hotel page's panels and the member's reservation list share
// the page's height: the list keeps room for three reservations.
TEST_P(CAI010Test, AtALargerFontTheReservationListKeepsItsRows)
{
    // The font is set for the whole application, so the old one is kept and restored at the end.
    // The inner block destroys the screen before the restore.
    const QFont before = QApplication::font();
    QFont larger = before;
    larger.setPointSizeF(before.pointSizeF() * 1.25);
    QApplication::setFont(larger);
    {
        TfrmCAI010 s;
        s.resize(1600, 955); // the tab's room under the menu and the tab bar
        ASSERT_TRUE(showActive(&s));
        QCoreApplication::processEvents();
        const widgets::Grid *list = named<widgets::Grid>(s, "rgrPreRsv");
        // Three rows of the default section height must fit the list's viewport; with 30 px rows,
        // for example, the viewport needs at least 90 px.
        EXPECT_GE(list->viewport()->height(), 3 * list->verticalHeader()->defaultSectionSize())
            << "rows of " << list->verticalHeader()->defaultSectionSize() << " px in " << list->viewport()->height();
    }
    QApplication::setFont(before);
}

// The test opens its own transaction and writes a CA040MS row before searching. Afterwards the
// transaction must still be open, and the rollback must remove that row. A count of 0 at the end
// shows the search committed nothing of the caller's work.
TEST_P(CAI010Test, SearchLeavesTheCallersTransactionAndReportsNoSave)
{
    auto s = open();
    db().startTransaction();
    exec("INSERT INTO CA040MS (APP_NO, CONSULT_DATE, KEY_SEQ, REMARKS) VALUES ('0012345600', '20260101', 1, 'x')");
    searchMember(*s);
    ASSERT_EQ(s->state.Member->MemberNo, QStringLiteral("0012345600"));
    EXPECT_TRUE(db().inTransaction()) << "the search must not end a transaction it did not start";
    // No save happened, so the status bar must not report one.
    EXPECT_NE(s->statusMessage(), QStringLiteral("자료를 저장했습니다."));
    db().rollback();
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM CA040MS")), QStringLiteral("0"));
}

// With the reservation number search, the eight typed digits find booking 9900007001. Its status C
// shows the cancelled message, and the hotel tabs switch to the Use page.
TEST_P(CAI010Test, CancelledReservationByNumberShowsItsStatusAndTheUsePage)
{
    auto s = open();
    s->wcbSearch->setCurrentIndex(1);
    enter(*s, QStringLiteral("00007001"));
    EXPECT_EQ(s->state.HotelRsvNo, QStringLiteral("9900007001"));
    EXPECT_EQ(s->wlbMsg->text(), QStringLiteral("취소된 예약번호입니다..."));
    EXPECT_EQ(named<QTabWidget>(*s, "pgcHotel")->currentWidget(), named(*s, "tstUse"));
    EXPECT_EQ(s->pgcMain->currentWidget(), s->tstHotel);
}

// A walk-in's booking found by its number is in the guest's list and opens
// for a change, however its identity number was stored (the lookup gives
// the digits alone); on the hotel page and on the golf page.
// A member's booking found by its number but not in the live list turns to
// the Use page, filled for the current membership year as a click on it
// fills it: the booking is listed there.
TEST_P(CAI010Test, ABookingFoundByNumberOpensTheUsePageOnTheCurrentMembershipYear)
{
    // Yesterday's: the live list holds stays from today on.
    const QString in = date(-1);
    // The year is taken from the check-in date, not from today, so on the first of January the
    // booking and the membership year still agree.
    const QString year = in.left(4);
    const QString annual = shared::CurrentAnnual;
    // The global membership year is switched for the search and restored before the first
    // assertion, so a failing ASSERT cannot leave it changed for later tests.
    shared::CurrentAnnual = year;
    booking("9900007002", "C", "0012345600", "812", in, 1, 1);
    auto s = open();
    s->wcbSearch->setCurrentIndex(1);
    enter(*s, QStringLiteral("00007002"));
    shared::CurrentAnnual = annual;
    EXPECT_EQ(s->wlbMsg->text(), QStringLiteral("취소된 예약번호입니다..."));
    ASSERT_EQ(named<QTabWidget>(*s, "pgcHotel")->currentWidget(), named(*s, "tstUse"));
    EXPECT_EQ(named<widgets::CodeCombo>(*s, "wcbAnnual")->code(), year);
    // The Use page covers the whole year: for 2025 it runs from 20250101 to 20251231.
    EXPECT_EQ(named<widgets::MaskEdit>(*s, "wmeUseBgnDate")->unmaskedText(), year + QStringLiteral("0101"));
    EXPECT_EQ(named<widgets::MaskEdit>(*s, "wmeUseEndDate")->unmaskedText(), year + QStringLiteral("1231"));
    const widgets::Grid *use = named<widgets::Grid>(*s, "rgrUse");
    ASSERT_EQ(use->rowCount(), 1);
    // The grid shows the number as its last eight digits: 9900007002 appears as 00007002.
    EXPECT_EQ(use->text(0, QStringLiteral("RSV_NO")), QStringLiteral("00007002"));
}

// Both stored forms of the identity number, with and without the dash, must lead to the same
// result. Each round rebuilds hotel booking 9900008001 and golf booking 9900008002, both holding
// the same enciphered number.
TEST_P(CAI010Test, AWalkInsBookingFoundByNumberOpensWhateverFormItsIdentityNumberIsStoredIn)
{
    const QString in = date(5);
    for (const char *stored : {"800101-1234567", "8001011234567"}) {
        SCOPED_TRACE(stored);
        // Clears the previous round's rows first, so the golf insert and the hotel booking do not
        // collide with copies left by the other form.
        exec({"DELETE FROM CA010MS WHERE RSV_NO = '9900008001'", "DELETE FROM CA020MS"});
        // A walk-in checking in five days from now, so it falls inside the live list.
        booking("9900008001", "R", nullptr, "201", in, 1, 1);
        db::Query golf(db(), QStringLiteral("INSERT INTO CA020MS (RSV_NO, STATUS_CODE, GUEST_TYPE, COME_DATE, "
                                            "COME_TIME, COURSE_CODE, PERSON_CNT, GUEST_NAME, GUEST_ID_NO) VALUES "
                                            "('9900008002', 'RR', '201', :IN, '0700', '1', 4, '한가람', :ID)"));
        golf.setParam(QStringLiteral("IN"), in);
        golf.setParam(QStringLiteral("ID"), server::encipherPersonal(db(), QString::fromLatin1(stored)));
        golf.execSql();
        db::Query id(db(), QStringLiteral("UPDATE CA010MS SET GUEST_ID_NO = :ID WHERE RSV_NO = '9900008001'"));
        id.setParam(QStringLiteral("ID"), server::encipherPersonal(db(), QString::fromLatin1(stored)));
        id.execSql();
        const struct {
            const char *number, *list;
            bool golf;
        } cases[] = {{"00008001", "rgrPreRsv", false}, {"00008002", "rgrPreRsvG", true}};
        for (const auto &c : cases) {
            SCOPED_TRACE(c.list);
            auto s = open();
            s->wcbSearch->setCurrentIndex(1);
            enter(*s, QString::fromLatin1(c.number));
            EXPECT_EQ(s->pgcMain->currentWidget(), c.golf ? s->tstGolf : s->tstHotel);
            EXPECT_EQ(named<widgets::Grid>(*s, c.list)->rowCount(), 1);
            // c.number + 4 skips the first four characters, so "00008001" appears in the message
            // as "8001".
            EXPECT_EQ(s->wlbMsg->text(), QStringLiteral("예약번호 %1 변경 중...").arg(QLatin1String(c.number + 4)));
        }
    }
}

// The seeded member comes up with guest type 100. That type shows rgrGiwonHotelUse instead of
// rgrUseDay, and the first row of that grid holds the label and the value 22.
TEST_P(CAI010Test, GuestType100GetsItsOwnUsageGridAndNotTheMembersOne)
{
    auto s = open();
    searchMember(*s);
    EXPECT_EQ(named<widgets::Edit>(*s, "wedGuestType")->text(), QStringLiteral("100"));
    EXPECT_TRUE(named<widgets::Grid>(*s, "rgrGiwonHotelUse")->isVisibleTo(s.get()));
    EXPECT_FALSE(named<widgets::Grid>(*s, "rgrUseDay")->isVisibleTo(s.get()));
    EXPECT_EQ(named<widgets::Grid>(*s, "rgrGiwonHotelUse")->text(0, 0), QStringLiteral("규정일수"));
    EXPECT_EQ(named<widgets::Grid>(*s, "rgrGiwonHotelUse")->text(0, 1), QStringLiteral("22"));
}

TEST_P(CAI010Test, GroupUsageGridsShowOnlyWithAnEntitlement)
{
    // Members of guest types 209 and 210; only the first account has an entitlement,
    // and only its nights booked on guest type 209 count there.
    exec({
        "INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, CAP_MEMBER_NO, MEMBER_GROUP_CODE, "
        "GUEST_TYPE, USE_DATE_FROM, USE_DATE_TO) VALUES ('0055500000', '가온', '0055500000', '0055500000', '01', "
        "'209', '20200101', '20991231')",
        "INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, CAP_MEMBER_NO, MEMBER_GROUP_CODE, "
        "GUEST_TYPE, USE_DATE_FROM, USE_DATE_TO) VALUES ('0066600000', '다온', '0066600000', '0066600000', '01', "
        "'210', '20200101', '20991231')",
        "INSERT INTO CD020MS (MEMBER_NO, WEEK_CNT, WEEKEND_CNT, SUMMER_CNT, WINTER_CNT) "
        "VALUES ('00555000', 4, 2, 0, 0)",
    });
    // The usage rows are dated this year, so they fall inside the current counting period.
    const QString year = today.toString(QStringLiteral("yyyy"));
    // Two nights on account 00555000 on the 15th of June: one booked under guest type 209 and one
    // under 201. The test expects only the first in the count, so the cell reads 1, not 2.
    for (const auto &[rsv, type] : {std::pair{"9900008001", "209"}, std::pair{"9900008002", "201"}}) {
        db::Query q(db(), QStringLiteral("INSERT INTO CD020DT (MEMBER_NO, RSV_NO, USE_DATE, UPJANG_CODE, SEASON_CODE, "
                                         "FREE_CODE, RSV_STAT, IN_GUEST_TYPE) VALUES ('00555000', :R, :D, '1002', "
                                         "'01', 'M', 'R', :T)"));
        q.setParam(QStringLiteral("R"), QString::fromLatin1(rsv));
        q.setParam(QStringLiteral("D"), year + QStringLiteral("0615"));
        q.setParam(QStringLiteral("T"), QString::fromLatin1(type));
        q.execSql();
    }
    struct Case {
        const char *member;
        bool shown;
        const char *booked; // the weekday cell of "예약일수"
    };
    // Member 0066600000 has no CD020MS row, so its grid stays hidden and the cell it would fill is
    // empty.
    for (const Case &c : {Case{"0055500000", true, "1"}, Case{"0066600000", false, ""}}) {
        auto s = open();
        enter(*s, QString::fromLatin1(c.member));
        EXPECT_EQ(named<widgets::Grid>(*s, "rgrGiwonHotelUse")->isVisibleTo(s.get()), c.shown) << c.member;
        EXPECT_FALSE(named<widgets::Grid>(*s, "rgrUseDay")->isVisibleTo(s.get())) << c.member;
        EXPECT_EQ(named<widgets::Grid>(*s, "rgrGiwonHotelUse")->text(2, 2), QString::fromLatin1(c.booked)) << c.member;
    }
}

// F3 with an empty entry starts a walk-in. showActive runs again because the search's progress
// window took the activation.
TEST_P(CAI010Test, WalkInGetsTheFamilyHotelDefaults)
{
    auto s = open();
    press(s.get(), Qt::Key_F3);
    EXPECT_TRUE(showActive(s.get()));
    EXPECT_TRUE(ownEnabled(named(*s, "panUpjang"))) << "conditions mode";
    // A walk-in gets place 1002, room type G and guest type 201, and the user code combo is
    // hidden.
    EXPECT_EQ(named<widgets::CodeCombo>(*s, "wcbUpjangCode")->code(), QStringLiteral("1002"));
    EXPECT_EQ(named<widgets::CodeCombo>(*s, "wcbRoomType")->code(), QStringLiteral("G"));
    EXPECT_EQ(named<widgets::Edit>(*s, "wedGuestType")->text(), QStringLiteral("201"));
    EXPECT_FALSE(named<widgets::CodeCombo>(*s, "wcbUserCode")->isVisibleTo(s.get()));
    EXPECT_EQ(named<widgets::Label>(*s, "wlbGuestType")->text(), QStringLiteral("비회원"));
}

// With the seeded account at 4 stay ticket nights and 1 used, 2 nights of 2 rooms (4 ticket
// nights) must warn, and 2 nights of 1 room (2) must not.
TEST_P(CAI010Test, StayTicketQuotaWarnsWhenTheNightsPassTheLimit)
{
    auto s = open();
    searchMember(*s);
    struct Case {
        const char *rooms;
        bool warned;
    };
    for (const Case &c : {Case{"2", true}, Case{"1", false}}) {
        prompter.clear();
        named<widgets::Edit>(*s, "wedNights")->setText(QStringLiteral("2"));
        named<widgets::Edit>(*s, "wedRoomCnt")->setText(QString::fromLatin1(c.rooms));
        leaveGuestType(*s, QStringLiteral("812"));
        EXPECT_EQ(named<widgets::Label>(*s, "wlbGuestType")->text(), QStringLiteral("숙박권"));
        EXPECT_EQ(prompter.texts().contains(QStringLiteral("숙박권 사용한도를 초과 하였습니다.")), c.warned)
            << c.rooms << " rooms: " << prompter.texts().join(u'|').toStdString();
        if (c.warned) {
            // After the warning, focus goes to the room count, the field to lower.
            EXPECT_EQ(QApplication::focusWidget(), named<widgets::Edit>(*s, "wedRoomCnt"));
        }
        // Clearing the type makes the next round's 812 a new value. The unknown type test shows a
        // message is only repeated for a changed value.
        named<widgets::Edit>(*s, "wedGuestType")->clear();
    }
    // While cancelling no quota is checked.
    prompter.clear();
    named<widgets::Edit>(*s, "wedRoomCnt")->setText(QStringLiteral("2"));
    // The state is set directly to Cancel; with it, leaving the field must not check the quota.
    s->state.HotelEditStatus = reservation::EditStatus::Cancel;
    leaveGuestType(*s, QStringLiteral("812"));
    EXPECT_FALSE(prompter.texts().contains(QStringLiteral("숙박권 사용한도를 초과 하였습니다.")));
}

// Empty total, used and nights fields must read as zero when the guest type field is left, and
// must not raise an error message.
TEST_P(CAI010Test, EmptyQuotaLabelsCountAsZero)
{
    auto s = open();
    searchMember(*s);
    named<widgets::Edit>(*s, "wedGuestType")->setFocus();
    named<widgets::Edit>(*s, "wedGuestType")->setText(QStringLiteral("812"));
    named<widgets::Label>(*s, "wlb812TOT")->clear();
    named<widgets::Label>(*s, "wlb812USE")->clear();
    named<widgets::Edit>(*s, "wedNights")->setText(QString());
    named<widgets::Edit>(*s, "wedRoomCnt")->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.texts().join(u'|').toStdString();
}

TEST_P(CAI010Test, RecommendationLimitComesFromTheCodeTableAndItsMessageNamesIt)
{
    // ON CONFLICT keeps the insert from failing when place 1002 is already paired with guest type
    // 101.
    exec("INSERT INTO CZ020MS (UPJANG_CODE, GUEST_TYPE) VALUES ('1002', '101') ON CONFLICT (UPJANG_CODE, GUEST_TYPE) "
         "DO NOTHING");
    auto s = open();
    searchMember(*s);
    struct Case {
        const char *limit; // null: no code row, the default of 9
        const char *nights, *rooms;
        const char *message; // null: passes
    };
    // With no C0090 row the limit is 9: 3 nights of 3 rooms (9) passes, and 5 of 2 (10) warns
    // naming 9. With a limit of 5: 3 of 2 (6) warns naming 5, and 5 of 1 (5) passes.
    const Case cases[] = {
        {nullptr, "3", "3", nullptr},
        {nullptr, "5", "2", "직원추천 사용한도를 초과 하였습니다 : 하계성수기 9박"},
        {"5", "3", "2", "직원추천 사용한도를 초과 하였습니다 : 하계성수기 5박"},
        {"5", "5", "1", nullptr},
    };
    for (const Case &c : cases) {
        // The code row is rebuilt each round, so one case's limit never carries into the next.
        exec("DELETE FROM ZX010MS WHERE HEAD = 'C0090'");
        if (c.limit) {
            db::Query q(db(), QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM3) "
                                             "VALUES ('C0090', '02', 'x', '20221201', '20230228', :L)"));
            q.setParam(QStringLiteral("L"), QString::fromLatin1(c.limit));
            q.execSql();
        }
        prompter.clear();
        named<widgets::Edit>(*s, "wedNights")->setText(QString::fromLatin1(c.nights));
        named<widgets::Edit>(*s, "wedRoomCnt")->setText(QString::fromLatin1(c.rooms));
        leaveGuestType(*s, QStringLiteral("101"));
        const QStringList shown = prompter.texts();
        // A pass is checked against any message starting with the prefix, not just the exact text,
        // so a message with another number also counts as a failure.
        const bool any = std::any_of(shown.begin(), shown.end(),
                                     [](const QString &t) { return t.startsWith(QStringLiteral("직원추천")); });
        if (c.message) {
            EXPECT_TRUE(shown.contains(QString::fromUtf8(c.message)))
                << c.nights << "x" << c.rooms << ": " << shown.join(u'|').toStdString();
        } else {
            EXPECT_FALSE(any) << c.nights << "x" << c.rooms;
        }
        // Cleared so the next round's 101 is a change of value and is checked again.
        named<widgets::Edit>(*s, "wedGuestType")->clear();
    }
}

TEST_P(CAI010Test, AnUnknownGuestTypeIsSaidOncePerValueAndNeverOnClosing)
{
    auto s = open();
    searchMember(*s);
    auto *type = s->findChild<widgets::Edit *>(QStringLiteral("wedGuestType"));
    auto *nights = s->findChild<widgets::Edit *>(QStringLiteral("wedNights"));
    auto *rooms = s->findChild<widgets::Edit *>(QStringLiteral("wedRoomCnt"));
    ASSERT_TRUE(type && nights && rooms);
    const QString said = QStringLiteral("우대구분 코드를 확인하십시오.");
    // Moves focus and lets the events run, so the type field's exit check has finished before the
    // next expectation.
    auto leave = [&](QWidget *to) {
        to->setFocus();
        QCoreApplication::processEvents();
    };
    prompter.clear();
    type->setFocus();
    type->setText(QStringLiteral("999"));
    leave(nights);
    EXPECT_EQ(prompter.texts().count(said), 1);
    // On the first report of an unknown value, focus returns to the type field so the clerk can
    // correct it.
    EXPECT_EQ(QApplication::focusWidget(), type) << "the field takes the focus back once";
    // The same value left again and again: said no more, the focus goes where the clerk moves it.
    for (QWidget *to : {static_cast<QWidget *>(rooms), static_cast<QWidget *>(nights), static_cast<QWidget *>(rooms)}) {
        type->setFocus();
        leave(to);
        EXPECT_EQ(QApplication::focusWidget(), to);
    }
    EXPECT_EQ(prompter.texts().count(said), 1) << prompter.texts().join(u'|').toStdString();
    // Another value is a change: said again.
    type->setFocus();
    type->setText(QStringLiteral("998"));
    leave(nights);
    EXPECT_EQ(prompter.texts().count(said), 2);

    // Closing with a wrong value in the field: no check, the screen goes.
    type->setFocus();
    type->setText(QStringLiteral("997"));
    prompter.clear();
    // Ownership leaves the unique_ptr because closing destroys the screen. The QPointer turns null
    // when the object is destroyed, which shows the close took effect.
    TfrmCAI010 *screen = s.release(); // closing frees it
    const QPointer<TfrmCAI010> alive(screen);
    QTest::mouseClick(screen->bbtClose, Qt::LeftButton);
    // Runs the deferred deletions, so a screen that closed is gone before the check.
    flushDeletes();
    EXPECT_TRUE(prompter.texts().isEmpty()) << prompter.texts().join(u'|').toStdString();
    EXPECT_TRUE(alive.isNull()) << "the screen closed";
}

// Nights, rooms and persons accept digits only, both when typed and when inserted as a paste would
// insert.
TEST_P(CAI010Test, CountFieldsTakeDigitsOnly)
{
    auto s = open();
    searchMember(*s);
    for (const char *name : {"wedNights", "wedRoomCnt", "wedPersonCnt"}) {
        SCOPED_TRACE(name);
        auto *field = s->findChild<widgets::Edit *>(QString::fromLatin1(name));
        ASSERT_TRUE(field);
        field->clear();
        // A field that is hidden or disabled cannot take key clicks, so only the insert checks run
        // for it.
        if (field->isVisible() && field->isEnabled()) { // the golf page's waits behind its tab
            field->setFocus();
            // Typing "1a-2" keeps only the digits: "12".
            QTest::keyClicks(field, QStringLiteral("1a-2"));
            EXPECT_EQ(field->text(), QStringLiteral("12"));
            field->clear();
        }
        // A paste inserts as this does: text with anything but digits leaves the field as it was.
        field->insert(QStringLiteral("한글😀🏨"));
        EXPECT_EQ(field->text(), QString());
        field->insert(QStringLiteral("2"));
        field->insert(QStringLiteral("x3"));
        EXPECT_EQ(field->text(), QStringLiteral("2"));
    }
}

// The timer slot is called directly to step the message's blinking without waiting for a real
// timer.
TEST_P(CAI010Test, TransientMessageTurnsRedAndTheEarlierTextComesBack)
{
    auto s = open();
    s->wlbMsg->setText(QStringLiteral("회원 제한 없음"));
    s->ShowTransientMessage(QStringLiteral("해약자입니다. 확인하십시오."));
    const QColor blue(0, 0, 0xFF), red(0xFF, 0, 0);
    ASSERT_EQ(s->messageColour(), blue);
    // Step by step: blue right after the message, red after the first tick, blue after the second,
    // and red again after the third. The third tick also brings back the text that was there
    // before.
    s->timMsgTimer();
    EXPECT_EQ(s->messageColour(), red);
    EXPECT_EQ(s->wlbMsg->text(), QStringLiteral("해약자입니다. 확인하십시오."));
    s->timMsgTimer();
    EXPECT_EQ(s->messageColour(), blue);
    s->timMsgTimer(); // the second turn to red
    EXPECT_EQ(s->messageColour(), red);
    EXPECT_EQ(s->wlbMsg->text(), QStringLiteral("회원 제한 없음"));

    // A second message replaces the first and brings back what was shown before it.
    s->ShowTransientMessage(QStringLiteral("첫째"));
    // A second message before the first has finished replaces it. After four ticks the text
    // restored is "첫째", the one on screen when the second arrived.
    s->ShowTransientMessage(QStringLiteral("둘째"));
    for (int i = 0; i < 4; ++i)
        s->timMsgTimer();
    EXPECT_EQ(s->wlbMsg->text(), QStringLiteral("첫째"));
}

TEST_P(CAI010Test, MaskedEditsIgnoreDeleteArrowsAndF1)
{
    auto s = open();
    searchMember(*s);
    named<widgets::MaskEdit>(*s, "wmeCheckInDate")->setFocus();
    named<widgets::MaskEdit>(*s, "wmeCheckInDate")->setText(QStringLiteral("20261224"));
    named<widgets::MaskEdit>(*s, "wmeCheckInDate")->setCursorPosition(0);
    // Delete at position 0, Down and F1 must all leave 20261224 unchanged, with its weekday label.
    QTest::keyClick(named<widgets::MaskEdit>(*s, "wmeCheckInDate"), Qt::Key_Delete);
    QTest::keyClick(named<widgets::MaskEdit>(*s, "wmeCheckInDate"), Qt::Key_Down);
    QTest::keyClick(named<widgets::MaskEdit>(*s, "wmeCheckInDate"), Qt::Key_F1);
    EXPECT_EQ(named<widgets::MaskEdit>(*s, "wmeCheckInDate")->unmaskedText(), QStringLiteral("20261224"));
    EXPECT_EQ(named<widgets::Label>(*s, "wlbCheckInDate")->text(), QStringLiteral("목요일"));
    named<widgets::MaskEdit>(*s, "wmeCheckInDate")->setCursorPosition(10);
    // Backspace with the cursor at 10 removes the last digit: 20261224 becomes 2026122.
    QTest::keyClick(named<widgets::MaskEdit>(*s, "wmeCheckInDate"), Qt::Key_Backspace);
    EXPECT_EQ(named<widgets::MaskEdit>(*s, "wmeCheckInDate")->unmaskedText(), QStringLiteral("2026122"));
    // Nights move the check-out date.
    named<widgets::MaskEdit>(*s, "wmeCheckInDate")->setText(QStringLiteral("20261224"));
    // Check-out is check-in plus nights: 20261224 with 3 nights gives 2026-12-27.
    named<widgets::Edit>(*s, "wedNights")->setText(QStringLiteral("3"));
    EXPECT_EQ(named<widgets::Label>(*s, "wlbCheckOutDate")->text(), QStringLiteral("2026-12-27"));
}

TEST_P(CAI010Test, FortyOneSwitchesTheSearchKindToMembers)
{
    auto s = open();
    s->wcbSearch->setCurrentIndex(1);
    // Typing "41" switches the search to members at once, before Enter is pressed.
    s->wedAccept->setText(QStringLiteral("41"));
    EXPECT_EQ(s->wcbSearch->currentIndex(), 0);
}

NUVE_DB_TEST(CAI010Test);

// The whole demo data: a member's search fills the lists the desk shows.
class CAI010DemoTest : public DbTest
{
protected:
    // Loads these demo seed sets, by name, for the demo tests.
    QStringList seeds() const override
    {
        return {QStringLiteral("framework"), QStringLiteral("members"), QStringLiteral("calendar"),
                QStringLiteral("lookups"), QStringLiteral("reservations")};
    }
};

// The demo's room owner: the search shows what the desk needs, and a copy of
// the owner's family-hotel booking checks the owner's room at the rate the
// booking shows, as the owner's own bookings are stored.
TEST_P(CAI010DemoTest, DemoOwnerShowsReservationsForecastAllotmentsNotesAndCopiesABooking)
{
    // The clerk number is a global that the screen reads; the demo tests set it before opening a
    // screen.
    shared::EmpNo = QStringLiteral("D0001");
    ScriptedPrompter prompter;
    TfrmCAI010 s;
    s.resize(1400, 900);
    ASSERT_TRUE(showActive(&s));
    // The full ten-digit number and F3 search the demo owner; the entry then shows the number in
    // its dashed form.
    s.wedAccept->setText(QStringLiteral("0010010000"));
    press(&s, Qt::Key_F3);
    EXPECT_EQ(s.wedAccept->text(), QStringLiteral("00-100100-00"));
    EXPECT_GE(named<widgets::Grid>(s, "rgrPreRsv")->rowCount(), 3);
    EXPECT_GT(s.hotel->forecast->rgrFct->rowCount(), 100);
    EXPECT_EQ(s.hotel->forecast->rgrNoRoom->rowCount(), 101);
    EXPECT_GE(s.rgrConsult->rowCount(), 1);
    EXPECT_FALSE(named<widgets::Label>(s, "wlbAddress")->text().isEmpty());
    EXPECT_FALSE(named<widgets::Label>(s, "wlbCompanyName")->text().isEmpty());
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.texts().join(u'|').toStdString();
    // A forecast cell is the sellable rooms less the nights booked that day.
    const QString day = s.hotel->forecast->rgrFct->text(0, QStringLiteral("USE_DATE"));
    const QString place = named<widgets::CodeCombo>(s, "wcbUpjangCode")->code();
    const QString sellable = testDb().scalar(
        QStringLiteral(
            "SELECT SUM(USE_CNT + OUT_TYPE_PLAN_CNT - DEFECT_CNT - RINVENTORY_CNT - STAY_CNT - STAY_TYPE_PLAN_CNT - "
            "IN_TYPE_PLAN_CNT) FROM CX020MS WHERE EXCLUSIVE_CODE = '%3' AND UPJANG_CODE = '%1' AND USE_DATE = '%2'")
            .arg(place, day, named<widgets::CodeCombo>(s, "wcbExclusiveCode")->code()));
    const QString booked = testDb().scalar(
        QStringLiteral("SELECT COALESCE(SUM(C.ROOM_CNT), 0) FROM CA010MS C JOIN CA011DT N ON N.RSV_NO = C.RSV_NO WHERE "
                       "C.STATUS_CODE IN ('R', 'U') AND C.UPJANG_CODE = '%1' AND N.USE_DATE = '%2' AND "
                       "C.EXCLUSIVE_CODE = '%3'")
            .arg(place, day, named<widgets::CodeCombo>(s, "wcbExclusiveCode")->code()));
    EXPECT_EQ(s.hotel->forecast->rgrFct->text(0, QStringLiteral("R_TOT")).toLongLong(),
              sellable.toLongLong() - booked.toLongLong());
    // Every room night the owners' inventory counts as taken is one an open booking holds.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COALESCE(SUM(INVENTORY_CNT), 0) FROM CX020MS "
                                    "WHERE EXCLUSIVE_CODE = '02'")),
              scalar(QStringLiteral("SELECT COALESCE(SUM(C.ROOM_CNT), 0) FROM CA010MS C JOIN CA011DT N "
                                    "ON N.RSV_NO = C.RSV_NO WHERE C.STATUS_CODE IN ('R', 'U') "
                                    "AND C.EXCLUSIVE_CODE = '02'")));

    // The list's row of 00000005 (family hotel, G), 예약 복사(&C).
    auto *list = named<widgets::Grid>(s, "rgrPreRsv");
    // Finds the row of booking 9900000005; ASSERT_LT stops the test if it is missing.
    int row = 0;
    while (row < list->rowCount() && list->text(row, QStringLiteral("RSV_NO")) != QLatin1String("9900000005"))
        ++row;
    ASSERT_LT(row, list->rowCount());
    ASSERT_EQ(list->text(row, QStringLiteral("UPJANG_CODE")) + u'/' + list->text(row, QStringLiteral("ROOM_TYPE")),
              QStringLiteral("1002/G"));
    const QString nightly = list->text(row, QStringLiteral("USE_AMT"));
    const QDate in = QDate::fromString(list->text(row, QStringLiteral("CHECKIN_DATE")), QStringLiteral("yyyyMMdd"));
    const int nights = list->text(row, QStringLiteral("NIGHTS")).toInt();
    // The row is made current first, because the copy action works on the current row. The popup
    // is built before its copy action is triggered.
    list->setCurrentRow(row);
    s.listMenu->popPreRsvPopup();
    s.listMenu->popPreRsvKeyCopy->trigger();
    EXPECT_EQ(named<widgets::CodeCombo>(s, "wcbExclusiveCode")->code(), QStringLiteral("02"));
    EXPECT_TRUE(named<widgets::CodeCombo>(s, "wcbExclusiveCode")->isVisibleTo(&s));

    // A new check-in of the same kind of night, clear of the account's other nights.
    const auto night = [&](const QDate &d) {
        return scalar(QStringLiteral("SELECT SEASON_CODE || MOM_OVER_YN FROM CX011MS WHERE UPJANG_CODE = '1002' AND "
                                     "USE_DATE = '%1'")
                          .arg(d.toString(QStringLiteral("yyyyMMdd"))));
    };
    // Returns whether any night from d through d plus nights minus one is an open night of account
    // 00100100. With 2 nights from 20250310 it checks 20250310 and 20250311.
    const auto taken = [&](const QDate &d) {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM CA011DT N JOIN CA010MS C ON C.RSV_NO = N.RSV_NO WHERE "
                                     "C.MEMBER_NO LIKE '00100100%' AND C.STATUS_CODE IN ('R', 'U') AND "
                                     "N.USE_DATE BETWEEN '%1' AND '%2'")
                          .arg(d.toString(QStringLiteral("yyyyMMdd")),
                               d.addDays(nights - 1).toString(QStringLiteral("yyyyMMdd")))) != QLatin1String("0");
    };
    // The search starts on the night after the original stay and steps one day at a time for up to
    // 120 days. It stops at the first day of the same kind that the account does not already hold.
    QDate copyIn = in.addDays(nights);
    while (copyIn < in.addDays(120) && (night(copyIn) != night(in) || taken(copyIn)))
        copyIn = copyIn.addDays(1);
    ASSERT_LT(copyIn, in.addDays(120));
    named<widgets::MaskEdit>(s, "wmeCheckInDate")->setText(copyIn.toString(QStringLiteral("yyyyMMdd")));
    named<widgets::Edit>(s, "wedPasswordNo")->setText(QStringLiteral("1000"));
    ASSERT_TRUE(showActive(&s));
    press(&s, Qt::Key_F4);
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.texts().join(u'|').toStdString();
    EXPECT_EQ(named<widgets::CodeCombo>(s, "wcbExclusiveCode")->code(), QStringLiteral("02"));
    // After F4 the copied booking must cost the same nightly amount as the original's row in the
    // list.
    EXPECT_EQ(QString::number(named<widgets::NumberLabel>(s, "wnlUseAmt")->value()), nightly);
}

// The demo's ordinary member and room owner on the entry and on the room
// desk: the forecast a clerk reads is the rooms left of the inventory the
// page's fields name (place and exclusive code), whatever path loaded it.
class DemoForecastTest : public CAI010DemoTest
{
protected:
    // desk selects the desk screen TfrmCAS001 instead of the entry screen; password is the number
    // typed before F4.
    struct Case {
        bool desk;
        const char *member, *password;
    };

    void SetUp() override
    {
        CAI010DemoTest::SetUp();
        shared::EmpNo = QStringLiteral("D0001");
    }

    // Opens the entry or desk screen for the case, then types the member number and presses F3.
    // Assigning a TfrmCAS001 to this pointer requires it to derive from TfrmCAI010.
    std::unique_ptr<TfrmCAI010> searched(const Case &c)
    {
        std::unique_ptr<TfrmCAI010> s;
        if (c.desk)
            s = std::make_unique<TfrmCAS001>();
        else
            s = std::make_unique<TfrmCAI010>();
        s->resize(1400, 900);
        EXPECT_TRUE(showActive(s.get()));
        s->wedAccept->setText(QString::fromLatin1(c.member));
        press(s.get(), Qt::Key_F3);
        return s;
    }

    // Reads the current code of the named combo.
    static QString code(TfrmCAI010 &s, const char *combo) { return named<widgets::CodeCombo>(s, combo)->code(); }

    // Per day, the forecast's figure of `field` ("[3]" read as 3).
    static QMap<QString, int> shown(TfrmCAI010 &s, const QString &field)
    {
        QMap<QString, int> days;
        widgets::Grid *f = s.hotel->forecast->rgrFct;
        for (int r = 0; r < f->rowCount(); ++r)
            days.insert(f->text(r, QStringLiteral("USE_DATE")),
                        QString(f->text(r, field)).remove(u'[').remove(u']').toInt());
        return days;
    }

    // Every day of the forecast is of the page's place and exclusive code,
    // and its total is the rooms left in that inventory now.
    void expectLive(TfrmCAI010 &s)
    {
        const QString place = code(s, "wcbUpjangCode"), exclusive = code(s, "wcbExclusiveCode");
        widgets::Grid *f = s.hotel->forecast->rgrFct;
        // An ASSERT failure here ends only this helper; the calling test goes on to its next step.
        ASSERT_GT(f->rowCount(), 100);
        for (int r = 0; r < f->rowCount(); ++r)
            ASSERT_EQ(f->text(r, QStringLiteral("UPJANG_CODE")) + u'/' + f->text(r, QStringLiteral("EXCLUSIVE_CODE")),
                      place + u'/' + exclusive)
                << "row " << r;
        QMap<QString, int> live;
        // Counts the rooms left per date from the server's today on, INVENTORY_CNT included. The
        // map comparison also needs the same set of dates on both sides.
        db::Query q(db(), QStringLiteral("SELECT USE_DATE, SUM(USE_CNT + OUT_TYPE_PLAN_CNT - DEFECT_CNT - "
                                         "RINVENTORY_CNT - STAY_CNT - STAY_TYPE_PLAN_CNT - IN_TYPE_PLAN_CNT - "
                                         "INVENTORY_CNT) AS N FROM CX020MS WHERE UPJANG_CODE = :U AND "
                                         "EXCLUSIVE_CODE = :E AND USE_DATE >= :TODAY GROUP BY USE_DATE"));
        q.setParam(QStringLiteral("U"), place);
        q.setParam(QStringLiteral("E"), exclusive);
        q.setParam(QStringLiteral("TODAY"), db().serverToday());
        for (q.open(); !q.eof(); q.next())
            live.insert(q.asString(QStringLiteral("USE_DATE")), int(q.asInt(QStringLiteral("N"))));
        EXPECT_EQ(shown(s, QStringLiteral("R_TOT")), live) << place.toStdString() << '/' << exclusive.toStdString();
    }

    // The server's date moved by days: from 20250301, day(60) gives 20250430.
    QString day(int days)
    {
        return QDate::fromString(db().serverToday(), QStringLiteral("yyyyMMdd"))
            .addDays(days)
            .toString(QStringLiteral("yyyyMMdd"));
    }

    ScriptedPrompter prompter;
};

TEST_P(DemoForecastTest, SearchSwitchSaveAndReopenShowTheLiveInventoryThePageNames)
{
    // The entry and the desk for the ordinary member 0010017400, then the desk for the owner
    // 0010010000.
    const Case cases[] = {{false, "0010017400", "1222"}, {true, "0010017400", "1222"}, {true, "0010010000", "1000"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.desk ? "desk " : "entry ") + c.member);
        auto s = searched(c);
        const QString guestType = named<widgets::Edit>(*s, "wedGuestType")->text();
        ASSERT_FALSE(named<QLabel>(*s, "wlbGuestType")->text().isEmpty());
        expectLive(*s);
        // The place switched away and back: the same figures, and the member's
        // guest type stays, but where the desk sells the Helvo hotel at its own.
        const QString place = code(*s, "wcbUpjangCode");
        // The place is switched to 1003 and back. After each setCode, edtChange is called by hand,
        // as the other tests do, to run the screen's change handling.
        for (const QString &to : {QStringLiteral("1003"), place}) {
            named<widgets::CodeCombo>(*s, "wcbUpjangCode")->setCode(to);
            s->edtChange(named<widgets::CodeCombo>(*s, "wcbUpjangCode"));
            expectLive(*s);
        }
        const bool deskHelvo = c.desk && place == QLatin1String("1001");
        EXPECT_EQ(named<widgets::Edit>(*s, "wedGuestType")->text(), deskHelvo ? QStringLiteral("402") : guestType);
        if (!deskHelvo) {
            EXPECT_FALSE(named<QLabel>(*s, "wlbGuestType")->text().isEmpty());
        }
    }
    // A member of guest type 120 is moved to the family hotel after the search loaded the forecast.
    exec("UPDATE BB010MS SET GUEST_TYPE = '120' WHERE MEMBER_NO = '0010017400'");
    {
        auto s = searched({false, "0010017400", "1222"});
        ASSERT_EQ(code(*s, "wcbUpjangCode"), QStringLiteral("1002"));
        expectLive(*s);
    }
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.texts().join(u'|').toStdString();
    exec("UPDATE BB010MS SET GUEST_TYPE = '100' WHERE MEMBER_NO = '0010017400'");

    // A booking takes exactly its nights from the figures the search showed,
    // and the screen opened again shows the same.
    for (bool desk : {false, true}) {
        const Case c{desk, "0010017400", "1222"};
        SCOPED_TRACE(desk ? "desk" : "entry");
        auto s = searched(c);
        // The forecast column of the page's room type is R_ followed by the type; for G it is R_G.
        const QString type = code(*s, "wcbRoomType"), field = QStringLiteral("R_") + type;
        const QMap<QString, int> before = shown(*s, field);

        // One room for two nights, sixty days out, far enough for the forecast to hold both
        // nights.
        named<widgets::MaskEdit>(*s, "wmeCheckInDate")->setText(day(60));
        named<widgets::Edit>(*s, "wedNights")->setText(QStringLiteral("2"));
        named<widgets::Edit>(*s, "wedRoomCnt")->setText(QStringLiteral("1"));
        named<widgets::Edit>(*s, "wedPasswordNo")->setText(QString::fromLatin1(c.password));
        ASSERT_TRUE(showActive(s.get()));
        press(s.get(), Qt::Key_F4);
        named<widgets::Edit>(*s, "wedGuestName")->setText(QStringLiteral("한손님"));
        named<widgets::Edit>(*s, "wmeGuestTelNo")->setText(QStringLiteral("033-610-1234"));
        named<widgets::Edit>(*s, "wmeMobileNo")->setText(QStringLiteral("010-1234-5678"));
        named<widgets::Edit>(*s, "wedAcceptName")->setText(QStringLiteral("김신청"));
        named<widgets::Edit>(*s, "wedAcceptTelNo")->setText(QStringLiteral("010-9876-5432"));
        // The save asks a question; the scripted true answers it.
        prompter.answers = {true};
        ASSERT_TRUE(showActive(s.get()));
        press(s.get(), Qt::Key_F2);
        // The stored room type must be the one the page sold.
        ASSERT_EQ(scalar(QStringLiteral("SELECT ROOM_TYPE FROM CA010MS WHERE RSV_NO = '%1'").arg(s->state.HotelRsvNo)),
                  type)
            << prompter.texts().join(u'|').toStdString();

        // Only the two booked nights drop, by one room each; a figure of 5 on day 60 becomes 4.
        // All other dates must stay as before.
        QMap<QString, int> expected = before;
        expected[day(60)] -= 1;
        expected[day(61)] -= 1;
        EXPECT_EQ(shown(*s, field), expected);
        expectLive(*s);
        // The first screen is destroyed before the same search is run on a new one.
        s.reset();
        s = searched(c);
        EXPECT_EQ(shown(*s, field), expected);
    }
}

// After a change of place (by the combo or a guest type's own place) or of
// room type (by a forecast pick) the view combo holds the views the hotel has
// for that place and type, so 확인 sells the room type the forecast offers.
TEST_P(DemoForecastTest, EveryChangeOfPlaceOrTypeOffersItsViewsAndTheCheckSellsWhatTheForecastShows)
{
    // The views DZ022MS lists for the page's place and room type, trimmed, sorted and joined, so
    // they compare with the combo's codes regardless of order.
    const auto hotelViews = [this](TfrmCAI010 &s) {
        QStringList views;
        db::Query q(db(), QStringLiteral("SELECT ROOM_VIEW FROM DZ022MS WHERE UPJANG_CODE = :U AND ROOM_TYPE = :T"));
        q.setParam(QStringLiteral("U"), code(s, "wcbUpjangCode"));
        q.setParam(QStringLiteral("T"), code(s, "wcbRoomType"));
        for (q.open(); !q.eof(); q.next())
            views << q.asString(QStringLiteral("ROOM_VIEW")).trimmed();
        views.sort();
        return views.join(u',');
    };
    const auto shownViews = [](TfrmCAI010 &s) {
        QStringList views = named<widgets::CodeCombo>(s, "wcbRoomView")->codes();
        views.sort();
        return views.join(u',');
    };
    // The nights the member's account holds: a new booking of one of them is refused as a double.
    QStringList held;
    {
        db::Query q(db(), QStringLiteral("SELECT N.USE_DATE FROM CA011DT N JOIN CA010MS C ON C.RSV_NO = N.RSV_NO "
                                         "WHERE C.MEMBER_NO LIKE '00100174%' AND C.STATUS_CODE IN ('R', 'U')"));
        for (q.open(); !q.eof(); q.next())
            held << q.asString(QStringLiteral("USE_DATE"));
    }
    // Returns the first date from day(from) on that the account does not hold.
    const auto freeDay = [this, &held](int from) {
        QDate d = QDate::fromString(day(from), QStringLiteral("yyyyMMdd"));
        while (held.contains(d.toString(QStringLiteral("yyyyMMdd"))))
            d = d.addDays(1);
        return d.toString(QStringLiteral("yyyyMMdd"));
    };
    // A forecast cell from six weeks on with a room left, of another room
    // type than the page's where there is one, taken with Space.
    const auto pick = [this, &held](TfrmCAI010 &s) {
        widgets::Grid *f = s.hotel->forecast->rgrFct;
        const QString current = code(s, "wcbRoomType");
        for (bool other : {true, false})
            for (int r = 0; r < f->rowCount(); ++r) {
                const QString date = f->text(r, QStringLiteral("USE_DATE"));
                if (date < day(42) || held.contains(date)) continue;
                for (int c = 0; c < f->columnCount(); ++c) {
                    const QString field = f->column(c).fieldName;
                    if (f->isColumnHidden(c) || !field.startsWith(QLatin1String("R_")) || field == u"R_TOT") continue;
                    if (other && field.mid(2) == current) continue;
                    if (QString(f->text(r, c)).remove(u'[').remove(u']').toInt() < 1) continue;
                    f->setCurrentCell(r, c);
                    f->setFocus();
                    QTest::keyClick(f, Qt::Key_Space);
                    return field.mid(2);
                }
            }
        return QString();
    };
    // Runs F4 with the member's password. It expects no error, and expects the guest name field to
    // be open afterwards.
    const auto checkPasses = [this](TfrmCAI010 &s) {
        prompter.clear();
        named<widgets::Edit>(s, "wedPasswordNo")->setText(QStringLiteral("1222"));
        ASSERT_TRUE(showActive(&s));
        press(&s, Qt::Key_F4);
        EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.texts().join(u'|').toStdString();
        EXPECT_TRUE(named<widgets::Edit>(s, "wedGuestName")->isEnabled());
    };

    for (bool desk : {false, true})
        for (const char *place : {"1003", "1004", "1002"}) {
            SCOPED_TRACE(std::string(desk ? "desk " : "entry ") + place);
            auto s = searched({desk, "0010017400", "1222"});
            named<widgets::CodeCombo>(*s, "wcbUpjangCode")->setCode(QString::fromLatin1(place));
            s->edtChange(named<widgets::CodeCombo>(*s, "wcbUpjangCode"));
            EXPECT_EQ(shownViews(*s), hotelViews(*s));
            // The desk's forecast shows the room types it sells: none of the youth hostel's.
            const QString type = pick(*s);
            // Only the desk at place 1004 offers no cell to pick. There the check-in is set by
            // hand to a free date from day 42.
            ASSERT_EQ(type.isEmpty(), desk && place == std::string("1004"));
            if (type.isEmpty()) {
                named<widgets::MaskEdit>(*s, "wmeCheckInDate")->setText(freeDay(42));
            } else {
                ASSERT_EQ(code(*s, "wcbRoomType"), type);
            }
            EXPECT_EQ(shownViews(*s), hotelViews(*s));
            checkPasses(*s);
        }

    // Guest type 120 moves the page from the member's hotel to the family hotel's G.
    exec("UPDATE BB010MS SET GUEST_TYPE = '120' WHERE MEMBER_NO = '0010017400'");
    for (bool desk : {false, true}) {
        SCOPED_TRACE(desk ? "desk 120" : "entry 120");
        auto s = searched({desk, "0010017400", "1222"});
        ASSERT_EQ(code(*s, "wcbUpjangCode") + u'/' + code(*s, "wcbRoomType"), QStringLiteral("1002/G"));
        EXPECT_EQ(shownViews(*s), hotelViews(*s));
        named<widgets::MaskEdit>(*s, "wmeCheckInDate")->setText(freeDay(45));
        // The demo prices no stay at 120: the member's usual guest type prices it.
        named<widgets::Edit>(*s, "wedGuestType")->setText(QStringLiteral("100"));
        checkPasses(*s);
    }
    exec("UPDATE BB010MS SET GUEST_TYPE = '100' WHERE MEMBER_NO = '0010017400'");
}

// The Helvo view box of a room owner counts the rooms left of the stock the
// page sells, the owners', on the check-in date.
TEST_P(DemoForecastTest, AnOwnersViewBoxCountsTheStockThePageSells)
{
    // The owner 0010013700 is searched with no password; its page must sell the owners' stock, 02.
    auto s = searched({false, "0010013700", ""});
    auto *place = named<widgets::CodeCombo>(*s, "wcbUpjangCode");
    auto *type = named<widgets::CodeCombo>(*s, "wcbRoomType");
    auto *stock = named<widgets::CodeCombo>(*s, "wcbExclusiveCode");
    ASSERT_EQ(stock->code(), QStringLiteral("02"));
    // Moving the page to place 1001 can reset the stock combo, so 02 is set again after the place
    // change.
    if (place->code() != QLatin1String("1001")) {
        place->setCode(QStringLiteral("1001"));
        s->edtChange(place);
        stock->setCode(QStringLiteral("02"));
        s->edtChange(stock);
    }
    type->setCode(QStringLiteral("DX"));
    s->edtChange(type);
    auto *checkIn = named<widgets::MaskEdit>(*s, "wmeCheckInDate");
    checkIn->setText(day(20));
    s->edtChange(checkIn);
    ASSERT_EQ(stock->code(), QStringLiteral("02"));
    // Builds the box's expected text from the database. There is one line for each view of 1001
    // DX, ordered by the view's DA004 ITEM3, giving the rooms left on day 20 in the given stock. A
    // one-character view is followed by five spaces and a longer one by three, so view 01 with 4
    // rooms reads "01   4".
    const auto box = [&](const char *exclusive) {
        QStringList lines;
        // The rooms-left sum uses the expression inventoryLeftRoomsSql builds for the alias X, not
        // a separate copy of it.
        db::Query q(db(), QStringLiteral("SELECT D.ROOM_VIEW, (SELECT COALESCE(SUM(") +
                              server::procedures::inventoryLeftRoomsSql(QStringLiteral("X")) +
                              QStringLiteral("), 0) FROM CX020MS X WHERE X.USE_DATE = :D AND X.UPJANG_CODE = "
                                             "'1001' AND X.ROOM_TYPE = 'DX' AND X.ROOM_VIEW = D.ROOM_VIEW AND "
                                             "X.EXCLUSIVE_CODE = :EX) AS N FROM DZ022MS D LEFT JOIN ZX010MS Z ON "
                                             "Z.HEAD = 'DA004' AND Z.DETAIL = D.ROOM_VIEW WHERE D.UPJANG_CODE = "
                                             "'1001' AND D.ROOM_TYPE = 'DX' ORDER BY Z.ITEM3"));
        q.setParam(QStringLiteral("D"), day(20));
        q.setParam(QStringLiteral("EX"), QString::fromLatin1(exclusive));
        for (q.open(); !q.eof(); q.next()) {
            const QString view = q.asString(QStringLiteral("ROOM_VIEW")).trimmed();
            lines << view + QString(view.size() == 1 ? 5 : 3, u' ') + q.asString(QStringLiteral("N"));
        }
        return lines.join(u'\n');
    };
    // The two stocks must differ that day, or the two comparisons below could not tell one stock
    // from the other.
    ASSERT_NE(box("02"), box("01")) << "the demo's stocks differ that day";
    EXPECT_EQ(named<widgets::Memo>(*s, "Memo2")->toPlainText(), box("02"));
    // A walk-in's page sells the members' stock, and its box counts that.
    stock->setCode(QStringLiteral("01"));
    s->edtChange(stock);
    EXPECT_EQ(named<widgets::Memo>(*s, "Memo2")->toPlainText(), box("01"));
}

NUVE_DB_TEST(CAI010DemoTest);
NUVE_DB_TEST(DemoForecastTest);

} // namespace
