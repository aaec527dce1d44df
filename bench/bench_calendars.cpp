// The calendars' two heavy runs, each against its floor:
//  - a year of calendars for the four hotels and the course through the
//    generation procedures (in one transaction, as the screen runs them),
//    against the raw inserts of the same rows prepared once;
//  - the recount of 91 days of one hotel's booked rooms with 100,000
//    reservations on the books, against the aggregate query it needs.
// Target: each within 2x of its floor.
#include "BenchKit.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "server/Schema.h"
#include "server/seed/Calendar.h"

#include <QCoreApplication>
#include <QDate>
#include <QTime>

#include <cstdio>

namespace
{

// The four hotel codes used by every step here; the final check's 365 * 4 * Types * 4 assumes
// exactly four of them.
const QStringList Hotels = {QStringLiteral("1001"), QStringLiteral("1002"), QStringLiteral("1003"),
                            QStringLiteral("1004")};
// The day before First. seedBase writes its calendar rows on this day, and dropYear keeps them
// because it only deletes from First on, so every generation run continues from the same last day.
const QString Base = QStringLiteral("20291231");
// First to Last is one 365-day year; 2030 is not a leap year, and runBench's row check relies on
// 365.
const QDate First(2030, 1, 1);
const QDate Last(2030, 12, 31);
// qEnvironmentVariableIntValue gives 0 when the variable is unset or not a number, and 0 falls
// back to 100,000. The report label still says 100,000 whatever this is.
const int Reservations = qEnvironmentVariableIntValue("NUVE_BENCH_RESERVATIONS")
                             ? qEnvironmentVariableIntValue("NUVE_BENCH_RESERVATIONS")
                             : 100000;
// Passed to bench::timeBoth as the number of runs of each side.
constexpr int Runs = 3;
// Room types of each hotel, each in two views and two exclusive codes.
constexpr int Types = 10;

// Dates are kept as yyyyMMdd text, so string comparison (>=, BETWEEN, LIKE '2030%') orders them as
// dates.
QString d8(const QDate &d)
{
    return d.toString(QStringLiteral("yyyyMMdd"));
}

void exec(db::Database &db, const QString &sql)
{
    db::Query(db, sql).execSql();
}

// Room type codes T0 to T9, one per index below Types.
QString typeOf(int t)
{
    return QStringLiteral("T%1").arg(t);
}

// The last day the generation continues from: a day per hotel, its rooms,
// and a golf day with six rules of 06:00 to 09:00 every 7 and 8 minutes.
// A tee time of a part, `minutes` after its first (06:00, 10:00, 14:00): the
// parts of a course never share a time.
QString partTime(const QString &part, int minutes)
{
    // Part 1 starts at 06:00, part 2 at 10:00, part 3 at 14:00. For example, part "2" with minutes
    // 180 gives (6 + 4) * 60 + 180 = 780.
    const int m = (6 + 4 * (part.toInt() - 1)) * 60 + minutes;
    // Formats the value as zero-padded HHmm, so 780 becomes "1300" and 367 becomes "0607".
    return QStringLiteral("%1%2").arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0'));
}

// Seeds only the Base day: one day row per hotel, 40 room rows per hotel (10 types, 2 views, 2
// exclusive codes), one golf day and six tee rules.
void seedBase(db::Database &db)
{
    db::TransactionGuard tx(db);
    server::seeds::BulkInsert days(db, QStringLiteral("CX011MS"),
                                   {QStringLiteral("USE_DATE"), QStringLiteral("UPJANG_CODE"),
                                    QStringLiteral("SEASON_CODE"), QStringLiteral("USE_CODE"),
                                    QStringLiteral("WEEK_CODE")});
    server::seeds::BulkInsert rooms(db, QStringLiteral("CX020MS"),
                                    {QStringLiteral("USE_DATE"), QStringLiteral("UPJANG_CODE"),
                                     QStringLiteral("ROOM_TYPE"), QStringLiteral("ROOM_VIEW"),
                                     QStringLiteral("EXCLUSIVE_CODE"), QStringLiteral("USE_CNT")});
    for (const QString &h : Hotels) {
        // One day row per hotel, with season, use and week codes all set to their first values.
        days.add({Base, h, QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("1")});
        for (int t = 0; t < Types; ++t)
            for (const QString &v : {QStringLiteral("01"), QStringLiteral("02")})
                for (const QString &x : {QStringLiteral("00"), QStringLiteral("01")})
                    rooms.add({Base, h, typeOf(t), v, x, 50});
    }
    days.flush();
    rooms.flush();
    // The golf day that the generation carries forward.
    exec(db, QStringLiteral("INSERT INTO CX030MS (USE_DATE, BUSI_CODE, USE_CODE) VALUES ('%1', '01', '01')").arg(Base));
    // Six rules: two courses (IC, OC) times three parts. Each part runs three hours from its start
    // (partTime(b, 0) to partTime(b, 180)), so part 1 covers 0600 to 0900 and part 3 covers 1400
    // to 1700.
    for (const QString &c : {QStringLiteral("IC"), QStringLiteral("OC")})
        for (const QString &b : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")})
            exec(db,
                 QStringLiteral("INSERT INTO CX031MS (USE_DATE, COURSE_CODE, BU_CODE, BGN_TIME, END_TIME, GAP_TIME, "
                                "U_EMP_NO, U_DATE, U_IP) VALUES ('%1', '%2', '%3', '%4', '%5', '7,8', 'B', "
                                "'2029-12-31 00:00:00', '127.0.0.1')")
                     .arg(Base, c, b, partTime(b, 0), partTime(b, 3 * 60)));
    tx.commit();
}

// Removes everything from First on in the six tables that generation or rawYear fill, inside one
// transaction. The Base rows survive, so the next run starts from the same state.
void dropYear(db::Database &db)
{
    db::TransactionGuard tx(db);
    for (const char *table : {"CX011MS", "CX020MS", "CX030MS", "CX031MS", "CX032MS", "ZX020MS"})
        exec(db, QStringLiteral("DELETE FROM %1 WHERE USE_DATE >= '%2'").arg(QString::fromLatin1(table), d8(First)));
    tx.commit();
}

// Runs the three generation procedures for First to Last in one transaction: _01 and then _02 for
// each hotel, and _03 once with no hotel.
void generate(db::Database &db)
{
    db::TransactionGuard tx(db);
    const auto run = [&](const char *name, const QString &upjang) {
        db::StoredProc p(db, QString::fromLatin1(name));
        // An empty hotel leaves AUPJANG_CODE unset; only the _03 call passes one.
        if (!upjang.isEmpty()) p.setParam(QStringLiteral("AUPJANG_CODE"), upjang);
        p.setParam(QStringLiteral("AFROM_DATE"), d8(First));
        p.setParam(QStringLiteral("ATO_DATE"), d8(Last));
        p.setParam(QStringLiteral("AU_EMP_NO"), QStringLiteral("B0001"));
        p.setParam(QStringLiteral("AU_IP"), QStringLiteral("127.0.0.1"));
        p.execProc();
    };
    for (const QString &h : Hotels)
        run("PR_CXI070_01", h);
    for (const QString &h : Hotels)
        run("PR_CXI070_02", h);
    run("PR_CXI070_03", QString());
    tx.commit();
}

// The same rows, one prepared insert each, in one transaction.
void rawYear(db::Database &db)
{
    // The floor: the same rows as generate, each written by a prepared statement that is built
    // once and has its parameters rebound for every row.
    db::TransactionGuard tx(db);
    // A fixed audit timestamp, so no clock is read inside the timed loop.
    const QString now = QStringLiteral("2029-12-31 00:00:00");
    db::Query date(db, QStringLiteral("INSERT INTO ZX020MS (USE_DATE) VALUES (:D)"));
    db::Query day(db, QStringLiteral("INSERT INTO CX011MS (USE_DATE, UPJANG_CODE, SEASON_CODE, USE_CODE, MOM_OVER_YN, "
                                     "HALIN_RATE, WEEK_CODE, PEAK_YN, U_EMP_NO, U_DATE, U_IP) VALUES (:D, :U, '01', "
                                     "'01', 'N', 0, '1', 'N', 'B0001', :NOW, '127.0.0.1')"));
    db::Query room(db, QStringLiteral("INSERT INTO CX020MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, "
                                      "EXCLUSIVE_CODE, USE_CNT, U_EMP_NO, U_DATE, U_IP) VALUES (:D, :U, :T, :V, :X, "
                                      "50, 'B0001', :NOW, '127.0.0.1')"));
    db::Query golf(db, QStringLiteral("INSERT INTO CX030MS (USE_DATE, BUSI_CODE, USE_CODE, INT_RSV_YN, U_EMP_NO, "
                                      "U_DATE, U_IP) VALUES (:D, '01', '01', 'N', 'B0001', :NOW, '127.0.0.1')"));
    db::Query rule(db, QStringLiteral("INSERT INTO CX031MS (USE_DATE, COURSE_CODE, BU_CODE, BGN_TIME, END_TIME, "
                                      "GAP_TIME, U_EMP_NO, U_DATE, U_IP) VALUES (:D, :C, :B, '0600', '0900', '7,8', "
                                      "'B0001', :NOW, '127.0.0.1')"));
    db::Query slot(db, QStringLiteral("INSERT INTO CX032MS (USE_DATE, COURSE_CODE, BU_CODE, TEE_TIME, STATUS_CODE, "
                                      "INT_RSV_YN, U_EMP_NO, U_DATE, U_IP) VALUES (:D, :C, :B, :T, 'RP', 'N', 'B0001', "
                                      ":NOW, '127.0.0.1')"));
    // The tee offsets. Gaps alternate 7, 8, 7, 8 minutes (k++ % 2 is 0 first), giving 0, 7, 15,
    // 22, ..., 165, 172, 180. That is 25 slots per part, because 180 is exactly twelve 15-minute
    // pairs.
    QList<int> offsets; // minutes into a part
    for (int m = 0, k = 0; m <= 3 * 60; m += (k++ % 2 ? 8 : 7))
        offsets << m;
    // Each day writes 1 date row, 4 day rows, 160 room rows, 1 golf row, 6 rules and 150 tee
    // slots. The room rows come to 365 * 160 = 58,400 a year.
    for (QDate d = First; d <= Last; d = d.addDays(1)) {
        const QString ds = d8(d);
        date.setParam(QStringLiteral("D"), ds);
        date.execSql();
        for (const QString &h : Hotels) {
            day.setParam(QStringLiteral("D"), ds);
            day.setParam(QStringLiteral("U"), h);
            day.setParam(QStringLiteral("NOW"), now);
            day.execSql();
            for (int t = 0; t < Types; ++t)
                for (const QString &v : {QStringLiteral("01"), QStringLiteral("02")})
                    for (const QString &x : {QStringLiteral("00"), QStringLiteral("01")}) {
                        room.setParam(QStringLiteral("D"), ds);
                        room.setParam(QStringLiteral("U"), h);
                        room.setParam(QStringLiteral("T"), typeOf(t));
                        room.setParam(QStringLiteral("V"), v);
                        room.setParam(QStringLiteral("X"), x);
                        room.setParam(QStringLiteral("NOW"), now);
                        room.execSql();
                    }
        }
        golf.setParam(QStringLiteral("D"), ds);
        golf.setParam(QStringLiteral("NOW"), now);
        golf.execSql();
        for (const QString &c : {QStringLiteral("IC"), QStringLiteral("OC")})
            for (const QString &b : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}) {
                rule.setParam(QStringLiteral("D"), ds);
                rule.setParam(QStringLiteral("C"), c);
                rule.setParam(QStringLiteral("B"), b);
                rule.setParam(QStringLiteral("NOW"), now);
                rule.execSql();
                for (const int m : offsets) {
                    slot.setParam(QStringLiteral("D"), ds);
                    slot.setParam(QStringLiteral("C"), c);
                    slot.setParam(QStringLiteral("B"), b);
                    slot.setParam(QStringLiteral("T"), partTime(b, m));
                    slot.setParam(QStringLiteral("NOW"), now);
                    slot.execSql();
                }
            }
    }
    tx.commit();
}

// 100,000 reservations of 1 to 3 nights over the year, a tenth of them cancelled.
void bookYear(db::Database &db)
{
    // Writes the reservation heads and their nights in one transaction, using bulk inserts.
    db::TransactionGuard tx(db);
    server::seeds::BulkInsert rsv(db, QStringLiteral("CA010MS"),
                                  {QStringLiteral("RSV_NO"), QStringLiteral("STATUS_CODE"),
                                   QStringLiteral("UPJANG_CODE"), QStringLiteral("ROOM_TYPE"),
                                   QStringLiteral("ROOM_VIEW"), QStringLiteral("EXCLUSIVE_CODE"),
                                   QStringLiteral("CHECKIN_DATE"), QStringLiteral("NIGHTS"),
                                   QStringLiteral("CHECKOUT_DATE"), QStringLiteral("ROOM_CNT")});
    server::seeds::BulkInsert nights(db, QStringLiteral("CA011DT"),
                                     {QStringLiteral("RSV_NO"), QStringLiteral("USE_DATE"),
                                      QStringLiteral("TAKEN_VIEW"), QStringLiteral("TAKEN_EXCLUSIVE")});
    for (int i = 0; i < Reservations; ++i) {
        // The reservation number is "98" followed by i zero-padded to eight digits, for example i
        // = 5 gives 9800000005.
        const QString no = QStringLiteral("98%1").arg(i, 8, 10, QLatin1Char('0'));
        const int n = 1 + i % 3;
        // The offset is at most 361 days, which is 28 December. With up to 3 nights the last night
        // is 30 December and checkout is the 31st, so every night falls inside the year.
        const QDate in = First.addDays((i * 7) % 362);
        const QString view = i % 2 ? QStringLiteral("01") : QStringLiteral("02");
        const QString excl = i % 5 ? QStringLiteral("00") : QStringLiteral("01");
        // A tenth of the reservations (i % 10 == 0) are cancelled. Hotel 1002 gets i % 4 == 1,
        // which is always odd, so its reservations are never cancelled, always take view 01 and
        // always have 2 rooms.
        rsv.add({no, i % 10 ? QStringLiteral("R") : QStringLiteral("C"), Hotels.at(i % 4), typeOf(i % Types), view,
                 excl, d8(in), n, d8(in.addDays(n)), 1 + i % 2});
        // One night row per night, with the reservation's view and exclusive code copied into the
        // TAKEN_ columns.
        for (int k = 0; k < n; ++k)
            nights.add({no, d8(in.addDays(k)), view, excl});
    }
    rsv.flush();
    nights.flush();
    tx.commit();
}

const QString RecountFrom = QStringLiteral("20300401");
// April 1 to June 30 inclusive: 30 + 31 + 30 = 91 days.
const QString RecountTo = QStringLiteral("20300630"); // 91 days

// Recounts hotel 1002's booked rooms over the range through PR_CXI021_02, in its own transaction.
void recount(db::Database &db)
{
    db::TransactionGuard tx(db);
    db::StoredProc p(db, QStringLiteral("PR_CXI021_02"));
    p.setParam(QStringLiteral("AUPJANG_CODE"), QStringLiteral("1002"));
    p.setParam(QStringLiteral("AFROM_DATE"), RecountFrom);
    p.setParam(QStringLiteral("ATO_DATE"), RecountTo);
    p.execProc();
    tx.commit();
}

// The aggregate the recount stands on, read whole.
void rawAggregate(db::Database &db)
{
    // COALESCE lets a night's taken view or exclusive code override the reservation's own. Only
    // statuses R and U count, and the rooms are summed per date, type, view and exclusive code.
    db::Query q(
        db, QStringLiteral("SELECT N.USE_DATE, C.ROOM_TYPE, COALESCE(N.TAKEN_VIEW, C.ROOM_VIEW) AS RV, "
                           "COALESCE(N.TAKEN_EXCLUSIVE, C.EXCLUSIVE_CODE) AS EX, SUM(C.ROOM_CNT) AS ROOMS "
                           "FROM CA011DT N JOIN CA010MS C ON C.RSV_NO = N.RSV_NO "
                           "WHERE N.USE_DATE BETWEEN :F AND :T AND C.UPJANG_CODE = :U AND C.STATUS_CODE IN ('R', 'U') "
                           "GROUP BY N.USE_DATE, C.ROOM_TYPE, COALESCE(N.TAKEN_VIEW, C.ROOM_VIEW), "
                           "COALESCE(N.TAKEN_EXCLUSIVE, C.EXCLUSIVE_CODE)"));
    q.setParam(QStringLiteral("F"), RecountFrom);
    q.setParam(QStringLiteral("T"), RecountTo);
    q.setParam(QStringLiteral("U"), QStringLiteral("1002"));
    // Adds up ROOMS rather than counting rows, and reads every row to the end, so the whole result
    // is fetched inside the timing. A zero total only prints a warning.
    qint64 rows = 0;
    for (q.open(); !q.eof(); q.next())
        rows += q.asInt(QStringLiteral("ROOMS"));
    q.close();
    if (rows == 0) std::fprintf(stderr, "no booked rooms read\n");
}

// Reads the N column of the first row; the callers' queries return exactly one row.
qint64 count(db::Database &db, const QString &sql)
{
    db::Query q(db, sql);
    q.open();
    const qint64 n = q.asInt(QStringLiteral("N"));
    q.close();
    return n;
}

bool runBench(const db::ConnectionSettings &settings, const char *engine)
{
    // Opens its own connection instead of going through the screen module, because no screen is
    // used here.
    db::Database db(QStringLiteral("bench-calendars"));
    db.setSettings(settings);
    db.open();
    server::ensureSchema(db);
    server::seed(db, {QStringLiteral("framework")});
    seedBase(db);

    // rawYear is the floor and generate is the timed side. dropYear is passed so each run can
    // start from the Base day alone.
    const bench::Figures year =
        bench::timeBoth([&] { rawYear(db); }, [&] { generate(db); }, Runs, [&] { dropYear(db); });
    bench::report("generate a year (4 hotels, golf)", engine, year, 2.0);
    // The year is generated once more for the counts and the recount below.
    generate(db);
    // LIKE '2030%' limits the count to the generated year and leaves the Base rows out.
    const qint64 tees = count(db, QStringLiteral("SELECT COUNT(*) AS N FROM CX032MS WHERE USE_DATE LIKE '2030%'"));
    const qint64 rooms = count(db, QStringLiteral("SELECT COUNT(*) AS N FROM CX020MS WHERE USE_DATE LIKE '2030%'"));
    std::printf("  %lld inventory rows, %lld tee slots a year\n", rooms, tees);

    bookYear(db);
    // No reset step is passed here, so every run recounts the same bookings.
    const bench::Figures again = bench::timeBoth([&] { rawAggregate(db); }, [&] { recount(db); }, Runs);
    bench::report("recount 91 days over 100,000 reservations", engine, again, 2.0);
    // Sums INVENTORY_CNT over all of hotel 1002's room rows. COALESCE makes it 0 when there are
    // none.
    const qint64 booked = count(db, QStringLiteral("SELECT COALESCE(SUM(INVENTORY_CNT), 0) AS N FROM CX020MS WHERE "
                                                   "UPJANG_CODE = '1002'"));
    std::printf("  %lld rooms booked in the recounted range\n", booked);
    // Success means the room rows equal 365 * 4 * 10 * 4 = 58,400 and some rooms were booked. The
    // 2x target is only printed, not checked here.
    return rooms == 365LL * 4 * Types * 4 && booked > 0;
}

} // namespace

int main(int argc, char **argv)
{
    // A QCoreApplication is enough because no screen is opened.
    QCoreApplication app(argc, argv);
    server::install();
    return bench::onFreshDatabases(QStringLiteral("calendars"), runBench) ? 0 : 1;
}
