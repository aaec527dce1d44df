/*
 * Exercises the event pages of the TfrmCAI010 entry screen against a seeded database: hotel room
 * blocks that become reservations, inventory confirm and release on block rows, golf blocks that
 * become tee-time bookings, and cancellations that free a block row again. SetUp writes one event
 * with its hotel blocks, tee blocks, room inventory and tee sheet, with every date given relative
 * to today through date(d). Most cases open the screen on the event and pick a sub-page by its
 * tab. They then click a tick cell while the ScriptedPrompter answers the screen's questions, and
 * check both the grid text and the tables through scalar(). Some cases call the stored procedures
 * directly, to act as another desk or to reach the server rules without the screen.
 */
#include "reservation/EntryEvents.h"
#include "reservation/CAI010.h"
#include "reservation/EntryGolf.h"
#include "reservation/EntryHotel.h"
#include "reservation/EntryListMenu.h"
#include "reservation/EntryTeeSheet.h"

#include "common/Globals.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/Edits.h"
#include "server/Schema.h"
#include "tests/support/DeskFixture.h"
#include "tests/support/NamedControl.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"
#include "tests/support/TestDb.h"

#include <QDate>
#include <QFile>
#include <QTabBar>
#include <QTabWidget>

#include <latch>
#include <memory>
#include <mutex>
#include <thread>

namespace
{

// SetUp writes this same number as a literal for both the event and its member, so changing it
// here alone would break that link.
const QString Event = QStringLiteral("4100230000");

// The event "4100230000" (its own member, group "41") with three room blocks
// of three DX rooms (an open one in ten days, an open one of last week, a
// withdrawn one) and two tee-time blocks (the second marked "N"); five DX
// rooms on every night around them and the tee sheet of the golf day.
class EntryEventsTest : public DeskTest
{
protected:
    void SetUp() override
    {
        // Runs first so that db(), today and date() are ready before any of the inserts below.
        DeskTest::SetUp();
        // The event starts, ends and is confirmed on day 10, so its dates sit inside the first
        // block's stay.
        exec(QStringLiteral("INSERT INTO FA010MS (EVENT_NO, MEMBER_NO, EVENT_CODE, EVENT_NAME, CUST_NAME, DATE_FROM, "
                            "DATE_TO, CONFIRM_DATE) VALUES ('4100230000', '4100230000', '02', '가을 웨딩', '행사담당', "
                            ":D, :D, :D)"),
             date(10));
        // %1 is the KEY_SEQ and %2 the STATUS_CODE. Each block is two nights of three DX rooms,
        // with a weekday rate of 100000 and a weekend rate of 130000.
        const QString block = QStringLiteral(
            "INSERT INTO FA011MS (EVENT_NO, KEY_SEQ, UPJANG_CODE, ROOM_TYPE, CHECKIN_DATE, NIGHTS, ROOM_CNT, "
            "SALE_AMT, SALE_AMT_WEEKEND, STATUS_CODE) VALUES ('4100230000', %1, '1001', 'DX', :D, 2, 3, 100000, "
            "130000, '%2')");
        // Key 1 is the only block that is both open and in the future, so most cases convert this
        // one.
        exec(block.arg(1).arg(QStringLiteral("Y")), date(10));
        exec(block.arg(2).arg(QStringLiteral("Y")), date(-7));
        // Status "N" is the withdrawn block: the event page leaves it out, while the inventory
        // page still lists it.
        exec(block.arg(3).arg(QStringLiteral("N")), date(12));
        // Both tee blocks use the 0730 IC slot; %1 is the key and %2 the status.
        const QString tee = QStringLiteral(
            "INSERT INTO FA014MS (EVENT_NO, KEY_SEQ, COME_DATE, COME_TIME, COURSE_CODE, CHARGE_GUBUN, RATE_GUBUN, "
            "GREEN_FEE, STATUS_CODE) VALUES ('4100230000', %1, :D, '0730', 'IC', '10', '00', 150000, '%2')");
        exec(tee.arg(1).arg(QStringLiteral("Y")), date(11));
        exec(tee.arg(2).arg(QStringLiteral("N")), date(11));
        // Seeds five DX rooms in view 00 for every day from 7 days back to 14 days ahead. Any
        // block night therefore has stock, and booked() sums a known set of rows.
        for (int d = -7; d <= 14; ++d)
            exec(QStringLiteral("INSERT INTO CX020MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, "
                                "USE_CNT) VALUES (:D, '1001', 'DX', '00', '01', 5)"),
                 date(d));
        // Marks day 11 in CX030MS; the tee sheet rows below use this same day.
        exec(QStringLiteral("INSERT INTO CX030MS (USE_DATE, BUSI_CODE) VALUES (:D, '01')"), date(11));
        // Only these three times exist for IC on day 11, all with status RP. Any other time or
        // course has no slot, which the missing-slot case relies on.
        for (const char *time : {"0730", "0815", "0830"})
            exec(QStringLiteral("INSERT INTO CX032MS (USE_DATE, COURSE_CODE, BU_CODE, TEE_TIME, STATUS_CODE) VALUES "
                                "(:D, 'IC', '1', '%1', 'RP')")
                     .arg(QLatin1String(time)),
                 date(11));
    }

    void exec(const QString &sql, const QString &d = QString())
    {
        // Binds :D only when the statement contains it, so plain UPDATE and INSERT statements can
        // go through the same helper with no date.
        db::Query q(db(), sql);
        if (q.hasParam(QStringLiteral("D"))) q.setParam(QStringLiteral("D"), d);
        q.execSql();
    }

    // The DX rooms the inventory holds as booked on day `d`.
    int booked(int d)
    {
        // Sums INVENTORY_CNT over every room view and type of upjang 1001 on that day. A day with
        // no count comes back empty, and toInt turns that into 0.
        return scalar(QStringLiteral("SELECT SUM(INVENTORY_CNT) FROM CX020MS WHERE UPJANG_CODE = '1001' AND "
                                     "USE_DATE = '%1'")
                          .arg(date(d)))
            .toInt();
    }
    QString slotStatus(const QString &time)
    {
        // Looks only at day 11, the golf day the tee sheet was seeded for.
        return scalar(QStringLiteral("SELECT STATUS_CODE FROM CX032MS WHERE USE_DATE = '%1' AND TEE_TIME = '%2'")
                          .arg(date(11), time));
    }
    // A golf booking of the desk's own save on the golf day; its answer code.
    QString deskBooksGolf(const QString &time)
    {
        // Calls the desk's golf save procedure directly, as a second desk would. The answer code
        // is "0000" when the booking is accepted.
        db::StoredProc p(db(), QStringLiteral("PR_CAI020_01"));
        // The first std::pair fixes the element type as pair<const char*, QString>, and the braced
        // entries after it convert to that type.
        for (const auto &[name, value] : {std::pair{"ACOME_DATE", date(11)},
                                          {"ACOME_TIME", time},
                                          {"ACOURSE_CODE", QStringLiteral("IC")},
                                          {"APERSON_CNT", QStringLiteral("4")},
                                          {"AGUEST_NAME", QStringLiteral("데스크손님")},
                                          {"ACHARGE_GUBUN", QStringLiteral("10")},
                                          {"ARATE_GUBUN", QStringLiteral("00")},
                                          {"AU_EMP_NO", QStringLiteral("D0002")},
                                          {"AEDITSTATUS", QStringLiteral("2")}})
            p.setParam(QString::fromLatin1(name), value);
        p.execProc();
        // Only the code is returned; callers compare it against "0000" or a refusal code.
        return p.asString(QStringLiteral("AMSGCODE"));
    }

    // Finds the event by its number, as the desk types it.
    std::unique_ptr<TfrmCAI010> openOnEvent()
    {
        // A fixed size keeps the grids wide enough that the cell rectangles clicked later are
        // visible.
        auto s = std::make_unique<TfrmCAI010>();
        s->resize(1400, 900);
        // The window has to be shown and active for the key click to reach wedAccept.
        EXPECT_TRUE(showActive(s.get()));
        s->wedAccept->setFocus();
        s->wedAccept->setText(Event);
        // Return runs the screen's lookup on the typed number, the same way a clerk would start
        // it.
        QTest::keyClick(s->wedAccept, Qt::Key_Return);
        // Checked again after the lookup, since the later clicks and presses need the screen still
        // active.
        EXPECT_TRUE(showActive(s.get()));
        // The member group "41" proves the lookup loaded the event's member into the screen state.
        EXPECT_EQ(s->state.Member->MemberCode, QStringLiteral("41"));
        return s;
    }

    // Picks a sub-page as the user does, on its tab.
    static void pickTab(QTabWidget *tabs, QWidget *page)
    {
        // Clicks the centre of the tab's rectangle on the tab bar. This runs the screen's
        // tab-click handling, which setCurrentWidget alone does not trigger; the first hotel case
        // shows that difference.
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tabs->indexOf(page)).center());
    }

    static void clickCell(widgets::Grid *grid, int row, int col)
    {
        // Sets the current cell first, so the handler finds the clicked row and column current
        // even if the mouse click does not move it.
        grid->setCurrentCell(row, col);
        const QRect cell = grid->visualRect(grid->model()->index(row, col));
        // The click goes to the viewport, not the grid itself, because the cells are painted
        // there.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Each case fills answers before an action that asks a question, and reads back what was shown
    // through texts(kind), last() and shown. clear() resets both the answers and the record
    // between steps.
    ScriptedPrompter prompter;
};

TEST_P(EntryEventsTest, HotelBlockRowBecomesAReservationOnceAndTheListShowsIt)
{
    // Opens the entry screen on the event through the helper above.
    auto s = openOnEvent();
    // Setting the page in code leaves its grid empty. The page is switched away and then picked by
    // its tab, so the list load is proven to come from the user's pick.
    named<QTabWidget>(*s, "pgcHotel")->setCurrentWidget(named(*s, "tstEvent"));
    EXPECT_EQ(named<widgets::Grid>(*s, "rgrEvent")->rowCount(), 0) << "only a page the user picks loads its list";
    named<QTabWidget>(*s, "pgcHotel")->setCurrentWidget(named(*s, "tstForeCast"));
    pickTab(named<QTabWidget>(*s, "pgcHotel"), named(*s, "tstEvent"));
    ASSERT_EQ(named<widgets::Grid>(*s, "rgrEvent")->rowCount(), 1);
    // The event number is shown grouped 2-6-2, as "41-002300-00".
    EXPECT_EQ(named<widgets::Grid>(*s, "rgrEvent")->text(0, 0), QStringLiteral("41-002300-00"));
    widgets::Grid *g = named<widgets::Grid>(*s, "rgrEventSub");
    // Three blocks exist, but the withdrawn one (status N) is left out, which leaves the open key
    // 1 and last week's key 2.
    ASSERT_EQ(g->rowCount(), 2) << "the withdrawn block is not offered";
    // The row order is not fixed, so the open block is found by its key in column 11, where "1"
    // marks KEY_SEQ 1.
    const int open = g->text(0, 11) == u"1" ? 0 : 1;
    // Check-out is the day-10 check-in plus 2 nights, so day 12 is expected in yy/MM/dd form.
    EXPECT_EQ(g->text(open, 4), today.addDays(12).toString(QStringLiteral("yy/MM/dd"))) << "check-in plus nights";
    EXPECT_EQ(g->text(open, 9), QStringLiteral("N"));

    // No: the tick stays shown, nothing is written.
    prompter.answers = {false};
    clickCell(g, open, 9);
    EXPECT_EQ(prompter.texts(QStringLiteral("question")), QStringList{QStringLiteral("예약으로 확정 하시겠습니까?")});
    EXPECT_EQ(g->text(open, 9), QStringLiteral("Y"));
    // Answering No writes no reservation, so CA010MS stays empty.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA010MS")), QStringLiteral("0"));

    prompter.clear();
    prompter.answers = {true};
    clickCell(g, open, 9);
    // The reservation number is read back from the block row. A length of 10 proves the row was
    // filled; on failure the message shows the last prompt.
    const QString rsvNo = scalar(QStringLiteral("SELECT RSV_NO FROM FA011MS WHERE KEY_SEQ = 1"));
    ASSERT_EQ(rsvNo.size(), 10) << prompter.last().toStdString();
    // Column 8 shows the reservation number without its first two characters, taking the next
    // eight.
    EXPECT_EQ(g->text(open, 8), rsvNo.mid(2, 8));
    EXPECT_EQ(g->text(open, 9), QStringLiteral("Y"));
    // After the conversion the screen's member state points to the event's member.
    EXPECT_EQ(s->state.Member->MainMemberNo, Event);
    // The conversion must not leave a transaction open on the shared connection.
    EXPECT_FALSE(db().inTransaction());
    // Two nights of three rooms at the block's rates, under the event's member.
    EXPECT_EQ(scalar(QStringLiteral("SELECT MEMBER_NO || '/' || CHECKIN_DATE || '/' || CHECKOUT_DATE || '/' || "
                                    "ROOM_CNT || '/' || STATUS_CODE FROM CA010MS")),
              Event + u'/' + date(10) + u'/' + date(12) + QStringLiteral("/3/R"));
    // CA011DT holds one row per night, so two nights give a count of 2.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA011DT WHERE RSV_NO = '") + rsvNo + u'\''),
              QStringLiteral("2"));
    // Its rooms are taken on both nights, not on the day it leaves, and the
    // inventory recount counts them the same.
    EXPECT_EQ((QList<int>{booked(9), booked(10), booked(11), booked(12)}), (QList<int>{0, 3, 3, 0}));
    // Runs the inventory recount over the whole seeded range of days -7 to 14. Getting the same
    // figures shows that the conversion's counts agree with what the recount derives.
    db::StoredProc recount(db(), QStringLiteral("PR_CXI021_02"));
    recount.setParam(QStringLiteral("AUPJANG_CODE"), QStringLiteral("1001"));
    recount.setParam(QStringLiteral("AFROM_DATE"), date(-7));
    recount.setParam(QStringLiteral("ATO_DATE"), date(14));
    recount.execProc();
    EXPECT_EQ((QList<int>{booked(9), booked(10), booked(11), booked(12)}), (QList<int>{0, 3, 3, 0}));
    bool listed = false;
    // Scans every row of rgrPreRsv, because the list may hold rows other than this booking.
    for (int r = 0; r < named<widgets::Grid>(*s, "rgrPreRsv")->rowCount(); ++r)
        listed |= named<widgets::Grid>(*s, "rgrPreRsv")->text(r, QStringLiteral("RSV_NO")) == rsvNo;
    EXPECT_TRUE(listed) << "the hotel list shows the event's reservations";

    // A converted row does nothing more.
    prompter.clear();
    // A third click on a converted row shows no prompt and does not make a second reservation.
    clickCell(g, open, 9);
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA010MS")), QStringLiteral("1"));
}

// The block's booking is the event member's of its guest type, its first
// night's amount is its first night's rate (a Friday or Saturday at the
// weekend rate), the event's contact telephone is the applicant's, and the
// clerk is told the number; opened in the entry, it shows its guest type.
TEST_P(EntryEventsTest, HotelBlockBookingHasTheMembersGuestTypeItsNightsAmountsAndIsTold)
{
    // Stores the contact telephone through FN_ENCIPHER_PERSONAL. The query below reads it back
    // through FN_ZA010MS_04 and expects the plain number.
    exec(QStringLiteral("UPDATE FA010MS SET CUST_TEL = FN_ENCIPHER_PERSONAL('02-555-0400')"));
    auto s = openOnEvent();
    pickTab(named<QTabWidget>(*s, "pgcHotel"), named(*s, "tstEvent"));
    widgets::Grid *g = named<widgets::Grid>(*s, "rgrEventSub");
    const int open = g->text(0, 11) == u"1" ? 0 : 1;
    prompter.answers = {true};
    clickCell(g, open, 9);
    const QString rsvNo = scalar(QStringLiteral("SELECT RSV_NO FROM FA011MS WHERE KEY_SEQ = 1"));
    ASSERT_EQ(rsvNo.size(), 10) << prompter.last().toStdString();
    EXPECT_EQ(prompter.texts(QStringLiteral("info")),
              QStringList{QStringLiteral("예약번호  [%1]").arg(rsvNo.mid(2).toLongLong()) + QString(17, u' ')});
    // The status label must also carry the same number.
    EXPECT_TRUE(s->wlbMsg->text().contains(QString::number(rsvNo.mid(2).toLongLong())))
        << s->wlbMsg->text().toStdString();

    // The expected rate for a stay day: 130000 when it falls on a Friday or Saturday (Qt dayOfWeek
    // 5 or 6), and 100000 otherwise.
    const auto rate = [&](int d) {
        return today.addDays(d).dayOfWeek() >= 5 && today.addDays(d).dayOfWeek() <= 6 ? 130000 : 100000;
    };
    // USE_AMT is the first night's rate, and TOT_AMT is both nights times 3 rooms. If day 10 is a
    // Friday and day 11 a Saturday, that is (130000+130000)*3 = 780000; if both are weekdays, it
    // is 600000.
    EXPECT_EQ(scalar(QStringLiteral("SELECT GUEST_TYPE || '/' || USE_AMT || '/' || TOT_AMT || '/' || "
                                    "FN_ZA010MS_04(ACCEPT_TEL_NO) FROM CA010MS")),
              QStringLiteral("209/%1/%2/02-555-0400").arg(rate(10)).arg((rate(10) + rate(11)) * 3));
    // The first night's row carries that night's own rate.
    EXPECT_EQ(scalar(QStringLiteral("SELECT USE_AMT FROM CA011DT WHERE USE_DATE = '%1'").arg(date(10))),
              QString::number(rate(10)));
    // The nightly amounts summed and multiplied by 3 rooms must equal the booking's total.
    EXPECT_EQ(scalar(QStringLiteral("SELECT SUM(USE_AMT) * 3 FROM CA011DT")),
              scalar(QStringLiteral("SELECT TOT_AMT FROM CA010MS")));

    // Opened from the list for a change, it shows its guest type and its name.
    widgets::Grid *list = named<widgets::Grid>(*s, "rgrPreRsv");
    // Selects the list row of this booking, wherever it appears in the list.
    for (int r = 0; r < list->rowCount(); ++r)
        if (list->text(r, QStringLiteral("RSV_NO")) == rsvNo) list->setCurrentRow(r);
    ASSERT_EQ(list->text(list->currentRow(), QStringLiteral("RSV_NO")), rsvNo);
    prompter.clear();
    // Opens the selected booking in the entry for a change, through the same handler the list's
    // popup menu uses.
    s->listMenu->popPreRsvClick(s->listMenu->popPreRsvKeyUpdate);
    EXPECT_EQ(named<widgets::Edit>(*s, "wedGuestType")->text(), QStringLiteral("209"));
    // A non-empty label shows that the guest type code was found and named.
    EXPECT_FALSE(named<widgets::Label>(*s, "wlbGuestType")->text().trimmed().isEmpty());
}

// A cancel of the block's booking, as the clerk makes it from the list with
// nothing more typed than the canceller, gives the block row back: the event
// page shows it open again and the group books it anew.
TEST_P(EntryEventsTest, ACancelledBlockBookingFreesItsRowForTheGroup)
{
    // A contact telephone is set on the event here as well.
    exec(QStringLiteral("UPDATE FA010MS SET CUST_TEL = FN_ENCIPHER_PERSONAL('02-555-0400')"));
    auto s = openOnEvent();
    pickTab(named<QTabWidget>(*s, "pgcHotel"), named(*s, "tstEvent"));
    widgets::Grid *g = named<widgets::Grid>(*s, "rgrEventSub");
    const int open = g->text(0, 11) == u"1" ? 0 : 1;
    prompter.answers = {true};
    // Converts the open block first, so that there is a booking to cancel.
    clickCell(g, open, 9);
    const QString rsvNo = scalar(QStringLiteral("SELECT RSV_NO FROM FA011MS WHERE KEY_SEQ = 1"));
    ASSERT_EQ(rsvNo.size(), 10) << prompter.last().toStdString();

    widgets::Grid *list = named<widgets::Grid>(*s, "rgrPreRsv");
    for (int r = 0; r < list->rowCount(); ++r)
        if (list->text(r, QStringLiteral("RSV_NO")) == rsvNo) list->setCurrentRow(r);
    ASSERT_EQ(list->text(list->currentRow(), QStringLiteral("RSV_NO")), rsvNo);
    // Opens the selected booking in cancel mode through the list's popup handler.
    s->listMenu->popPreRsvClick(s->listMenu->popPreRsvKeyCanCel);
    // The canceller's name and telephone are the only things typed before the save.
    named<widgets::Edit>(*s, "wedAcceptName")->setText(QStringLiteral("박취소"));
    named<widgets::Edit>(*s, "wedAcceptTelNo")->setText(QStringLiteral("010-2222-3333"));
    prompter.clear();
    prompter.answers = {true};
    ASSERT_TRUE(showActive(s.get()));
    // F2 saves the cancel, and the prompter's single Yes confirms it.
    press(s.get(), Qt::Key_F2);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{});
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE FROM CA010MS WHERE RSV_NO = '%1'").arg(rsvNo)),
              QStringLiteral("C"));
    // The cancel clears RSV_NO on the block row, which makes the row free again.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COALESCE(RSV_NO, '-') FROM FA011MS WHERE KEY_SEQ = 1")),
              QStringLiteral("-"));
    // Both nights go back to 0 booked rooms.
    EXPECT_EQ((QList<int>{booked(10), booked(11)}), (QList<int>{0, 0}));

    // The clerk picks the event again (its row's double click): its rows are read anew.
    s->events->rgrEventRowChange();
    // The same row index still holds key 1, which now shows no number and a tick of "N".
    ASSERT_EQ(g->text(open, 11), QStringLiteral("1"));
    EXPECT_EQ(g->text(open, 8), QString());
    EXPECT_EQ(g->text(open, 9), QStringLiteral("N"));
    prompter.clear();
    prompter.answers = {true};
    clickCell(g, open, 9);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{});
    // Only one booking has status R; the cancelled one stays with status C.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA010MS WHERE STATUS_CODE = 'R'")), QStringLiteral("1"));
    // The second conversion gets a new reservation number.
    EXPECT_NE(scalar(QStringLiteral("SELECT RSV_NO FROM FA011MS WHERE KEY_SEQ = 1")), rsvNo);
}

// A customer's event (group "40") books its block under the customer: after
// 확정 the list of the event picked shows that booking all the same.
TEST_P(EntryEventsTest, AfterConfirmingTheListShowsTheEventsBookingBookedUnderItsCustomer)
{
    // Moves the event under a customer of group "40" instead of the event's own member.
    exec(QStringLiteral("UPDATE FA010MS SET MEMBER_NO = '4000120000'"));
    auto s = openOnEvent();
    pickTab(named<QTabWidget>(*s, "pgcHotel"), named(*s, "tstEvent"));
    widgets::Grid *g = named<widgets::Grid>(*s, "rgrEventSub");
    const int open = g->text(0, 11) == u"1" ? 0 : 1;
    prompter.answers = {true};
    clickCell(g, open, 9);
    const QString rsvNo = scalar(QStringLiteral("SELECT RSV_NO FROM FA011MS WHERE KEY_SEQ = 1"));
    ASSERT_EQ(rsvNo.size(), 10) << prompter.last().toStdString();
    // The booking is written under the customer's number, not the event's number.
    EXPECT_EQ(scalar(QStringLiteral("SELECT MEMBER_NO FROM CA010MS")), QStringLiteral("4000120000"));
    QStringList listed;
    for (int r = 0; r < named<widgets::Grid>(*s, "rgrPreRsv")->rowCount(); ++r)
        listed << named<widgets::Grid>(*s, "rgrPreRsv")->text(r, QStringLiteral("RSV_NO"));
    // The list must show exactly this one booking, even though it is filed under another member.
    EXPECT_EQ(listed, QStringList{rsvNo});
}

// The block's booking keeps the block's price: a set rate that the entry's
// check (F4) shows as stored and a later save (a mobile number changed)
// keeps. Its nights are taken from one view where one has them all: view 00
// is short on the second night, view 01 has both.
TEST_P(EntryEventsTest, ABlockBookingKeepsItsPriceThroughACheckAndASaveInOneView)
{
    // Adds a view 01 with five rooms on every day, alongside the view 00 from SetUp.
    for (int d = -7; d <= 14; ++d)
        exec(QStringLiteral("INSERT INTO CX020MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, "
                            "USE_CNT) VALUES (:D, '1001', 'DX', '01', '01', 5)"),
             date(d));
    // View 00 is left with 2 rooms on day 11 against the block's 3, so only view 01 can hold both
    // nights.
    exec(QStringLiteral("UPDATE CX020MS SET USE_CNT = 2 WHERE USE_DATE = :D AND ROOM_VIEW = '00'"), date(11));
    // Both block rates are 130000, so the expected amounts do not depend on the day of the week.
    exec(QStringLiteral("UPDATE FA011MS SET SALE_AMT = 130000, SALE_AMT_WEEKEND = 130000"));
    // The hotel's own price of the event's guest type, which a check would put in its place.
    exec(QStringLiteral("INSERT INTO DZ022MS (UPJANG_CODE, ROOM_TYPE, ROOM_VIEW) VALUES ('1001', 'DX', '00'), "
                        "('1001', 'DX', '01')"));
    // ON CONFLICT keeps any existing rows for these codes, so the insert does not fail when they
    // are already seeded.
    exec(QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('DA004', '00', '일반', 'Y'), "
                        "('DA004', '01', '오션', 'Y') ON CONFLICT (HEAD, DETAIL) DO NOTHING"));
    // Puts a price of 153000 on guest type 209 in DX. If the check replaced the block's price, the
    // amounts would move away from 130000.
    exec(QStringLiteral("INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, "
                        "MENU_ITEM5, UNIT_AMT) VALUES ('1001', 'D1001', '01', '209', 'DX', '1', '1', 153000)"));
    // Gives each day from 8 to 13, which spans both nights, its rows in CX011MS and ZX020MS; ON
    // CONFLICT keeps a ZX020MS day that already exists.
    for (int d = 8; d <= 13; ++d) {
        exec(QStringLiteral("INSERT INTO CX011MS (USE_DATE, UPJANG_CODE, SEASON_CODE, USE_CODE, MOM_OVER_YN, "
                            "HALIN_RATE) VALUES (:D, '1001', '01', '01', 'N', 0)"),
             date(d));
        exec(QStringLiteral("INSERT INTO ZX020MS (USE_DATE) VALUES (:D) ON CONFLICT DO NOTHING"), date(d));
    }
    auto s = openOnEvent();
    pickTab(named<QTabWidget>(*s, "pgcHotel"), named(*s, "tstEvent"));
    widgets::Grid *g = named<widgets::Grid>(*s, "rgrEventSub");
    const int open = g->text(0, 11) == u"1" ? 0 : 1;
    prompter.answers = {true};
    clickCell(g, open, 9);
    const QString rsvNo = scalar(QStringLiteral("SELECT RSV_NO FROM FA011MS WHERE KEY_SEQ = 1"));
    ASSERT_EQ(rsvNo.size(), 10) << prompter.last().toStdString();
    // Expects the rate-change flag Y, view 01, a first night of 130000, and a total of 130000 * 2
    // nights * 3 rooms = 780000.
    const QString stored = QStringLiteral("Y/01/130000/780000");
    const auto booking = [&] {
        return scalar(QStringLiteral("SELECT RATE_CHANGE_YN || '/' || ROOM_VIEW || '/' || USE_AMT || '/' || TOT_AMT "
                                     "FROM CA010MS WHERE RSV_NO = '%1'")
                          .arg(rsvNo));
    };
    const auto nights = [&] {
        return scalar(QStringLiteral("SELECT COUNT(*) || '/' || MIN(TAKEN_VIEW) || '/' || MAX(TAKEN_VIEW) || '/' || "
                                     "SUM(USE_AMT) FROM CA011DT WHERE RSV_NO = '%1'")
                          .arg(rsvNo));
    };
    EXPECT_EQ(booking(), stored);
    // Both nights are taken in view 01, as 2 rows summing 2 * 130000 = 260000.
    EXPECT_EQ(nights(), QStringLiteral("2/01/01/260000"));

    widgets::Grid *list = named<widgets::Grid>(*s, "rgrPreRsv");
    for (int r = 0; r < list->rowCount(); ++r)
        if (list->text(r, QStringLiteral("RSV_NO")) == rsvNo) list->setCurrentRow(r);
    ASSERT_EQ(list->text(list->currentRow(), QStringLiteral("RSV_NO")), rsvNo);
    s->listMenu->popPreRsvClick(s->listMenu->popPreRsvKeyUpdate);
    prompter.clear();
    ASSERT_TRUE(showActive(s.get()));
    // F4 runs the entry's check. There must be no error, and the labels must still show the stored
    // amounts.
    press(s.get(), Qt::Key_F4);
    ASSERT_EQ(prompter.texts(QStringLiteral("error")), QStringList{});
    EXPECT_EQ(named<widgets::NumberLabel>(*s, "wnlUseAmt")->value(), 130000);
    EXPECT_EQ(named<widgets::NumberLabel>(*s, "wnlTotAmt")->value(), 780000);
    // Fills the fields the save needs, with the mobile number as the one real change.
    named<widgets::Edit>(*s, "wmeMobileNo")->setText(QStringLiteral("010-2222-3333"));
    named<widgets::Edit>(*s, "wedGuestName")->setText(QStringLiteral("행사손님"));
    named<widgets::Edit>(*s, "wmeGuestTelNo")->setText(QStringLiteral("02-555-0400"));
    named<widgets::Edit>(*s, "wedAcceptTelNo")->setText(QStringLiteral("02-555-0400"));
    prompter.answers = {true};
    ASSERT_TRUE(showActive(s.get()));
    press(s.get(), Qt::Key_F2);
    ASSERT_EQ(prompter.texts(QStringLiteral("error")), QStringList{});
    EXPECT_EQ(scalar(QStringLiteral("SELECT FN_ZA010MS_04(MOBILE_NO) FROM CA010MS WHERE RSV_NO = '%1'").arg(rsvNo)),
              QStringLiteral("010-2222-3333"));
    // After the save, the price and both nights are unchanged.
    EXPECT_EQ(booking(), stored);
    EXPECT_EQ(nights(), QStringLiteral("2/01/01/260000"));
}

// An earlier database's block rows that hold a cancelled booking are given
// back by the upgrade; a live booking keeps its row.
TEST_P(EntryEventsTest, TheUpgradeGivesBackBlockRowsOfCancelledBookings)
{
    // Two bookings on the same block shape: '9900000001' with status C and '9900000002' with
    // status R.
    exec(QStringLiteral("INSERT INTO CA010MS (RSV_NO, STATUS_CODE, UPJANG_CODE, ROOM_TYPE, CHECKIN_DATE, NIGHTS, "
                        "CHECKOUT_DATE, ROOM_CNT) VALUES ('9900000001', 'C', '1001', 'DX', '20270110', 2, '20270112', "
                        "3), ('9900000002', 'R', '1001', 'DX', '20270110', 2, '20270112', 3)"));
    // Key 1 holds the cancelled booking and key 2 the live one.
    exec(QStringLiteral("UPDATE FA011MS SET RSV_NO = '9900000001' WHERE KEY_SEQ = 1"));
    exec(QStringLiteral("UPDATE FA011MS SET RSV_NO = '9900000002' WHERE KEY_SEQ = 2"));
    // The schema script is read from the Qt resource path and run inside a transaction that is
    // committed, as an upgrade would run it.
    const QString path = QStringLiteral(":/server/schema/172_deposit_requests_and_blocks.sql");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    db::TransactionGuard tx(db());
    server::runScript(db(), QString::fromUtf8(file.readAll()), path);
    tx.commit();
    // The row that held the cancelled booking is cleared, while the live booking's row keeps its
    // number.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COALESCE(RSV_NO, '-') FROM FA011MS WHERE KEY_SEQ = 1")),
              QStringLiteral("-"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT RSV_NO FROM FA011MS WHERE KEY_SEQ = 2")), QStringLiteral("9900000002"));
}

TEST_P(EntryEventsTest, BlockTakenByAnotherDeskIsRefusedAndTheTickGoesBack)
{
    auto s = openOnEvent();
    pickTab(named<QTabWidget>(*s, "pgcHotel"), named(*s, "tstEvent"));
    widgets::Grid *g = named<widgets::Grid>(*s, "rgrEventSub");
    // The page has already read the rows before the update below, so the grid still shows key 1 as
    // open.
    const int open = g->text(0, 11) == u"1" ? 0 : 1;
    // Another desk's number lands on the block after the read, which leaves the screen's view out
    // of date.
    exec(QStringLiteral("UPDATE FA011MS SET RSV_NO = '9912345678' WHERE KEY_SEQ = 1"));
    prompter.answers = {true};
    clickCell(g, open, 9);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")),
              QStringList{QStringLiteral("이미 예약으로 확정되었거나 없는 블럭입니다.")});
    // The refusal puts the tick back to "N", so the row looks unconverted again.
    EXPECT_EQ(g->text(open, 9), QStringLiteral("N"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA010MS")), QStringLiteral("0"));
    // The other desk's number is left untouched.
    EXPECT_EQ(scalar(QStringLiteral("SELECT RSV_NO FROM FA011MS WHERE KEY_SEQ = 1")), QStringLiteral("9912345678"));
}

// A night with fewer rooms left than the block asks refuses the whole block:
// the server's message, the tick back to "N", nothing written or taken.
TEST_P(EntryEventsTest, HotelBlockShortOfRoomsOnANightIsRefusedWritingNothing)
{
    // On day 11 the rows already booked are set to 3 of 5, which leaves 2 rooms against the 3 the
    // block needs.
    exec(QStringLiteral("UPDATE CX020MS SET INVENTORY_CNT = 3 WHERE USE_DATE = :D"), date(11));
    auto s = openOnEvent();
    pickTab(named<QTabWidget>(*s, "pgcHotel"), named(*s, "tstEvent"));
    widgets::Grid *g = named<widgets::Grid>(*s, "rgrEventSub");
    const int open = g->text(0, 11) == u"1" ? 0 : 1;
    prompter.answers = {true};
    clickCell(g, open, 9);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")),
              QStringList{today.addDays(11).toString(QStringLiteral("yyyy-MM-dd")) +
                          QStringLiteral(" 일자 DX 객실이 부족합니다. (잔여 2실, 요청 3실)")});
    EXPECT_EQ(g->text(open, 9), QStringLiteral("N"));
    EXPECT_EQ(g->text(open, 8), QString());
    EXPECT_FALSE(db().inTransaction());
    // Joins the two counts as strings, so "00" checks that both CA010MS and CA011DT are empty.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA010MS")) + scalar(QStringLiteral("SELECT COUNT(*) FROM "
                                                                                             "CA011DT")),
              QStringLiteral("00"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COALESCE(RSV_NO, '-') FROM FA011MS WHERE KEY_SEQ = 1")),
              QStringLiteral("-"));
    // Day 10 had stock but is back to 0, so the whole conversion was rolled back. Day 11 stays at
    // the 3 set above.
    EXPECT_EQ((QList<int>{booked(10), booked(11)}), (QList<int>{0, 3})) << "the first night is not kept";

    // With the rooms back, the same row converts.
    exec(QStringLiteral("UPDATE CX020MS SET INVENTORY_CNT = 2 WHERE USE_DATE = :D"), date(11));
    prompter.clear();
    prompter.answers = {true};
    clickCell(g, open, 9);
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    // Each night gains 3 rooms: day 10 goes from 0 to 3 and day 11 from 2 to 5.
    EXPECT_EQ((QList<int>{booked(10), booked(11)}), (QList<int>{3, 5}));
}

TEST_P(EntryEventsTest, HotelRowsAreTypedOnlyWhileOpenAndNotPast)
{
    auto s = openOnEvent();
    pickTab(named<QTabWidget>(*s, "pgcHotel"), named(*s, "tstEvent"));
    widgets::Grid *g = named<widgets::Grid>(*s, "rgrEventSub");
    // Each row is made current in turn, because isEditable reflects only the current row.
    for (int r = 0; r < g->rowCount(); ++r) {
        g->setCurrentRow(r);
        // Only key 1 takes typing; last week's key 2 does not.
        EXPECT_EQ(g->isEditable(), g->text(r, 11) == u"1") << "row of key " << g->text(r, 11).toStdString();
    }
}

TEST_P(EntryEventsTest, InventoryConfirmTwiceIsRefusedAndReleaseRoundTrips)
{
    auto s = openOnEvent();
    pickTab(named<QTabWidget>(*s, "pgcHotel"), named(*s, "tstInventory"));
    // The inventory page lists the one event.
    ASSERT_EQ(named<widgets::Grid>(*s, "rgrInventory")->rowCount(), 1);
    widgets::Grid *g = named<widgets::Grid>(*s, "rgrInventorySub");
    // Unlike the event page, this grid also lists the withdrawn block, giving 3 rows.
    ASSERT_EQ(g->rowCount(), 3) << "every block row of the event, withdrawn ones too";
    const int row = 0;
    // The test uses row 0 and requires it to be key 1.
    ASSERT_EQ(g->text(row, 11), QStringLiteral("1"));
    // Reads columns 9, 13 and 14 as one string, so that each step can check all three ticks at
    // once.
    auto ticks = [&] { return g->text(row, 9) + g->text(row, 13) + g->text(row, 14); };
    EXPECT_EQ(ticks(), QStringLiteral("NYN"));

    // Releasing an unconfirmed row only says so.
    clickCell(g, row, 13);
    // Clicking release on a row that is not confirmed only shows a message, and asks no question.
    EXPECT_EQ(prompter.last(),
              QStringLiteral("INVENTORY 확정이 되어 있지 않습니다.  INVENTORY 확정 여부를 확인하십시오."));

    prompter.clear();
    prompter.answers = {true};
    clickCell(g, row, 9);
    EXPECT_EQ(prompter.texts(QStringLiteral("question")), QStringList{QStringLiteral("Inventory 확정 하시겠습니까?")});
    // A confirm flips the ticks from NYN to YNY.
    EXPECT_EQ(ticks(), QStringLiteral("YNY"));
    // The inventory row records its confirm flag, 3 rooms, the block's day-10 start and today as
    // its task date.
    EXPECT_EQ(scalar(QStringLiteral("SELECT CONFIRM_YN || ROOM_CNT || DATE_FROM || TASK_DATE FROM CA080MS "
                                    "WHERE EVENT_NO = '4100230000' AND SEQ_NO = 1")),
              QStringLiteral("Y3") + date(10) + today.toString(QStringLiteral("yyyyMMdd")));

    prompter.clear();
    // A second confirm is met with an info message and no question, and nothing more is written.
    clickCell(g, row, 9);
    EXPECT_EQ(prompter.texts(QStringLiteral("info")),
              QStringList{QStringLiteral("INVENTORY 확정이 되어 있습니다. INVENTORY 확정 여부를 확인하십시오.")});
    EXPECT_TRUE(prompter.texts(QStringLiteral("question")).isEmpty());

    prompter.clear();
    prompter.answers = {true};
    // Release asks once; the Yes answer puts the ticks back to NYN.
    clickCell(g, row, 13);
    EXPECT_EQ(prompter.texts(QStringLiteral("question")),
              QStringList{QStringLiteral("Inventory 확정취소  하시겠습니까?")});
    EXPECT_EQ(ticks(), QStringLiteral("NYN"));
    // Release clears CONFIRM_YN (read here as "-") and sets CANCEL_YN to Y.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COALESCE(CONFIRM_YN, '-') || CANCEL_YN FROM CA080MS WHERE SEQ_NO = 1")),
              QStringLiteral("-Y"));
    // The confirm and the release each wrote one log line, giving 2.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA080MH WHERE SEQ_NO = 1")), QStringLiteral("2"))
        << "one log line per change";
}

// Without a block cancel date the inventory rows take no typing and entering
// them sends the desk on to 취소; with one, open future rows take typing.
TEST_P(EntryEventsTest, InventoryRowsAreTypedOnlyOnceTheBlockHasACancelDate)
{
    auto s = openOnEvent();
    pickTab(named<QTabWidget>(*s, "pgcHotel"), named(*s, "tstInventory"));
    widgets::Grid *g = named<widgets::Grid>(*s, "rgrInventorySub");
    ASSERT_EQ(g->rowCount(), 3);
    ASSERT_TRUE(showActive(s.get()));
    // Entering the grid while the event has no block cancel date moves the focus straight to
    // bbtCancel.
    g->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), s->bbtCancel);
    EXPECT_FALSE(g->isEditable());

    // Gives the event a block cancel date of day 5.
    exec(QStringLiteral("UPDATE FA010MS SET BLOCK_CANCELDATE = :D"), date(5));
    // Focus goes to the other grid and then back, so the grid's entry handling runs again and
    // reads the new cancel date.
    named<widgets::Grid>(*s, "rgrInventory")->setFocus();
    g->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), g);
    for (int r = 0; r < g->rowCount(); ++r) {
        g->setCurrentRow(r);
        // A row takes typing only when its column 12 is not before today, and moving between rows
        // keeps the focus in the grid.
        EXPECT_EQ(g->isEditable(), g->text(r, 12) >= date(0)) << "row of key " << g->text(r, 11).toStdString();
        EXPECT_EQ(QApplication::focusWidget(), g);
    }
}

TEST_P(EntryEventsTest, InventoryConfirmedElsewhereShowsTheServerErrorAndRestoresTheTicks)
{
    auto s = openOnEvent();
    pickTab(named<QTabWidget>(*s, "pgcHotel"), named(*s, "tstInventory"));
    widgets::Grid *g = named<widgets::Grid>(*s, "rgrInventorySub");
    // Another desk confirms the row after this one read it.
    db::StoredProc other(db(), QStringLiteral("PR_CAI080_01"));
    for (const auto &[name, value] : {std::pair{"AEVENT_NO", Event},
                                      {"AKEY_SEQ", QStringLiteral("1")},
                                      {"ATASK_DATE", date(0)},
                                      {"ACONFIRM_YN", QStringLiteral("Y")},
                                      {"AU_EMP_NO", QStringLiteral("D0002")}})
        other.setParam(QString::fromLatin1(name), value);
    other.execProc();
    prompter.answers = {true};
    clickCell(g, 0, 9);
    ASSERT_EQ(prompter.texts(QStringLiteral("error")).size(), 1);
    // The error text starts with the screen's save-failure header and carries the server's message
    // after it.
    EXPECT_TRUE(prompter.texts(QStringLiteral("error"))[0].startsWith(
        QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r")));
    // The ticks go back to the values read before the click.
    EXPECT_EQ(g->text(0, 9) + g->text(0, 13) + g->text(0, 14), QStringLiteral("NYN"));
    // Only the other desk's confirm is logged in CA080MH.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA080MH")), QStringLiteral("1"));
    EXPECT_FALSE(db().inTransaction());
}

TEST_P(EntryEventsTest, GolfBlockRowBecomesAReservationAtTheTypedTimeAndCourse)
{
    auto s = openOnEvent();
    // Switches the main page to golf before picking the golf event tab.
    s->pgcMain->setCurrentWidget(s->tstGolf);
    pickTab(named<QTabWidget>(*s, "pgcGolf"), named(*s, "tstEventG"));
    widgets::Grid *g = named<widgets::Grid>(*s, "rgrEventSubG");
    ASSERT_EQ(g->rowCount(), 2);
    // Row 1 is key 2, marked "N", and is drawn in this green; row 0 is not.
    EXPECT_EQ(g->cellColour(1, 3), QColor(0x63, 0xD1, 0x43)) << "a row marked N is green in every cell";
    EXPECT_NE(g->cellColour(0, 3), QColor(0x63, 0xD1, 0x43));
    // If row 0 is current, it must take typing.
    EXPECT_TRUE(g->isEditable() || g->currentRow() != 0) << "an open golf row takes typing";

    g->setValue(0, 1, QStringLiteral("0815"));
    // A course typed in lower case is stored in upper case.
    g->setValue(0, 2, QStringLiteral("ic"));
    EXPECT_EQ(g->text(0, 2), QStringLiteral("IC"));
    prompter.answers = {true};
    // Clicking column 6, the golf tick, with Yes converts the row using the time and course typed
    // in it, not the 0730 slot the block row was seeded with.
    clickCell(g, 0, 6);
    const QString rsvNo = scalar(QStringLiteral("SELECT RSV_NO FROM FA014MS WHERE KEY_SEQ = 1"));
    ASSERT_EQ(rsvNo.size(), 10) << prompter.last().toStdString();
    // An open booking, as the golf save makes, holding its slot.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COME_DATE || COME_TIME || COURSE_CODE || MEMBER_NO || STATUS_CODE FROM "
                                    "CA020MS")),
              date(11) + QStringLiteral("0815IC") + Event + QStringLiteral("RR"));
    // The booking marks its tee slot RR, which is how a taken slot is recorded.
    EXPECT_EQ(slotStatus(QStringLiteral("0815")), QStringLiteral("RR"));
    // Column 5 shows the reservation number without its first two characters, as the hotel grid
    // does.
    EXPECT_EQ(g->text(0, 5), rsvNo.mid(2, 8));
    EXPECT_EQ(g->text(0, 6), QStringLiteral("Y"));
    // After the conversion the cursor moves back to column 0, and the row is locked against
    // typing.
    EXPECT_EQ(g->currentColumn(), 0);
    EXPECT_FALSE(g->isEditable()) << "a converted row takes no typing";

    // The entry's tee sheet shows the event's party on its slot.
    s->pgcMain->setCurrentWidget(s->tstGolf);
    // Setting the tee-off date loads that day's sheet in rgrTeeOff.
    named<widgets::MaskEdit>(*s, "wmeTeeOffDate")->setText(date(11));
    widgets::Grid *sheet = named<widgets::Grid>(*s, "rgrTeeOff");
    int row = -1;
    for (int r = 0; r < sheet->rowCount(); ++r)
        if (sheet->text(r, QStringLiteral("B1IC_TEE_TIME")) == u"0815") row = r;
    ASSERT_GE(row, 0);
    EXPECT_EQ(sheet->text(row, QStringLiteral("B1IC_RSV_NO")), rsvNo);
    // The party name on the slot is the event's CUST_NAME.
    EXPECT_EQ(sheet->text(row, QStringLiteral("B1IC_GUEST_NAME")), QStringLiteral("행사담당"));

    // A desk booking the slot afterwards is refused as for any taken slot.
    EXPECT_EQ(deskBooksGolf(QStringLiteral("0815")), QStringLiteral("2005"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA020MS")), QStringLiteral("1"));

    // A confirmed cell ends silently; the second row's slot is now taken.
    prompter.clear();
    // Clicking the tick of a converted row shows nothing.
    clickCell(g, 0, 6);
    EXPECT_TRUE(prompter.shown.empty());
    // Key 2 is pointed at the same 0815 IC slot, which key 1 already holds.
    g->setValue(1, 1, QStringLiteral("0815"));
    g->setValue(1, 2, QStringLiteral("IC"));
    prompter.answers = {true};
    clickCell(g, 1, 6);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")),
              QStringList{QStringLiteral("이미 예약된 시간입니다. 다른 시간을 선택하십시오.")});
    // The refusal sets key 2's tick back to "N" and leaves its RSV_NO empty.
    EXPECT_EQ(g->text(1, 6), QStringLiteral("N"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA020MS")), QStringLiteral("1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COALESCE(RSV_NO, '-') FROM FA014MS WHERE KEY_SEQ = 2")),
              QStringLiteral("-"));
}

// A block confirmed onto a slot another desk booked first, or onto a time
// the tee sheet does not lay out, is refused and writes nothing.
TEST_P(EntryEventsTest, GolfBlockOntoATakenOrMissingSlotIsRefused)
{
    // A desk books 0830 before the screen opens, so that slot is taken from the start.
    ASSERT_EQ(deskBooksGolf(QStringLiteral("0830")), QStringLiteral("0000"));
    auto s = openOnEvent();
    s->pgcMain->setCurrentWidget(s->tstGolf);
    pickTab(named<QTabWidget>(*s, "pgcGolf"), named(*s, "tstEventG"));
    widgets::Grid *g = named<widgets::Grid>(*s, "rgrEventSubG");
    ASSERT_EQ(g->rowCount(), 2);
    const QString day = today.addDays(11).toString(QStringLiteral("yyyy-MM-dd"));
    // Each case gives the time and course to type and the single error expected.
    const struct {
        const char *time, *course;
        QString message;
    } cases[] = {{"0830", "IC", QStringLiteral("이미 예약된 시간입니다. 다른 시간을 선택하십시오.")},
                 {"0845", "IC", day + QStringLiteral(" 08:45 IC 티업 시간이 없습니다.")},
                 {"0730", "A", day + QStringLiteral(" 07:30 A 티업 시간이 없습니다.")}};
    // Each case reuses row 0, which the earlier refusals left unconverted.
    for (const auto &[time, course, message] : cases) {
        g->setValue(0, 1, QString::fromLatin1(time));
        g->setValue(0, 2, QString::fromLatin1(course));
        prompter.clear();
        prompter.answers = {true};
        clickCell(g, 0, 6);
        EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{message}) << time;
        EXPECT_EQ(g->text(0, 6), QStringLiteral("N")) << time;
        // A refused confirm leaves no transaction open on the connection.
        EXPECT_FALSE(db().inTransaction());
    }
    // Only the desk's own 0830 booking exists, and no block row holds a reservation.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA020MS")), QStringLiteral("1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM FA014MS WHERE RSV_NO IS NOT NULL")), QStringLiteral("0"));
    // 0830 stays RR from the desk's booking, and 0730 stays RP because no case took it.
    EXPECT_EQ(slotStatus(QStringLiteral("0830")), QStringLiteral("RR"));
    EXPECT_EQ(slotStatus(QStringLiteral("0730")), QStringLiteral("RP"));
}

// The booking a block row became, cancelled at the desk, gives the row back:
// the block is confirmed again, onto the slot the cancel freed.
TEST_P(EntryEventsTest, GolfBlockBookingCancelledFreesItsBlockRow)
{
    // Confirms key 1 onto 0815 IC through PR_CAI020_10 directly. The code and message are joined,
    // so "0000" means code 0000 with an empty message.
    const auto confirm = [this] {
        db::StoredProc p(db(), QStringLiteral("PR_CAI020_10"));
        for (const auto &[name, value] : {std::pair{"AEVENT_NO", Event},
                                          {"AKEY_SEQ", QStringLiteral("1")},
                                          {"ACOME_DATE", date(11)},
                                          {"ACOME_TIME", QStringLiteral("0815")},
                                          {"ACOURSE_CODE", QStringLiteral("IC")},
                                          {"ARSVYN", QStringLiteral("Y")},
                                          {"AU_EMP_NO", QStringLiteral("D0002")}})
            p.setParam(QString::fromLatin1(name), value);
        p.execProc();
        return p.asString(QStringLiteral("AMSGCODE")) + p.asString(QStringLiteral("AMSG"));
    };
    // The first confirm must succeed and fill the block row's number.
    ASSERT_EQ(confirm(), QStringLiteral("0000"));
    const QString rsvNo = scalar(QStringLiteral("SELECT RSV_NO FROM FA014MS WHERE KEY_SEQ = 1"));
    ASSERT_EQ(rsvNo.size(), 10);

    // Calls the same procedure the desk save uses, this time with edit status "3" and the
    // booking's number, to cancel it.
    db::StoredProc cancel(db(), QStringLiteral("PR_CAI020_01"));
    for (const auto &[name, value] : {std::pair{"ARSV_NO", rsvNo},
                                      {"AACCEPT_NAME", QStringLiteral("행사담당")},
                                      {"AU_EMP_NO", QStringLiteral("D0002")},
                                      {"AEDITSTATUS", QStringLiteral("3")}})
        cancel.setParam(QString::fromLatin1(name), value);
    cancel.execProc();
    ASSERT_EQ(cancel.asString(QStringLiteral("AMSGCODE")), QStringLiteral("0000"))
        << cancel.asString(QStringLiteral("AMSG")).toStdString();
    // The cancel clears the block row and sets the 0815 slot back to RP.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COALESCE(RSV_NO, '-') FROM FA014MS WHERE KEY_SEQ = 1")),
              QStringLiteral("-"));
    EXPECT_EQ(slotStatus(QStringLiteral("0815")), QStringLiteral("RP"));

    // Confirming again on the freed slot succeeds. Only one booking then has status RR, because
    // the cancelled one no longer does.
    EXPECT_EQ(confirm(), QStringLiteral("0000"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA020MS WHERE STATUS_CODE = 'RR'")), QStringLiteral("1"));
    EXPECT_EQ(slotStatus(QStringLiteral("0815")), QStringLiteral("RR"));
}

// Eight desks convert the same block row at once: one reservation, seven refusals.
TEST_P(EntryEventsTest, EightDesksConvertingOneBlockMakeOneReservation)
{
    constexpr int Desks = 8;
    // The latch holds every thread until all eight have opened their connection and set their
    // parameters. The eight calls then start as close together as possible.
    std::latch start(Desks);
    // Guards codes and errors, which all eight threads append to.
    std::mutex guard;
    QStringList codes, errors;
    std::vector<std::thread> desks;
    for (int w = 0; w < Desks; ++w)
        desks.emplace_back([&, w] {
            try {
                // Each thread opens its own connection with the fixture's settings, so the calls
                // really run at the same time on the server.
                db::Database desk(QStringLiteral("desk-%1").arg(w));
                desk.setSettings(db().settings());
                desk.open();
                db::StoredProc proc(desk, QStringLiteral("PR_CAI010_10"));
                proc.setParam(QStringLiteral("AEVENT_NO"), Event);
                proc.setParam(QStringLiteral("AKEY_SEQ"), QStringLiteral("1"));
                proc.setParam(QStringLiteral("AU_EMP_NO"), QStringLiteral("D%1").arg(w));
                // All setup work happens before this point, so only execProc runs in the race.
                start.arrive_and_wait();
                proc.execProc();
                std::lock_guard lock(guard);
                // Each answer code is recorded, whether it is an acceptance or a refusal.
                codes << proc.asString(QStringLiteral("AMSGCODE"));
            } catch (const std::exception &e) {
                std::lock_guard lock(guard);
                // Any thrown failure is kept as text, so it can be judged per engine after the
                // join.
                errors << QString::fromUtf8(e.what());
            }
        });
    // Every thread is joined before anything is counted.
    for (std::thread &t : desks)
        t.join();
    // SQLite may turn a busy writer away with an error instead of a refusal.
    if (db().engine() == db::Engine::Postgres) {
        // On Postgres every desk must get an answer code and no thrown error.
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    }
    // Exactly one "0000" is allowed. The join shows every code when this fails.
    EXPECT_EQ(codes.count(QStringLiteral("0000")), 1) << codes.join(u',').toStdString();
    // One reservation with its two nights is written; a second winner would double both counts.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA010MS")), QStringLiteral("1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA011DT")), QStringLiteral("2"));
}

// The stand-ins of the popups the entry opens: consultation notes, night rates
// and room assignment.
NUVE_DB_TEST(EntryEventsTest);

} // namespace
