#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/SavepointGuard.h"
#include "platform/db/StoredProc.h"
#include "server/Numbers.h"
#include "server/Schema.h"
#include "server/procedures/ProcKit.h"
#include "tests/support/HeldRow.h"
#include "tests/support/Printers.h"
#include "tests/support/TestDb.h"

#include <QDate>

class ServerTest : public DbTest
{
};
NUVE_DB_TEST(ServerTest);

TEST_P(ServerTest, SchemaIsRecordedAndCreatedOnlyOnce)
{
    EXPECT_EQ(server::installedVersion(db()),
              testDb().scalar(QStringLiteral("SELECT MAX(VERSION) FROM ZZ_SCHEMA")).toInt());
    EXPECT_GT(server::installedVersion(db()), 0);
    server::ensureSchema(db()); // a second run changes nothing
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM ZZ_SCHEMA")), QStringLiteral("1"));
    EXPECT_THROW(server::seed(db(), {QStringLiteral("no-such-seed")}), db::DbError);
}

// A desk login that may not create tables meets a server whose schema is
// missing: it is told who has to install it, not the driver's refusal.
TEST_P(ServerTest, ALoginWithoutTheRightToCreateTheSchemaIsToldWhoMust)
{
    if (GetParam() != db::Engine::Postgres) GTEST_SKIP() << "a SQLite file belongs to whoever opens it";
    const QString name = QStringLiteral("bare_") + testDb().settings().database;
    const QString role = QStringLiteral("desk_") + testDb().settings().database;
    db().exec(QStringLiteral("DROP DATABASE IF EXISTS ") + name);
    db().exec(QStringLiteral("CREATE DATABASE ") + name);
    db().exec(QStringLiteral("DROP ROLE IF EXISTS ") + role);
    db().exec(QStringLiteral("CREATE ROLE ") + role + QStringLiteral(" LOGIN"));
    QString text;
    {
        db::ConnectionSettings s = testDb().settings();
        s.database = name;
        s.user = role;
        db::Database desk(QStringLiteral("desk"));
        desk.setSettings(s);
        desk.open();
        try {
            server::ensureSchema(desk);
        } catch (const db::DbError &e) {
            text = e.text();
        }
        EXPECT_EQ(server::installedVersion(desk), 0) << "nothing half-installed";
    }
    db().exec(QStringLiteral("DROP DATABASE ") + name);
    db().exec(QStringLiteral("DROP ROLE ") + role);
    EXPECT_TRUE(text.contains(QStringLiteral("--init-database"))) << text.toStdString();
    EXPECT_TRUE(text.contains(role)) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("permission denied"))) << text.toStdString();
}

TEST_P(ServerTest, NumbersAreUniqueAcrossWorkstations)
{
    auto other = testDb().openSecond(QStringLiteral("workstation-2"));
    QStringList taken;
    for (int i = 0; i < 5; ++i) {
        taken << server::nextReservationNo(db());
        taken << server::nextReservationNo(*other);
    }
    QStringList unique = taken;
    unique.removeDuplicates();
    EXPECT_EQ(unique.size(), taken.size());
    EXPECT_EQ(taken.first(), QStringLiteral("9900000001"));
    for (const QString &no : taken)
        EXPECT_TRUE(no.size() == 10 && no.startsWith(QLatin1String("99"))) << no.toStdString();

    // A number taken inside a transaction that rolls back is not handed out twice
    // while that transaction holds it, and the counter stays consistent afterwards.
    db().startTransaction();
    const qint64 inTx = server::nextNumber(db(), QStringLiteral("RSV_NO"));
    db().rollback();
    EXPECT_EQ(server::nextNumber(db(), QStringLiteral("RSV_NO")), inTx);
    EXPECT_EQ(server::nextNumber(db(), QStringLiteral("OTHER")), 1);
}

namespace
{
void fillWait(db::StoredProc &p, const QString &status, const QString &name)
{
    p.setProcName(QStringLiteral("PR_CCI010_01"));
    p.setParam(QStringLiteral("aupjang_code"), QStringLiteral("1001"));
    p.setParam(QStringLiteral("aroom_type"), QStringLiteral("DX"));
    p.setParam(QStringLiteral("acheckin_date"), QDate::currentDate().addDays(10).toString(QStringLiteral("yyyyMMdd")));
    p.setParam(QStringLiteral("anights"), QStringLiteral("2"));
    p.setParam(QStringLiteral("aroom_cnt"), QStringLiteral("1"));
    p.setParam(QStringLiteral("aguest_name"), name);
    p.setParam(QStringLiteral("au_emp_no"), QStringLiteral("D0001"));
    p.setParam(QStringLiteral("au_ip"), QStringLiteral("10.0.0.7"));
    p.setParam(QStringLiteral("aeditstatus"), status);
}
} // namespace

// The save convention end to end: commit on "0000", roll back and show AMSG otherwise.
TEST_P(ServerTest, ProcedureConventionCommitsOnSuccessAndRollsBackOtherwise)
{
    db::StoredProc proc(db());
    const auto save = [&](const QString &name) {
        fillWait(proc, QStringLiteral("2"), name);
        db::TransactionGuard tx(db());
        proc.execProc();
        if (proc.asString(QStringLiteral("AMsgCode")) == QLatin1String("0000")) tx.commit();
        return proc.asString(QStringLiteral("amsgcode"));
    };
    EXPECT_EQ(save(QStringLiteral("강하늘")), QStringLiteral("0000"));
    EXPECT_EQ(save(QStringLiteral("   ")), QStringLiteral("2004"));
    EXPECT_EQ(proc.asString(QStringLiteral("AMSG")), QStringLiteral("투숙객명을 입력하십시오."));
    EXPECT_EQ(save(QStringLiteral("윤서아")), QStringLiteral("0000"));
    EXPECT_EQ(proc.asString(QStringLiteral("AKEY_SEQ_OUT")), QStringLiteral("2"));
    db::Query rows(
        db(), QStringLiteral("SELECT GUEST_NAME, CHECKOUT_DATE, STATUS_CODE, WAIT_DATE FROM CC010MS ORDER BY KEY_SEQ"));
    rows.open();
    EXPECT_EQ(rows.asString(QStringLiteral("GUEST_NAME")), QStringLiteral("강하늘"));
    EXPECT_EQ(rows.asString(QStringLiteral("CHECKOUT_DATE")),
              QDate::currentDate().addDays(12).toString(QStringLiteral("yyyyMMdd")));
    EXPECT_EQ(rows.asString(QStringLiteral("STATUS_CODE")), QStringLiteral("W"));
    EXPECT_EQ(rows.asString(QStringLiteral("WAIT_DATE")).size(), 8);
    rows.next();
    EXPECT_EQ(rows.asString(QStringLiteral("GUEST_NAME")), QStringLiteral("윤서아"));
    rows.next();
    EXPECT_TRUE(rows.eof());
}

TEST_P(ServerTest, UndeclaredParametersAndUnknownProceduresAreErrors)
{
    db::StoredProc proc(db());
    EXPECT_THROW(proc.setProcName(QStringLiteral("PR_NO_SUCH_01")), db::DbError);
    proc.setProcName(QStringLiteral("pr_cci010_01"));
    EXPECT_TRUE(proc.hasParam(QStringLiteral("AGUEST_NAME")));
    EXPECT_FALSE(proc.hasParam(QStringLiteral("AGUEST")));
    EXPECT_THROW(proc.setParam(QStringLiteral("AGUEST"), QStringLiteral("x")), db::DbError);
}

// The clerk and the workstation every save records are checked against the
// audit columns they are written to, alike in every stand-in: an input left
// unlimited would pass on SQLite and fail on PostgreSQL.
TEST_P(ServerTest, EveryStandInTakesTheAuditInputsAsLongAsTheirColumns)
{
    const QHash<QString, int> audit{{QStringLiteral("AU_EMP_NO"), 10}, {QStringLiteral("AU_IP"), 15}};
    QStringList declaring;
    for (const QString &name : db::procedures::names()) {
        const db::ProcDef *def = db::procedures::find(name);
        for (const db::ProcParamDecl &p : def->params) {
            const auto length = audit.find(p.name.toUpper());
            if (p.dir == db::ParamDir::Out || length == audit.end()) continue;
            EXPECT_EQ(db::StoredProc::inputLength(db(), *def, p), *length) << (name + u' ' + p.name).toStdString();
            if (!declaring.contains(name)) declaring << name;
        }
    }
    EXPECT_TRUE(declaring.contains(QStringLiteral("PR_CAI010_01"), Qt::CaseInsensitive)) << "the hotel save";
    EXPECT_TRUE(declaring.contains(QStringLiteral("PR_CFI020_02"), Qt::CaseInsensitive)) << "the lottery wish";
}

// An input written to a column takes the column's length from the schema: an
// explicit length that only repeats a column of the procedure's tables is
// reported. PostgreSQL holds the server's widths; SQLite keeps some columns
// at their first, narrower declaration.
TEST_P(ServerTest, NoStandInRepeatsTheLengthOfAColumnOfItsTables)
{
    if (GetParam() != db::Engine::Postgres) GTEST_SKIP() << "SQLite keeps some columns narrower than the server's";
    // Explicit on purpose though a column of the same name and length exists.
    const QHash<QString, QString> kept = {
        {QStringLiteral("PR_CAI020_01 ASTATUS_CODE"), QStringLiteral("a new booking's status is the save's own")},
        {QStringLiteral("PR_CDI010_01 AANNUAL"), QStringLiteral("SQLite declares the period column narrower")},
        {QStringLiteral("PR_CFI060_03 ACOMMODITY_TYPE"), QStringLiteral("shown back, only the win flag is written")},
        {QStringLiteral("PR_CFI060_03 AROOM_TYPE"), QStringLiteral("shown back")},
        {QStringLiteral("PR_CFI060_03 ACHECKIN_DATE"), QStringLiteral("shown back")},
        {QStringLiteral("PR_CFI060_03 ACHECKOUT_DATE"), QStringLiteral("shown back")},
        {QStringLiteral("PR_CXI040_01 AEMP_NAME"), QStringLiteral("shown back, only the right is written")},
    };
    // The audit inputs carry their lengths for the stand-ins that name no tables.
    const QStringList audit = {QStringLiteral("AU_EMP_NO"), QStringLiteral("AU_IP")};
    QStringList repeated, seen;
    for (const QString &name : db::procedures::names()) {
        const db::ProcDef *def = db::procedures::find(name);
        for (const db::ProcParamDecl &p : def->params) {
            if (p.dir == db::ParamDir::Out || p.length <= 0 || audit.contains(p.name.toUpper())) continue;
            db::ProcParamDecl fromTables = p;
            fromTables.length = 0;
            if (db::StoredProc::inputLength(db(), *def, fromTables) != p.length) continue;
            const QString input = name.toUpper() + u' ' + p.name.toUpper();
            (kept.contains(input) ? seen : repeated) << input;
        }
    }
    EXPECT_EQ(repeated, QStringList{});
    // A listed input that took its column's length meanwhile leaves the list.
    QStringList listed = kept.keys();
    listed.sort();
    seen.sort();
    EXPECT_EQ(seen, listed);
}

// The VIP save's dates are written to eight-character columns: a longer one
// is refused before anything is written, naming the input and the limit.
TEST_P(ServerTest, TheVipSaveRefusesADateLongerThanItsColumn)
{
    for (const char *input : {"ACHECKIN_DATE", "ACHECKOUT_DATE"}) {
        db::StoredProc proc(db(), QStringLiteral("PR_CAI010_31"));
        proc.setParam(QStringLiteral("AEDITSTATUS"), QStringLiteral("2"));
        proc.setParam(QStringLiteral("ARSV_NO"), QStringLiteral("9900008001"));
        proc.setParam(QStringLiteral("ACHECKIN_DATE"), QStringLiteral("20261220"));
        proc.setParam(QString::fromLatin1(input), QStringLiteral("2026-12-20"));
        proc.setParam(QStringLiteral("AU_EMP_NO"), QStringLiteral("D0001"));
        try {
            proc.execProc();
            ADD_FAILURE() << input << " accepted";
        } catch (const db::DbError &e) {
            EXPECT_EQ(
                e.text(),
                QStringLiteral("입력한 값이 너무 깁니다. (항목: %1, 10자, 최대 8자)").arg(QString::fromLatin1(input)));
        }
    }
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM CA060MS")), QStringLiteral("0"));
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM CA050MS")), QStringLiteral("0"));
}

// A body that fails half way leaves nothing behind, and the caller's own
// earlier work in the same transaction survives.
TEST_P(ServerTest, AFailingProcedureIsAllOrNothingInsideTheCallersTransaction)
{
    db::procedures::add(
        {QStringLiteral("PR_TEST_HALF"), {{QStringLiteral("ACODE"), db::ParamDir::In}}, [](db::ProcCall &call) {
             db::Query q =
                 call.query(QStringLiteral("INSERT INTO QA160MS (AFF_DEPT_CODE, AFF_DEPT_NAME) VALUES (:C, 'half')"));
             q.setParam(QStringLiteral("C"), call.in(QStringLiteral("ACODE")));
             q.execSql();
             call.raise(QStringLiteral("ORA-20001: 처리 중 오류"));
         }});
    db::TransactionGuard tx(db());
    db::Query mine(db(), QStringLiteral("INSERT INTO QA160MS (AFF_DEPT_CODE, AFF_DEPT_NAME) VALUES ('MINE', 'mine')"));
    mine.execSql();
    db::StoredProc proc(db(), QStringLiteral("PR_TEST_HALF"));
    proc.setParam(QStringLiteral("ACODE"), QStringLiteral("HALF"));
    try {
        proc.execProc();
        FAIL();
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.text(), QStringLiteral("ORA-20001: 처리 중 오류"));
    }
    EXPECT_TRUE(db().inTransaction());
    tx.commit();
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM QA160MS WHERE AFF_DEPT_CODE IN ('MINE', 'HALF')")),
              QStringLiteral("1"));
}

// A procedure called in a transaction of its own that meets a conflict is
// run again, and each run starts from what the caller gave it: the in/out
// value an undone run answered, and the outputs it wrote, are no input of
// the next. A probe answering input + 1 and marking an output it reads back.
TEST_P(ServerTest, ARetriedProcedureStartsFromTheCallersInputs)
{
    int conflicts = 0;
    db::procedures::add(
        {QStringLiteral("PR_TEST_PROBE"),
         {{QStringLiteral("AVALUE"), db::ParamDir::InOut}, {QStringLiteral("ASEEN"), db::ParamDir::Out}},
         [&conflicts](db::ProcCall &call) {
             const qint64 answer = call.inInt(QStringLiteral("AVALUE")) + 1;
             call.out(QStringLiteral("AVALUE"), QString::number(answer));
             call.out(QStringLiteral("ASEEN"), call.in(QStringLiteral("ASEEN")) + u'x');
             db::Query q =
                 call.query(QStringLiteral("INSERT INTO QA160MS (AFF_DEPT_CODE, AFF_DEPT_NAME) VALUES ('PROBE', :V)"));
             q.setParam(QStringLiteral("V"), QString::number(answer));
             q.execSql();
             if (conflicts-- > 0) raiseConflict(call.db());
         }});
    struct Case {
        int conflicts;
        bool stored;
    };
    for (const Case c : {Case{1, true}, Case{db::ConflictRetries, true}, Case{db::ConflictRetries + 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.conflicts << " conflicts");
        exec(QStringLiteral("DELETE FROM QA160MS WHERE AFF_DEPT_CODE = 'PROBE'"));
        conflicts = c.conflicts;
        db::StoredProc proc(db(), QStringLiteral("PR_TEST_PROBE"));
        proc.setParam(QStringLiteral("AVALUE"), QStringLiteral("5"));
        bool raised = false;
        try {
            proc.execProc();
        } catch (const db::DbError &e) {
            raised = true;
            EXPECT_TRUE(e.isConflict()) << e.text().toStdString();
        }
        EXPECT_EQ(raised, !c.stored);
        EXPECT_FALSE(db().inTransaction());
        if (c.stored) {
            EXPECT_EQ(proc.asString(QStringLiteral("AVALUE")), QStringLiteral("6"));
            EXPECT_EQ(proc.asString(QStringLiteral("ASEEN")), QStringLiteral("x"));
            EXPECT_EQ(scalar(QStringLiteral("SELECT AFF_DEPT_NAME FROM QA160MS WHERE AFF_DEPT_CODE = 'PROBE'")),
                      QStringLiteral("6"));
        } else {
            // Refused for good: the call holds what the caller gave it, as before it ran.
            EXPECT_EQ(proc.asString(QStringLiteral("AVALUE")), QStringLiteral("5"));
            EXPECT_TRUE(proc.value(QStringLiteral("ASEEN")).isNull());
            EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM QA160MS WHERE AFF_DEPT_CODE = 'PROBE'")),
                      QStringLiteral("0"));
        }
    }
}

// A save that answers a refusal in AMSGCODE/AMSG undoes what it wrote before
// refusing, though the call itself succeeds and its caller commits; the
// caller's own work, and a refusal-free run, stay.
TEST_P(ServerTest, ARefusalUndoesWhatItsProcedureWroteEvenWhenTheCallerCommits)
{
    db::procedures::add(
        {QStringLiteral("PR_TEST_REFUSING"),
         server::procedures::inParams({{QStringLiteral("ACODE"), 10}, {QStringLiteral("AREFUSE"), 1}}) +
             server::procedures::answerOutputs(),
         server::procedures::answering([](db::ProcCall &call) {
             db::Query q = call.query(
                 QStringLiteral("INSERT INTO QA160MS (AFF_DEPT_CODE, AFF_DEPT_NAME) VALUES (:C, 'claimed')"));
             q.setParam(QStringLiteral("C"), call.in(QStringLiteral("ACODE")));
             q.execSql();
             if (call.in(QStringLiteral("AREFUSE")) == QLatin1String("Y"))
                 server::procedures::refuse(QStringLiteral("2001"), QStringLiteral("이미 배정된 블록입니다."));
             call.result(QStringLiteral("0000"));
         })});
    for (const bool inCallersTransaction : {true, false}) {
        SCOPED_TRACE(inCallersTransaction ? "in the caller's transaction" : "alone");
        exec(QStringLiteral("DELETE FROM QA160MS WHERE AFF_DEPT_CODE IN ('MINE', 'REFUSED', 'KEPT')"));
        db::TransactionGuard tx(db());
        if (!inCallersTransaction) tx.commit();
        if (inCallersTransaction)
            exec(QStringLiteral("INSERT INTO QA160MS (AFF_DEPT_CODE, AFF_DEPT_NAME) VALUES ('MINE', 'mine')"));
        db::StoredProc proc(db(), QStringLiteral("PR_TEST_REFUSING"));
        proc.setParam(QStringLiteral("ACODE"), QStringLiteral("REFUSED"));
        proc.setParam(QStringLiteral("AREFUSE"), QStringLiteral("Y"));
        proc.execProc();
        EXPECT_EQ(proc.asString(QStringLiteral("AMSGCODE")), QStringLiteral("2001"));
        EXPECT_EQ(proc.asString(QStringLiteral("AMSG")), QStringLiteral("이미 배정된 블록입니다."));
        proc.setParam(QStringLiteral("ACODE"), QStringLiteral("KEPT"));
        proc.setParam(QStringLiteral("AREFUSE"), QStringLiteral("N"));
        proc.execProc();
        EXPECT_EQ(proc.asString(QStringLiteral("AMSGCODE")), QStringLiteral("0000"));
        EXPECT_EQ(db().inTransaction(), inCallersTransaction);
        tx.commit();
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM QA160MS WHERE AFF_DEPT_CODE = 'REFUSED'")),
                  QStringLiteral("0"));
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM QA160MS WHERE AFF_DEPT_CODE IN ('MINE', 'KEPT')")),
                  inCallersTransaction ? QStringLiteral("2") : QStringLiteral("1"));
    }
}

TEST(SeedSets, DependentSetsComeAfterTheirBases)
{
    const QStringList names = server::seedNames();
    for (const char *set : {"framework", "members", "calendar", "lookups"})
        ASSERT_TRUE(names.contains(set)) << set;
    EXPECT_EQ(names.indexOf("framework"), 0);
    EXPECT_LT(names.indexOf("members"), names.indexOf("lookups"));
    EXPECT_LT(names.indexOf("calendar"), names.indexOf("lookups"));
    // The demo's business books on what every other set holds.
    EXPECT_EQ(names.last(), QStringLiteral("demo"));
}
