/*
 * Stress-tests concurrent calendar work against concurrent desk bookings on a Postgres server,
 * once for the golf tee sheet and once for the hotel room inventory. In each round,
 * runWorkstations gives each of the eight workstations its own connection and runs one lambda that
 * branches on the workstation index. The first two run the calendar procedure, and the rest book,
 * move and cancel through saveOnce. Each save is tallied in a shared Tally as done, refused or an
 * error, and after the round the test checks that no errors arose, something was saved and the
 * tables agree.
 */
#include "tests/support/CalendarFixture.h"

#include "platform/db/DbError.h"
#include "tests/support/Workstations.h"

#include <atomic>
#include <random>

// Eight workstations on one server: the calendar runs (the tee-sheet save,
// the inventory recount) while the desks book, change and cancel. Nothing
// may fail with a database error, nothing may be sold twice, and every save
// is either done or refused.
namespace
{

// Workstations per round, each on its own connection; with RunDesks at 2 this leaves six booking
// desks.
constexpr int Desks = 8;
// Each test repeats the whole concurrent run this many times, with a fresh Tally per round, so
// collisions get more chances to occur.
constexpr int Rounds = 10;
constexpr int RunDesks = 2; // workstations 0 and 1 run the calendar work, the others book

// The six course/part pairs of the tee sheet; the part digit also sets the hour of that pair's
// slots in the golf test.
const char *const Pairs[][2] = {{"IC", "1"}, {"OC", "1"}, {"IC", "2"}, {"OC", "2"}, {"IC", "3"}, {"OC", "3"}};

// What the workstations did: saves done, refused by the server's rules, and
// the errors that are neither.
struct Tally {
    // Atomic because every workstation thread increments these without taking guard.
    std::atomic<int> done{0}, refused{0};
    // Serialises appends to errors, since a QStringList must not be written from several threads
    // at once.
    std::mutex guard;
    QStringList errors;

    // Called from any workstation thread; the lock makes concurrent reports land whole in errors.
    void error(const QString &text)
    {
        std::lock_guard lock(guard);
        errors << text;
    }
};

// Runs one save in its own transaction as the screens do: commit on "0000",
// roll back on a refusal. A database error is recorded, never swallowed.
QString saveOnce(db::Database &db, const QString &proc, const QList<std::pair<QString, QString>> &params, Tally &tally,
                 QString *rsvNo = nullptr)
{
    // Returns the message code, or an empty string when a DbError was caught, so callers comparing
    // against "0000" treat a database error like a refusal and skip their follow-up saves.
    try {
        db::TransactionGuard tx(db);
        db::StoredProc p(db, proc);
        for (const auto &[name, value] : params)
            p.setParam(name, value);
        p.execProc();
        // The procedure reports its verdict in the AMSGCODE output rather than by throwing;
        // anything but "0000" counts as refused.
        const QString code = p.asString(QStringLiteral("AMSGCODE"));
        if (code != QLatin1String("0000")) {
            tx.rollback();
            ++tally.refused;
            return code;
        }
        // The reservation number is read only on success and before the commit, so a refused save
        // leaves *rsvNo untouched.
        if (rsvNo) *rsvNo = p.asString(QStringLiteral("ARSV_NO"));
        tx.commit();
        ++tally.done;
        return code;
    } catch (const db::DbError &e) {
        // The procedure name prefixes the message so the round's report shows which save failed.
        tally.error(proc + QStringLiteral(": ") + e.text());
        return {};
    }
}

class ManyDesks : public CalendarTest
{
protected:
    void SetUp() override
    {
        CalendarTest::SetUp();
        // The test is parameterised on the engine; only Postgres runs it, and the base SetUp still
        // runs before the skip.
        if (GetParam() != db::Engine::Postgres) GTEST_SKIP() << "SQLite lets one writer through at a time";
    }

    // Every live golf booking holds its own reserved slot, and no slot is held twice.
    void expectSlotsSoldOnce(const QString &day, int round)
    {
        // No two live ('RR') bookings may share a date, course and time, checked over all dates.
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM (SELECT COME_TIME FROM CA020MS WHERE STATUS_CODE = "
                                        "'RR' GROUP BY COME_DATE, COURSE_CODE, COME_TIME HAVING COUNT(*) > 1) X")),
                  0)
            << "round " << round;
        // Every live booking, on any date, must have a matching slot marked 'RR' in CX032MS.
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM CA020MS R WHERE R.STATUS_CODE = 'RR' AND NOT EXISTS "
                                        "(SELECT 1 FROM CX032MS S WHERE S.USE_DATE = R.COME_DATE AND S.COURSE_CODE = "
                                        "R.COURSE_CODE AND S.TEE_TIME = R.COME_TIME AND S.STATUS_CODE = 'RR')")),
                  0)
            << "round " << round;
        // The reverse direction, limited to the given day: no slot of that day may be 'RR' without
        // a live booking at its course and time.
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM CX032MS S WHERE S.USE_DATE = '%1' AND S.STATUS_CODE = "
                                        "'RR' AND NOT EXISTS (SELECT 1 FROM CA020MS R WHERE R.COME_DATE = S.USE_DATE "
                                        "AND R.COURSE_CODE = S.COURSE_CODE AND R.COME_TIME = S.TEE_TIME AND "
                                        "R.STATUS_CODE = 'RR')")
                             .arg(day)),
                  0)
            << "round " << round;
    }

    // The inventory rows of the hotel as text, one "date view exclusive=booked" each.
    QString inventory()
    {
        // Filtered to UPJANG_CODE '1002', the hotel the desks book, and ordered so two snapshots
        // can be compared as strings; ROOM_TYPE takes part in the order but is not printed.
        db::Query q(db(), QStringLiteral("SELECT USE_DATE, ROOM_VIEW, EXCLUSIVE_CODE, INVENTORY_CNT FROM CX020MS "
                                         "WHERE UPJANG_CODE = '1002' ORDER BY USE_DATE, ROOM_TYPE, ROOM_VIEW, "
                                         "EXCLUSIVE_CODE"));
        QStringList out;
        for (q.open(); !q.eof(); q.next())
            out << q.asString(QStringLiteral("USE_DATE")) + u' ' + q.asString(QStringLiteral("ROOM_VIEW")) + u' ' +
                       q.asString(QStringLiteral("EXCLUSIVE_CODE")) + u'=' +
                       q.asString(QStringLiteral("INVENTORY_CNT"));
        return out.join(u", ");
    }
};

// Two workstations save the day's tee sheet (every pair cleared and written
// again, as the screen does) while six book, move and cancel tee times of
// that day.
TEST_P(ManyDesks, TheTeeSheetSaveAndGolfBookingsNeverDeadlock)
{
    const QString day = date(5);
    seedBaseDay(day);
    // Clearing the day's slots first leaves exactly the 36 added below, six per pair.
    exec(QStringLiteral("DELETE FROM CX032MS WHERE USE_DATE = '%1'").arg(day));
    QList<std::pair<QString, QString>> teeTimes; // course, time
    for (const auto &[course, part] : Pairs)
        for (int k = 0; k < 6; ++k) {
            // The hour is 6 plus 4 per part step, and the minutes run 0 to 50 by tens: part "2"
            // with k = 3 gives "1030", and part "3" gives 1400 to 1450.
            const QString time = QStringLiteral("%1%2")
                                     .arg(6 + 4 * (part[0] - '1'), 2, 10, QLatin1Char('0'))
                                     .arg(k * 10, 2, 10, QLatin1Char('0'));
            // Every slot starts as "RP", one of the two statuses the sheet save treats as open.
            addSlot(day, course, part, time, "RP");
            // The booking desks draw from this list, so the same time on two courses counts as two
            // distinct targets.
            teeTimes.push_back({QString::fromLatin1(course), time});
        }
    // Parameters common to every golf save; ACOME_DATE puts all bookings on the day the sheet
    // workstations rewrite.
    const QList<std::pair<QString, QString>> desk = {{QStringLiteral("APERSON_CNT"), QStringLiteral("4")},
                                                     {QStringLiteral("AGUEST_NAME"), QStringLiteral("골퍼")},
                                                     {QStringLiteral("ACHARGE_GUBUN"), QStringLiteral("10")},
                                                     {QStringLiteral("ARATE_GUBUN"), QStringLiteral("00")},
                                                     {QStringLiteral("AU_EMP_NO"), QStringLiteral("D0001")},
                                                     {QStringLiteral("ACOME_DATE"), day}};

    for (int round = 0; round < Rounds; ++round) {
        Tally tally;
        const QStringList errors = runWorkstations(testDb().settings(), Desks, [&](db::Database &conn, int w) {
            // Seeded by round and workstation, so each desk in each round starts its own sequence.
            std::mt19937 pick(round * Desks + w);
            if (w < RunDesks) {
                // The sheet as loaded, written back with the open slots blocked or reopened.
                for (int save = 0; save < 3; ++save) {
                    try {
                        db::TransactionGuard tx(conn);
                        db::Query sheet(conn, QStringLiteral("SELECT COURSE_CODE, BU_CODE, TEE_TIME, STATUS_CODE "
                                                             "FROM CX032MS WHERE USE_DATE = :D"));
                        sheet.setParam(QStringLiteral("D"), day);
                        // Slots are grouped by course code plus part code. For example, "IC" and
                        // "1" give the key "IC1", which matches the lookup below.
                        QHash<QString, QList<std::pair<QString, QString>>> pairSlots;
                        for (sheet.open(); !sheet.eof(); sheet.next())
                            pairSlots[sheet.asString(QStringLiteral("COURSE_CODE")) +
                                      sheet.asString(QStringLiteral("BU_CODE"))]
                                .push_back({sheet.asString(QStringLiteral("TEE_TIME")),
                                            sheet.asString(QStringLiteral("STATUS_CODE"))});
                        // The whole sheet is in pairSlots before the first write, so no write runs
                        // while the query still has rows open.
                        sheet.close();
                        db::StoredProc p(conn, QStringLiteral("PR_CXI030_02"));
                        // One StoredProc is reused for every write, and clearParams drops the
                        // previous call's values so none carry over.
                        const auto write = [&](const char *course, const char *part, const QString &state,
                                               const QString &time, const QString &status) {
                            p.clearParams();
                            p.setParam(QStringLiteral("AUse_Date"), day);
                            p.setParam(QStringLiteral("ACourse_Code"), QString::fromLatin1(course));
                            p.setParam(QStringLiteral("ABu_Code"), QString::fromLatin1(part));
                            p.setParam(QStringLiteral("ATee_Time"), time);
                            p.setParam(QStringLiteral("AStatus_Code"), status);
                            p.setParam(QStringLiteral("AInt_Rsv_Yn"), QStringLiteral("Y"));
                            p.setParam(QStringLiteral("AU_Emp_No"), QStringLiteral("D0001"));
                            p.setParam(QStringLiteral("AEditstatus"), state);
                            p.execProc();
                        };
                        for (const auto &[course, part] : Pairs) {
                            // Edit status "4" with empty time and status clears the pair, and edit
                            // status "1" then writes back each slot read for it.
                            write(course, part, QStringLiteral("4"), QString(), QString());
                            for (const auto &[time, status] :
                                 pairSlots.value(QString::fromLatin1(course) + QString::fromLatin1(part))) {
                                // Only open slots ("RP" or "RB") are flipped at random between the
                                // two; any other status, such as a booked one, is written back as
                                // read.
                                const bool open = status == QLatin1String("RP") || status == QLatin1String("RB");
                                write(course, part, QStringLiteral("1"), time,
                                      open ? (pick() % 2 ? QStringLiteral("RB") : QStringLiteral("RP")) : status);
                            }
                        }
                        tx.commit();
                        // A sheet save counts as done only after its commit; its refusals arrive
                        // as a DbError, not as a message code.
                        ++tally.done;
                    } catch (const db::DbError &e) {
                        // A booking cancelled after the sheet was read leaves a booked
                        // status without its reservation, and one made since then is
                        // not blocked under it: the save is refused whole.
                        if (e.text().contains(QStringLiteral("예약이 없는 시간은")) ||
                            e.text().contains(QStringLiteral("예약된 티업 시간은")))
                            ++tally.refused;
                        else
                            tally.error(QStringLiteral("tee sheet: ") + e.text());
                    }
                }
                // Sheet workstations stop here and make no bookings.
                return;
            }
            // After a refused first save the loop moves on to the next booking, so no move or
            // cancel is sent with an empty reservation number.
            for (int booking = 0; booking < 3; ++booking) {
                // Each call draws a fresh course and time, so the move can target a different slot
                // than the booking.
                const auto at = [&] {
                    const auto &[course, time] = teeTimes.at(int(pick() % teeTimes.size()));
                    return QList<std::pair<QString, QString>>{{QStringLiteral("ACOURSE_CODE"), course},
                                                              {QStringLiteral("ACOME_TIME"), time}};
                };
                QString rsvNo;
                // Edit status "2" books the drawn slot.
                if (saveOnce(
                        conn, QStringLiteral("PR_CAI020_01"),
                        desk + at() +
                            QList<std::pair<QString, QString>>{{QStringLiteral("AEDITSTATUS"), QStringLiteral("2")}},
                        tally, &rsvNo) != QLatin1String("0000"))
                    continue;
                const QList<std::pair<QString, QString>> own = {{QStringLiteral("ARSV_NO"), rsvNo}};
                // Edit status "1" moves the reservation to a newly drawn slot. Its result is not
                // checked, so a refused move still goes on to the cancel.
                saveOnce(conn, QStringLiteral("PR_CAI020_01"),
                         desk + at() + own +
                             QList<std::pair<QString, QString>>{{QStringLiteral("AEDITSTATUS"), QStringLiteral("1")}},
                         tally);
                // Each desk keeps at most one live booking per round, and these pile up across
                // rounds because nothing is reset between them.
                if (booking == 0) continue; // one stays booked
                // Edit status "3" cancels by reservation number, sending only the employee number
                // besides.
                saveOnce(conn, QStringLiteral("PR_CAI020_01"),
                         own +
                             QList<std::pair<QString, QString>>{{QStringLiteral("AEDITSTATUS"), QStringLiteral("3")},
                                                                {QStringLiteral("AU_EMP_NO"), QStringLiteral("D0001")}},
                         tally);
            }
        });
        // Failures reported by runWorkstations itself, kept apart from the database errors in
        // tally.
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        EXPECT_TRUE(tally.errors.isEmpty()) << "round " << round << ": " << tally.errors.join(u'\n').toStdString();
        // At least one save of either kind must get through each round, so a round where
        // everything is refused still fails.
        EXPECT_GT(tally.done.load(), 0) << "round " << round;
        // Checked after every round, on the state left by all eight workstations.
        expectSlotsSoldOnce(day, round);
    }
}

// Two workstations recount the hotel's inventory while six book stays, move
// them (also to earlier nights) and cancel them.
TEST_P(ManyDesks, TheInventoryRecountAndHotelBookingsNeverDeadlock)
{
    // Eight days, date(0) to date(7), the range every recount covers.
    for (int d = 0; d < 8; ++d)
        seedBaseDay(date(d));
    // Every existing inventory row is set to 6 before the copies below are made.
    exec("UPDATE CX020MS SET USE_CNT = 6");
    // Copies each row once with ROOM_VIEW '01', USE_CNT 3 and INT_RSV_YN 'Y', so each date and
    // room type has rows with two limits.
    exec("INSERT INTO CX020MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, USE_CNT, INT_RSV_YN) "
         "SELECT USE_DATE, UPJANG_CODE, ROOM_TYPE, '01', EXCLUSIVE_CODE, 3, 'Y' FROM CX020MS");
    // Parameters common to every stay save: one room of type G at upjang 1002.
    const QList<std::pair<QString, QString>> desk = {{QStringLiteral("AMEMBER_NO"), QStringLiteral("0012345600")},
                                                     {QStringLiteral("AUPJANG_CODE"), QStringLiteral("1002")},
                                                     {QStringLiteral("AROOM_TYPE"), QStringLiteral("G")},
                                                     {QStringLiteral("AROOM_CNT"), QStringLiteral("1")},
                                                     {QStringLiteral("AGUEST_TYPE"), QStringLiteral("100")},
                                                     {QStringLiteral("AGUEST_NAME"), QStringLiteral("손님")},
                                                     {QStringLiteral("AU_EMP_NO"), QStringLiteral("D0001")}};

    for (int round = 0; round < Rounds; ++round) {
        Tally tally;
        const QStringList errors = runWorkstations(testDb().settings(), Desks, [&](db::Database &conn, int w) {
            std::mt19937 pick(round * Desks + w);
            if (w < RunDesks) {
                // Three recounts per workstation over date(0) to date(7). Unlike the sheet save,
                // any DbError here counts as an error, never as a refusal.
                for (int run = 0; run < 3; ++run) {
                    try {
                        db::TransactionGuard tx(conn);
                        db::StoredProc p(conn, QStringLiteral("PR_CXI021_02"));
                        p.setParam(QStringLiteral("AUpjang_Code"), QStringLiteral("1002"));
                        p.setParam(QStringLiteral("AFrom_Date"), date(0));
                        p.setParam(QStringLiteral("ATo_Date"), date(7));
                        p.execProc();
                        tx.commit();
                        ++tally.done;
                    } catch (const db::DbError &e) {
                        tally.error(QStringLiteral("recount: ") + e.text());
                    }
                }
                return;
            }
            for (int booking = 0; booking < 3; ++booking) {
                // Check-in falls on date(1) to date(4) and lasts 1 to 3 nights, so the last night
                // is at most date(6), inside the recount's range. A redraw can land earlier than
                // the first stay.
                const auto stay = [&] {
                    return QList<std::pair<QString, QString>>{
                        {QStringLiteral("ACHECKIN_DATE"), date(1 + int(pick() % 4))},
                        {QStringLiteral("ANIGHTS"), QString::number(1 + pick() % 3)}};
                };
                QString rsvNo;
                // Edit status "2" books the stay; on any result but "0000", including a database
                // error, the move and cancel are skipped.
                if (saveOnce(
                        conn, QStringLiteral("PR_CAI010_01"),
                        desk + stay() +
                            QList<std::pair<QString, QString>>{{QStringLiteral("AEDITSTATUS"), QStringLiteral("2")}},
                        tally, &rsvNo) != QLatin1String("0000"))
                    continue;
                const QList<std::pair<QString, QString>> own = {{QStringLiteral("ARSV_NO"), rsvNo}};
                // The move redraws both check-in and nights; its result is ignored.
                saveOnce(conn, QStringLiteral("PR_CAI010_01"),
                         desk + stay() + own +
                             QList<std::pair<QString, QString>>{{QStringLiteral("AEDITSTATUS"), QStringLiteral("1")}},
                         tally);
                // The first stay of each desk stays open.
                if (booking == 0) continue;
                // Unlike the golf cancel, this one sends the whole desk set along with the
                // reservation number.
                saveOnce(conn, QStringLiteral("PR_CAI010_01"),
                         desk + own +
                             QList<std::pair<QString, QString>>{{QStringLiteral("AEDITSTATUS"), QStringLiteral("3")}},
                         tally);
            }
        });
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        EXPECT_TRUE(tally.errors.isEmpty()) << "round " << round << ": " << tally.errors.join(u'\n').toStdString();
        EXPECT_GT(tally.done.load(), 0) << "round " << round;
        // No row's INVENTORY_CNT may drop below 0 or exceed its own USE_CNT, which is 6 or 3 after
        // setup.
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM CX020MS WHERE INVENTORY_CNT < 0 OR INVENTORY_CNT > "
                                        "USE_CNT")),
                  0)
            << "round " << round;
        // What the rows hold is what the open reservations' nights say.
        const QString held = inventory();
        // Runs after all workstations are done, on the fixture's own connection. If the counts the
        // bookings kept are right, recounting changes nothing and the snapshot still matches.
        db::StoredProc recount(db(), QStringLiteral("PR_CXI021_02"));
        call(recount, {{QStringLiteral("AUPJANG_CODE"), QStringLiteral("1002")},
                       {QStringLiteral("AFROM_DATE"), date(0)},
                       {QStringLiteral("ATO_DATE"), date(7)}});
        EXPECT_EQ(inventory(), held) << "round " << round;
    }
}

NUVE_DB_TEST(ManyDesks);

} // namespace
