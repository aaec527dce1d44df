/*
 * Exercises the golf page of the entry screen on a database prepared by GolfFixture. It covers the
 * client and server checks before a booking, saving, changing, copying and cancelling, the tee
 * sheet's rows, colours and menus, the booking-open schedule, and the stored procedures behind
 * these. Most tests search the member, fill a slot with fillSlot, press F4 to check and F2 to
 * save. They then read the outcome from the prompter's texts, the screen's widgets and direct SQL
 * on CA020MS and CX032MS. book() and direct procedure calls set up bookings that the screen then
 * reads.
 */
#include "framework/lookups/CAH014.h"
#include "reservation/EntryEvents.h"
#include "reservation/EntryHotel.h"
#include "reservation/EntryListMenu.h"
#include "reservation/EntryTeeSheet.h"
#include "tests/support/GolfFixture.h"
#include "tests/support/NamedControl.h"
#include "tests/support/Typing.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace
{

class GolfBookingTest : public GolfFixture
{
protected:
    // Reads the CX032MS status of one slot, course IC by default. These tests expect RP before a
    // slot is booked and RR after.
    QString slotStatus(const QString &day, const QString &time, const QString &course = QStringLiteral("IC"))
    {
        return scalar(QStringLiteral("SELECT STATUS_CODE FROM CX032MS WHERE USE_DATE = '%1' AND TEE_TIME = '%2' "
                                     "AND COURSE_CODE = '%3'")
                          .arg(day, time, course));
    }

    // Checks the play conditions and fills what the save needs.
    void checkAndFill(TfrmCAI010 &s)
    {
        // F4 on the play date runs the check. The mobile, applicant and telephone fields follow
        // because the save needs them.
        keyOn(named<widgets::MaskEdit>(s, "wmeComeDate"), Qt::Key_F4);
        named<widgets::Edit>(s, "wmeMobileNoG")->setText(QStringLiteral("010-1234-5678"));
        named<widgets::Edit>(s, "wedAcceptNameG")->setText(QStringLiteral("나누리"));
        named<widgets::Edit>(s, "wedAcceptTelNoG")->setText(QStringLiteral("010-1234-5678"));
    }

    // The first Saturday `days` or more from today, in days from today.
    int saturdayFrom(int days) const
    {
        // Example: on a Wednesday, saturdayFrom(1) tries 1, 2 and 3 days ahead and returns 3.
        while (today.addDays(days).dayOfWeek() != Qt::Saturday)
            ++days;
        return days;
    }
    // A day from today as the schedule's messages show it.
    QString shown(int days) const { return today.addDays(days).toString(QStringLiteral("yyyy-MM-dd")); }

    // The tee sheet's row and slot column of a part-1 IC tee time.
    static int rowOf(const widgets::Grid *g, const QString &time)
    {
        // Column 2 holds the part-1 IC time. -1 means the time is not on the sheet.
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->text(r, 2) == time) return r;
        return -1;
    }
};

// The client check refuses in its order, before the server is asked.
TEST_P(GolfBookingTest, CheckRefusesCountsAndDatesBeforeTheServer)
{
    auto s = open();
    searchMember(*s);
    // Each case is a slot that the client check refuses, with its one error text and the field
    // that must take focus.
    const struct {
        int day;
        const char *time, *persons, *message, *focus;
    } cases[] = {
        {1, "0700", "5", "최대인원은 4명입니다.", "wedPersonCnt"},
        {1, "0700", "0", "인원을(를) 정확히 입력하십시오.", "wedPersonCnt"},
        {1, "0700", "x", "인원을(를) 정확히 입력하십시오.", "wedPersonCnt"},
        {-1, "0700", "1", "이전 일자는 입력할 수 없습니다.", "wmeComeDate"},
        {1, "2599", "1", "내장시간을(를) 정확히 입력하십시오.", "wmeComeTime"},
    };
    // The prompter is cleared per case so each case expects exactly its own message.
    for (const auto &c : cases) {
        prompter.clear();
        fillSlot(*s, date(c.day), QString::fromLatin1(c.time), QString::fromLatin1(c.persons));
        keyOn(named<widgets::MaskEdit>(*s, "wmeComeDate"), Qt::Key_F4);
        EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{QString::fromUtf8(c.message)}) << c.persons;
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(c.focus)) << c.message;
        EXPECT_FALSE(ownEnabled(named(*s, "panGuestG"))) << "a refused check leaves the player panel shut";
    }
    // Today passes the client check and the server's; the date panel locks.
    prompter.clear();
    fillSlot(*s, date(0), QStringLiteral("1650"));
    keyOn(named<widgets::MaskEdit>(*s, "wmeComeDate"), Qt::Key_F4);
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    EXPECT_FALSE(ownEnabled(named(*s, "panComeDate")));
    EXPECT_TRUE(ownEnabled(named(*s, "panGuestG")));
    EXPECT_EQ(named<widgets::Edit>(*s, "wedGuestNameG")->text(), QStringLiteral("나누리"))
        << "the player defaults to the member";
}

// A checked booking is saved under a new number, takes its slot, shows in
// the list and on the sheet; the same slot is refused to the next booking.
TEST_P(GolfBookingTest, SaveTakesTheSlotAndTheNextBookingOfItIsRefused)
{
    auto s = open();
    searchMember(*s);
    fillSlot(*s, date(2), QStringLiteral("0710"), QStringLiteral("3"));
    checkAndFill(*s);
    // The day's booked count before the save. It must be one higher after the save.
    const qint64 bookedThatDay = named<widgets::NumberLabel>(*s, "wnlRsvTot")->value();
    // Answers the save question with yes.
    prompter.answers = {true};
    keyOn(named<widgets::Edit>(*s, "wedAcceptNameG"), Qt::Key_F2);

    const QString rsvNo = s->state.GolfRsvNo;
    // A saved booking has a ten-character number. On failure the prompter's texts and the save
    // button's state are printed.
    ASSERT_EQ(rsvNo.size(), 10) << prompter.texts().join(u'|').toStdString() << " canPress "
                                << named<QPushButton>(*s, "bbtSaveG")->isVisible()
                                << named<QPushButton>(*s, "bbtSaveG")->isEnabled();
    // The messages show the number without its first two characters and leading zeros: 9900000101
    // gives mid(2) 00000101, shown as 101.
    const QString n = QString::number(rsvNo.mid(2).toLongLong());
    EXPECT_EQ(prompter.texts(QStringLiteral("info")),
              QStringList{QStringLiteral("예약번호  [") + n + QStringLiteral("]                 ")});
    EXPECT_EQ(s->wlbMsg->text(), QStringLiteral("예약번호  [") + n + QStringLiteral("] 로 예약 되었습니다."));
    EXPECT_EQ(s->state.GolfEditStatus, reservation::EditStatus::Change);
    // The joined text reads status RR, three persons, the member number and course IC.
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE || PERSON_CNT || MEMBER_NO || COURSE_CODE FROM CA020MS "
                                    "WHERE RSV_NO = '%1'")
                         .arg(rsvNo)),
              QStringLiteral("RR30012345600IC"));
    EXPECT_EQ(slotStatus(date(2), QStringLiteral("0710")), QStringLiteral("RR"));
    // After a save all four entry panels are locked.
    for (QWidget *w :
         {named(*s, "panComeDate"), named(*s, "panGuestG"), named(*s, "panAcceptG"), named(*s, "panRsvWayG")})
        EXPECT_FALSE(ownEnabled(w)) << w->objectName().toStdString();
    ASSERT_EQ(named<widgets::Grid>(*s, "rgrPreRsvG")->rowCount(), 1);
    EXPECT_EQ(named<widgets::Grid>(*s, "rgrPreRsvG")->text(0, QStringLiteral("RSV_NO")), rsvNo);
    EXPECT_EQ(named<widgets::Grid>(*s, "rgrPreRsvG")->text(0, QStringLiteral("MOBILE_NO")),
              QStringLiteral("010-1234-5678"));
    EXPECT_EQ(named<widgets::Grid>(*s, "rgrPreRsvG")->text(0, QStringLiteral("ACCEPT_TEL_NO")),
              QStringLiteral("010-1234-5678"));
    EXPECT_TRUE(scalar(QStringLiteral("SELECT ACCEPT_TEL_NO FROM CA020MS")).startsWith(QLatin1String("ENX:")))
        << "the booker's telephone is stored enciphered";
    EXPECT_GT(named<widgets::Grid>(*s, "rgrPreRsvG")->text(0, QStringLiteral("USE_AMT")).toLongLong(), 0)
        << "the green fee of the slot";
    // The booked time's row shows the guest in column 3 and the booking number in column 6.
    const int row = rowOf(named<widgets::Grid>(*s, "rgrTeeOff"), QStringLiteral("0710"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(named<widgets::Grid>(*s, "rgrTeeOff")->text(row, 3), QStringLiteral("나누리"));
    EXPECT_EQ(named<widgets::Grid>(*s, "rgrTeeOff")->text(row, 6), rsvNo);
    // The counts above the sheet are read again with it.
    EXPECT_EQ(named<widgets::MaskEdit>(*s, "wmeTeeOffDate")->unmaskedText(), date(2));
    EXPECT_EQ(named<widgets::NumberLabel>(*s, "wnlRsvTot")->value(), bookedThatDay + 1);

    // A second screen on the same slot: the server's check refuses it.
    auto other = open();
    searchMember(*other);
    fillSlot(*other, date(2), QStringLiteral("0710"));
    prompter.clear();
    // The second screen's check reaches the server, which refuses the taken slot. Its date panel
    // stays open and no second booking is written.
    keyOn(named<widgets::MaskEdit>(*other, "wmeComeDate"), Qt::Key_F4);
    ASSERT_EQ(prompter.texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(prompter.last().contains(QStringLiteral("예약할 수 없습니다"))) << prompter.last().toStdString();
    EXPECT_TRUE(ownEnabled(named(*other, "panComeDate")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA020MS")), QStringLiteral("1"));
}

// A tee time taken by another desk between the check and the save: one box,
// and the page goes back to its conditions with the player kept; another
// time, checked again, saves.
TEST_P(GolfBookingTest, SaveRefusedForATakenTimeReturnsToTheConditions)
{
    auto s = open();
    searchMember(*s);
    fillSlot(*s, date(2), QStringLiteral("0720"));
    checkAndFill(*s);
    // The slot is taken directly in the database after this screen's check but before its save.
    ASSERT_FALSE(book(db(), date(2), QStringLiteral("0720"), QStringLiteral("0012345600")).isEmpty());
    prompter.clear();
    prompter.answers = {true};
    keyOn(named<widgets::Edit>(*s, "wedAcceptNameG"), Qt::Key_F2);
    // Exactly one error box; the printed texts show what came instead.
    EXPECT_EQ(prompter.texts(QStringLiteral("error")).size(), 1) << prompter.texts().join(u'|').toStdString();
    EXPECT_TRUE(ownEnabled(named(*s, "panComeDate")));
    EXPECT_FALSE(ownEnabled(named(*s, "panGuestG")));
    // Focus goes back to the play date, ready for another time.
    EXPECT_EQ(s->focusWidget(), named<widgets::MaskEdit>(*s, "wmeComeDate"));

    // Only the time changes. The player and applicant stay filled, so the second check and save
    // need no retyping.
    named<widgets::MaskEdit>(*s, "wmeComeTime")->setText(QStringLiteral("0730"));
    keyOn(named<widgets::MaskEdit>(*s, "wmeComeDate"), Qt::Key_F4);
    ASSERT_TRUE(ownEnabled(named(*s, "panGuestG"))) << prompter.texts().join(u'|').toStdString();
    EXPECT_EQ(named<widgets::Edit>(*s, "wedAcceptNameG")->text(), QStringLiteral("나누리"));
    prompter.answers = {true};
    keyOn(named<widgets::Edit>(*s, "wedAcceptNameG"), Qt::Key_F2);
    EXPECT_EQ(slotStatus(date(2), QStringLiteral("0730")), QStringLiteral("RR"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA020MS WHERE COME_TIME = '0730'")), QStringLiteral("1"));
}

// The applicant takes the player's name when the clerk clicks into it, and
// that name stands selected: the applicant typed then replaces it.
TEST_P(GolfBookingTest, ApplicantTypedAfterAClickReplacesThePlayersName)
{
    auto s = open();
    searchMember(*s);
    fillSlot(*s, date(2), QStringLiteral("0710"));
    keyOn(named<widgets::MaskEdit>(*s, "wmeComeDate"), Qt::Key_F4);
    auto *player = named<widgets::Edit>(*s, "wedGuestNameG");
    auto *applicant = named<widgets::Edit>(*s, "wedAcceptNameG");
    ASSERT_TRUE(applicant->text().isEmpty());
    ASSERT_TRUE(showActive(s.get())); // the check's progress window took the activation
    player->setFocus();
    player->setText(QStringLiteral("황해솔"));
    // clickAndType clicks into the applicant box, where the player's name then stands selected,
    // and types over it.
    clickAndType(applicant, QStringLiteral("나누리"));
    EXPECT_EQ(applicant->text(), QStringLiteral("나누리"));

    named<widgets::Edit>(*s, "wmeMobileNoG")->setText(QStringLiteral("010-1234-5678"));
    named<widgets::Edit>(*s, "wedAcceptTelNoG")->setText(QStringLiteral("010-1234-5678"));
    prompter.answers = {true};
    keyOn(applicant, Qt::Key_F2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT GUEST_NAME || '/' || ACCEPT_NAME FROM CA020MS")),
              QStringLiteral("황해솔/나누리"));
}

TEST_P(GolfBookingTest, SaveWithoutAnyChangeOnThePageIsRefused)
{
    auto s = open();
    searchMember(*s);
    fillSlot(*s, date(3), QStringLiteral("0720"));
    checkAndFill(*s);
    s->state.GolfChanged = false; // as on a screen where nothing of the golf page changed since it was made
    prompter.clear();
    keyOn(named<widgets::Edit>(*s, "wedAcceptNameG"), Qt::Key_F2);
    // The only text shown is the no-change message, and nothing is written.
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("변경된 데이타가 존재하지 않습니다.")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA020MS")), QStringLiteral("0"));
}

// The stand-in: a cancel frees the slot, a change moves the booking and
// frees the old slot, and a booking needs one to four players.
TEST_P(GolfBookingTest, StandInCancelsMovesAndRefuses)
{
    const QString day = date(5);
    const QString first = book(db(), day, QStringLiteral("0600"), QStringLiteral("0012345600"));
    ASSERT_FALSE(first.isEmpty());
    // A second booking of a taken slot returns an empty number.
    EXPECT_TRUE(book(db(), day, QStringLiteral("0600"), QStringLiteral("0012345600")).isEmpty()) << "taken slot";

    // PR_CAI020_01 is called directly. AMSGCODE carries its outcome code.
    db::StoredProc p(db(), QStringLiteral("PR_CAI020_01"));
    auto run = [&](const QString &status, const QString &time, const QString &persons) {
        p.clearParams();
        // Parameters are cleared first, so each call sets all seven afresh.
        for (const auto &[name, value] : {std::pair{"ARSV_NO", first},
                                          {"ACOME_DATE", day},
                                          {"ACOME_TIME", time},
                                          {"ACOURSE_CODE", QStringLiteral("IC")},
                                          {"APERSON_CNT", persons},
                                          {"AGUEST_NAME", QStringLiteral("한가람")},
                                          {"AEDITSTATUS", status}})
            p.setParam(QString::fromLatin1(name), value);
        p.execProc();
        return p.asString(QStringLiteral("AMSGCODE"));
    };
    // AEDITSTATUS 1 moves the booking. Both 0 and 5 players give 2003, and the target slot stays
    // free.
    EXPECT_EQ(run(QStringLiteral("1"), QStringLiteral("0610"), QStringLiteral("0")), QStringLiteral("2003"));
    EXPECT_EQ(run(QStringLiteral("1"), QStringLiteral("0610"), QStringLiteral("5")), QStringLiteral("2003"));
    EXPECT_EQ(slotStatus(day, QStringLiteral("0610")), QStringLiteral("RP")) << "a refusal writes nothing";
    // With two players the move succeeds: 0600 goes back to RP and 0610 becomes RR.
    EXPECT_EQ(run(QStringLiteral("1"), QStringLiteral("0610"), QStringLiteral("2")), QStringLiteral("0000"));
    EXPECT_EQ(slotStatus(day, QStringLiteral("0600")), QStringLiteral("RP"));
    EXPECT_EQ(slotStatus(day, QStringLiteral("0610")), QStringLiteral("RR"));
    // AEDITSTATUS 3 cancels: 0610 frees to RP and the booking's status becomes RC.
    EXPECT_EQ(run(QStringLiteral("3"), QStringLiteral("0610"), QStringLiteral("2")), QStringLiteral("0000"));
    EXPECT_EQ(slotStatus(day, QStringLiteral("0610")), QStringLiteral("RP"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE FROM CA020MS WHERE RSV_NO = '%1'").arg(first)),
              QStringLiteral("RC"));
    EXPECT_EQ(run(QStringLiteral("3"), QStringLiteral("0610"), QStringLiteral("2")), QStringLiteral("2001"))
        << "a cancelled booking is not cancelled twice";
    EXPECT_FALSE(book(db(), day, QStringLiteral("0610"), QStringLiteral("0012345600")).isEmpty())
        << "the freed slot books again";
}

// A booked slot opened from the sheet is checked again and saved as a
// change: the same number, no second booking.
TEST_P(GolfBookingTest, ReservedSlotOpensItsBookingForChange)
{
    const QString day = date(6);
    const QString rsvNo = book(db(), day, QStringLiteral("0720"), QStringLiteral("0012345600"));
    ASSERT_FALSE(rsvNo.isEmpty());
    auto s = open();
    searchMember(*s);
    named<widgets::MaskEdit>(*s, "wmeTeeOffDate")->setText(day);
    const int row = rowOf(named<widgets::Grid>(*s, "rgrTeeOff"), QStringLiteral("0720"));
    ASSERT_GE(row, 0);
    // Column 3 is the IC slot's guest cell. Space on a booked cell opens its booking for change.
    named<widgets::Grid>(*s, "rgrTeeOff")->setCurrentCell(row, 3);
    keyOn(named<widgets::Grid>(*s, "rgrTeeOff"), Qt::Key_Space);
    ASSERT_EQ(s->state.GolfEditStatus, reservation::EditStatus::Change);
    // The party changes to 2, then the check and save update the booking in place.
    named<widgets::Edit>(*s, "wedPersonCnt")->setText(QStringLiteral("2"));
    checkAndFill(*s);
    prompter.clear();
    prompter.answers = {true};
    keyOn(named<widgets::Edit>(*s, "wedAcceptNameG"), Qt::Key_F2);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList());
    const QString n = QString::number(rsvNo.mid(2).toLongLong());
    EXPECT_EQ(s->wlbMsg->text(), QStringLiteral("예약번호  [") + n + QStringLiteral("] (을)를 변경하였습니다."));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA020MS")), QStringLiteral("1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT PERSON_CNT FROM CA020MS WHERE RSV_NO = '%1'").arg(rsvNo)),
              QStringLiteral("2"));
    // The slot stays RR under the same booking.
    EXPECT_EQ(slotStatus(day, QStringLiteral("0720")), QStringLiteral("RR"));
}

// Two workstations book the same slot at the same moment, twenty times
// over: each time exactly one booking is written.
TEST_P(GolfBookingTest, TwoWorkstationsBookingOneSlotGetOneBooking)
{
    // Each round takes a fresh time, so an earlier round's booking cannot decide a later one.
    constexpr int Rounds = 20;
    const QString day = date(7);
    for (int round = 0; round < Rounds; ++round) {
        // Twenty times for twenty rounds. Round n takes the nth time, so the list needs at least
        // Rounds entries.
        const QString time = QStringLiteral("0600 0610 0620 0630 0640 0650 0700 0710 0720 0730 0740 0750 1100 1110 "
                                            "1120 1130 1140 1150 1200 1210")
                                 .split(u' ')
                                 .at(round);
        // Atomic because both connections' calls may increment it at the same time.
        std::atomic<int> booked = 0;
        const QStringList errors = together(2, [&](db::Database &conn, int) {
            if (!book(conn, day, time, QStringLiteral("0012345600")).isEmpty()) ++booked;
        });
        // together returns any errors the two connections raised, and none may occur.
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        EXPECT_EQ(booked.load(), 1) << time.toStdString();
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA020MS WHERE COME_DATE = '%1' AND COME_TIME = '%2'")
                             .arg(day, time)),
                  QStringLiteral("1"));
    }
}

// Colours of the slots: the state map for free states, the member and
// charge kinds for booked ones, the prefix rules before the marked members.
TEST_P(GolfBookingTest, SlotColoursFollowStateMemberAndChargeKind)
{
    const QString day = date(9);
    // Each case books a slot when it has a member or charge kind, forces the slot's state, and
    // expects a cell colour given in blue-green-red order.
    const struct {
        const char *time, *member, *charge, *slotState;
        uint bgr;
    } cases[] = {
        {"0600", "0012345600", "04", "RR", 0x0096C7ED}, // member "00", charge 04
        {"0610", "4177700500", "10", "RR", 0x00FF9DFF}, // "41" wins over the marked member
        {"0620", "7777700100", "10", "PI", 0x003399CC}, // marked member A while in play
        {"0630", "", "02", "RR", 0x008E8EFF},           // no member, charge 02
        {"0640", "0012345600", "22", "RR", 0x00FFFF00}, // charge 22 paints cyan over all
        {"0650", "", "", "RP", 0x00F2F6F6},             // free: the state's colour
        {"0700", "", "", "RB", 0x008080FF},
    };
    for (const auto &c : cases) {
        // The free cases have neither a member nor a charge kind and book nothing.
        if (*c.member || *c.charge) {
            ASSERT_FALSE(book(db(), day, QString::fromLatin1(c.time), QString::fromLatin1(c.member),
                              QString::fromLatin1(c.charge))
                             .isEmpty());
        }
        db::Query q(db(), QStringLiteral("UPDATE CX032MS SET STATUS_CODE = :S WHERE USE_DATE = :D AND TEE_TIME = :T "
                                         "AND COURSE_CODE = 'IC'"));
        q.setParam(QStringLiteral("S"), QString::fromLatin1(c.slotState));
        q.setParam(QStringLiteral("D"), day);
        q.setParam(QStringLiteral("T"), QString::fromLatin1(c.time));
        q.execSql();
    }
    // The 0620 booking's own status is set to PI as well.
    exec("UPDATE CA020MS SET STATUS_CODE = 'PI' WHERE COME_TIME = '0620'");
    auto s = open();
    searchMember(*s);
    named<widgets::MaskEdit>(*s, "wmeTeeOffDate")->setText(day);
    for (const auto &c : cases) {
        const int row = rowOf(named<widgets::Grid>(*s, "rgrTeeOff"), QString::fromLatin1(c.time));
        ASSERT_GE(row, 0) << c.time;
        // Red is the low byte of bgr: 0x0096C7ED gives red 0xED, green 0xC7 and blue 0x96.
        const QColor want(int(c.bgr & 0xFF), int((c.bgr >> 8) & 0xFF), int((c.bgr >> 16) & 0xFF));
        EXPECT_EQ(named<widgets::Grid>(*s, "rgrTeeOff")->cellColour(row, 3), want) << c.time;
    }
}

// The arrows move the sheet a day; the counts follow the day.
TEST_P(GolfBookingTest, ArrowsMoveTheSheetAcrossAMonthsEnd)
{
    // January 31 of next year is followed by February 1 whatever today is, so the step always
    // crosses a month's end.
    const QString lastOfMonth = QDate(today.year() + 1, 1, 31).toString(QStringLiteral("yyyyMMdd"));
    const QString next = QDate(today.year() + 1, 2, 1).toString(QStringLiteral("yyyyMMdd"));
    // One booking on the next day at 1100, so that day's counts differ from the last day of the
    // month.
    ASSERT_FALSE(book(db(), next, QStringLiteral("1100"), QStringLiteral("0012345600")).isEmpty());
    auto s = open();
    searchMember(*s);
    named<widgets::MaskEdit>(*s, "wmeTeeOffDate")->setText(lastOfMonth);
    named<QPushButton>(*s, "bbtTeeOffRight")->click();
    EXPECT_EQ(named<widgets::MaskEdit>(*s, "wmeTeeOffDate")->unmaskedText(), next);
    EXPECT_EQ(named<widgets::Grid>(*s, "rgrTeeOff")->text(0, 0), next) << "the sheet of the new day";
    // The counts are read again for the new day. Its one booking makes the reservation count 1,
    // and going back to the month's last day gives 0.
    EXPECT_EQ(named<widgets::NumberLabel>(*s, "wnlTeeTot")->value(), 62);
    EXPECT_EQ(named<widgets::NumberLabel>(*s, "wnlRsvTot")->value(), 1);
    EXPECT_EQ(named<widgets::NumberLabel>(*s, "wnlBu2Ic")->value(), 1);
    EXPECT_EQ(named<widgets::NumberLabel>(*s, "wnlBu1")->value(), 24);
    named<QPushButton>(*s, "bbtTeeOffLeft")->click();
    EXPECT_EQ(named<widgets::MaskEdit>(*s, "wmeTeeOffDate")->unmaskedText(), lastOfMonth);
    EXPECT_EQ(named<widgets::NumberLabel>(*s, "wnlRsvTot")->value(), 0);
}

// A row of the sheet is one tee time of its part: a course without that
// time is blank there, and a booking stands beside the other course's slot
// of the same time.
TEST_P(GolfBookingTest, EveryBookingStandsOnItsOwnTimesRow)
{
    const QString day = date(4);
    // Moving IC 0610 to 0615 leaves 0610 for OC only and 0615 for IC only.
    exec(QStringLiteral("UPDATE CX032MS SET TEE_TIME = '0615' WHERE USE_DATE = '%1' AND COURSE_CODE = 'IC' AND "
                        "TEE_TIME = '0610'")
             .arg(day));
    // Books OC at 0700 with charge kind 10.
    const QString rsvNo = book(db(), day, QStringLiteral("0700"), QStringLiteral("0012345600"), QStringLiteral("10"),
                               QStringLiteral("OC"));
    ASSERT_FALSE(rsvNo.isEmpty());
    auto s = open();
    searchMember(*s);
    named<widgets::MaskEdit>(*s, "wmeTeeOffDate")->setText(day);
    const widgets::Grid *g = named<widgets::Grid>(*s, "rgrTeeOff");
    QStringList rows;
    for (int r = 0; r < 5 && r < g->rowCount(); ++r)
        rows << g->text(r, 2) + u'|' + g->text(r, 9); // 1부 IC and OC times
    // Example: 0600 has both courses, 0610 only OC, 0615 only IC.
    EXPECT_EQ(rows, (QStringList{"0600|0600", "|0610", "0615|", "0620|0620", "0630|0630"}));
    int booked = -1;
    // Column 13 holds the OC slot's booking number. The last matching row is taken.
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->text(r, 13) == rsvNo) booked = r;
    ASSERT_GE(booked, 0);
    EXPECT_EQ(g->text(booked, 2) + u'|' + g->text(booked, 9), QStringLiteral("0700|0700"));
}

// A reserved slot opens its booking for change (never a new booking under
// its number); a free slot in cancel mode starts a new one; the menu is
// offered on reserved slots only.
TEST_P(GolfBookingTest, SlotDoubleClickAndMenuFollowTheSlot)
{
    const QString day = date(4);
    const QString rsvNo = book(db(), day, QStringLiteral("0630"), QStringLiteral("0012345600"));
    ASSERT_FALSE(rsvNo.isEmpty());
    // Blocks OC 0640 on every day as RB by employee D0001, for the cancel-mode double click
    // further on.
    exec("UPDATE CX032MS SET STATUS_CODE = 'RB', U_EMP_NO = 'D0001' WHERE TEE_TIME = '0640' AND COURSE_CODE = 'OC'");
    auto s = open();
    searchMember(*s);
    named<widgets::MaskEdit>(*s, "wmeTeeOffDate")->setText(day);
    const int row = rowOf(named<widgets::Grid>(*s, "rgrTeeOff"), QStringLiteral("0630"));
    ASSERT_GE(row, 0);

    // True only when both the change and the cancel entries are visible for the chosen cell.
    const auto menuShows = [&](int r, int col) {
        named<widgets::Grid>(*s, "rgrTeeOff")->setCurrentCell(r, col);
        s->teeSheet->popTeeOffPopup();
        return s->teeSheet->popTeeOffKeyUpdate->isVisible() && s->teeSheet->popTeeOffKeyCanCel->isVisible();
    };
    EXPECT_TRUE(menuShows(row, 3));
    EXPECT_FALSE(menuShows(row, 2)) << "the time column";
    EXPECT_FALSE(menuShows(row, 10)) << "the free OC slot";

    ASSERT_EQ(s->state.GolfEditStatus, reservation::EditStatus::New);
    named<widgets::Grid>(*s, "rgrTeeOff")->setCurrentCell(row, 3);
    keyOn(named<widgets::Grid>(*s, "rgrTeeOff"), Qt::Key_Space);
    EXPECT_EQ(s->state.GolfRsvNo, rsvNo);
    EXPECT_EQ(s->state.GolfEditStatus, reservation::EditStatus::Change);
    // The form is loaded from the booking, including the guest name that book() gave it.
    EXPECT_EQ(named<widgets::Edit>(*s, "wedGuestNameG")->text(), QStringLiteral("손님0630"));
    EXPECT_EQ(named<widgets::MaskEdit>(*s, "wmeComeTime")->unmaskedText(), QStringLiteral("0630"));
    EXPECT_EQ(named<widgets::MaskEdit>(*s, "wmeComeDate")->unmaskedText(), day);

    // Cancel mode is set directly, to see what a free slot does under it.
    s->state.GolfEditStatus = reservation::EditStatus::Cancel;
    prompter.clear();
    // The row after 0630 is 0640, and column 10 is its blocked OC slot.
    named<widgets::Grid>(*s, "rgrTeeOff")->setCurrentCell(row + 1, 10); // 0640 OC, blocked
    keyOn(named<widgets::Grid>(*s, "rgrTeeOff"), Qt::Key_Space);
    EXPECT_TRUE(s->state.GolfRsvNo.isEmpty());
    EXPECT_EQ(s->state.GolfEditStatus, reservation::EditStatus::New);
    EXPECT_EQ(s->wlbMsg->text(), QStringLiteral("신규 예약 중..."));
    EXPECT_EQ(named<widgets::CodeCombo>(*s, "wcbCourseCode")->code(), QStringLiteral("OC"));
    ASSERT_EQ(prompter.texts(QStringLiteral("info")).size(), 1);
    // The info text names the employee who blocked the slot.
    EXPECT_TRUE(prompter.last().startsWith(QStringLiteral("블럭 입력 : 데모사원 ("))) << prompter.last().toStdString();
}

// "선택번호 취소(&D)" on a booked slot finds the booking by its number and
// opens it for cancellation; the save then cancels it and frees the slot.
TEST_P(GolfBookingTest, SheetMenuCancelsTheSlotsBookingThroughTheCancelEntry)
{
    const QString day = date(5);
    const QString rsvNo = book(db(), day, QStringLiteral("0630"), QStringLiteral("0012345600"));
    // A second open booking on another day, which the cancel must leave alone.
    ASSERT_FALSE(book(db(), date(6), QStringLiteral("0700"), QStringLiteral("0012345600")).isEmpty());
    ASSERT_FALSE(rsvNo.isEmpty());
    // The booking gets an applicant, so the check below shows that it is not copied into the
    // canceller's box.
    db::Query applicant(db(), QStringLiteral("UPDATE CA020MS SET ACCEPT_NAME = '김신청' WHERE RSV_NO = :R"));
    applicant.setParam(QStringLiteral("R"), rsvNo);
    applicant.execSql();
    auto s = open();
    searchMember(*s);
    named<widgets::MaskEdit>(*s, "wmeTeeOffDate")->setText(day);
    const int row = rowOf(named<widgets::Grid>(*s, "rgrTeeOff"), QStringLiteral("0630"));
    ASSERT_GE(row, 0);
    named<widgets::Grid>(*s, "rgrTeeOff")->setCurrentCell(row, 3);
    prompter.clear();
    // The menu handler is called with the cancel action, as if the clerk chose it.
    s->teeSheet->popTeeOffClick(s->teeSheet->popTeeOffKeyCanCel);

    const QString n = QString::number(rsvNo.mid(2).toLongLong());
    EXPECT_EQ(prompter.texts(QStringLiteral("info")), QStringList{QStringLiteral("취소자명을(를) 입력하십시오.")});
    EXPECT_EQ(s->state.GolfEditStatus, reservation::EditStatus::Cancel);
    EXPECT_EQ(s->state.GolfRsvNo, rsvNo);
    EXPECT_EQ(s->wlbMsg->text(), QStringLiteral("예약번호 ") + n + QStringLiteral(" 취소 중..."));
    auto *caption = s->findChild<QLabel *>(QStringLiteral("wlbAcceptNameG"));
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text(), QStringLiteral("* 취소자명"));
    EXPECT_TRUE(ownEnabled(named(*s, "panAcceptG")));
    EXPECT_FALSE(ownEnabled(named(*s, "panComeDate")));
    // The auto-cancel box is locked in cancel mode.
    EXPECT_FALSE(named<widgets::CheckBox>(*s, "ckbAutoCanCelYnG")->isEnabled());
    EXPECT_EQ(named<widgets::Edit>(*s, "wedGuestNameG")->text(), QStringLiteral("손님0630")) << "the booking is shown";

    // The canceller is typed, never the booking's applicant: 저장 at once stores nothing.
    EXPECT_EQ(named<widgets::Edit>(*s, "wedAcceptNameG")->text(), QString());
    // An immediate save is refused for the empty canceller, and the booking stays RR.
    EXPECT_EQ(named<widgets::Edit>(*s, "wedAcceptTelNoG")->text(), QString());
    prompter.clear();
    prompter.answers = {true};
    keyOn(named<widgets::Edit>(*s, "wedAcceptNameG"), Qt::Key_F2);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")),
              QStringList{QStringLiteral("신청자을(를) 정확히 입력하십시오.")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE FROM CA020MS WHERE RSV_NO = '%1'").arg(rsvNo)),
              QStringLiteral("RR"));
    // typeWord enters the canceller as keystrokes.
    typeWord(named<widgets::Edit>(*s, "wedAcceptNameG"), QStringLiteral("취소자"));
    named<widgets::Edit>(*s, "wedAcceptTelNoG")->setText(QStringLiteral("010-2222-3333"));
    prompter.clear();
    prompter.answers = {true};
    keyOn(named<widgets::Edit>(*s, "wedAcceptNameG"), Qt::Key_F2);
    EXPECT_EQ(prompter.texts(QStringLiteral("question")), QStringList{QStringLiteral("저장(G) 하시겠습니까?")});
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList());
    EXPECT_EQ(s->wlbMsg->text(), QStringLiteral("예약번호  [") + n + QStringLiteral("] (을)를 취소하였습니다."));
    // Read through FN_ZA010MS_04, the stored telephone equals the number typed.
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE || '/' || ACCEPT_NAME || '/' || FN_ZA010MS_04(ACCEPT_TEL_NO) "
                                    "FROM CA020MS WHERE RSV_NO = '%1'")
                         .arg(rsvNo)),
              QStringLiteral("RC/취소자/010-2222-3333"));
    EXPECT_EQ(slotStatus(day, QStringLiteral("0630")), QStringLiteral("RP"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA020MS WHERE STATUS_CODE = 'RC'")), QStringLiteral("1"))
        << "the other booking stays";

    // The cancelled row offers only the copy, and a double click copies it.
    widgets::Grid *list = named<widgets::Grid>(*s, "rgrPreRsvG");
    ASSERT_GE(list->currentRow(), 0);
    ASSERT_EQ(list->text(list->currentRow(), QStringLiteral("RSV_NO")), rsvNo);
    // bbtRsvAmt, bbtAssign and bbtCharge are disabled while the cancelled row is current.
    for (QPushButton *b : {s->bbtRsvAmt, s->bbtAssign, s->bbtCharge})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString() << " on a cancelled row";
    s->listMenu->popPreRsvPopup();
    EXPECT_FALSE(s->listMenu->popPreRsvKeyUpdate->isVisible());
    EXPECT_FALSE(s->listMenu->popPreRsvKeyCanCel->isVisible());
    EXPECT_TRUE(s->listMenu->popPreRsvKeyCopy->isVisible());
    prompter.clear();
    ASSERT_TRUE(showActive(s.get()));
    // A single click selects the cell first, and the double click then starts the copy.
    const QRect cell = list->visualRect(list->model()->index(list->currentRow(), 2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(prompter.texts(QStringLiteral("info")),
              QStringList{QStringLiteral("기존 예약 사항을 복사하여 새로운 예약번호으로 입력합니다.")});
    EXPECT_TRUE(s->state.GolfRsvNo.isEmpty());
    EXPECT_EQ(s->state.GolfEditStatus, reservation::EditStatus::New);
    EXPECT_EQ(s->wlbMsg->text(), QStringLiteral("예약 복사 중..."));
    EXPECT_EQ(named<widgets::MaskEdit>(*s, "wmeComeTime")->unmaskedText(), QStringLiteral("0630"))
        << "the copy keeps the entry";
    EXPECT_EQ(caption->text(), QStringLiteral("* 신청자"));
    // The other row holds the open booking on date(6). With it current, the three buttons enable
    // again.
    list->setCurrentRow(list->currentRow() == 0 ? 1 : 0); // the open booking
    for (QPushButton *b : {s->bbtRsvAmt, s->bbtAssign, s->bbtCharge})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
}

// Cancelling a golf package booking from the list settles its food use
// first: registered food ticks "PKG식음이용", none unticks it with a warning,
// and a booking outside any package leaves the tick alone and locked.
TEST_P(GolfBookingTest, ListCancelOfAGolfPackageSettlesItsFoodUse)
{
    const QString day = date(3);
    const QString noFood = book(db(), day, QStringLiteral("0600"), QStringLiteral("0012345600"));
    const QString food = book(db(), day, QStringLiteral("0610"), QStringLiteral("0012345600"));
    const QString plain = book(db(), day, QStringLiteral("0620"), QStringLiteral("0012345600"));
    ASSERT_FALSE(noFood.isEmpty() || food.isEmpty() || plain.isEmpty());
    // Two package links, FOOD_YN N and FOOD_YN Y. The third booking has none.
    for (const auto &[pkg, rsv, used] : {std::tuple{"9900005001", noFood, "N"}, {"9900005002", food, "Y"}}) {
        db::Query q(db(), QStringLiteral("INSERT INTO CA022MS (PKG_RSV_NO, RSV_NO, UPJANG_CODE, FOOD_YN) "
                                         "VALUES (:P, :R, '2001', :F)"));
        q.setParam(QStringLiteral("P"), QString::fromLatin1(pkg));
        q.setParam(QStringLiteral("R"), rsv);
        q.setParam(QStringLiteral("F"), QString::fromLatin1(used));
        q.execSql();
    }
    auto s = open();
    searchMember(*s);
    widgets::Grid *list = named<widgets::Grid>(*s, "rgrPreRsvG");
    // All three bookings are listed.
    ASSERT_EQ(list->rowCount(), 3);
    const struct {
        QString rsvNo;
        const char *kind, *message;
        bool ticked, enabled;
    } cases[] = {
        {noFood, "error", "골프PKG 우천취소의 경우 식음이용여부를 꼭 확인하시고 취소하시기 바랍니다.", false, true},
        {food, "info", "골프PKG 우천취소지만 식음이용등록된 골프 예약번호입니다.", true, true},
        {plain, "error", nullptr, true, false},
    };
    for (const auto &c : cases) {
        // Selects the case's booking by its number.
        for (int r = 0; r < list->rowCount(); ++r)
            if (list->text(r, QStringLiteral("RSV_NO")) == c.rsvNo) list->setCurrentRow(r);
        prompter.clear();
        s->listMenu->popPreRsvClick(s->listMenu->popPreRsvKeyCanCel);
        EXPECT_EQ(s->state.GolfRsvNo, c.rsvNo);
        EXPECT_EQ(s->state.GolfEditStatus, reservation::EditStatus::Cancel);
        // The canceller prompt comes in every case. An info case adds its own message after it.
        QStringList want = {QStringLiteral("취소자명을(를) 입력하십시오.")};
        if (c.message && QLatin1String(c.kind) == QLatin1String("info")) want << QString::fromUtf8(c.message);
        EXPECT_EQ(prompter.texts(QStringLiteral("info")), want) << c.rsvNo.toStdString();
        EXPECT_EQ(prompter.texts(QStringLiteral("error")), c.message && QLatin1String(c.kind) == QLatin1String("error")
                                                               ? QStringList{QString::fromUtf8(c.message)}
                                                               : QStringList())
            << c.rsvNo.toStdString();
        EXPECT_EQ(named<widgets::CheckBox>(*s, "chk_FoodChk")->isChecked(), c.ticked) << c.rsvNo.toStdString();
        EXPECT_EQ(named<widgets::CheckBox>(*s, "chk_FoodChk")->isEnabled(), c.enabled) << c.rsvNo.toStdString();
    }
}

// Opening a golf booking from the list for a change shows its deposits,
// owed and paid, on the golf page.
TEST_P(GolfBookingTest, ListChangeShowsTheBookingsDeposits)
{
    const QString rsvNo = book(db(), date(4), QStringLiteral("0640"), QStringLiteral("0012345600"));
    ASSERT_FALSE(rsvNo.isEmpty());
    // Three deposits: 30000 and 5000 unpaid, 20000 paid.
    for (const auto &[seq, amount, paid] : {std::tuple{1, "30000", "N"}, {2, "20000", "Y"}, {3, "5000", "N"}}) {
        db::Query q(db(), QStringLiteral("INSERT INTO CB010MS (KEY_SEQ, RSV_NO, PAY_CODE, APP_DATE, RSV_AMT, IPGUM_YN) "
                                         "VALUES (:K, :R, '001', :D, :A, :Y)"));
        q.setParam(QStringLiteral("K"), 990000 + seq);
        q.setParam(QStringLiteral("R"), rsvNo);
        q.setParam(QStringLiteral("D"), date(0));
        q.setParam(QStringLiteral("A"), QString::fromLatin1(amount));
        q.setParam(QStringLiteral("Y"), QString::fromLatin1(paid));
        q.execSql();
    }
    auto s = open();
    searchMember(*s);
    widgets::Grid *list = named<widgets::Grid>(*s, "rgrPreRsvG");
    for (int r = 0; r < list->rowCount(); ++r)
        if (list->text(r, QStringLiteral("RSV_NO")) == rsvNo) list->setCurrentRow(r);
    ASSERT_EQ(list->text(list->currentRow(), QStringLiteral("RSV_NO")), rsvNo);
    s->listMenu->popPreRsvClick(s->listMenu->popPreRsvKeyUpdate);
    EXPECT_EQ(s->state.GolfEditStatus, reservation::EditStatus::Change);
    // Shown as owed/paid: 30,000 + 5,000 = 35,000 unpaid and 20,000 paid.
    EXPECT_EQ(named<widgets::Label>(*s, "wlbRsvAmtG")->text(), QStringLiteral("35,000/20,000"));
    // A new round has none yet.
    keyOn(named<widgets::MaskEdit>(*s, "wmeComeDate"), Qt::Key_F5);
    // F5 starts a new booking, so both totals are zero.
    EXPECT_EQ(named<widgets::Label>(*s, "wlbRsvAmtG")->text(), QStringLiteral("0/0"));
}

// A slot whose booking the list does not show (a past day) is searched but
// never cancelled: the cancel would fall on whatever list row is current.
TEST_P(GolfBookingTest, SheetMenuCancelTouchesNoOtherBooking)
{
    const QString past = date(-1);
    const QString listed = book(db(), date(2), QStringLiteral("0700"), QStringLiteral("0012345600"));
    const QString old = book(db(), date(3), QStringLiteral("0640"), QStringLiteral("0012345600"));
    ASSERT_FALSE(listed.isEmpty());
    ASSERT_FALSE(old.isEmpty());
    // The second booking moves to yesterday, so the member's list no longer shows it while the
    // sheet still does.
    db::Query move(db(), QStringLiteral("UPDATE CA020MS SET COME_DATE = :D WHERE RSV_NO = :R"));
    move.setParam(QStringLiteral("D"), past);
    move.setParam(QStringLiteral("R"), old);
    move.execSql();
    auto s = open();
    searchMember(*s);
    named<widgets::MaskEdit>(*s, "wmeTeeOffDate")->setText(past);
    const int row = rowOf(named<widgets::Grid>(*s, "rgrTeeOff"), QStringLiteral("0640"));
    ASSERT_GE(row, 0);
    // The sheet's number column confirms that the moved booking sits on this row.
    ASSERT_EQ(named<widgets::Grid>(*s, "rgrTeeOff")->text(row, 6), old);
    named<widgets::Grid>(*s, "rgrTeeOff")->setCurrentCell(row, 3);
    prompter.clear();
    s->teeSheet->popTeeOffClick(s->teeSheet->popTeeOffKeyCanCel);
    EXPECT_FALSE(prompter.texts(QStringLiteral("info")).contains(QStringLiteral("취소자명을(를) 입력하십시오.")));
    EXPECT_NE(s->state.GolfEditStatus, reservation::EditStatus::Cancel);
    EXPECT_NE(s->state.GolfRsvNo, listed);
}

// The golf "&Use" list: the first entry sets this year's season and lists the
// family's rounds and its cancelled, missed and closed bookings of the period.
TEST_P(GolfBookingTest, UsageListShowsTheSeasonsRoundsAndBookings)
{
    const QString year = today.toString(QStringLiteral("yyyy"));
    // Builds a date of this year from an MMDD text.
    const auto in = [&](const char *mmdd) { return year + QLatin1String(mmdd); };
    // A family member whose main member is the searched member, so that member's rounds belong in
    // the list too.
    exec("INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, CAP_MEMBER_NO, MEMBER_GROUP_CODE, "
         "COMMODITY_TYPE, GUEST_TYPE) VALUES ('0012345601', '나가족', '0012345600', '0012345600', '01', 'E', '100')");
    const QString round = QStringLiteral(
        "INSERT INTO HA010MS (SALE_DATE, LOCKER_NO, LOCKER_SEQ, MEMBER_NO, COME_NAME, RSV_NO, COME_TIME, "
        "COME_COURSE, CHARGE_GUBUN, RATE_GUBUN, CHECKOUT_TIME) VALUES (:D, :L, '1', :M, :N, '9900000777', '0715', "
        "'IC', '10', '00', :OUT)");
    const struct {
        QString day;
        const char *locker, *member, *name, *out;
    } rounds[] = {
        {in("0402"), "A101", "0012345600", "나누리", "1230"},
        {in("0403"), "A102", "0012345601", "나가족", ""},
        {in("0201"), "A103", "0012345600", "나누리", "1230"}, // before the season
    };
    for (const auto &r : rounds) {
        db::Query q(db(), round);
        q.setParam(QStringLiteral("D"), r.day);
        q.setParam(QStringLiteral("L"), QString::fromLatin1(r.locker));
        q.setParam(QStringLiteral("M"), QString::fromLatin1(r.member));
        q.setParam(QStringLiteral("N"), QString::fromUtf8(r.name));
        q.setParam(QStringLiteral("OUT"), QString::fromLatin1(r.out));
        q.execSql();
    }
    const QString booking = QStringLiteral(
        "INSERT INTO CA020MS (RSV_NO, STATUS_CODE, MEMBER_NO, COME_DATE, COME_TIME, COURSE_CODE, GUEST_NAME) "
        "VALUES (:R, :S, '0012345600', :D, '0800', 'OC', '나누리')");
    // Four bookings with statuses RC, NS, PC and RR. The RR one must not be listed.
    for (const auto &[rsv, status, day] : {std::tuple{"9900000801", "RC", in("0510")},
                                           {"9900000802", "NS", in("0511")},
                                           {"9900000803", "PC", in("0512")},
                                           {"9900000804", "RR", in("0513")}}) {
        db::Query q(db(), booking);
        q.setParam(QStringLiteral("R"), QString::fromLatin1(rsv));
        q.setParam(QStringLiteral("S"), QString::fromLatin1(status));
        q.setParam(QStringLiteral("D"), day);
        q.execSql();
    }

    auto s = open();
    searchMember(*s);
    prompter.clear();
    // Switching to the use tab sets the period and lists it without showing any message.
    named<QTabWidget>(*s, "pgcGolf")->setCurrentWidget(named(*s, "tstUseG"));
    EXPECT_EQ(named<widgets::MaskEdit>(*s, "wmeUseBgnDateG")->unmaskedText(), in("0301"));
    EXPECT_EQ(named<widgets::MaskEdit>(*s, "wmeUseEndDateG")->unmaskedText(), in("1210"));
    EXPECT_FALSE(named<widgets::Label>(*s, "wlbUseBgnDateG")->text().isEmpty()) << "the weekday follows at once";
    EXPECT_FALSE(named<widgets::Label>(*s, "wlbUseEndDateG")->text().isEmpty());
    EXPECT_TRUE(prompter.shown.empty()) << prompter.last().toStdString();

    widgets::Grid *g = named<widgets::Grid>(*s, "rgrUseG");
    // Five rows: two rounds inside the season and the RC, NS and PC bookings. The February round
    // and the RR booking are left out.
    ASSERT_EQ(g->rowCount(), 5);
    QStringList seen;
    for (int r = 0; r < g->rowCount(); ++r)
        seen << QStringList{g->text(r, 1), g->text(r, 2), g->text(r, 3), g->text(r, 5), g->text(r, 10), g->text(r, 12)}
                    .join(u'|');
    const QString yy = year.mid(2);
    // Example: a round with a checkout time shows C/O and one without shows C/I. Locker A101 with
    // seq 1 shows as A1011, and booking 9900000777 shows as 00000777.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("C/O|%1/04/02|07:15|00000777|A1011|나누리").arg(yy),
                                 QStringLiteral("C/I|%1/04/03|07:15|00000777|A1021|나가족").arg(yy),
                                 QStringLiteral("취소|%1/05/10|08:00|00000801||나누리").arg(yy),
                                 QStringLiteral("N/S|%1/05/11|08:00|00000802||나누리").arg(yy),
                                 QStringLiteral("|%1/05/12|08:00|00000803||나누리").arg(yy)}));
    EXPECT_EQ(g->text(0, 0),
              scalar(QStringLiteral("SELECT USE_CODE FROM CX030MS WHERE USE_DATE = '%1'").arg(in("0402"))))
        << "the day's use code";

    // A period that does not read is refused before anything is read.
    const struct {
        QString from, to;
        const char *message, *focus;
    } refused[] = {
        {QString(), in("1210"), "시작일자을(를) 정확히 입력하십시오.", "wmeUseBgnDateG"},
        {in("0301"), in("1341"), "종료일자을(를) 정확히 입력하십시오.", "wmeUseEndDateG"},
        {in("0601"), in("0501"), "일자 기간을 정확히 입력하십시오.", "wmeUseBgnDateG"},
    };
    // Each refused period shows one error, focuses the field it names and leaves the grid's five
    // rows in place.
    for (const auto &c : refused) {
        named<widgets::MaskEdit>(*s, "wmeUseBgnDateG")->setText(c.from);
        named<widgets::MaskEdit>(*s, "wmeUseEndDateG")->setText(c.to);
        prompter.clear();
        ASSERT_TRUE(showActive(s.get()));
        named<QPushButton>(*s, "bbtUseG")->click();
        EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{QString::fromUtf8(c.message)});
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(c.focus));
        EXPECT_EQ(g->rowCount(), 5) << "the list keeps its rows";
    }
}

// F1 on the play date, time or course of an open tee-time block row opens the
// slot picker on the row's day; a chosen slot fills the row, anything else
// leaves it alone; a converted row or another column opens nothing.
TEST_P(GolfBookingTest, F1OnAnOpenEventTeeRowTakesThePickedSlot)
{
    const QString event = QStringLiteral("4100230000");
    // Seeds event 4100230000 for the member of the same number on date(5).
    db::Query ev(db(),
                 QStringLiteral("INSERT INTO FA010MS (EVENT_NO, MEMBER_NO, EVENT_CODE, EVENT_NAME, CUST_NAME, "
                                "DATE_FROM, DATE_TO, CONFIRM_DATE) VALUES (:E, :E, '02', '가을 골프', '행사담당', "
                                ":D, :D, :D)"));
    ev.setParam(QStringLiteral("E"), event);
    ev.setParam(QStringLiteral("D"), date(5));
    ev.execSql();
    const QString tee = QStringLiteral(
        "INSERT INTO FA014MS (EVENT_NO, KEY_SEQ, COME_DATE, COME_TIME, COURSE_CODE, CHARGE_GUBUN, RATE_GUBUN, "
        "GREEN_FEE, STATUS_CODE, RSV_NO) VALUES (:E, :K, :D, '0730', 'IC', '10', '00', 150000, 'Y', :R)");
    // Two tee rows: key 1 has no booking and is open, key 2 is converted to booking 9900000999.
    for (const auto &[key, rsv] : {std::pair{"1", ""}, {"2", "9900000999"}}) {
        db::Query q(db(), tee);
        q.setParam(QStringLiteral("E"), event);
        q.setParam(QStringLiteral("K"), QString::fromLatin1(key));
        q.setParam(QStringLiteral("D"), date(5));
        // An empty number is bound as a null QVariant rather than an empty string.
        q.setParam(QStringLiteral("R"), *rsv ? QVariant(QString::fromLatin1(rsv)) : QVariant());
        q.execSql();
    }
    auto s = open();
    s->wedAccept->setFocus();
    s->wedAccept->setText(event);
    QTest::keyClick(s->wedAccept, Qt::Key_Return);
    // The event member's code is 41.
    ASSERT_EQ(s->state.Member->MemberCode, QStringLiteral("41"));
    s->pgcMain->setCurrentWidget(s->tstGolf);
    named<QTabWidget>(*s, "pgcGolf")->setCurrentWidget(named(*s, "tstEventG"));
    widgets::Grid *g = named<widgets::Grid>(*s, "rgrEventSubG");
    ASSERT_EQ(g->rowCount(), 2);
    // The first row has no booking in column 5.
    ASSERT_TRUE(g->text(0, 5).isEmpty());

    int shown = 0;
    QString shownDay;
    // In the picker: the next day, then the part-1 OC slot; or close it.
    const auto picker = [&](bool choose) {
        // The dialog is shown and events processed so the picker has read its day before the
        // handler reads it.
        prompter.onModal = [&, choose](QDialog &d) {
            ++shown;
            d.show();
            QCoreApplication::processEvents();
            auto *p = d.findChild<TfrmCAH014 *>();
            EXPECT_TRUE(p);
            if (!p) return int(QDialog::Rejected);
            shownDay = p->wmeUseDate->unmaskedText();
            if (!choose) return int(QDialog::Rejected);
            // Moves the picker a day forward, picks row 0 column 8 and presses Space. The dialog's
            // own result is returned.
            p->bbtTeeOffRight->click();
            p->rgrGrid->setCurrentCell(0, 8);
            keyOn(p->rgrGrid, Qt::Key_Space);
            return d.result();
        };
    };
    // A row's date, time and course joined into one text.
    const auto row = [&](int r) { return g->text(r, 0) + g->text(r, 1) + g->text(r, 2); };

    picker(false);
    g->setCurrentCell(0, 1);
    keyOn(g, Qt::Key_F1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(shownDay, date(5)) << "the picker opens on the row's day";
    EXPECT_EQ(row(0), date(5) + QStringLiteral("0730IC")) << "a closed picker changes nothing";

    picker(true);
    g->setCurrentCell(0, 0);
    keyOn(g, Qt::Key_F1);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(row(0), date(6) + QStringLiteral("0600OC"));

    // Row 1 is converted, and row 0 column 3 is the fee. Neither opens the picker.
    for (const auto &[r, col] : {std::pair{1, 1}, {0, 3}}) {
        g->setCurrentCell(r, col);
        keyOn(g, Qt::Key_F1);
    }
    EXPECT_EQ(shown, 2) << "a converted row and the fee column open no picker";
    EXPECT_EQ(row(1), date(5) + QStringLiteral("0730IC"));
}

// After a save the member record holds the numbers of the player just saved.
// A check fills them into a player who is that person; another player named
// on a booking, or the member himself when no one is named, keeps the empty
// numbers, and the save asks for the mobile number it needs.
TEST_P(GolfBookingTest, TheCheckFillsOnlyThePlayerTheRecordNames)
{
    const QString same = book(db(), date(4), QStringLiteral("0640"), QStringLiteral("0012345600"));
    const QString other = book(db(), date(4), QStringLiteral("0720"), QStringLiteral("0012345600"));
    ASSERT_FALSE(same.isEmpty());
    ASSERT_FALSE(other.isEmpty());
    // The two bookings get different players, one matching the record saved next and one not.
    exec(QStringLiteral("UPDATE CA020MS SET GUEST_NAME = '김하나' WHERE RSV_NO = '%1'").arg(same));
    exec(QStringLiteral("UPDATE CA020MS SET GUEST_NAME = '박지민' WHERE RSV_NO = '%1'").arg(other));
    auto s = open();
    searchMember(*s);
    auto *name = named<widgets::Edit>(*s, "wedGuestNameG");
    auto *idNo = named<widgets::Edit>(*s, "wedGuestIdNoG");
    auto *mobile = named<widgets::Edit>(*s, "wmeMobileNoG");
    auto *tel = named<widgets::Edit>(*s, "wmeGuestTelNoG");
    const auto applicant = [&] {
        named<widgets::Edit>(*s, "wedAcceptNameG")->setText(QStringLiteral("나누리"));
        named<widgets::Edit>(*s, "wedAcceptTelNoG")->setText(QStringLiteral("010-1234-5678"));
    };

    // 김하나 booked on the screen: the record holds her numbers.
    fillSlot(*s, date(3), QStringLiteral("0700"));
    keyOn(named<widgets::MaskEdit>(*s, "wmeComeDate"), Qt::Key_F4);
    name->setText(QStringLiteral("김하나"));
    idNo->setText(QStringLiteral("8001011000312"));
    mobile->setText(QStringLiteral("010-3031-1031"));
    tel->setText(QStringLiteral("033-610-3031"));
    applicant();
    prompter.answers = {true};
    keyOn(named<widgets::Edit>(*s, "wedAcceptNameG"), Qt::Key_F2);
    // After the save the member record's GuestName names the player just saved.
    ASSERT_EQ(s->state.Member->GuestName, QStringLiteral("김하나")) << prompter.texts().join(u'|').toStdString();

    // Opens a listed booking for change, moves it to date(5) and checks it again.
    const auto change = [&](const QString &rsvNo) {
        widgets::Grid *list = named<widgets::Grid>(*s, "rgrPreRsvG");
        for (int r = 0; r < list->rowCount(); ++r)
            if (list->text(r, QStringLiteral("RSV_NO")) == rsvNo) list->setCurrentRow(r);
        ASSERT_EQ(list->text(list->currentRow(), QStringLiteral("RSV_NO")), rsvNo);
        s->listMenu->popPreRsvClick(s->listMenu->popPreRsvKeyUpdate);
        named<widgets::MaskEdit>(*s, "wmeComeDate")->setText(date(5));
        keyOn(named<widgets::MaskEdit>(*s, "wmeComeDate"), Qt::Key_F4);
        ASSERT_TRUE(ownEnabled(named(*s, "panGuestG"))) << prompter.texts().join(u'|').toStdString();
    };
    const auto numbers = [&] { return idNo->text() + u'/' + mobile->text() + u'/' + tel->text(); };

    // Her own booking, its numbers left empty: the check fills them.
    change(same);
    // The player matches the record, so the check fills all three numbers.
    EXPECT_EQ(numbers(), QStringLiteral("8001011000312/010-3031-1031/033-610-3031"));

    // 박지민's booking keeps his empty numbers; the save asks for the mobile
    // number and stores what was typed, nothing of 김하나's.
    change(other);
    EXPECT_EQ(name->text(), QStringLiteral("박지민"));
    // Empty id, mobile and telephone leave only the two slashes.
    EXPECT_EQ(numbers(), QStringLiteral("//"));
    applicant();
    prompter.clear();
    prompter.answers = {true};
    keyOn(named<widgets::Edit>(*s, "wedAcceptNameG"), Qt::Key_F2);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")),
              QStringList{QStringLiteral("휴대폰 번호을(를) 정확히 입력하십시오.")});
    mobile->setText(QStringLiteral("010-7777-0639"));
    prompter.answers = {true};
    keyOn(named<widgets::Edit>(*s, "wedAcceptNameG"), Qt::Key_F2);
    // COALESCE turns a null number into an empty field, so the expected text has an empty id and
    // telephone.
    EXPECT_EQ(scalar(QStringLiteral("SELECT GUEST_NAME || '/' || COALESCE(FN_ZA010MS_04(GUEST_ID_NO), '') || '/' || "
                                    "COALESCE(FN_ZA010MS_04(MOBILE_NO), '') || '/' || "
                                    "COALESCE(FN_ZA010MS_04(GUEST_TEL_NO), '') || '/' || COME_DATE "
                                    "FROM CA020MS WHERE RSV_NO = '%1'")
                         .arg(other)),
              QStringLiteral("박지민//010-7777-0639//") + date(5));

    // A new round with no player named is the member's own: his name, and
    // none of the numbers of the guest saved just before.
    keyOn(named<widgets::MaskEdit>(*s, "wmeComeDate"), Qt::Key_F5);
    // A new round with no player named is the member's own.
    fillSlot(*s, date(6), QStringLiteral("0700"));
    keyOn(named<widgets::MaskEdit>(*s, "wmeComeDate"), Qt::Key_F4);
    ASSERT_TRUE(ownEnabled(named(*s, "panGuestG"))) << prompter.texts().join(u'|').toStdString();
    EXPECT_EQ(name->text(), QStringLiteral("나누리"));
    EXPECT_EQ(numbers(), QStringLiteral("//"));
}

// The 입장료 shown from the check on is the fee the save stores.
TEST_P(GolfBookingTest, TheEntryFeeShownFromTheCheckIsTheOneStored)
{
    auto s = open();
    searchMember(*s);
    auto *fee = named<widgets::NumberLabel>(*s, "wnlUseAmtG");
    fillSlot(*s, date(2), QStringLiteral("0730"), QStringLiteral("4"));
    checkAndFill(*s);
    // The fee the check shows, before anything is saved.
    const qint64 checked = fee->value();
    EXPECT_GT(checked, 0);
    prompter.answers = {true};
    keyOn(named<widgets::Edit>(*s, "wedAcceptNameG"), Qt::Key_F2);
    const QString rsvNo = s->state.GolfRsvNo;
    ASSERT_EQ(rsvNo.size(), 10) << prompter.texts().join(u'|').toStdString();
    const QString stored = scalar(QStringLiteral("SELECT USE_AMT FROM CA020MS WHERE RSV_NO = '%1'").arg(rsvNo));
    // Both the fee shown before the save and the one shown after it equal the stored USE_AMT.
    EXPECT_EQ(QString::number(checked), stored);
    EXPECT_EQ(QString::number(fee->value()), stored);
}

// A cancel whose notice the clerk chose (취소): the page's next modes choose
// their own, 변경 for a change and 예약 for a new booking.
TEST_P(GolfBookingTest, TheNoticeChoiceOfACancelDoesNotStayForTheNextModes)
{
    const QString cancelled = book(db(), date(5), QStringLiteral("0630"), QStringLiteral("0012345600"));
    const QString kept = book(db(), date(6), QStringLiteral("0700"), QStringLiteral("0012345600"));
    ASSERT_FALSE(cancelled.isEmpty());
    ASSERT_FALSE(kept.isEmpty());
    auto s = open();
    searchMember(*s);
    auto *cancel = named<QRadioButton>(*s, "rbtn_cancelG");
    const auto chooseCancel = [&] {
        ASSERT_TRUE(showActive(s.get()));
        // x 4 at half height lands on the radio button itself.
        QTest::mouseClick(cancel, Qt::LeftButton, {}, QPoint(4, cancel->height() / 2));
        ASSERT_TRUE(cancel->isChecked());
    };
    chooseCancel();
    // selectListRow makes the booking's row current and reports whether it was found.
    ASSERT_TRUE(s->golf->selectListRow(cancelled));
    s->listMenu->popPreRsvClick(s->listMenu->popPreRsvKeyCanCel);
    named<widgets::Edit>(*s, "wedAcceptNameG")->setText(QStringLiteral("취소자"));
    named<widgets::Edit>(*s, "wedAcceptTelNoG")->setText(QStringLiteral("010-2222-3333"));
    prompter.answers = {true};
    keyOn(named<widgets::Edit>(*s, "wedAcceptNameG"), Qt::Key_F2);
    ASSERT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE FROM CA020MS WHERE RSV_NO = '%1'").arg(cancelled)),
              QStringLiteral("RC"));
    // The cancel choice is still ticked after the save. The change that follows must replace it.
    ASSERT_TRUE(cancel->isChecked());
    ASSERT_TRUE(s->golf->selectListRow(kept));
    s->listMenu->popPreRsvClick(s->listMenu->popPreRsvKeyUpdate);
    ASSERT_TRUE(s->wlbMsg->text().endsWith(QStringLiteral(" 변경 중...")));
    EXPECT_TRUE(named<QRadioButton>(*s, "rbtn_changeG")->isChecked());
    chooseCancel();
    keyOn(named<widgets::MaskEdit>(*s, "wmeComeDate"), Qt::Key_F5);
    ASSERT_EQ(s->wlbMsg->text(), QStringLiteral("신규 예약 중..."));
    EXPECT_TRUE(named<QRadioButton>(*s, "rbtn_rsvG")->isChecked());
}

NUVE_DB_TEST(GolfBookingTest);

} // namespace

// 신규(F5) on the golf page after a save: a fresh booking of today with the
// sheet's first tee time and the member's fee kinds, the saved one untouched.
TEST_P(GolfBookingTest, NewEntryOnTheGolfPageStartsAFreshBooking)
{
    auto s = open();
    searchMember(*s);
    fillSlot(*s, date(2), QStringLiteral("0710"), QStringLiteral("3"));
    checkAndFill(*s);
    prompter.answers = {true};
    keyOn(named<widgets::Edit>(*s, "wedAcceptNameG"), Qt::Key_F2);
    ASSERT_EQ(s->state.GolfEditStatus, reservation::EditStatus::Change);
    const QString saved = s->state.GolfRsvNo;

    // The charge kind is cleared, so the check below shows that F5 fills it from the member.
    named<widgets::Edit>(*s, "wedChargeGubun")->clear();
    keyOn(named<widgets::MaskEdit>(*s, "wmeComeDate"), Qt::Key_F5);
    EXPECT_EQ(s->wlbMsg->text(), QStringLiteral("신규 예약 중..."));
    EXPECT_EQ(s->state.GolfEditStatus, reservation::EditStatus::New);
    EXPECT_TRUE(s->state.GolfRsvNo.isEmpty());
    EXPECT_EQ(named<widgets::MaskEdit>(*s, "wmeComeDate")->unmaskedText(), date(0));
    ASSERT_GT(named<widgets::Grid>(*s, "rgrTeeOff")->rowCount(), 0);
    // The new time equals column 2 of the sheet's first row, compared without padding.
    EXPECT_EQ(named<widgets::MaskEdit>(*s, "wmeComeTime")->unmaskedText().trimmed(),
              named<widgets::Grid>(*s, "rgrTeeOff")->text(0, 2).trimmed());
    EXPECT_EQ(named<widgets::Edit>(*s, "wedPersonCnt")->text(), QStringLiteral("1"));
    EXPECT_EQ(named<widgets::Edit>(*s, "wedChargeGubun")->text(), s->state.Member->ChargeGubun);
    EXPECT_EQ(named<widgets::Edit>(*s, "wedRateGubun")->text(), s->state.Member->RateGubun);
    EXPECT_TRUE(ownEnabled(named(*s, "panComeDate")));
    EXPECT_FALSE(ownEnabled(named(*s, "panGuestG")));
    EXPECT_TRUE(named<widgets::Edit>(*s, "wedAcceptNameG")->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), named<widgets::MaskEdit>(*s, "wmeComeDate"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE FROM CA020MS WHERE RSV_NO = '%1'").arg(saved)),
              QStringLiteral("RR"));
}

// The booking-open schedule: a weekend inside the period of a round not yet
// published belongs to the round, and a day beyond the days the schedule
// opens for the member's class is not sold yet; both refused by name at the
// entry's check and its save. Published, the round's weekend sells; the
// waiting list's confirmation is the round's own road and is not refused.
TEST_P(GolfBookingTest, BookingOpenScheduleRefusesAWeekendOfAnOpenRoundAndADayNotOpenYet)
{
    // Charge kind 10 maps to class 01, named 골프회원 in B0027. Its CC070MS row has OPEN_DATE 21 and
    // OPEN_TIME 0000, and the message shows a day opening 21 days before it at 00:00.
    exec({"UPDATE ZX010MS SET ITEM7 = '01' WHERE HEAD = 'B0003' AND DETAIL = '10'",
          "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('B0027', '01', '골프회원', 'Y')",
          "INSERT INTO CC070MS (APP_CODE, MEM_GUBUN, OPEN_DATE, OPEN_TIME, USE_YN) VALUES ('02', '01', '21', "
          "'0000', 'Y')"});
    // round is the first Saturday at least 3 days away, far the first at least 29 days away.
    const int round = saturdayFrom(3), far = saturdayFrom(29);
    // Round 2 assigns round's weekend and publishes on date(1), so the round is still unpublished.
    exec(QStringLiteral("INSERT INTO CC040MS (LOT_CNT, LOT_NAME, ASSIGN_BGN_DATE, ASSIGN_END_DATE, CALC_YN, "
                        "ACCEPT_BGN_DATE, ACCEPT_END_DATE, PUBLISH_DATE, PUBLISH_TIME) VALUES (2, '주말', '%1', '%2', "
                        "'N', '%3', '%4', '%5', '1400')")
             .arg(date(round), date(round + 1), date(-7), date(-2), date(1)));

    auto s = open();
    searchMember(*s);
    // One case per refusal: the round's weekend, and a day past the days class 01 opens.
    const struct {
        int day;
        QString message;
    } refused[] = {
        {round, QStringLiteral("예약오픈일정(주말/골프회원): %1 티업 시간은 2회차 주말 신청으로 배정합니다.")
                    .arg(shown(round))},
        {far, QStringLiteral("예약오픈일정(주말/골프회원): %1 티업 시간은 %2 00:00부터 예약할 수 있습니다.")
                  .arg(shown(far), shown(far - 21))},
    };
    for (const auto &c : refused) {
        prompter.clear();
        fillSlot(*s, date(c.day), QStringLiteral("0700"));
        keyOn(named<widgets::MaskEdit>(*s, "wmeComeDate"), Qt::Key_F4);
        EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{c.message});
        EXPECT_FALSE(ownEnabled(named(*s, "panGuestG")));
        EXPECT_TRUE(book(db(), date(c.day), QStringLiteral("0700"), QStringLiteral("0012345600")).isEmpty())
            << "the save refuses it too";
        EXPECT_EQ(slotStatus(date(c.day), QStringLiteral("0700")), QStringLiteral("RP"));
    }

    // The waiting list's confirmation books the day the schedule keeps shut.
    exec(QStringLiteral("INSERT INTO CC020MS (WAIT_DATE, WAIT_SEQ, STATUS_CODE, COME_DATE, COME_TIME, COURSE_CODE, "
                        "MEMBER_NO, PERSON_CNT, GUEST_NAME) VALUES ('%1', 1, 'RW', '%2', '0710', 'IC', '0012345600', "
                        "2, '대기골퍼')")
             .arg(date(0), date(far)));
    // Confirming through PR_CCI021_01 books the far day that the schedule keeps shut.
    db::StoredProc confirm(db(), QStringLiteral("PR_CCI021_01"));
    for (const auto &[name, value] : {std::pair{"AEDITSTATUS", QStringLiteral("1")},
                                      {"ARSV_YN", QStringLiteral("Y")},
                                      {"AWAIT_DATE", date(0)},
                                      {"AWAIT_SEQ", QStringLiteral("1")},
                                      {"ACOME_DATE", date(far)},
                                      {"ACOME_TIME", QStringLiteral("0710")},
                                      {"ACOURSE_CODE", QStringLiteral("IC")},
                                      {"AMEMBER_NO", QStringLiteral("0012345600")},
                                      {"ACHARGE_GUBUN", QStringLiteral("10")},
                                      {"ARATE_GUBUN", QStringLiteral("00")},
                                      {"AGUEST_NAME", QStringLiteral("대기골퍼")},
                                      {"AU_EMP_NO", QStringLiteral("D0001")}})
        confirm.setParam(QString::fromLatin1(name), value);
    confirm.execProc();
    EXPECT_EQ(slotStatus(date(far), QStringLiteral("0710")), QStringLiteral("RR"));

    // Published, the round's weekend is sold first come.
    exec(QStringLiteral("UPDATE CC040MS SET PUBLISH_DATE = '%1'").arg(date(-1)));
    // By now the publish date has moved to yesterday, which publishes the round.
    prompter.clear();
    fillSlot(*s, date(round), QStringLiteral("0700"));
    keyOn(named<widgets::MaskEdit>(*s, "wmeComeDate"), Qt::Key_F4);
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    EXPECT_TRUE(ownEnabled(named(*s, "panGuestG")));
    EXPECT_FALSE(book(db(), date(round), QStringLiteral("0700"), QStringLiteral("0012345600")).isEmpty());
}

// A class without a schedule row of its own (the non-member's) escapes
// nothing: a weekend of a round not yet published is the round's, and a day
// opens for it when it has opened for every class (the row that opens
// last), refused by name at the check and the save. The round's allocation
// books the same weekend time.
TEST_P(GolfBookingTest, AClassWithoutAScheduleRowOfItsOwnWaitsForTheRoundAndTheLastRow)
{
    // Charge kind 99 maps to class 06, which has no CC070MS row. The expected message takes the
    // row that opens last: of 28 days at 09:00 and 14 days at 00:00, that is 14 days at 00:00, and
    // the row with USE_YN N is left out.
    exec({"UPDATE ZX010MS SET ITEM7 = '01' WHERE HEAD = 'B0003' AND DETAIL = '10'",
          "UPDATE ZX010MS SET ITEM7 = '06' WHERE HEAD = 'B0003' AND DETAIL = '99'",
          "INSERT INTO CC070MS (APP_CODE, MEM_GUBUN, OPEN_DATE, OPEN_TIME, USE_YN) VALUES ('02', '01', '28', "
          "'0900', 'Y'), ('02', '02', '14', '0000', 'Y'), ('02', '03', '01', '0000', 'N')"});
    // Example: round is at most 7 days away, so opened is at most 14 and is open; shut is at least
    // 15 days away and is past 14.
    const int round = saturdayFrom(1), opened = round + 7, shut = saturdayFrom(15);
    // The round's CC040MS row has no publish date.
    exec(QStringLiteral("INSERT INTO CC040MS (LOT_CNT, LOT_NAME, ASSIGN_BGN_DATE, ASSIGN_END_DATE, CALC_YN) VALUES "
                        "(2, '주말', '%1', '%2', 'N')")
             .arg(date(round), date(round + 1)));

    auto s = open();
    searchMember(*s);
    const struct {
        int day;
        QString message;
    } cases[] = {
        {round, QStringLiteral("예약오픈일정(주말): %1 티업 시간은 2회차 주말 신청으로 배정합니다.").arg(shown(round))},
        {shut, QStringLiteral("예약오픈일정(주말): %1 티업 시간은 %2 00:00부터 예약할 수 있습니다.")
                   .arg(shown(shut), shown(shut - 14))},
        {opened, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.day);
        prompter.clear();
        fillSlot(*s, date(c.day), QStringLiteral("0700"));
        // Charge kind 99 is typed before each check.
        named<widgets::Edit>(*s, "wedChargeGubun")->setText(QStringLiteral("99"));
        keyOn(named<widgets::MaskEdit>(*s, "wmeComeDate"), Qt::Key_F4);
        EXPECT_EQ(prompter.texts(QStringLiteral("error")),
                  c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        EXPECT_EQ(ownEnabled(named(*s, "panGuestG")), c.message.isEmpty());
        // A booking at 0710 with charge kind 99 must succeed or fail just as the check did.
        const QString rsvNo =
            book(db(), date(c.day), QStringLiteral("0710"), QStringLiteral("0012345600"), QStringLiteral("99"));
        EXPECT_EQ(rsvNo.isEmpty(), !c.message.isEmpty()) << "the save decides as the check";
        EXPECT_EQ(slotStatus(date(c.day), QStringLiteral("0710")),
                  c.message.isEmpty() ? QStringLiteral("RR") : QStringLiteral("RP"));
    }

    // The round's own allocation books the weekend time it keeps.
    exec(QStringLiteral("INSERT INTO CC030MS (WAIT_DATE, WAIT_SEQ, LOT_CNT, STATUS_CODE, MEMBER_NO, GUEST_TYPE, "
                        "CHARGE_GUBUN, RATE_GUBUN, PERSON_CNT, RSV_WAY, GUEST_NAME, ACCEPT_NAME) VALUES ('%1', 1, 2, "
                        "'RW', '0012345600', '402', '99', '00', 4, '01', '주말골퍼', '주말골퍼')")
             .arg(date(0)));
    // A round allocation for the member with charge kind 99 on the round's Saturday at 0710.
    exec(QStringLiteral("INSERT INTO CC032DT (WAIT_DATE, WAIT_SEQ, KEY_SEQ, COME_DATE, COME_TIME, COURSE_CODE) VALUES "
                        "('%1', 1, 1, '%2', '0710', 'IC')")
             .arg(date(0), date(round)));
    // PR_CCI032_03 books the allocation's time on the unpublished round's weekend.
    db::StoredProc allocate(db(), QStringLiteral("PR_CCI032_03"));
    for (const auto &[name, value] : {std::pair{"AWAIT_DATE", date(0)},
                                      {"AWAIT_SEQ", QStringLiteral("1")},
                                      {"AKEY_SEQ", QStringLiteral("1")},
                                      {"ARSV_YN", QStringLiteral("Y")},
                                      {"ACOME_DATE", date(round)},
                                      {"ACOME_TIME", QStringLiteral("0710")},
                                      {"ACOURSE_CODE", QStringLiteral("IC")},
                                      {"AU_EMP_NO", QStringLiteral("D0001")},
                                      {"AEDITSTATUS", QStringLiteral("1")}})
        allocate.setParam(QString::fromLatin1(name), value);
    allocate.execProc();
    EXPECT_EQ(slotStatus(date(round), QStringLiteral("0710")), QStringLiteral("RR"));
    // The allocation's booking keeps charge kind 99.
    EXPECT_EQ(scalar(QStringLiteral("SELECT CHARGE_GUBUN FROM CA020MS WHERE RSV_NO = (SELECT RSV_NO FROM CC032DT)")),
              QStringLiteral("99"));
}

// 확인(F4) on a blocked slot names the block, as the save does.
TEST_P(GolfBookingTest, CheckNamesABlockedSlot)
{
    // Status BS on IC 0740 of date(2).
    exec(QStringLiteral("UPDATE CX032MS SET STATUS_CODE = 'BS' WHERE USE_DATE = '%1' AND COURSE_CODE = 'IC' AND "
                        "TEE_TIME = '0740'")
             .arg(date(2)));
    auto s = open();
    searchMember(*s);
    fillSlot(*s, date(2), QStringLiteral("0740"));
    keyOn(named<widgets::MaskEdit>(*s, "wmeComeDate"), Qt::Key_F4);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")),
              QStringList{QStringLiteral("S_Blk 처리된 시간입니다. 다른 시간을 선택하십시오.")});
    EXPECT_FALSE(ownEnabled(named(*s, "panGuestG")));
}

// After a cancel the applicant's box is captioned for a booking again: for
// the next member searched, and for a new booking checked on the same one.
TEST_P(GolfBookingTest, ApplicantCaptionReturnsAfterACancel)
{
    const QString rsvNo = book(db(), date(5), QStringLiteral("0630"), QStringLiteral("0012345600"));
    ASSERT_FALSE(rsvNo.isEmpty());
    auto s = open();
    auto *caption = s->findChild<QLabel *>(QStringLiteral("wlbAcceptNameG"));
    ASSERT_TRUE(caption);
    // Searches the member, opens the 0630 booking for cancellation from the sheet menu and checks
    // that the caption switched.
    const auto cancel = [&] {
        searchMember(*s);
        named<widgets::MaskEdit>(*s, "wmeTeeOffDate")->setText(date(5));
        const int row = rowOf(named<widgets::Grid>(*s, "rgrTeeOff"), QStringLiteral("0630"));
        ASSERT_GE(row, 0);
        named<widgets::Grid>(*s, "rgrTeeOff")->setCurrentCell(row, 3);
        s->teeSheet->popTeeOffClick(s->teeSheet->popTeeOffKeyCanCel);
        ASSERT_EQ(caption->text(), QStringLiteral("* 취소자명"));
    };
    cancel();
    s->bbtCancel->click();
    searchMember(*s);
    EXPECT_EQ(caption->text(), QStringLiteral("* 신청자")) << "a search starts a booking";
    s->bbtCancel->click();

    cancel();
    named<widgets::Edit>(*s, "wedAcceptNameG")->setText(QStringLiteral("취소자"));
    named<widgets::Edit>(*s, "wedAcceptTelNoG")->setText(QStringLiteral("010-2222-3333"));
    prompter.answers = {true};
    keyOn(named<widgets::Edit>(*s, "wedAcceptNameG"), Qt::Key_F2);
    ASSERT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE FROM CA020MS WHERE RSV_NO = '%1'").arg(rsvNo)),
              QStringLiteral("RC"));
    // After a saved cancel, F5 and a new check bring back the booking caption.
    keyOn(named<widgets::MaskEdit>(*s, "wmeComeDate"), Qt::Key_F5);
    fillSlot(*s, date(6), QStringLiteral("0700"));
    keyOn(named<widgets::MaskEdit>(*s, "wmeComeDate"), Qt::Key_F4);
    ASSERT_TRUE(ownEnabled(named(*s, "panGuestG"))) << prompter.texts().join(u'|').toStdString();
    EXPECT_EQ(caption->text(), QStringLiteral("* 신청자"));
}
