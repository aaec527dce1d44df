/*
 * Runs every stored procedure that books, changes, moves or cancels a stay or tee time as a chain
 * of scenarios over one database. After each scenario, the booking data must still match a
 * recount. RoadsTest seeds holiday days 5 to 8 with tee slots, three rooms and three application
 * rounds, then wraps each procedure in call(), which runs it in its own transaction and commits
 * only on a "0000" answer. The Roads table lists the scenarios. The single test runs them in array
 * order on the same data, so a later road sees what earlier ones committed, and calls
 * expectConsistent after each.
 */
#include "tests/support/HotelBookingFixture.h"

#include "platform/db/DbError.h"
#include "platform/db/StoredProc.h"
#include "server/procedures/HotelBooking.h"

#include <functional>

// Every road that books, changes, moves or cancels a stay or a tee time, run
// one after another on a small hotel and tee sheet: after each, counting the
// rooms and slots again from the bookings changes nothing, nothing is sold
// beyond what there is, and no room assignment or booking outlives what
// holds it.
namespace
{

using Params = QList<std::pair<QString, QString>>;

// Result of one procedure call as call() collects it: the message code, the message text and any
// reservation number handed back through ARSV_NO.
struct Answer {
    QString code, message, rsvNo;
    // Only the exact code "0000" counts as success; a default-constructed Answer has an empty code
    // and so is not ok.
    bool ok() const { return code == QLatin1String("0000"); }
};

// Fixture that seeds the shared data and holds the helpers the roads call. Its using-declarations
// make the base fixtures' helpers public, because the road lambdas in Roads call them through a
// RoadsTest reference from outside the class.
class RoadsTest : public HotelBookingTest
{
public:
    using DbTest::exec;
    using DbTest::scalar;
    using HotelBookingTest::booked;
    using HotelBookingTest::date;

protected:
    // Seeds only what the roads need on top of the base fixture: tee slots on days 5 to 8, three
    // hotel rooms, three weekend rounds and one event.
    void SetUp() override
    {
        // Calls the base setup before any seeding, because the seeding goes through the base
        // fixture's exec and date helpers.
        HotelBookingTest::SetUp();
        // Days 5 to 8: two times on each course, holidays (a weekend round's wishes are for them).
        for (int d = 5; d <= 8; ++d) {
            // Upserts the holiday flag: if the UPDATE touches no row for that date, the row is
            // inserted instead, so the loop works whether or not the base fixture already made the
            // day.
            if (exec(QStringLiteral("UPDATE ZX020MS SET HOLIDAY_YN = 'Y' WHERE USE_DATE = '%1'").arg(date(d))) == 0)
                exec(QStringLiteral("INSERT INTO ZX020MS (USE_DATE, HOLIDAY_YN) VALUES ('%1', 'Y')").arg(date(d)));
            // Adds a CX030MS row for the date with both codes set to '01', once per day 5 to 8.
            exec(QStringLiteral("INSERT INTO CX030MS (USE_DATE, BUSI_CODE, USE_CODE) VALUES ('%1', '01', '01')")
                     .arg(date(d)));
            // Two courses times two times on four days gives 16 tee slots, all starting as 'RP'.
            // Every golf booking in the roads falls on days 5 to 8, and a cancelled or moved-away
            // booking is expected to set its slot back to 'RP'.
            for (const char *course : {"IC", "OC"})
                for (const char *time : {"0700", "0710"})
                    exec(QStringLiteral("INSERT INTO CX032MS (USE_DATE, COURSE_CODE, BU_CODE, TEE_TIME, STATUS_CODE) "
                                        "VALUES ('%1', '%2', '1', '%3', 'RP')")
                             .arg(date(d), QLatin1String(course), QLatin1String(time)));
        }
        // Three rooms with the same UPJANG_CODE '1002' and ROOM_TYPE 'G' that hotel(), bookWish
        // and the batch road book against, so room assignments in the roads can name 10101 or
        // 10102.
        for (const char *room : {"10101", "10102", "10103"})
            exec(QStringLiteral("INSERT INTO DZ020MS (ROOM_NO, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE) "
                                "VALUES ('%1', '1002', 'G', '00', '01')")
                     .arg(QLatin1String(room)));
        // A round for each application: a member applies once in a round.
        exec("INSERT INTO CC040MS (LOT_CNT, LOT_NAME) VALUES (1, '주말'), (2, '주말'), (3, '주말')");
        // The event that the event-block road converts; its EVENT_NO is the one that road's
        // FA011MS and FA014MS rows and procedure parameters use.
        exec("INSERT INTO FA010MS (EVENT_NO, MEMBER_NO, EVENT_NAME, CUST_NAME) VALUES ('4100230000', "
             "'4100230000', '가을 웨딩', '행사담당')");
    }

public:
    // The first column of every row, joined by ",".
    QString joined(const QString &sql)
    {
        // Collects column 0 of each row in query order; with no rows the result is the empty
        // string. Callers compare whole result sets as one string.
        QStringList out;
        db::Query q(db(), sql);
        for (q.open(); !q.eof(); q.next())
            out << q.asString(0);
        return out.join(u',');
    }

    // One call in its own transaction, as a screen runs it: kept when it
    // answers "0000" (or, for a call that raises, when it does not raise).
    Answer call(const QString &proc, const Params &params)
    {
        // Starts with an empty code, so a call that neither sets AMSGCODE nor reaches the default
        // below stays not ok and is rolled back.
        Answer a;
        // Each call gets its own transaction, so one refused call cannot undo or keep work from an
        // earlier call in the same road.
        db::TransactionGuard tx(db());
        try {
            db::StoredProc p(db(), proc);
            for (const auto &[name, value] : params)
                p.setParam(name, value);
            p.execProc();
            // A procedure without an AMSGCODE parameter that returns normally is taken as "0000"
            // and committed.
            a.code = p.hasParam(QStringLiteral("AMSGCODE")) ? p.asString(QStringLiteral("AMSGCODE"))
                                                            : QStringLiteral("0000");
            if (p.hasParam(QStringLiteral("AMSG"))) a.message = p.asString(QStringLiteral("AMSG"));
            // Only for PR_CXI071_01, a non-empty AREMARKS replaces the message and forces code
            // "9999", which makes ok() false so the whole batch is rolled back below.
            if (p.hasParam(QStringLiteral("AREMARKS")) && proc == QLatin1String("PR_CXI071_01")) {
                a.message = p.asString(QStringLiteral("AREMARKS"));
                if (!a.message.isEmpty()) a.code = QStringLiteral("9999");
            }
            if (p.hasParam(QStringLiteral("ARSV_NO"))) a.rsvNo = p.asString(QStringLiteral("ARSV_NO"));
        } catch (const db::DbError &e) {
            // A raised database error becomes code "ERROR" with the error text as message, so it
            // is rolled back like a refusal, and a road can still inspect the text.
            a.code = QStringLiteral("ERROR");
            a.message = QString::fromUtf8(e.what());
        }
        // Committing only on success is what lets the refusal roads expect the earlier state
        // untouched, for example one room still held on day 8 after a change answered "2005".
        if (a.ok())
            tx.commit();
        else
            tx.rollback();
        return a;
    }

    // Appends the two audit parameters to a copy of the list; each helper below routes its
    // parameters through this before call().
    Params withAudit(Params p) const
    {
        p += {{QStringLiteral("AU_EMP_NO"), QStringLiteral("D0001")},
              {QStringLiteral("AU_IP"), QStringLiteral("1.2.3.4")}};
        return p;
    }

    // Hotel entry call with fixed member, UPJANG_CODE '1002', ROOM_TYPE 'G' and guest. The roads
    // pass "2" with an empty reservation number to create, then "1" to change and "3" to cancel.
    // proc lets the desk road send the same parameters to another procedure.
    Answer hotel(const QString &status, const QString &rsvNo, int checkin, int nights, int rooms,
                 const QString &proc = QStringLiteral("PR_CAI010_01"))
    {
        return call(proc, withAudit({{QStringLiteral("AEDITSTATUS"), status},
                                     {QStringLiteral("ARSV_NO"), rsvNo},
                                     {QStringLiteral("AMEMBER_NO"), QStringLiteral("0012345600")},
                                     {QStringLiteral("AUPJANG_CODE"), QStringLiteral("1002")},
                                     {QStringLiteral("AROOM_TYPE"), QStringLiteral("G")},
                                     {QStringLiteral("ACHECKIN_DATE"), date(checkin)},
                                     {QStringLiteral("ANIGHTS"), QString::number(nights)},
                                     {QStringLiteral("AROOM_CNT"), QString::number(rooms)},
                                     {QStringLiteral("AGUEST_TYPE"), QStringLiteral("100")},
                                     {QStringLiteral("AGUEST_NAME"), QStringLiteral("한손님")},
                                     {QStringLiteral("AACCEPT_NAME"), QStringLiteral("김신청")}}));
    }

    // Golf entry call for four people on one course, day and time. The roads use "2" to book, "1"
    // to move, and "4" or "3" to cancel.
    Answer golf(const QString &status, const QString &rsvNo, int day, const QString &course, const QString &time)
    {
        return call(QStringLiteral("PR_CAI020_01"),
                    withAudit({{QStringLiteral("AEDITSTATUS"), status},
                               {QStringLiteral("ARSV_NO"), rsvNo},
                               {QStringLiteral("AMEMBER_NO"), QStringLiteral("0012345600")},
                               {QStringLiteral("ACOME_DATE"), date(day)},
                               {QStringLiteral("ACOURSE_CODE"), course},
                               {QStringLiteral("ACOME_TIME"), time},
                               {QStringLiteral("APERSON_CNT"), QStringLiteral("4")},
                               {QStringLiteral("ACHARGE_GUBUN"), QStringLiteral("10")},
                               {QStringLiteral("ARATE_GUBUN"), QStringLiteral("00")},
                               {QStringLiteral("AGUEST_NAME"), QStringLiteral("한골퍼")}}));
    }

    // A room assigned to the reservation for nights from..to (day numbers).
    Answer assign(const QString &rsvNo, const QString &room, int from, int to)
    {
        // Sends AEDITSTATUS "2" with the room and the from and to dates turned into dates by
        // date(); the roads assign 10101 and 10102 to stays they just booked.
        return call(QStringLiteral("PR_CAI010_23"), withAudit({{QStringLiteral("AEDITSTATUS"), QStringLiteral("2")},
                                                               {QStringLiteral("ARSV_NO"), rsvNo},
                                                               {QStringLiteral("AROOM_NO"), room},
                                                               {QStringLiteral("AFROM_DATE"), date(from)},
                                                               {QStringLiteral("ATO_DATE"), date(to)}}));
    }

    // STATUS_CODE of the reservation row in the named table; the table name is spliced into the
    // SQL text, so callers pass only CA010MS or CA020MS.
    QString status(const QString &table, const QString &rsvNo)
    {
        return scalar(QStringLiteral("SELECT STATUS_CODE FROM %1 WHERE RSV_NO = '%2'").arg(table, rsvNo));
    }

    // Status of one seeded tee slot; the roads compare it with 'RP' and 'RR' before and after
    // booking, moving and cancelling.
    QString slot(int day, const QString &course, const QString &time)
    {
        return scalar(QStringLiteral("SELECT STATUS_CODE FROM CX032MS WHERE USE_DATE = '%1' AND COURSE_CODE = '%2' AND "
                                     "TEE_TIME = '%3'")
                          .arg(date(day), course, time));
    }

    // What a recount would change, as "what: before -> after" lines; the
    // recounts run in a transaction that is rolled back.
    QStringList recountChanges()
    {
        // Each inventory row becomes "date view exclusive=count", in a fixed order, so a whole
        // table can be compared before and after as one string.
        const QString rooms = QStringLiteral("SELECT USE_DATE || ROOM_VIEW || EXCLUSIVE_CODE || '=' || INVENTORY_CNT "
                                             "FROM CX020MS ORDER BY USE_DATE, ROOM_VIEW, EXCLUSIVE_CODE");
        const QString teeSlots = QStringLiteral("SELECT USE_DATE || COURSE_CODE || TEE_TIME || '=' || STATUS_CODE FROM "
                                                "CX032MS ORDER BY USE_DATE, COURSE_CODE, TEE_TIME");
        // Snapshots are taken before the transaction opens, so they show what the bookings
        // actually committed.
        const QString roomsBefore = joined(rooms), teeBefore = joined(teeSlots);
        QString roomsAfter, teeAfter;
        {
            db::TransactionGuard tx(db());
            db::StoredProc hotelRecount(db(), QStringLiteral("PR_CXI021_02"));
            hotelRecount.setParam(QStringLiteral("AUPJANG_CODE"), QStringLiteral("1002"));
            hotelRecount.setParam(QStringLiteral("AFROM_DATE"), date(0));
            // Days 0 to 20 span every day the roads book on, the last being day 20 in the batch
            // road.
            hotelRecount.setParam(QStringLiteral("ATO_DATE"), date(20));
            hotelRecount.execProc();
            db::StoredProc teeRecount(db(), QStringLiteral("PR_CXI030_03"));
            teeRecount.setParam(QStringLiteral("ABGN_DATE"), date(0));
            teeRecount.setParam(QStringLiteral("AEND_DATE"), date(20));
            teeRecount.execProc();
            roomsAfter = joined(rooms);
            teeAfter = joined(teeSlots);
            // Rolled back so the recount never repairs the data itself; a committed recount would
            // hide a drift from the next road's check.
            tx.rollback();
        }
        QStringList changes;
        // An empty list means both recounts reproduced exactly the stored rooms and tee slots.
        if (roomsAfter != roomsBefore)
            changes << QStringLiteral("rooms: ") + roomsBefore + QStringLiteral(" -> ") + roomsAfter;
        if (teeAfter != teeBefore) changes << QStringLiteral("slots: ") + teeBefore + QStringLiteral(" -> ") + teeAfter;
        return changes;
    }

    // Everything the bookings hold agrees with them.
    void expectConsistent()
    {
        EXPECT_EQ(recountChanges().join(u'\n').toStdString(), "");
        // Counts CX020MS rows for which the server's left-rooms expression falls below zero; any
        // such row is a night sold beyond its inventory.
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CX020MS WHERE ") +
                         server::procedures::inventoryLeftRoomsSql(QStringLiteral("CX020MS")) + QStringLiteral(" < 0")),
                  QStringLiteral("0"))
            << "a night is oversold";
        // Groups the tee bookings not in status 'RC' by date, course and time. A group of two or
        // more means one slot is held twice, while a cancelled booking plus a new one on the same
        // time passes.
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT COME_DATE FROM CA020MS WHERE STATUS_CODE <> 'RC' "
                                        "GROUP BY COME_DATE, COURSE_CODE, COME_TIME HAVING COUNT(*) > 1) X")),
                  QStringLiteral("0"))
            << "a tee time is sold twice";
        // Every room assignment must belong to a stay in status R or U and fall on a night from
        // check-in up to, but not including, check-out. With check-in on day 4 and check-out on
        // day 7, assignments on days 3 or 7 are counted.
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM DA100MS A LEFT JOIN CA010MS R ON R.RSV_NO = A.RSV_NO "
                                        "WHERE R.RSV_NO IS NULL OR R.STATUS_CODE NOT IN ('R', 'U') OR A.USE_DATE < "
                                        "R.CHECKIN_DATE OR A.USE_DATE >= R.CHECKOUT_DATE")),
                  QStringLiteral("0"))
            << "a room stays assigned to a night no stay holds";
        // An application in status 'RC' fails the check if its hotel wish still points at a stay
        // in R or U, or its golf wish at a tee booking not in 'RC'.
        EXPECT_EQ(scalar(QStringLiteral(
                      "SELECT COUNT(*) FROM CC030MS A WHERE A.STATUS_CODE = 'RC' AND (EXISTS (SELECT 1 FROM CC031DT W "
                      "JOIN CA010MS R ON R.RSV_NO = W.RSV_NO WHERE W.WAIT_DATE = A.WAIT_DATE AND W.WAIT_SEQ = "
                      "A.WAIT_SEQ AND R.STATUS_CODE IN ('R', 'U')) OR EXISTS (SELECT 1 FROM CC032DT W JOIN CA020MS R "
                      "ON R.RSV_NO = W.RSV_NO WHERE W.WAIT_DATE = A.WAIT_DATE AND W.WAIT_SEQ = A.WAIT_SEQ AND "
                      "R.STATUS_CODE <> 'RC'))")),
                  QStringLiteral("0"))
            << "a withdrawn application still holds a booking";
        // The usage nights the entry counts against a member's allowed days
        // are the nights of the members' live bookings, on the kind of day.
        EXPECT_EQ(joined(QStringLiteral("SELECT MEMBER_NO || '/' || RSV_NO || '/' || USE_DATE || '/' || "
                                        "COALESCE(SEASON_CODE, '-') || '/' || RSV_STAT FROM CD020DT "
                                        "ORDER BY RSV_NO, USE_DATE"))
                      .toStdString(),
                  joined(QStringLiteral("SELECT SUBSTR(R.MEMBER_NO, 1, 8) || '/' || R.RSV_NO || '/' || N.USE_DATE || "
                                        "'/' || COALESCE(C.USE_CODE, '-') || '/R' FROM CA010MS R JOIN "
                                        "CA011DT N ON N.RSV_NO = R.RSV_NO LEFT JOIN CX011MS C ON C.UPJANG_CODE = "
                                        "R.UPJANG_CODE AND C.USE_DATE = N.USE_DATE WHERE R.STATUS_CODE IN ('R', 'U') "
                                        "AND COALESCE(R.MEMBER_NO, '') <> '' ORDER BY R.RSV_NO, N.USE_DATE"))
                      .toStdString())
            << "the usage nights are not the bookings' own";
    }

    // A weekend application of member 0012345600 with one hotel and one golf wish.
    void addApplication(int seq, int golfDay, int hotelDay)
    {
        // seq serves as both WAIT_SEQ and LOT_CNT, so applications 1 to 3 each fall in their own
        // round seeded in SetUp, all dated day 0.
        exec(QStringLiteral("INSERT INTO CC030MS (WAIT_DATE, WAIT_SEQ, LOT_CNT, STATUS_CODE, MEMBER_NO, GUEST_TYPE, "
                            "CHARGE_GUBUN, RATE_GUBUN, PERSON_CNT, GUEST_NAME, ACCEPT_NAME, GUEST_TEL_NO) VALUES "
                            "('%1', %2, %2, 'RW', '0012345600', '100', '10', '00', 4, '주말손님', '주말신청', "
                            "'010-1111-2222')")
                 .arg(date(0))
                 .arg(seq));
        // Golf wish 1 on OC at 0710, the same course and time bookWish sends for a golf wish.
        exec(QStringLiteral("INSERT INTO CC032DT (WAIT_DATE, WAIT_SEQ, KEY_SEQ, COME_DATE, COME_TIME, COURSE_CODE) "
                            "VALUES ('%1', %2, 1, '%3', '0710', 'OC')")
                 .arg(date(0))
                 .arg(seq)
                 .arg(date(golfDay)));
        // Hotel wish 1 for two nights and two rooms of type G, the same values bookWish sends for
        // a hotel wish.
        exec(QStringLiteral("INSERT INTO CC031DT (WAIT_DATE, WAIT_SEQ, KEY_SEQ, UPJANG_CODE, ROOM_TYPE, CHECKIN_DATE, "
                            "NIGHTS, ROOM_CNT) VALUES ('%1', %2, 1, '1002', 'G', '%3', 2, 2)")
                 .arg(date(0))
                 .arg(seq)
                 .arg(date(hotelDay)));
    }

    // Books wish KEY_SEQ 1 of application seq. golfWish chooses both the procedure, PR_CCI032_03
    // against PR_CCI032_02, and which of the two parameter sets is added.
    Answer bookWish(int seq, bool golfWish, int day)
    {
        Params p = {{QStringLiteral("AWAIT_DATE"), date(0)},
                    {QStringLiteral("AWAIT_SEQ"), QString::number(seq)},
                    {QStringLiteral("AKEY_SEQ"), QStringLiteral("1")},
                    {QStringLiteral("ARSV_YN"), QStringLiteral("Y")},
                    {QStringLiteral("AEDITSTATUS"), QStringLiteral("1")}};
        // The golf set needs only date, time and course; the hotel set adds nights, rooms,
        // UPJANG_CODE and ROOM_TYPE.
        if (golfWish)
            p += {{QStringLiteral("ACOME_DATE"), date(day)},
                  {QStringLiteral("ACOME_TIME"), QStringLiteral("0710")},
                  {QStringLiteral("ACOURSE_CODE"), QStringLiteral("OC")}};
        else
            p += {{QStringLiteral("ACHECKIN_DATE"), date(day)},
                  {QStringLiteral("ANIGHTS"), QStringLiteral("2")},
                  {QStringLiteral("AROOM_CNT"), QStringLiteral("2")},
                  {QStringLiteral("AUPJANG_CODE"), QStringLiteral("1002")},
                  {QStringLiteral("AROOM_TYPE"), QStringLiteral("G")}};
        return call(golfWish ? QStringLiteral("PR_CCI032_03") : QStringLiteral("PR_CCI032_02"), withAudit(p));
    }

    // The application changed on its form: golf wish 1 on that day and
    // course (or unticked), no hotel wish.
    Answer changeApplication(int seq, bool golfWish, int day, const QString &course)
    {
        // Resubmits the form with status 'RU', golf wish 2 ticked on the given day and the remark
        // on wish 1. ACOME_DATE1, ACOME_TIME1 and ACOURSE_CODE1 are sent only when golfWish is
        // true.
        Params p = {{QStringLiteral("AWAIT_DATE"), date(0)},
                    {QStringLiteral("AWAIT_SEQ"), QString::number(seq)},
                    {QStringLiteral("ASTATUS_CODE"), QStringLiteral("RU")},
                    {QStringLiteral("ALOT_CNT"), QString::number(seq)},
                    {QStringLiteral("AMEMBER_NO"), QStringLiteral("0012345600")},
                    {QStringLiteral("APERSON_CNT"), QStringLiteral("4")},
                    {QStringLiteral("AGUEST_NAME"), QStringLiteral("주말손님")},
                    {QStringLiteral("AGOLF_YN1"), golfWish ? QStringLiteral("Y") : QStringLiteral("N")},
                    {QStringLiteral("AGOLF_YN2"), QStringLiteral("Y")},
                    {QStringLiteral("ACOME_DATE2"), date(day)},
                    {QStringLiteral("AGOLF_REMARKS1"), QStringLiteral("창가 자리")}};
        if (golfWish)
            p += {{QStringLiteral("ACOME_DATE1"), date(day)},
                  {QStringLiteral("ACOME_TIME1"), QStringLiteral("0710")},
                  {QStringLiteral("ACOURSE_CODE1"), course}};
        return call(QStringLiteral("PR_CCI030_01"), withAudit(p));
    }

    // Withdrawal goes through the same form procedure as a change, but with status 'RC' and only
    // the acceptor's contact details.
    Answer withdraw(int seq)
    {
        Params p = {{QStringLiteral("AWAIT_DATE"), date(0)},
                    {QStringLiteral("AWAIT_SEQ"), QString::number(seq)},
                    {QStringLiteral("ASTATUS_CODE"), QStringLiteral("RC")},
                    {QStringLiteral("ALOT_CNT"), QString::number(seq)},
                    {QStringLiteral("AACCEPT_NAME"), QStringLiteral("주말신청")},
                    {QStringLiteral("AACCEPT_TEL_NO"), QStringLiteral("010-1111-2222")}};
        return call(QStringLiteral("PR_CCI030_01"), withAudit(p));
    }
};

// One scenario; name is passed to SCOPED_TRACE so a failure in run or in the consistency check
// that follows reports which road it came from.
struct Road {
    const char *name;
    std::function<void(RoadsTest &)> run;
};

// Each road books on days of its own, so what one leaves never meets the next.
const Road Roads[] = {
    {"a new stay takes its nights",
     [](RoadsTest &t) {
         // New stay on day 1 for two nights and two rooms; the road expects booked(1) to read 2.
         const Answer a = t.hotel(QStringLiteral("2"), {}, 1, 2, 2);
         ASSERT_TRUE(a.ok()) << a.message.toStdString();
         EXPECT_EQ(t.booked(1), 2);
     }},
    {"changing a stay's dates, nights and rooms moves what it holds and lets go of rooms assigned outside it",
     [](RoadsTest &t) {
         const Answer a = t.hotel(QStringLiteral("2"), {}, 3, 2, 1);
         ASSERT_TRUE(a.ok()) << a.message.toStdString();
         // Assigns room 10101 from day 3 to day 5 before the change, so the change must deal with
         // an assignment that partly leaves the stay.
         ASSERT_TRUE(t.assign(a.rsvNo, QStringLiteral("10101"), 3, 5).ok());
         // Moves the stay to day 4 for three nights and three rooms. Day 3 must drop to 0, day 6
         // must read 3, and the test expects day 4 alone to remain assigned.
         const Answer c = t.hotel(QStringLiteral("1"), a.rsvNo, 4, 3, 3);
         ASSERT_TRUE(c.ok()) << c.message.toStdString();
         EXPECT_EQ(t.booked(3), 0);
         EXPECT_EQ(t.booked(6), 3);
         EXPECT_EQ(
             t.joined(
                 QStringLiteral("SELECT USE_DATE FROM DA100MS WHERE RSV_NO = '%1' ORDER BY USE_DATE").arg(a.rsvNo)),
             t.date(4));
     }},
    {"a change the nights cannot take is refused and the stay keeps what it had",
     [](RoadsTest &t) {
         const Answer a = t.hotel(QStringLiteral("2"), {}, 8, 1, 1);
         ASSERT_TRUE(a.ok()) << a.message.toStdString();
         // Asks for six rooms over two nights from day 8. The road expects code "2005", and
         // because call() rolled it back, day 8 still reads 1 and day 9 reads 0.
         const Answer c = t.hotel(QStringLiteral("1"), a.rsvNo, 8, 2, 6);
         EXPECT_EQ(c.code, QStringLiteral("2005"));
         EXPECT_EQ(t.booked(8), 1);
         EXPECT_EQ(t.booked(9), 0);
     }},
    {"cancelling a stay gives back its nights and its assigned rooms",
     [](RoadsTest &t) {
         const Answer a = t.hotel(QStringLiteral("2"), {}, 10, 2, 2);
         ASSERT_TRUE(a.ok()) << a.message.toStdString();
         ASSERT_TRUE(t.assign(a.rsvNo, QStringLiteral("10102"), 10, 12).ok());
         // Status "3" cancels; afterwards day 10 reads 0 and no DA100MS row is left for the
         // reservation.
         ASSERT_TRUE(t.hotel(QStringLiteral("3"), a.rsvNo, 10, 2, 2).ok());
         EXPECT_EQ(t.booked(10), 0);
         EXPECT_EQ(t.scalar(QStringLiteral("SELECT COUNT(*) FROM DA100MS WHERE RSV_NO = '%1'").arg(a.rsvNo)),
                   QStringLiteral("0"));
     }},
    {"the room desk's save books, changes and cancels as the entry does",
     [](RoadsTest &t) {
         // The desk procedure gets exactly the parameters hotel() builds for the entry, through
         // its proc argument.
         const QString desk = QStringLiteral("PR_CAI010_011");
         const Answer a = t.hotel(QStringLiteral("2"), {}, 12, 1, 2, desk);
         ASSERT_TRUE(a.ok()) << a.message.toStdString();
         // Moves the two-room stay from day 12 to one room on day 13, so day 12 must read 0 and
         // day 13 must read 1.
         ASSERT_TRUE(t.hotel(QStringLiteral("1"), a.rsvNo, 13, 1, 1, desk).ok());
         EXPECT_EQ(t.booked(12), 0);
         EXPECT_EQ(t.booked(13), 1);
         ASSERT_TRUE(t.hotel(QStringLiteral("3"), a.rsvNo, 13, 1, 1, desk).ok());
         EXPECT_EQ(t.booked(13), 0);
     }},
    {"a tee time booked, moved to another course and day, and cancelled",
     [](RoadsTest &t) {
         const Answer a = t.golf(QStringLiteral("2"), {}, 5, QStringLiteral("IC"), QStringLiteral("0700"));
         ASSERT_TRUE(a.ok()) << a.message.toStdString();
         // After the move, the day 5 IC slot must be back to 'RP' and the day 6 OC slot must read
         // 'RR'.
         ASSERT_TRUE(t.golf(QStringLiteral("1"), a.rsvNo, 6, QStringLiteral("OC"), QStringLiteral("0700")).ok());
         EXPECT_EQ(t.slot(5, QStringLiteral("IC"), QStringLiteral("0700")), QStringLiteral("RP"));
         EXPECT_EQ(t.slot(6, QStringLiteral("OC"), QStringLiteral("0700")), QStringLiteral("RR"));
         // Golf cancels with AEDITSTATUS "4", after which the slot it held reads 'RP' again.
         ASSERT_TRUE(t.golf(QStringLiteral("4"), a.rsvNo, 6, QStringLiteral("OC"), QStringLiteral("0700")).ok());
         EXPECT_EQ(t.slot(6, QStringLiteral("OC"), QStringLiteral("0700")), QStringLiteral("RP"));
     }},
    {"a move onto a taken tee time is refused and the booking keeps its own",
     [](RoadsTest &t) {
         // a and b take different slots on day 5; b's OC 0700 slot is the one a then tries to move
         // onto.
         const Answer a = t.golf(QStringLiteral("2"), {}, 5, QStringLiteral("IC"), QStringLiteral("0710"));
         const Answer b = t.golf(QStringLiteral("2"), {}, 5, QStringLiteral("OC"), QStringLiteral("0700"));
         ASSERT_TRUE(a.ok() && b.ok()) << a.message.toStdString() << b.message.toStdString();
         // The move is answered "2005", and a's own IC 0710 slot must still read 'RR'.
         EXPECT_EQ(t.golf(QStringLiteral("1"), a.rsvNo, 5, QStringLiteral("OC"), QStringLiteral("0700")).code,
                   QStringLiteral("2005"));
         EXPECT_EQ(t.slot(5, QStringLiteral("IC"), QStringLiteral("0710")), QStringLiteral("RR"));
     }},
    {"waiting-list entries confirmed into a stay and a tee time",
     [](RoadsTest &t) {
         // Seeds a hotel waiting-list entry for one night on day 14 and a golf waiting entry for
         // IC 0700 on day 7, both dated day 0 with sequence 1.
         t.exec(QStringLiteral("INSERT INTO CC010MS (WAIT_DATE, KEY_SEQ, STATUS_CODE, UPJANG_CODE, ROOM_TYPE, "
                               "CHECKIN_DATE, CHECKOUT_DATE, NIGHTS, ROOM_CNT, GUEST_TYPE, GUEST_NAME, MEMBER_NO) "
                               "VALUES ('%1', 1, 'W', '1002', 'G', '%2', '%3', 1, 1, '100', '대기손님', "
                               "'0012345600')")
                    .arg(t.date(0), t.date(14), t.date(15)));
         t.exec(QStringLiteral("INSERT INTO CC020MS (WAIT_DATE, WAIT_SEQ, STATUS_CODE, COME_DATE, COME_TIME, "
                               "COURSE_CODE, MEMBER_NO, PERSON_CNT, GUEST_NAME) VALUES ('%1', 1, 'RW', '%2', '0700', "
                               "'IC', '0012345600', 3, '대기골퍼')")
                    .arg(t.date(0), t.date(7)));
         // Confirms the hotel entry with ARSV_YN 'Y', sending the same stay details as the seeded
         // row; day 14 must then read 1.
         const Answer h = t.call(QStringLiteral("PR_CCI011_01"),
                                 t.withAudit({{QStringLiteral("AEDITSTATUS"), QStringLiteral("1")},
                                              {QStringLiteral("ARSV_YN"), QStringLiteral("Y")},
                                              {QStringLiteral("AWAIT_DATE"), t.date(0)},
                                              {QStringLiteral("AKEY_SEQ"), QStringLiteral("1")},
                                              {QStringLiteral("AUPJANG_CODE"), QStringLiteral("1002")},
                                              {QStringLiteral("AROOM_TYPE"), QStringLiteral("G")},
                                              {QStringLiteral("ACHECKIN_DATE"), t.date(14)},
                                              {QStringLiteral("ANIGHTS"), QStringLiteral("1")},
                                              {QStringLiteral("AROOM_CNT"), QStringLiteral("1")},
                                              {QStringLiteral("AMEMBER_NO"), QStringLiteral("0012345600")},
                                              {QStringLiteral("AGUEST_TYPE"), QStringLiteral("100")},
                                              {QStringLiteral("AGUEST_NAME"), QStringLiteral("대기손님")}}));
         ASSERT_TRUE(h.ok()) << h.message.toStdString();
         EXPECT_EQ(t.booked(14), 1);
         // The golf page's check prices the round: a green fee of its kinds.
         t.exec(QStringLiteral("INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, "
                               "MENU_ITEM4, MENU_ITEM5, UNIT_AMT, DATE_FROM, DATE_TO) VALUES ('2001', '2001210001', "
                               "'10', '00', '01', 'A2', '1', 150000, '20000101', '20991231')"));
         // Confirms the golf waiting entry into the IC 0700 slot on day 7, which must then read
         // 'RR'.
         const Answer g = t.call(QStringLiteral("PR_CCI021_01"),
                                 t.withAudit({{QStringLiteral("AEDITSTATUS"), QStringLiteral("1")},
                                              {QStringLiteral("ARSV_YN"), QStringLiteral("Y")},
                                              {QStringLiteral("AWAIT_DATE"), t.date(0)},
                                              {QStringLiteral("AWAIT_SEQ"), QStringLiteral("1")},
                                              {QStringLiteral("ACOME_DATE"), t.date(7)},
                                              {QStringLiteral("ACOME_TIME"), QStringLiteral("0700")},
                                              {QStringLiteral("ACOURSE_CODE"), QStringLiteral("IC")},
                                              {QStringLiteral("AMEMBER_NO"), QStringLiteral("0012345600")},
                                              {QStringLiteral("ACHARGE_GUBUN"), QStringLiteral("10")},
                                              {QStringLiteral("ARATE_GUBUN"), QStringLiteral("00")},
                                              {QStringLiteral("AGUEST_NAME"), QStringLiteral("대기골퍼")}}));
         ASSERT_TRUE(g.ok()) << g.message.toStdString();
         EXPECT_EQ(t.slot(7, QStringLiteral("IC"), QStringLiteral("0700")), QStringLiteral("RR"));
     }},
    {"withdrawing a weekend application cancels what its wishes were booked under",
     [](RoadsTest &t) {
         // Application 1 wishes golf on day 8 and a stay from day 16; both wishes are booked
         // before it is withdrawn.
         t.addApplication(1, 8, 16);
         const Answer g = t.bookWish(1, true, 8);
         const Answer h = t.bookWish(1, false, 16);
         ASSERT_TRUE(g.ok() && h.ok()) << g.message.toStdString() << h.message.toStdString();
         EXPECT_EQ(t.slot(8, QStringLiteral("OC"), QStringLiteral("0710")), QStringLiteral("RR"));
         EXPECT_EQ(t.booked(16), 2);
         // Withdrawal must release the tee slot back to 'RP' and day 16 back to 0.
         const Answer w = t.withdraw(1);
         ASSERT_TRUE(w.ok()) << w.message.toStdString();
         EXPECT_EQ(t.slot(8, QStringLiteral("OC"), QStringLiteral("0710")), QStringLiteral("RP"));
         EXPECT_EQ(t.booked(16), 0);
         // The wish rows still carry the reservation numbers after withdrawal, so the cancelled
         // bookings are found through them.
         const QString golfNo = t.scalar(QStringLiteral("SELECT RSV_NO FROM CC032DT WHERE WAIT_SEQ = 1"));
         const QString hotelNo = t.scalar(QStringLiteral("SELECT RSV_NO FROM CC031DT WHERE WAIT_SEQ = 1"));
         EXPECT_EQ(t.status(QStringLiteral("CA020MS"), golfNo), QStringLiteral("RC"));
         EXPECT_EQ(t.status(QStringLiteral("CA010MS"), hotelNo), QStringLiteral("C"));
         // A withdrawn application has no wish left to book.
         EXPECT_FALSE(t.bookWish(1, true, 8).ok());
         EXPECT_EQ(t.slot(8, QStringLiteral("OC"), QStringLiteral("0710")), QStringLiteral("RP"));
     }},
    {"a withdrawal whose booking cannot be cancelled is refused whole",
     [](RoadsTest &t) {
         // Application 2 books golf on day 8 at OC 0710, the slot road 1 released, and a stay on
         // day 18.
         t.addApplication(2, 8, 18);
         ASSERT_TRUE(t.bookWish(2, true, 8).ok());
         ASSERT_TRUE(t.bookWish(2, false, 18).ok());
         const QString hotelNo = t.scalar(QStringLiteral("SELECT RSV_NO FROM CC031DT WHERE WAIT_SEQ = 2"));
         // Marking the stay checked in is what makes its cancellation fail, and with it the whole
         // withdrawal.
         t.exec(QStringLiteral("UPDATE CA010MS SET CHECKIN_YN = 'Y' WHERE RSV_NO = '%1'").arg(hotelNo));
         // The tee time was given back before the stay refused: that is undone too.
         EXPECT_TRUE(t.withdraw(2).message.contains(QStringLiteral("변경 또는 취소할 수 있는 예약이 아닙니다")));
         EXPECT_EQ(t.scalar(QStringLiteral("SELECT STATUS_CODE FROM CC030MS WHERE WAIT_SEQ = 2")),
                   QStringLiteral("RF"));
         // The tee slot must still read 'RR', because the refused call was rolled back as a whole.
         EXPECT_EQ(t.slot(8, QStringLiteral("OC"), QStringLiteral("0710")), QStringLiteral("RR"));
         // Clears the check-in flag again, so the stay is back as booked when expectConsistent
         // runs.
         t.exec(QStringLiteral("UPDATE CA010MS SET CHECKIN_YN = 'N' WHERE RSV_NO = '%1'").arg(hotelNo));
     }},
    {"a change of a weekend application keeps its booked wish where the booking is",
     [](RoadsTest &t) {
         // Application 3 books only its golf wish on day 6; the day 17 hotel wish is never booked.
         t.addApplication(3, 6, 17);
         ASSERT_TRUE(t.bookWish(3, true, 6).ok());
         const QString golfNo = t.scalar(QStringLiteral("SELECT RSV_NO FROM CC032DT WHERE WAIT_SEQ = 3"));
         // Moving the booked wish to another day, to another course, or unticking it must each be
         // refused with the same message.
         for (const Answer &refused :
              {t.changeApplication(3, true, 7, QStringLiteral("OC")),
               t.changeApplication(3, true, 6, QStringLiteral("IC")), t.changeApplication(3, false, 6, QString())})
             EXPECT_TRUE(refused.message.contains(QStringLiteral("예약 확정된 1지망은 변경하거나 삭제할 수 없습니다")))
                 << refused.message.toStdString();
         EXPECT_EQ(t.scalar(QStringLiteral("SELECT RSV_NO || COME_DATE FROM CC032DT WHERE WAIT_SEQ = 3 AND "
                                           "KEY_SEQ = 1")),
                   golfNo + t.date(6));
         // Its remark may change, and an open wish may come and go.
         const Answer kept = t.changeApplication(3, true, 6, QStringLiteral("oc"));
         // The same day and course, sent as "oc", passes, and the wish keeps its reservation
         // number while only its remark changes.
         ASSERT_TRUE(kept.ok()) << kept.message.toStdString();
         EXPECT_EQ(t.scalar(QStringLiteral("SELECT RSV_NO || REMARKS FROM CC032DT WHERE WAIT_SEQ = 3 AND KEY_SEQ = 1")),
                   golfNo + QStringLiteral("창가 자리"));
         EXPECT_EQ(t.slot(6, QStringLiteral("OC"), QStringLiteral("0710")), QStringLiteral("RR"));
         // Once the desk cancelled the booking, the wish is the application's again.
         ASSERT_TRUE(t.golf(QStringLiteral("3"), golfNo, 6, QStringLiteral("OC"), QStringLiteral("0710")).ok());
         // After the booking is cancelled through golf(), unticking the wish is accepted.
         EXPECT_TRUE(t.changeApplication(3, false, 6, QString()).ok());
     }},
    {"event blocks converted into a stay and a tee time",
     [](RoadsTest &t) {
         // Seeds an event room block of three rooms for one night on day 19 and a tee block for IC
         // 0710 on day 7, both with STATUS_CODE 'Y'.
         t.exec(QStringLiteral("INSERT INTO FA011MS (EVENT_NO, KEY_SEQ, UPJANG_CODE, ROOM_TYPE, CHECKIN_DATE, NIGHTS, "
                               "ROOM_CNT, SALE_AMT, SALE_AMT_WEEKEND, STATUS_CODE) VALUES ('4100230000', 1, '1002', "
                               "'G', '%1', 1, 3, 100000, 130000, 'Y')")
                    .arg(t.date(19)));
         t.exec(QStringLiteral("INSERT INTO FA014MS (EVENT_NO, KEY_SEQ, COME_DATE, COME_TIME, COURSE_CODE, "
                               "CHARGE_GUBUN, RATE_GUBUN, GREEN_FEE, STATUS_CODE) VALUES ('4100230000', 1, '%1', "
                               "'0710', 'IC', '10', '00', 150000, 'Y')")
                    .arg(t.date(7)));
         const Params block = {{QStringLiteral("AEVENT_NO"), QStringLiteral("4100230000")},
                               {QStringLiteral("AKEY_SEQ"), QStringLiteral("1")},
                               {QStringLiteral("AEDITSTATUS"), QStringLiteral("2")}};
         // Compares against the count before conversion, so the road checks only the three rooms
         // the block adds.
         const int before = t.booked(19);
         ASSERT_TRUE(t.call(QStringLiteral("PR_CAI010_10"), t.withAudit(block)).ok());
         EXPECT_EQ(t.booked(19), before + 3);
         Params tee = block;
         tee += {{QStringLiteral("ACOME_DATE"), t.date(7)},
                 {QStringLiteral("ACOME_TIME"), QStringLiteral("0710")},
                 {QStringLiteral("ACOURSE_CODE"), QStringLiteral("IC")}};
         // The tee conversion reuses the block parameters and adds the slot, which must then read
         // 'RR'.
         ASSERT_TRUE(t.call(QStringLiteral("PR_CAI020_10"), t.withAudit(tee)).ok());
         EXPECT_EQ(t.slot(7, QStringLiteral("IC"), QStringLiteral("0710")), QStringLiteral("RR"));
     }},
    {"placeholder reservations in a batch, and a batch beyond the rooms that takes nothing",
     [](RoadsTest &t) {
         // Books count placeholder reservations of two rooms each for one night on day 20 in one
         // call.
         const auto batch = [&t](int count) {
             return t.call(QStringLiteral("PR_CXI071_01"),
                           t.withAudit({{QStringLiteral("ARSV_CNT"), QString::number(count)},
                                        {QStringLiteral("AUPJANG_CODE"), QStringLiteral("1002")},
                                        {QStringLiteral("AROOM_TYPE"), QStringLiteral("G")},
                                        {QStringLiteral("ACHECKIN_DATE"), t.date(20)},
                                        {QStringLiteral("ANIGHTS"), QStringLiteral("1")},
                                        {QStringLiteral("AROOM_CNT"), QStringLiteral("2")},
                                        {QStringLiteral("AGUEST_TYPE"), QStringLiteral("100")},
                                        {QStringLiteral("AGUEST_NAME"), QStringLiteral("가예약")}}));
         };
         // Two reservations of two rooms make booked(20) read 4.
         ASSERT_TRUE(batch(2).ok());
         EXPECT_EQ(t.booked(20), 4);
         // One more reservation must fail, and booked(20) must stay at 4, so a refused batch keeps
         // none of its rooms.
         EXPECT_FALSE(batch(1).ok());
         EXPECT_EQ(t.booked(20), 4);
     }},
};

// A single test runs all roads in order, so each road starts from what the previous ones
// committed.
TEST_P(RoadsTest, EveryRoadLeavesRoomsAndTeeTimesAsTheBookingsHoldThem)
{
    for (const Road &road : Roads) {
        SCOPED_TRACE(road.name);
        road.run(*this);
        // Runs even when a road's ASSERT failed, because ASSERT_* returns only from the road's
        // lambda, so a half-run road is still checked.
        expectConsistent();
    }
}

NUVE_DB_TEST(RoadsTest);

} // namespace
