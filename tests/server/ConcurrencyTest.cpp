/*
 * Checks that server stored procedures handing out sequence numbers stay correct when Workstations
 * connections call them at the same moment. It also checks that server::ensureSchema installs a
 * schema only once when those connections all start on an empty database. runTogether gives each
 * body its own db::Database and an index, runs them together and returns the errors raised; every
 * test expects that list to be empty. Results gathered from several threads go into lists under a
 * mutex or into atomics. Each expected number is Workstations times the calls each one makes,
 * counted above the rows a test inserts first.
 */
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "server/Schema.h"
#include "tests/support/TestDb.h"
#include "tests/support/Workstations.h"

#include <QDate>
#include <QSet>
#include <QTemporaryDir>

#include <atomic>
#include <latch>
#include <thread>

namespace
{

// Every expected total below is this count times the calls per workstation, for example 8 × 5 = 40
// waiting-list adds.
constexpr int Workstations = 8;

// Fixes the number of simultaneous connections, so the tests only pass the settings and a body.
QStringList runTogether(const db::ConnectionSettings &settings, const std::function<void(db::Database &, int)> &body)
{
    return runWorkstations(settings, Workstations, body);
}

// Adds nothing to DbTest; it only names the suite that NUVE_DB_TEST instantiates.
class ConcurrencyTest : public DbTest
{
};

// Every workstation adds waiting-list rows for today at once: every add
// succeeds and the day's keys run 1, 2, 3 ... without a gap or a repeat.
TEST_P(ConcurrencyTest, WaitingListAddsTakeDistinctKeys)
{
    constexpr int PerWorkstation = 5;
    std::mutex guard;
    QList<qint64> keys;
    QStringList refusals;
    // One check-in ten days ahead by the local clock, the same for every add.
    const QString checkin = QDate::currentDate().addDays(10).toString(QStringLiteral("yyyyMMdd"));
    const QStringList errors = runTogether(db().settings(), [&](db::Database &db, int w) {
        db::StoredProc proc(db, QStringLiteral("PR_CCI010_01"));
        for (int i = 0; i < PerWorkstation; ++i) {
            proc.setProcName(QStringLiteral("PR_CCI010_01"));
            for (const auto &[name, value] : {std::pair{"AUPJANG_CODE", QStringLiteral("1001")},
                                              {"AROOM_TYPE", QStringLiteral("DX")},
                                              {"ACHECKIN_DATE", checkin},
                                              {"ANIGHTS", QStringLiteral("1")},
                                              {"AROOM_CNT", QStringLiteral("1")},
                                              {"AGUEST_NAME", QStringLiteral("손님%1-%2").arg(w).arg(i)},
                                              {"AU_EMP_NO", QStringLiteral("D0001")},
                                              {"AEDITSTATUS", QStringLiteral("2")}})
                proc.setParam(QString::fromLatin1(name), value);
            proc.execProc();
            std::lock_guard lock(guard);
            // A refused call is recorded with its message, and its returned key is still added, so
            // the key comparison below fails as well.
            if (proc.asString(QStringLiteral("AMSGCODE")) != QLatin1String("0000"))
                refusals << proc.asString(QStringLiteral("AMSG"));
            keys << proc.value(QStringLiteral("AKEY_SEQ_OUT")).toLongLong();
        }
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_TRUE(refusals.isEmpty()) << refusals.join(u'\n').toStdString();
    std::sort(keys.begin(), keys.end());
    QList<qint64> expected;
    // The keys must be 1 to 40 with no gap or repeat, which holds only when no waiting-list row
    // for the day existed before.
    for (int k = 1; k <= Workstations * PerWorkstation; ++k)
        expected << k;
    EXPECT_EQ(keys, expected);
    // The table itself must hold 40 distinct keys, not just the values the calls returned.
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(DISTINCT KEY_SEQ) FROM CC010MS")),
              QString::number(Workstations * PerWorkstation));
}

// Rows written before the day's counter existed keep their keys: the next
// add numbers above them.
TEST_P(ConcurrencyTest, DayKeysContinueAboveRowsAlreadyWritten)
{
    const QString today = db().serverToday();
    // A row for the server's day with key 7, written directly so that no day counter knows of it.
    db::Query old(db(), QStringLiteral("INSERT INTO CC010MS (WAIT_DATE, KEY_SEQ, STATUS_CODE) VALUES (:D, 7, 'W')"));
    old.setParam(QStringLiteral("D"), today);
    old.execSql();
    db::StoredProc proc(db(), QStringLiteral("PR_CCI010_01"));
    proc.setParam(QStringLiteral("ACHECKIN_DATE"),
                  QDate::currentDate().addDays(3).toString(QStringLiteral("yyyyMMdd")));
    proc.setParam(QStringLiteral("ANIGHTS"), QStringLiteral("1"));
    proc.setParam(QStringLiteral("AROOM_CNT"), QStringLiteral("1"));
    proc.setParam(QStringLiteral("AGUEST_NAME"), QStringLiteral("윤서아"));
    proc.setParam(QStringLiteral("AEDITSTATUS"), QStringLiteral("2"));
    proc.execProc();
    EXPECT_EQ(proc.asString(QStringLiteral("AMSGCODE")), QStringLiteral("0000"))
        << proc.asString(QStringLiteral("AMSG")).toStdString();
    // The add continues from the highest existing key: 7 + 1 = 8.
    EXPECT_EQ(proc.asString(QStringLiteral("AKEY_SEQ_OUT")), QStringLiteral("8"));
}

// Workstations change one group block at once: every change is logged, each
// under its own number above the log's existing rows.
TEST_P(ConcurrencyTest, GroupBlockChangesTakeDistinctLogNumbers)
{
    constexpr int PerWorkstation = 3;
    db().exec(QStringLiteral("INSERT INTO CA080MS (EVENT_NO, SEQ_NO, STATUS_CODE, DATE_FROM, DATE_TO) VALUES "
                             "('4100000001', 1, 'R', '20270105', '20270107')"));
    // The block's change log already holds key 5, so new log entries must start at 6.
    db().exec(QStringLiteral("INSERT INTO CA080MH (EVENT_NO, SEQ_NO, KEY_SEQ, STATUS_CODE) VALUES "
                             "('4100000001', 1, 5, 'R')"));
    const QStringList errors = runTogether(db().settings(), [&](db::Database &db, int w) {
        db::StoredProc proc(db, QStringLiteral("PR_CAI080_11"));
        for (int i = 0; i < PerWorkstation; ++i) {
            proc.setParam(QStringLiteral("AEVENT_NO"), QStringLiteral("4100000001"));
            proc.setParam(QStringLiteral("ASEQ_NO"), QStringLiteral("1"));
            // Each workstation applies a date of its own, from 20270110 for w = 0 up to 20270117
            // for w = 7, and sends it three times.
            proc.setParam(QStringLiteral("AAPP_DATE"), QStringLiteral("202701%1").arg(w + 10));
            proc.setParam(QStringLiteral("AU_EMP_NO"), QStringLiteral("D0001"));
            proc.setParam(QStringLiteral("AEDITSTATUS"), QStringLiteral("1"));
            proc.execProc();
        }
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    const int changes = Workstations * PerWorkstation;
    // 24 changes (8 × 3) must give 24 distinct keys above 5 and a maximum of 29, which together
    // mean exactly 6 to 29.
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(DISTINCT KEY_SEQ) FROM CA080MH WHERE KEY_SEQ > 5")),
              QString::number(changes));
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT MAX(KEY_SEQ) FROM CA080MH")), QString::number(5 + changes));
}

// Workstations add consultations for one member whose log already holds
// entries 1 and 2: every add succeeds, each under its own key above them.
TEST_P(ConcurrencyTest, ConsultationsOfAMemberWithHistoryTakeDistinctKeysAboveIt)
{
    constexpr int PerWorkstation = 4;
    // Existing consultations 1 and 2 for the member all the adds go to.
    db().exec(QStringLiteral("INSERT INTO CA040DT (MEMBER_NO, KEY_SEQ, CONSULT_CODE, INPUT_REMARK) VALUES "
                             "('0012345600', 1, 'A1', '옛 상담'), ('0012345600', 2, 'A1', '옛 상담')"));
    const QStringList errors = runTogether(db().settings(), [&](db::Database &db, int w) {
        db::StoredProc proc(db, QStringLiteral("PR_CAI040_01"));
        for (int i = 0; i < PerWorkstation; ++i) {
            proc.setParam(QStringLiteral("AMEMBER_NO"), QStringLiteral("0012345600"));
            // An empty key asks the procedure to assign one.
            proc.setParam(QStringLiteral("AKEY_SEQ"), QString());
            proc.setParam(QStringLiteral("ACONSULT_CODE"), QStringLiteral("A1"));
            proc.setParam(QStringLiteral("AINPUT_REMARK"), QStringLiteral("상담 %1-%2").arg(w).arg(i));
            proc.setParam(QStringLiteral("AU_EMP_NO"), QStringLiteral("D0001"));
            proc.setParam(QStringLiteral("AEDITSTATUS"), QStringLiteral("2"));
            proc.execProc();
        }
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    const int adds = Workstations * PerWorkstation;
    // 32 adds (8 × 4) must give 32 distinct keys above 2 and a maximum of 34, so exactly 3 to 34.
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(DISTINCT KEY_SEQ) FROM CA040DT WHERE KEY_SEQ > 2")),
              QString::number(adds));
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT MAX(KEY_SEQ) FROM CA040DT")), QString::number(2 + adds));
}

// Workstations that start together on an empty database: all of them start,
// one installs the schema (and what goes with a new database), once.
TEST_P(ConcurrencyTest, SchemaIsInstalledOnceWhenWorkstationsStartTogether)
{
    // Holds the SQLite files; QTemporaryDir removes them when the test ends.
    QTemporaryDir dir;
    db::ConnectionSettings empty = db().settings();
    std::unique_ptr<db::Database> admin;
    // For SQLite, a new main file plus new SMS and LMS files attached as NAME=path, all inside the
    // temporary directory. For the other engine, an admin connection to the postgres database
    // creates an empty UTF8 database named after the test's own with _new appended.
    if (GetParam() == db::Engine::Sqlite) {
        empty.file = dir.filePath(QStringLiteral("new.db"));
        empty.attach.clear();
        for (const QString &link : {QStringLiteral("SMS"), QStringLiteral("LMS")})
            empty.attach << link + u'=' + dir.filePath(link.toLower() + QStringLiteral(".db"));
    } else {
        admin = std::make_unique<db::Database>(QStringLiteral("admin"));
        db::ConnectionSettings a = empty;
        a.database = QStringLiteral("postgres");
        admin->setSettings(a);
        admin->open();
        empty.database = empty.database + QStringLiteral("_new");
        admin->exec(QStringLiteral("CREATE DATABASE ") + empty.database +
                    QStringLiteral(" ENCODING 'UTF8' TEMPLATE template0"));
    }
    // These are atomics because every workstation's body may increment them at once.
    std::atomic<int> created{0}, seeded{0};
    const QStringList errors = runTogether(empty, [&](db::Database &db, int) {
        // ensureSchema returns true on the connection that installed the schema and takes a
        // callback for seeding; the test counts both across all workstations.
        if (server::ensureSchema(db, [&](db::Database &) { ++seeded; })) ++created;
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // One install and one seeding across the eight starts.
    EXPECT_EQ(created.load(), 1);
    EXPECT_EQ(seeded.load(), 1);
    {
        // Uses a connection of its own inside a block, so it is closed before the database is
        // dropped below.
        db::Database check(QStringLiteral("check"));
        check.setSettings(empty);
        db::Query rows(check, QStringLiteral("SELECT COUNT(*) AS N FROM ZZ_SCHEMA"));
        rows.open();
        // ZZ_SCHEMA holds exactly one row, so the schema was not recorded twice.
        EXPECT_EQ(rows.asInt(QStringLiteral("N")), 1);
    }
    // Only the server engine made a database to drop; FORCE ends any sessions the workstations may
    // still hold. The SQLite files go away with the temporary directory.
    if (admin) admin->exec(QStringLiteral("DROP DATABASE ") + empty.database + QStringLiteral(" WITH (FORCE)"));
}

// Instantiates the suite; its parameter is a db::Engine, which GetParam() is compared against
// above.
NUVE_DB_TEST(ConcurrencyTest);

} // namespace
