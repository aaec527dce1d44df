/*
 * Tests of the hotel waiting-list confirmation screen TfrmCCI011, run once per engine through
 * NUVE_DB_TEST. HotelConfirmTest adds waiting entries, opens and searches the screen, ticks or
 * edits grid cells, clicks save, then checks the prompter's messages against what CC010MS (the
 * entries) and CA010MS/CA011DT (reservations and their nights) hold. The race tests skip the
 * screen: they call the confirmation and cancel procedures from two connections at once through
 * the Workstations helpers, on PostgreSQL only. HotelNoticeTest seeds two March 2025 entries
 * directly and checks the SMS rows the screen writes. A plain test checks the word helpers that
 * build those texts.
 */
#include "waitlist/WaitConfirm.h"
#include "platform/db/DbError.h"
#include "tests/support/GridTyping.h"
#include "tests/support/HeldRow.h"
#include "tests/support/Workstations.h"
#include "tests/waitlist/WaitFixture.h"
#include "tests/waitlist/WaitScreens.h"
#include "waitlist/CCI011.h"

#include <QCheckBox>

#include <mutex>
#include <utility>
#include <vector>

namespace
{

// Fixture for the confirmation screen: helpers that add entries, open the screen over a day range,
// find rows by guest, tick cells, and read a stored reservation back as one string so two bookings
// can be compared.
class HotelConfirmTest : public WaitListTest
{
protected:
    // Returns the screen that openWaitScreen fills through its reference, so callers can write
    // `auto s = openConfirm(...)`. Callers assert the row count straight after, because an empty
    // search gives no row to work on.
    std::unique_ptr<TfrmCCI011> openConfirm(const QString &from, const QString &to)
    {
        std::unique_ptr<TfrmCCI011> s;
        openWaitScreen(s, from, to);
        return s;
    }
    // 갑손님 from day 10 and 을손님 from day 11; 을손님's key.
    QString addTwoEntries()
    {
        // Only 을손님's key is returned. The held-entry test uses it to hold that one row from
        // another connection.
        addHotelEntry(QStringLiteral("갑손님"), 10);
        return addHotelEntry(QStringLiteral("을손님"), 11);
    }
    // The screen searched over both entries' days, listing the two.
    void openTwo(std::unique_ptr<TfrmCCI011> &s)
    {
        // Days 10 to 14 cover both check-in days (10 and 11), so the search lists exactly the two
        // entries.
        s = openConfirm(date(10), date(14));
        // This fatal assertion sits in a void helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop the test when it fails.
        ASSERT_EQ(s->rgrDetail->rowCount(), 2);
    }
    // 갑손님's entry alone, searched and ticked for confirmation.
    void openOneTicked(std::unique_ptr<TfrmCCI011> &s)
    {
        addHotelEntry(QStringLiteral("갑손님"), 10);
        // Days 10 to 12 take in only the check-in on day 10, so only 갑손님's row is listed.
        s = openConfirm(date(10), date(12));
        ASSERT_EQ(s->rgrDetail->rowCount(), 1);
        // Row 0 is the only row, so no rowOf lookup is needed.
        tick(*s, 0, "RSV_YN");
    }
    // A round of the races below: no reservation, no entry, five rooms a
    // night, then 갑손님's three nights from day 10; the entry's key.
    QString freshRound()
    {
        // Nights go first, then the reservations they belong to by RSV_NO, then the entries. Each
        // round of a race then starts with nothing booked and one entry waiting. Five rooms a
        // night mean capacity never refuses the stay, so only the race decides the outcome.
        exec("DELETE FROM CA011DT");
        exec("DELETE FROM CA010MS");
        exec("DELETE FROM CC010MS");
        setRooms(5);
        return addHotelEntry(QStringLiteral("갑손님"), 10);
    }
    // What a desk hands the confirmation procedure (and the entry's own, to
    // cancel) for that entry.
    std::vector<std::pair<QString, QString>> confirmation(const QString &key, const QString &editStatus)
    {
        // These parameters describe the same stay freshRound adds: the key, check-in on day 10,
        // three nights, one room. The only thing that changes between calls is AEDITSTATUS. The
        // race tests pass "1" to confirm and "3" to cancel.
        const std::pair<const char *, QString> params[] = {{"AEDITSTATUS", editStatus},
                                                           {"ARSV_YN", QStringLiteral("Y")},
                                                           {"AWAIT_DATE", waitDate()},
                                                           {"AKEY_SEQ", key},
                                                           {"AUPJANG_CODE", QStringLiteral("1002")},
                                                           {"AROOM_TYPE", QStringLiteral("G")},
                                                           {"ACHECKIN_DATE", date(10)},
                                                           {"ANIGHTS", QStringLiteral("3")},
                                                           {"AROOM_CNT", QStringLiteral("1")},
                                                           {"AMEMBER_NO", QStringLiteral("0012345600")},
                                                           {"AGUEST_TYPE", QStringLiteral("100")},
                                                           {"AGUEST_NAME", QStringLiteral("갑손님")},
                                                           {"AGUEST_TEL_NO", QStringLiteral("033-610-1234")},
                                                           {"AU_EMP_NO", QStringLiteral("D0001")}};
        // The list is built once, before any thread starts. Both workstations then only read it
        // while setting procedure parameters.
        std::vector<std::pair<QString, QString>> out;
        for (const auto &[name, value] : params)
            out.emplace_back(QString::fromLatin1(name), value);
        return out;
    }
    // The screen's row order is not assumed, so rows are found by guest name. If no row matches, a
    // non-fatal failure is recorded and row 0 is returned, so the test goes on and reports any
    // later mismatch too.
    int rowOf(TfrmCCI011 &s, const QString &guest)
    {
        for (int r = 0; r < s.rgrDetail->rowCount(); ++r)
            if (s.rgrDetail->text(r, QStringLiteral("GUEST_NAME")) == guest) return r;
        ADD_FAILURE() << "no row for " << guest.toStdString();
        return 0;
    }
    // The stored reservation's columns and nights, for comparing two bookings.
    QString reservation(const QString &rsvNo)
    {
        QStringList out;
        db::Query m(
            db(),
            QStringLiteral("SELECT STATUS_CODE, ACCEPT_NO, MEMBER_NO, GUEST_TYPE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, "
                           "EXCLUSIVE_CODE, CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, ROOM_CNT, GUEST_NAME, "
                           "FN_ZA010MS_04(GUEST_TEL_NO) AS TEL, FN_ZA010MS_04(MOBILE_NO) AS MOBILE, ACCEPT_NAME, "
                           "FN_ZA010MS_04(ACCEPT_TEL_NO) AS ACCEPT_TEL, RSV_WAY, MARKET_SEGMENT, RATE_TYPE, RSV_GUBUN, "
                           "MOM_OVER_YN, USE_AMT, "
                           "TOT_AMT, CHECKIN_YN FROM CA010MS WHERE RSV_NO = :R"));
        m.setParam(QStringLiteral("R"), rsvNo);
        m.open();
        // Columns are read by index in SELECT order, so adding a column to the query adds it to
        // the comparison.
        for (int c = 0; c < m.fieldCount(); ++c)
            out << m.asString(c);
        m.close();
        db::Query n(db(),
                    QStringLiteral("SELECT USE_DATE, SEASON_CODE, UNIT_AMT, HALIN_RATE, USE_AMT, MOM_OVER_YN, "
                                   "TAKEN_VIEW, TAKEN_EXCLUSIVE FROM CA011DT WHERE RSV_NO = :R ORDER BY USE_DATE"));
        n.setParam(QStringLiteral("R"), rsvNo);
        // Nights are ordered by USE_DATE, so the joined string does not depend on the order in
        // which the rows were stored.
        for (n.open(); !n.eof(); n.next())
            for (int c = 0; c < n.fieldCount(); ++c)
                out << n.asString(c);
        return out.join(u'|');
    }
    // The row is made current before its value is set, as the other tests do before editing a
    // cell. The screen then handles the edit on the row it treats as current.
    void tick(TfrmCCI011 &s, int row, const char *field)
    {
        s.rgrDetail->setCurrentRow(row);
        s.rgrDetail->setValue(row, QString::fromLatin1(field), QStringLiteral("Y"));
    }
};

// The same three-night stay booked at the entry screen and confirmed from a
// waiting entry: the same reservation, nights and amounts.
TEST_P(HotelConfirmTest, ConfirmingBooksWhatTheEntryScreenBooksForTheSameStay)
{
    // The entry screen books inside its own scope, so that screen is destroyed before the
    // confirmation screen opens.
    QString entryNo;
    {
        auto entry = open();
        searchMember(*entry);
        entryNo = book(*entry);
    }
    ASSERT_FALSE(entryNo.isEmpty());
    addHotelEntry(QStringLiteral("한손님"), 10);
    // The applicant's name and phone are set to match the entry screen's booking, because
    // reservation() compares ACCEPT_NAME and ACCEPT_TEL too.
    exec("UPDATE CC010MS SET ACCEPT_NAME = '김신청', ACCEPT_TEL_NO = '010-9876-5432'");

    auto s = openConfirm(date(10), date(12));
    ASSERT_EQ(s->rgrDetail->rowCount(), 1);
    EXPECT_EQ(s->rgrDetail->text(0, QStringLiteral("UPJANG_CODE")), QStringLiteral("1002"));
    tick(*s, 0, "RSV_YN");
    prompter.answers = {true};
    s->bbtSave->click();
    const QString confirmed = scalar(QStringLiteral("SELECT RSV_NO FROM CC010MS"));
    ASSERT_EQ(confirmed.size(), 10) << prompter.texts().join(u'|').toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE FROM CC010MS")), QStringLiteral("R"));
    // The whole stay must match: status, member, room, dates, amounts and every night row.
    EXPECT_EQ(reservation(confirmed), reservation(entryNo));
    // Two stays from day 10 are expected: the one booked at the entry screen and the confirmed
    // one.
    EXPECT_EQ(booked(10), 2);
    // The reload shows the number and the tick.
    ASSERT_EQ(s->rgrDetail->rowCount(), 1);
    // The grid shows the number without its first two characters. For example, a stored
    // "9912345678" is shown as "12345678".
    EXPECT_EQ(s->rgrDetail->text(0, QStringLiteral("RSV_NO")), confirmed.mid(2));
    EXPECT_EQ(s->rgrDetail->text(0, QStringLiteral("RSV_YN")), QStringLiteral("Y"));
}

// A stay the hotel cannot sell stops the whole save: nothing is confirmed.
TEST_P(HotelConfirmTest, ARefusedBookingRollsTheSaveBack)
{
    addTwoEntries();
    // Zero rooms make every stay unsellable, so the first ticked row refuses and the whole save
    // must undo.
    setRooms(0);
    std::unique_ptr<TfrmCCI011> s;
    ASSERT_NO_FATAL_FAILURE(openTwo(s));
    tick(*s, 0, "RSV_YN");
    tick(*s, 1, "RSV_YN");
    prompter.answers = {true};
    s->bbtSave->click();
    const QStringList errors = prompter.texts(QStringLiteral("error"));
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_TRUE(errors.at(0).contains(QStringLiteral("객실이 부족합니다"))) << errors.at(0).toStdString();
    // No reservation remains, not even for a row processed before the refusal, and both entries
    // stay in 'W'.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA010MS")), QStringLiteral("0"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CC010MS WHERE STATUS_CODE = 'W'")), QStringLiteral("2"));
}

// A waiting entry's day, nights and rooms hold a real day and counts; any
// other text is refused by the column's title and neither entry is written
// nor anything booked, the good change to the other entry neither.
TEST_P(HotelConfirmTest, ACellItsColumnCannotHoldIsRefusedByTheColumnsTitle)
{
    addTwoEntries();
    struct Case {
        const char *field;
        const char *text;
        const char *title;
    };
    // Each case puts one text a column cannot hold into 을손님's row. For example, NIGHTS "2a" must
    // give exactly "박수을(를) 정확히 입력하십시오.". The last case uses the column titled 우대.
    const Case cases[] = {
        {"CHECKIN_DATE", "20260230", "입실일자"},
        {"CHECKIN_DATE", "' ", "입실일자"},
        {"NIGHTS", "2a", "박수"},
        {"NIGHTS", "-1", "박수"},
        {"ROOM_CNT", "%_\\;", "객실수"},
        {"GUEST_TYPE", "999", "우대"},
    };
    // Count, day, night and room totals, and remark are joined into one string. A write to any
    // entry, including 갑손님's good remark, changes it.
    const QString stored = QStringLiteral(
        "SELECT COUNT(*) || MAX(CHECKIN_DATE) || SUM(NIGHTS) || SUM(ROOM_CNT) || MAX(REMARKS) FROM CC010MS");
    const QString before = scalar(stored);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        std::unique_ptr<TfrmCCI011> s;
        // Each case opens a fresh screen, so no earlier refusal or edit carries over.
        ASSERT_NO_FATAL_FAILURE(openTwo(s));
        const int good = rowOf(*s, QStringLiteral("갑손님")), bad = rowOf(*s, QStringLiteral("을손님"));
        s->rgrDetail->setCurrentRow(good);
        s->rgrDetail->setValue(good, QStringLiteral("REMARKS"), QStringLiteral("바뀐 참고"));
        s->rgrDetail->setCurrentRow(bad);
        s->rgrDetail->setValue(bad, QString::fromLatin1(c.field), QString::fromUtf8(c.text));
        prompter.clear();
        // Two answers are queued, one for each question the save may ask before it reports.
        prompter.answers = {true, true};
        s->bbtSave->click();
        EXPECT_EQ(prompter.texts(QStringLiteral("error")),
                  QStringList{QString::fromUtf8(c.title) + QStringLiteral("을(를) 정확히 입력하십시오.")});
        EXPECT_EQ(scalar(stored), before);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA010MS")), QStringLiteral("0"));
    }
}

// A remark typed into its cell and F2 while the cell's editor is still
// open: the remark is the change saved, not "nothing changed".
TEST_P(HotelConfirmTest, F2WithARemarkStillInItsEditorStoresIt)
{
    addTwoEntries();
    std::unique_ptr<TfrmCCI011> s;
    ASSERT_NO_FATAL_FAILURE(openTwo(s));
    // The screen must be shown and active, because F2 is sent as a key press rather than a button
    // click.
    ASSERT_TRUE(showActive(s.get()));
    widgets::Grid &grid = *s->rgrDetail;
    grid.setFocus();
    // typeIntoCell leaves the cell's editor open. The save must still pick up the typed text.
    typeIntoCell(grid, rowOf(*s, QStringLiteral("갑손님")), grid.columnIndex(QStringLiteral("REMARKS")),
                 QStringLiteral("window"));
    prompter.clear();
    prompter.answers = {true, true};
    pressKey(Qt::Key_F2);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{});
    EXPECT_EQ(scalar(QStringLiteral("SELECT REMARKS FROM CC010MS WHERE GUEST_NAME = '갑손님'")),
              QStringLiteral("window"));
}

// A row its check refused when the clerk left it, saved as it is: the save
// posts it again and refuses it with the same message, storing nothing.
TEST_P(HotelConfirmTest, ARefusedRowSavedAsItIsIsRefusedAgain)
{
    addTwoEntries();
    std::unique_ptr<TfrmCCI011> s;
    ASSERT_NO_FATAL_FAILURE(openTwo(s));
    const int bad = rowOf(*s, QStringLiteral("을손님")), good = rowOf(*s, QStringLiteral("갑손님"));
    const QString stored = QStringLiteral("SELECT COUNT(*) || MAX(GUEST_NAME) || MIN(GUEST_NAME) FROM CC010MS");
    const QString before = scalar(stored);
    s->rgrDetail->setCurrentRow(bad);
    // Emptying the name and then moving to the other row makes the screen's row check refuse that
    // row on leaving. The refusal text is captured and used as the expected message.
    s->rgrDetail->setValue(bad, QStringLiteral("GUEST_NAME"), QString());
    prompter.clear();
    s->rgrDetail->setCurrentRow(good);
    const QStringList refusal = prompter.texts(QStringLiteral("error"));
    ASSERT_EQ(refusal.size(), 1);
    // The save runs twice to show the refusal is raised again each time, not only on the first
    // save after the row was left.
    for (int again = 0; again < 2; ++again) {
        prompter.clear();
        prompter.answers = {true, true};
        s->bbtSave->click();
        EXPECT_EQ(prompter.texts(QStringLiteral("error")), refusal);
        EXPECT_EQ(scalar(stored), before);
    }
}

// Ticks given by mouse clicks alone, with no other key or move: every ticked
// entry is confirmed, and each click leaves the cursor on its own row's room
// type, where the clerk corrects the stay.
TEST_P(HotelConfirmTest, EveryRowTickedByAClickAloneIsConfirmed)
{
    addTwoEntries();
    // A third entry from day 12 still falls inside the day 10 to 14 search.
    addHotelEntry(QStringLiteral("병손님"), 12);
    auto s = openConfirm(date(10), date(14));
    ASSERT_EQ(s->rgrDetail->rowCount(), 3);
    widgets::Grid &grid = *s->rgrDetail;
    for (int row : {0, 1, 2}) {
        clickCell(grid, row, QStringLiteral("RSV_YN"));
        EXPECT_EQ(grid.text(row, QStringLiteral("RSV_YN")), QStringLiteral("Y"));
        EXPECT_EQ(grid.currentRow(), row);
        // A click on the tick cell also moves the cursor to the same row's ROOM_TYPE column.
        EXPECT_EQ(grid.currentColumn(), grid.columnIndex(QStringLiteral("ROOM_TYPE")));
    }
    prompter.answers = {true};
    s->bbtSave->click();
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{});
    // RSV_NO <> '' checks that each confirmed entry also got its reservation number stored.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CC010MS WHERE STATUS_CODE = 'R' AND RSV_NO <> ''")),
              QStringLiteral("3"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA010MS")), QStringLiteral("3"));
}

// What the entry's check refuses the confirmation refuses too, naming the
// guest of the row it stops at, and nothing is booked: the same account on
// one of the nights already (a condominium membership holds one stay a
// night), a membership that has ended, one cancelled.
TEST_P(HotelConfirmTest, WhatTheEntryRefusesIsRefusedNamingTheGuest)
{
    struct Case {
        const char *name;
        QStringList setUp;
        const char *refusal;
    };
    // "same nights" adds an AA010MS row for the entry's member and a one-night reservation
    // 9900000777 for member 0012345601 on day 11. That night falls inside the entry's days 10 to
    // 12.
    const Case cases[] = {
        {"same nights",
         {QStringLiteral("INSERT INTO AA010MS (MEMBER_NO, BOND_CODE, FULL_PAYMENT_CODE) VALUES ('0012345600', '04', "
                         "'Y')"),
          QStringLiteral("INSERT INTO CA010MS (RSV_NO, STATUS_CODE, MEMBER_NO, GUEST_TYPE, UPJANG_CODE, ROOM_TYPE, "
                         "CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, ROOM_CNT) VALUES ('9900000777', 'R', '0012345601', "
                         "'100', '1002', 'G', '%1', 1, '%2', 1)")
              .arg(date(11), date(12)),
          QStringLiteral("INSERT INTO CA011DT (RSV_NO, USE_DATE, USE_AMT) VALUES ('9900000777', '%1', 100000)")
              .arg(date(11))},
         "입력된 회원번호와 같은 일자로 이미 예약되어 있습니다. 확인하시기 바랍니다."},
        {"membership ended",
         {QStringLiteral("UPDATE BB010MS SET USE_DATE_TO = '%1'").arg(date(-1))},
         "회원 유효기간이 지났습니다."},
        {"membership cancelled",
         {QStringLiteral("UPDATE BB010MS SET CANCEL_DATE = '%1'").arg(date(-1))},
         "해약된 회원입니다."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // State is reset before each case: no entries, no AA010MS row for the member, no
        // reservations, and a membership valid to 20991231 with no cancel date. The previous
        // case's setup therefore cannot decide this one.
        exec("DELETE FROM CC010MS");
        exec("DELETE FROM AA010MS WHERE MEMBER_NO = '0012345600'");
        exec("DELETE FROM CA011DT");
        exec("DELETE FROM CA010MS");
        exec("UPDATE BB010MS SET USE_DATE_TO = '20991231', CANCEL_DATE = NULL");
        addHotelEntry(QStringLiteral("갑손님"), 10);
        for (const QString &sql : c.setUp)
            exec(sql);
        auto s = openConfirm(date(10), date(12));
        ASSERT_EQ(s->rgrDetail->rowCount(), 1);
        tick(*s, 0, "RSV_YN");
        prompter.clear();
        prompter.answers = {true};
        s->bbtSave->click();
        const QStringList errors = prompter.texts(QStringLiteral("error"));
        ASSERT_EQ(errors.size(), 1) << prompter.texts().join(u'|').toStdString();
        EXPECT_TRUE(errors.at(0).contains(QStringLiteral("갑손님 : ") + QString::fromUtf8(c.refusal)))
            << errors.at(0).toStdString();
        // The seeded reservation 9900000777 is left out of the count, so only a booking made by
        // the confirmation would show.
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA010MS WHERE RSV_NO <> '9900000777'")),
                  QStringLiteral("0"));
        EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE FROM CC010MS")), QStringLiteral("W"));
    }
}

// A confirmed row's tick taken back is refused by a message that says so,
// never reported saved; the entry and its reservation stay.
TEST_P(HotelConfirmTest, UntickingAConfirmedRowIsRefusedBySaying)
{
    std::unique_ptr<TfrmCCI011> s;
    ASSERT_NO_FATAL_FAILURE(openOneTicked(s));
    prompter.answers = {true};
    s->bbtSave->click();
    const QString rsvNo = scalar(QStringLiteral("SELECT RSV_NO FROM CC010MS"));
    ASSERT_EQ(rsvNo.size(), 10) << prompter.texts().join(u'|').toStdString();
    ASSERT_EQ(s->rgrDetail->text(0, QStringLiteral("RSV_YN")), QStringLiteral("Y"));

    // A click on an already ticked cell turns Y to N. The assertion checks the untick happened
    // before saving.
    clickCell(*s->rgrDetail, 0, QStringLiteral("RSV_YN"));
    ASSERT_EQ(s->rgrDetail->text(0, QStringLiteral("RSV_YN")), QStringLiteral("N"));
    prompter.clear();
    prompter.answers = {true};
    s->bbtSave->click();
    const QStringList errors = prompter.texts(QStringLiteral("error"));
    ASSERT_EQ(errors.size(), 1) << prompter.texts().join(u'|').toStdString();
    EXPECT_TRUE(errors.at(0).contains(QStringLiteral("예약 확정된 대기자는 확정을 해제할 수 없습니다.")))
        << errors.at(0).toStdString();
    // The refusal must not be followed by the saved message as well.
    EXPECT_FALSE(prompter.texts().contains(QStringLiteral("자료를 저장했습니다.")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE || RSV_NO FROM CC010MS")), QStringLiteral("R") + rsvNo);
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE FROM CA010MS")), QStringLiteral("R"));
}

// An edit of a confirmed entry is refused by the column's title, never
// reported saved: the entry and its reservation stay. Its own remark is
// kept, and a row ticked for the SMS alone passes as it is.
TEST_P(HotelConfirmTest, AnEditOfAConfirmedEntryIsRefusedByName)
{
    std::unique_ptr<TfrmCCI011> s;
    ASSERT_NO_FATAL_FAILURE(openOneTicked(s));
    prompter.answers = {true};
    s->bbtSave->click();
    ASSERT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE FROM CC010MS")), QStringLiteral("R"))
        << prompter.texts().join(u'|').toStdString();
    // U_DATE is part of both snapshots, so any write to the entry or the reservation, even one
    // rewriting the same values, changes the string.
    const QString entry = scalar(QStringLiteral("SELECT ROOM_CNT || U_DATE || RSV_NO FROM CC010MS"));
    const QString booking = scalar(QStringLiteral("SELECT ROOM_CNT || STATUS_CODE || U_DATE FROM CA010MS"));

    ASSERT_EQ(s->rgrDetail->rowCount(), 1);
    s->rgrDetail->setCurrentRow(0);
    s->rgrDetail->setValue(0, QStringLiteral("ROOM_CNT"), QStringLiteral("2"));
    prompter.clear();
    prompter.answers = {true, true};
    s->bbtSave->click();
    const QStringList errors = prompter.texts(QStringLiteral("error"));
    ASSERT_EQ(errors.size(), 1) << prompter.texts().join(u'|').toStdString();
    EXPECT_TRUE(errors.at(0).contains(QStringLiteral("예약 확정된 대기자는 객실수을(를) 변경할 수 없습니다.")))
        << errors.at(0).toStdString();
    EXPECT_FALSE(prompter.texts().contains(QStringLiteral("자료를 저장했습니다.")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT ROOM_CNT || U_DATE || RSV_NO FROM CC010MS")), entry);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ROOM_CNT || STATUS_CODE || U_DATE FROM CA010MS")), booking);

    // The assignment destroys the refused screen and opens a fresh one, so the refused room-count
    // edit is gone.
    s = openConfirm(date(10), date(12));
    ASSERT_EQ(s->rgrDetail->rowCount(), 1);
    s->rgrDetail->setCurrentRow(0);
    s->rgrDetail->setValue(0, QStringLiteral("SMS_YN"), QStringLiteral("Y"));
    s->rgrDetail->setValue(0, QStringLiteral("REMARKS"), QStringLiteral("늦은 입실"));
    prompter.clear();
    prompter.answers = {true};
    s->bbtSave->click();
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{});
    EXPECT_EQ(scalar(QStringLiteral("SELECT REMARKS FROM CC010MS")), QStringLiteral("늦은 입실"));
    // Saving the SMS tick and the remark leaves the reservation's room count, status and U_DATE as
    // they were.
    EXPECT_EQ(scalar(QStringLiteral("SELECT ROOM_CNT || STATUS_CODE || U_DATE FROM CA010MS")), booking);
    ASSERT_EQ(s->rgrDetail->rowCount(), 1);
    EXPECT_EQ(s->rgrDetail->text(0, QStringLiteral("REMARKS")), QStringLiteral("늦은 입실"));
}

// A save refused for a stay the hotel cannot sell, then that row unticked
// and another ticked, by clicks: the next save confirms the other alone.
TEST_P(HotelConfirmTest, AfterARefusedSaveTheRowTickedInsteadIsConfirmed)
{
    // This entry is added with two further arguments ("1" and "S"), and the save refuses it with
    // 객실이 부족합니다. 갑손님 is an ordinary entry from day 11.
    addHotelEntry(QStringLiteral("한라희"), 10, QStringLiteral("1"), QStringLiteral("S"));
    addHotelEntry(QStringLiteral("갑손님"), 11);
    auto s = openConfirm(date(10), date(14));
    ASSERT_EQ(s->rgrDetail->rowCount(), 2);
    widgets::Grid &grid = *s->rgrDetail;
    const int refused = rowOf(*s, QStringLiteral("한라희")), other = rowOf(*s, QStringLiteral("갑손님"));
    clickCell(grid, refused, QStringLiteral("RSV_YN"));
    prompter.answers = {true};
    s->bbtSave->click();
    const QStringList errors = prompter.texts(QStringLiteral("error"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.at(0).contains(QStringLiteral("객실이 부족합니다"))) << errors.at(0).toStdString();

    // The refused row is unticked and the other ticked, both by clicks on the same screen, with no
    // reload between.
    clickCell(grid, refused, QStringLiteral("RSV_YN"));
    clickCell(grid, other, QStringLiteral("RSV_YN"));
    prompter.clear();
    prompter.answers = {true};
    s->bbtSave->click();
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{});
    EXPECT_EQ(scalar(QStringLiteral("SELECT GUEST_NAME FROM CC010MS WHERE STATUS_CODE = 'R'")),
              QStringLiteral("갑손님"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE FROM CC010MS WHERE GUEST_NAME = '한라희'")),
              QStringLiteral("W"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA010MS")), QStringLiteral("1"));
}

// Another desk cancels the entry between the search and the save: the clerk
// is told it was cancelled (not that it was confirmed), and nothing is booked.
TEST_P(HotelConfirmTest, ConfirmingAnEntryCancelledMeanwhileSaysSo)
{
    std::unique_ptr<TfrmCCI011> s;
    ASSERT_NO_FATAL_FAILURE(openOneTicked(s));
    // The status changes after the screen loaded, as if another desk had cancelled the entry while
    // the clerk's tick was on screen.
    exec("UPDATE CC010MS SET STATUS_CODE = 'C'");
    prompter.answers = {true};
    s->bbtSave->click();
    ASSERT_NO_FATAL_FAILURE(expectCancelledMeanwhile(prompter));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA010MS")), QStringLiteral("0"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE FROM CC010MS")), QStringLiteral("C"));
}

// Declining the save question still leads to 취소 and 조회, so the clerk is
// asked whether to discard the tick.
TEST_P(HotelConfirmTest, DecliningTheSaveOffersToDiscardAndReloads)
{
    std::unique_ptr<TfrmCCI011> s;
    ASSERT_NO_FATAL_FAILURE(openOneTicked(s));
    // The first answer declines the save; the second accepts discarding the changes, which leads
    // to the reload checked below.
    prompter.answers = {false, true};
    s->bbtSave->click();
    expectDiscardOffered(prompter);
    ASSERT_EQ(s->rgrDetail->rowCount(), 1);
    EXPECT_EQ(s->rgrDetail->text(0, QStringLiteral("RSV_YN")), QStringLiteral("N"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE FROM CC010MS")), QStringLiteral("W"));
}

// Another desk holds the second entry through every attempt of the save:
// the first row shows no number of a reservation that did not stay, and once
// the desk lets go the next save confirms both and shows their numbers.
TEST_P(HotelConfirmTest, ASaveThatMeetsAHeldEntryShowsNoNumberAndTheNextSaveConfirmsBoth)
{
    const QString held = addTwoEntries();
    std::unique_ptr<TfrmCCI011> s;
    ASSERT_NO_FATAL_FAILURE(openTwo(s));
    const int first = rowOf(*s, QStringLiteral("갑손님"));
    tick(*s, first, "RSV_YN");
    s->rgrDetail->setValue(first, QStringLiteral("REMARKS"), QStringLiteral("창가 방"));
    tick(*s, rowOf(*s, QStringLiteral("을손님")), "RSV_YN");
    // The update writes U_IP onto itself, so no value changes. HeldRow, opened on db(), is given
    // the second entry's key and holds it until release().
    HeldRow other(db(), {QStringLiteral("UPDATE CC010MS SET U_IP = U_IP WHERE KEY_SEQ = ") + held}, 0);
    prompter.answers = {true};
    s->bbtSave->click();
    expectHeldEntryConflict(prompter);
    // No reservation remains, so the first entry's booking was undone along with the failed second
    // one.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA010MS")), QStringLiteral("0"));
    ASSERT_EQ(s->rgrDetail->rowCount(), 2);
    EXPECT_TRUE(s->rgrDetail->text(first, QStringLiteral("RSV_NO")).isEmpty())
        << s->rgrDetail->text(first, QStringLiteral("RSV_NO")).toStdString();
    EXPECT_EQ(s->rgrDetail->text(first, QStringLiteral("REMARKS")), QStringLiteral("창가 방"));
    EXPECT_EQ(s->rgrDetail->text(first, QStringLiteral("RSV_YN")), QStringLiteral("Y"));
    // The tick, the remark and the modified state all survive, so the clerk can save again without
    // redoing the edits.
    EXPECT_TRUE(s->IsModified);

    other.release();
    EXPECT_TRUE(other.error().isEmpty()) << other.error().toStdString();
    prompter.clear();
    prompter.answers = {true};
    s->bbtSave->click();
    ASSERT_EQ(prompter.texts(QStringLiteral("error")), QStringList{});
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA010MS")), QStringLiteral("2"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CC010MS WHERE STATUS_CODE = 'R'")), QStringLiteral("2"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT REMARKS FROM CC010MS WHERE GUEST_NAME = '갑손님'")),
              QStringLiteral("창가 방"));
    ASSERT_EQ(s->rgrDetail->rowCount(), 2);
    for (const QString &guest : {QStringLiteral("갑손님"), QStringLiteral("을손님")}) {
        // Characters 3 to 10 of the stored number are what the grid must show. For example,
        // "9912345678" gives "12345678".
        const QString stored =
            scalar(QStringLiteral("SELECT SUBSTR(RSV_NO, 3, 8) FROM CC010MS WHERE GUEST_NAME = '%1'").arg(guest));
        EXPECT_EQ(stored.size(), 8) << guest.toStdString();
        EXPECT_EQ(s->rgrDetail->text(rowOf(*s, guest), QStringLiteral("RSV_NO")), stored) << guest.toStdString();
    }
}

// Two workstations call the confirmation procedure for the same entry at the same moment. Exactly
// one must book it and the other must be refused as already confirmed. Ten rounds make the race
// likely to land both ways.
TEST_P(HotelConfirmTest, TwoWorkstationsConfirmingOneEntryMakeOneReservation)
{
    // With SQLite, one writer waits for the other, so the race cannot happen there.
    if (GetParam() != db::Engine::Postgres) GTEST_SKIP() << "SQLite serialises writers";
    for (int round = 0; round < 10; ++round) {
        const auto params = confirmation(freshRound(), QStringLiteral("1"));
        std::mutex guard;
        QStringList confirmed;
        const QStringList refusals =
            runWorkstationsReadied(db().settings(), 2, [&](db::Database &conn, int, const std::function<void()> &go) {
                db::StoredProc proc(conn, QStringLiteral("PR_CCI011_01"));
                for (const auto &[name, value] : params)
                    proc.setParam(name, value);
                // The transaction opens before go(), so both connections are inside a transaction
                // when the procedures start together.
                db::TransactionGuard transaction(conn);
                go();
                proc.execProc();
                transaction.commit();
                // The number is only added after a successful commit. A refused workstation throws
                // first and adds nothing, and its message is returned in refusals instead.
                std::lock_guard lock(guard);
                confirmed << proc.asString(QStringLiteral("ARSV_NO"));
            });
        ASSERT_EQ(confirmed.size(), 1) << refusals.join(u'\n').toStdString();
        ASSERT_EQ(refusals.size(), 1);
        EXPECT_TRUE(refusals.at(0).contains(QStringLiteral("이미 예약 확정된 대기자입니다.")))
            << refusals.at(0).toStdString();
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA010MS")), QStringLiteral("1")) << "round " << round;
        // The stay is one room for three nights from day 10, so one reservation gives 3 across
        // days 10 to 12, and two would give 6.
        EXPECT_EQ(booked(10) + booked(11) + booked(12), 3) << "round " << round;
        // The procedure's ARSV_NO output equals the stored RSV_NO without its first two
        // characters.
        EXPECT_EQ(scalar(QStringLiteral("SELECT SUBSTR(RSV_NO, 3, 8) FROM CC010MS")), confirmed.at(0));
    }
}

// One desk cancels an entry while another confirms it: exactly one of them
// wins, so no reservation is left behind a cancelled entry.
TEST_P(HotelConfirmTest, ACancelAndAConfirmationAtOnceLeaveOneOutcome)
{
    // A cancel and a confirmation of the same entry race. The entry must end either 'R' with one
    // reservation or 'C' with none.
    if (GetParam() != db::Engine::Postgres) GTEST_SKIP() << "SQLite serialises writers";
    for (int round = 0; round < 10; ++round) {
        const QString key = freshRound();
        const auto cancel = confirmation(key, QStringLiteral("3")), confirm = confirmation(key, QStringLiteral("1"));
        const auto run = [&](db::Database &conn, const QString &proc,
                             const std::vector<std::pair<QString, QString>> &params) {
            db::StoredProc p(conn, proc);
            // The two procedures take different parameter sets, so each one is given only the
            // names it has.
            for (const auto &[name, value] : params)
                if (p.hasParam(name)) p.setParam(name, value);
            db::TransactionGuard transaction(conn);
            p.execProc();
            // The entry screen's save refuses a row its procedure did not write.
            if (p.hasParam(QStringLiteral("AMSGCODE")) &&
                p.asString(QStringLiteral("AMSGCODE")) != QLatin1String("0000"))
                throw db::DbError(p.asString(QStringLiteral("AMSG")), proc);
            transaction.commit();
        };
        // runWorkstations lets each body go as soon as its connection is open. Workstation 0
        // cancels and workstation 1 confirms.
        const QStringList refusals = runWorkstations(db().settings(), 2, [&](db::Database &conn, int w) {
            if (w == 0)
                run(conn, QStringLiteral("PR_CCI010_01"), cancel);
            else
                run(conn, QStringLiteral("PR_CCI011_01"), confirm);
        });
        SCOPED_TRACE(round);
        // Exactly one refusal is expected. Either the confirmation is refused because the entry is
        // cancelled, or the cancel is refused through its AMSGCODE.
        ASSERT_EQ(refusals.size(), 1) << refusals.join(u'\n').toStdString();
        const QString status = scalar(QStringLiteral("SELECT STATUS_CODE FROM CC010MS"));
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA010MS")),
                  status == QLatin1String("R") ? QStringLiteral("1") : QStringLiteral("0"))
            << status.toStdString();
        EXPECT_TRUE(status == QLatin1String("R") || status == QLatin1String("C")) << status.toStdString();
        if (status == QLatin1String("C")) { // the confirmation lost: it says why
            EXPECT_TRUE(refusals.at(0).contains(QStringLiteral("이미 취소된 대기자입니다.")))
                << refusals.at(0).toStdString();
        }
    }
}

// Confirmed entries of March 2025: 홍길동 (silver room, number 12345678), then
// 이대기 ticked but not yet saved (no number).
class HotelNoticeTest : public HotelConfirmTest
{
protected:
    void SetUp() override
    {
        HotelConfirmTest::SetUp();
        // 홍길동 is confirmed with RSV_NO "9912345678", shown as "12345678". 이대기 is still waiting and
        // has no number. Both check in between 1 and 10 March 2025.
        exec("INSERT INTO CC010MS (WAIT_DATE, KEY_SEQ, STATUS_CODE, UPJANG_CODE, ROOM_TYPE, CHECKIN_DATE, "
             "CHECKOUT_DATE, NIGHTS, ROOM_CNT, GUEST_TYPE, GUEST_NAME, GUEST_TEL_NO, ACCEPT_NAME, ACCEPT_TEL_NO, "
             "RSV_NO) VALUES ('20250201', 1, 'R', '1002', 'S', '20250305', '20250307', 2, 1, '100', '홍길동', "
             "'010-1234-5678', '김신청', '010.9999.0000', '9912345678'), ('20250201', 2, 'W', '1002', 'G', "
             "'20250306', '20250307', 1, 1, '100', '이대기', '010-2222-3333', '이대기', '010-2222-3333', NULL)");
        confirmDialogs();
        // The search covers 1 to 10 March 2025, which lists both seeded rows.
        screen = openConfirm(QStringLiteral("20250301"), QStringLiteral("20250310"));
        ASSERT_EQ(screen->rgrDetail->rowCount(), 2);
    }
    std::unique_ptr<TfrmCCI011> screen;
};

TEST_P(HotelNoticeTest, TheGuestAndTheApplicantEachGetTheirText)
{
    // Only 홍길동's row is ticked for SMS. Both recipient boxes are on, so one text goes to the guest
    // and one to the applicant.
    tick(*screen, 0, "SMS_YN");
    screen->ckGuest->setChecked(true);
    screen->ckAccept->setChecked(true);
    screen->bbtSms->click();
    // For example, "20250305" becomes "25/03/05", two nights and one room become "2박1실", room type
    // S becomes "실버", and "9912345678" becomes "12345678".
    EXPECT_EQ(
        smsColumn(QStringLiteral("TR_MSG")),
        (QStringList{QStringLiteral("홍길동님 예약No:12345678 25/03/05 2박1실 실버 예약확정[Korvel리조트]\r\n"),
                     QStringLiteral("김신청님 예약No:12345678 25/03/05 2박1실 실버 예약확정[Korvel리조트]\r\n")}));
    // The applicant's "010.9999.0000" is stored as "01099990000": the separators are dropped just
    // as the guest's dashes are.
    EXPECT_EQ(smsColumn(QStringLiteral("TR_PHONE")),
              (QStringList{QStringLiteral("01012345678"), QStringLiteral("01099990000")}));
    // The screen code "CCI011" is followed by the recipient's name.
    EXPECT_EQ(smsColumn(QStringLiteral("TR_ETC1 || TR_ETC2")),
              (QStringList{QStringLiteral("CCI011홍길동"), QStringLiteral("CCI011김신청")}));
    EXPECT_EQ(prompter.texts(QStringLiteral("info")), QStringList{QStringLiteral("2 건 발송되었습니다")});
}

TEST_P(HotelNoticeTest, NeitherRecipientTickedSendsNothing)
{
    tick(*screen, 0, "SMS_YN");
    // Without a recipient box checked, no SMS row is written and the count message reports 0.
    screen->bbtSms->click();
    EXPECT_TRUE(smsColumn(QStringLiteral("TR_NUM")).isEmpty());
    EXPECT_EQ(prompter.texts(QStringLiteral("info")), QStringList{QStringLiteral("0 건 발송되었습니다")});
}

TEST_P(HotelNoticeTest, ATickedRowWithoutNumberStopsTheRunAfterTheRowsBefore)
{
    // After CheckBox1 is clicked and 이대기 is ticked for confirmation without a number, the send
    // writes 홍길동's text and then stops with a message asking to check the reservation number.
    screen->CheckBox1->click();
    tick(*screen, 1, "RSV_YN");
    screen->ckGuest->setChecked(true);
    screen->bbtSms->click();
    EXPECT_EQ(smsColumn(QStringLiteral("TR_ETC2")), QStringList{QStringLiteral("홍길동")});
    EXPECT_EQ(prompter.texts(QStringLiteral("info")), QStringList{QStringLiteral("예약번호를 확인해주세요")});
}

// hotelRoomWord returns whether a code is known, and writes the word and facility through its
// references. Both start as "이전", so the "YA" case shows an unknown code clears them to empty
// rather than leaving them as they were. "NB" maps to itself.
TEST(HotelNoticeWords, ARoomTypeOutsideTheTableGivesNoWord)
{
    struct Case {
        QString code, word, facility;
        bool known;
    } cases[] = {
        {QStringLiteral("S"), QStringLiteral("실버"), QStringLiteral("가족호텔"), true},
        {QStringLiteral("NB"), QStringLiteral("NB"), QStringLiteral("가족호텔"), true},
        {QStringLiteral("EX"), QStringLiteral("이큐젝티브"), QStringLiteral("Helvo호텔"), true},
        {QStringLiteral("YA"), QString(), QString(), false},
    };
    for (const Case &c : cases) {
        QString word = QStringLiteral("이전"), facility = QStringLiteral("이전");
        EXPECT_EQ(waitlist::hotelRoomWord(c.code, word, facility), c.known) << c.code.toStdString();
        EXPECT_EQ(word, c.word) << c.code.toStdString();
        EXPECT_EQ(facility, c.facility) << c.code.toStdString();
    }
    // The date "20250307" is written as "25/03/07" and the time "0730" as "07시30분".
    EXPECT_EQ(waitlist::golfNoticeText(QStringLiteral("박골프"), QStringLiteral("20250307"), QStringLiteral("0730")),
              QStringLiteral("박골프님 25/03/07 07시30분 골프예약 되었습니다 [NuveCC]"));
}

// Each fixture runs on every engine testEngines() returns. The two race tests skip themselves on
// SQLite.
NUVE_DB_TEST(HotelConfirmTest);
NUVE_DB_TEST(HotelNoticeTest);

} // namespace
