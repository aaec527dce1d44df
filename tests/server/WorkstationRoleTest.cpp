/*
 * Database tests that run once per engine and check, on seeded member data, how the server guards
 * its inputs and the member password check. Over-long stored-procedure inputs must be refused with
 * a message naming the parameter and its limit, and no rows may change. Repeated wrong passwords
 * hold a member for a while, and other members are not held. On PostgreSQL, logins made in the
 * desk and recipient-list roles are checked for the tables and functions they can reach. They also
 * show that failure counts and rolled-back tries reveal nothing through the caller's transaction.
 * WorkstationRoleTest reuses PasswordTriesTest's SetUp, so both members carry the same known
 * password, and each role test drops the logins it creates through the admin connection db().
 */
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "tests/support/TestDb.h"

namespace
{

// ---- inputs longer than the columns they are written to

class ProcLengthsTest : public DbTest
{
protected:
    // Both fixtures load the same two seed sets, which hold the tables, procedures and member rows
    // the cases rely on.
    QStringList seeds() const override { return {QStringLiteral("framework"), QStringLiteral("members")}; }
};
// Registers the fixture for the parameterised tests; GetParam() in the tests yields the db::Engine
// a run uses.
NUVE_DB_TEST(ProcLengthsTest);

// The length comes from the schema, so the case states only where the input goes.
TEST_P(ProcLengthsTest, AnOverLongInputIsRefusedByNameBeforeAnythingIsWritten)
{
    // Latin-1 names of a procedure, the parameter that carries the text, and the table (sometimes
    // schema-qualified) and column the text is stored in.
    struct Case {
        const char *proc, *param, *table, *column;
    };
    const Case cases[] = {
        {"PR_CAI010_01", "AGUEST_NAME", "CA010MS", "GUEST_NAME"},
        {"PR_CAI010_05", "AIPGUM_NAME", "CB010MS", "IPGUM_NAME"},
        {"PR_CBI020_01", "ADEPOSITOR", "CB020MS", "DEPOSITOR"},
        {"PR_CAH001_01", "AAPP_ETC2", "LMS.SMSQ_SEND_LOG", "APP_ETC2"},
        {"PR_CAI040_01", "AM_TEL1", "CA040DT", "M_TEL1"},
        {"PR_CY090MS_01", "ACODE_NAME", "CY090MS", "CODE_NAME"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.proc);
        // A table or column name that the schema does not know gives 0 from value(), which the
        // assertion below stops on before anything is called.
        const int length = db().columnLengths(QString::fromLatin1(c.table)).value(QString::fromLatin1(c.column));
        ASSERT_GT(length, 0);
        const QString rows = QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(c.table));
        // The row count before the call is compared at the end to show that the refused call wrote
        // nothing.
        const QString before = testDb().scalar(rows);
        db::StoredProc proc(db(), QString::fromLatin1(c.proc));
        if (proc.hasParam(QStringLiteral("AEDITSTATUS")))
            proc.setParam(QStringLiteral("AEDITSTATUS"), QStringLiteral("2"));
        // Hangul: the limit counts characters, not bytes.
        proc.setParam(QString::fromLatin1(c.param), QString(length, QChar(u'가')));
        // The boundary is exact: if the column holds N characters, N passes this check with the
        // limit inputLength derives for the parameter, and N+1 (set next) must be refused.
        EXPECT_NO_THROW(db::checkTextValue(
            QString::fromLatin1(c.param), QString(length, QChar(u'가')),
            db::StoredProc::inputLength(db(), *db::procedures::find(c.proc), {QString::fromLatin1(c.param)})));
        proc.setParam(QString::fromLatin1(c.param), QString(length + 1, QChar(u'가')));
        try {
            proc.execProc();
            // Reaching this line means execProc accepted the over-long value.
            FAIL() << "an input one character over its column was taken";
        } catch (const db::DbError &e) {
            // The refusal must name the parameter in the "(항목: NAME, " form and give the limit as
            // "최대 N자", with N being the column length read above.
            EXPECT_TRUE(e.text().contains(QStringLiteral("(항목: %1, ").arg(QString::fromLatin1(c.param))))
                << e.text().toStdString();
            EXPECT_TRUE(e.text().contains(QStringLiteral("최대 %1자").arg(length))) << e.text().toStdString();
        }
        // An unchanged count confirms the refusal came before any insert into the target table.
        EXPECT_EQ(testDb().scalar(rows), before);
    }
}

// ---- the member password check

class PasswordTriesTest : public DbTest
{
protected:
    QStringList seeds() const override { return {QStringLiteral("framework"), QStringLiteral("members")}; }
    void SetUp() override
    {
        DbTest::SetUp();
        // The lowest and highest member numbers of group '01' give two distinct members; the
        // assertion needs at least two seeded members in that group.
        member = testDb().scalar(QStringLiteral("SELECT MIN(MEMBER_NO) FROM BB010MS WHERE MEMBER_GROUP_CODE = '01'"));
        other = testDb().scalar(QStringLiteral("SELECT MAX(MEMBER_NO) FROM BB010MS WHERE MEMBER_GROUP_CODE = '01'"));
        ASSERT_NE(member, other);
        for (const QString &m : {member, other}) {
            // Both members get the same password, so a later test can show that a lock on one
            // leaves the other, holding that same password, accepted.
            db::Query q(db(), QStringLiteral("UPDATE BB010MS SET PASSWORD_NO = '7391' WHERE MEMBER_NO = :M"));
            q.setParam(QStringLiteral("M"), m);
            q.execSql();
        }
    }
    // "Y", "N", or the refusal's text.
    QString check(const QString &memberNo, const QString &typed)
    {
        // A refusal such as a lock arrives as DbError, and its text is returned in place of the
        // Y/N flag, so callers compare a single string.
        db::StoredProc proc(db(), QStringLiteral("PR_MEMBER_PWD_CHECK"));
        proc.setParam(QStringLiteral("AMEMBER_NO"), memberNo);
        proc.setParam(QStringLiteral("APASSWORD"), typed);
        try {
            proc.execProc();
        } catch (const db::DbError &e) {
            return e.text();
        }
        return proc.asString(QStringLiteral("AMATCH_YN"));
    }
    // Filled in SetUp and used by this fixture's tests and by WorkstationRoleTest.
    QString member, other;
};
NUVE_DB_TEST(PasswordTriesTest);

TEST_P(PasswordTriesTest, RepeatedFailuresLockTheMemberForAWhile)
{
    // Failures apart from a success do not add up.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(check(member, QStringLiteral("000%1").arg(i)), QStringLiteral("N"));
    // The success resets the run: 4 × N, then Y, then 5 × N, and only the sixth try is refused.
    EXPECT_EQ(check(member, QStringLiteral("7391")), QStringLiteral("Y"));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(check(member, QStringLiteral("100%1").arg(i)), QStringLiteral("N"));
    // The sixth try is refused even with the right password, and says why.
    const QString locked = check(member, QStringLiteral("7391"));
    // The refusal text must state the threshold (5회) and the hold time (10분), both of which the
    // clerk sees.
    EXPECT_TRUE(locked.contains(QStringLiteral("5회")) && locked.contains(QStringLiteral("10분")))
        << locked.toStdString();
    // The hold is per member, so the other member's correct password is still accepted during the
    // lock.
    EXPECT_EQ(check(other, QStringLiteral("7391")), QStringLiteral("Y")); // another member is not held

    // Once the while is over, the member can be checked again.
    db().exec(GetParam() == db::Engine::Postgres
                  ? QStringLiteral("UPDATE nuve_vault.member_pwd_fail SET first_fail_at = first_fail_at - "
                                   "interval '11 minutes'")
                  : QStringLiteral("UPDATE MEMBER_PWD_FAIL SET FIRST_FAIL_AT = '2000-01-01 00:00:00'"));
    // The first failure has been moved 11 minutes back on PostgreSQL, or to a fixed old timestamp
    // on SQLite, which puts it past the 10-minute hold, so the correct password is accepted again.
    EXPECT_EQ(check(member, QStringLiteral("7391")), QStringLiteral("Y"));
}

// ---- the shipped desk role (PostgreSQL)

class WorkstationRoleTest : public PasswordTriesTest
{
};
NUVE_DB_TEST(WorkstationRoleTest);

TEST_P(WorkstationRoleTest, ADeskLoginReachesTheTablesButNeitherKeyNorPasswords)
{
    // These role tests apply only to PostgreSQL, where desk logins share one server.
    if (GetParam() != db::Engine::Postgres) GTEST_SKIP() << "a SQLite file is the workstation's own";
    // The login name is built from the test database name.
    const QString login = QStringLiteral("desk_") + testDb().settings().database;
    // Dropping first lets CREATE ROLE succeed even if an interrupted earlier run left the login
    // behind.
    db().exec(QStringLiteral("DROP ROLE IF EXISTS ") + login);
    db().exec(QStringLiteral("CREATE ROLE ") + login + QStringLiteral(" LOGIN IN ROLE nuve_desk"));
    // The natural over-grant still reaches no secret: they are not in public.
    db().exec(QStringLiteral("GRANT SELECT ON ALL TABLES IN SCHEMA public TO ") + login);
    // A table a later schema file adds is covered by the routine the installer runs.
    db().exec(QStringLiteral("CREATE TABLE ZZ_LATER_TABLE (X INTEGER)"));
    // The grant routine runs after ZZ_LATER_TABLE exists, and the insert into that table below
    // must succeed.
    db().exec(QStringLiteral("SELECT nuve_grant_roles()"));
    {
        // The connection uses the admin settings with only the user swapped for the desk login.
        db::ConnectionSettings s = testDb().settings();
        s.user = login;
        db::Database desk(QStringLiteral("desk"));
        desk.setSettings(s);
        desk.open();
        // Statements starting with SELECT are opened and the others executed; any DbError counts
        // as not allowed.
        const auto runs = [&](const QString &sql) {
            try {
                db::Query q(desk, sql);
                if (sql.startsWith(QLatin1String("SELECT")))
                    q.open();
                else
                    q.execSql();
                return true;
            } catch (const db::DbError &) {
                return false;
            }
        };
        // The ordinary tables, the SMS schema and the later table must all be reachable for the
        // desk.
        EXPECT_TRUE(runs(QStringLiteral("SELECT COUNT(*) FROM BB010MS")));
        EXPECT_TRUE(runs(QStringLiteral("INSERT INTO QA160MS (AFF_DEPT_CODE, AFF_DEPT_NAME) VALUES ('ZZ', 'x')")));
        EXPECT_TRUE(runs(QStringLiteral("SELECT COUNT(*) FROM SMS.SC_TRAN")));
        EXPECT_TRUE(runs(QStringLiteral("INSERT INTO ZZ_LATER_TABLE (X) VALUES (1)")));
        // The vault key, stored passwords, failure counters and schema version table must all stay
        // closed, even after the blanket SELECT grant made above.
        for (const char *secret :
             {"SELECT KEY_BYTES FROM nuve_vault.zz_personal_key", "SELECT PASSWORD_NO FROM nuve_vault.member_password",
              "UPDATE nuve_vault.member_pwd_fail SET FAIL_CNT = 0", "INSERT INTO ZZ_SCHEMA (VERSION) VALUES (999)"})
            EXPECT_FALSE(runs(QString::fromLatin1(secret))) << secret;
        // BB010MS shows only '*' or '' for PASSWORD_NO, so a count of other values must be zero.
        db::Query shown(desk, QStringLiteral("SELECT COUNT(*) AS N FROM BB010MS WHERE PASSWORD_NO NOT IN ('*', '')"));
        shown.open();
        EXPECT_EQ(shown.asInt(QStringLiteral("N")), 0); // BB010MS tells only whether a member has one
        shown.close();
        // The check itself still works for the desk, inside the server.
        db::StoredProc proc(desk, QStringLiteral("PR_MEMBER_PWD_CHECK"));
        // The comparison happens inside the server, so the desk gets Y without being able to read
        // member_password itself.
        proc.setParam(QStringLiteral("AMEMBER_NO"), member);
        proc.setParam(QStringLiteral("APASSWORD"), QStringLiteral("7391"));
        proc.execProc();
        EXPECT_EQ(proc.asString(QStringLiteral("AMATCH_YN")), QStringLiteral("Y"));
    }
    // DROP OWNED BY removes the grants held by the login first; PostgreSQL refuses DROP ROLE while
    // such privileges remain.
    db().exec(QStringLiteral("DROP OWNED BY ") + login);
    db().exec(QStringLiteral("DROP ROLE ") + login);
}

// A desk that rolls its checks back (or a savepoint of them) still has its
// failures counted, and cannot read an answer the rollback would take away;
// a login of the recipient lists cannot check at all.
TEST_P(WorkstationRoleTest, FailedChecksStayCountedWhateverTheCallerRollsBack)
{
    if (GetParam() != db::Engine::Postgres) GTEST_SKIP() << "a SQLite file is the workstation's own";
    const QString deskLogin = QStringLiteral("desk_") + testDb().settings().database;
    const QString listLogin = QStringLiteral("lists_") + testDb().settings().database;
    for (const QString &login : {deskLogin, listLogin})
        db().exec(QStringLiteral("DROP ROLE IF EXISTS ") + login);
    // One login in each role: the desk role may check passwords, and the recipient-list role is
    // expected to be refused.
    db().exec(QStringLiteral("CREATE ROLE ") + deskLogin + QStringLiteral(" LOGIN IN ROLE nuve_desk"));
    db().exec(QStringLiteral("CREATE ROLE ") + listLogin + QStringLiteral(" LOGIN IN ROLE nuve_recipients"));
    {
        // Each connection opens with the admin settings, differing only in the user.
        const auto loginAs = [&](db::Database &connection, const QString &login) {
            db::ConnectionSettings s = testDb().settings();
            s.user = login;
            connection.setSettings(s);
            connection.open();
        };
        db::Database desk(QStringLiteral("desk"));
        loginAs(desk, deskLogin);
        // Same as the fixture's check but over the desk connection, so it runs inside whatever
        // transaction the desk has open.
        const auto check = [&](const QString &typed) {
            db::StoredProc proc(desk, QStringLiteral("PR_MEMBER_PWD_CHECK"));
            proc.setParam(QStringLiteral("AMEMBER_NO"), member);
            proc.setParam(QStringLiteral("APASSWORD"), typed);
            try {
                proc.execProc();
            } catch (const db::DbError &e) {
                return e.text();
            }
            return proc.asString(QStringLiteral("AMATCH_YN"));
        };
        // Five wrong PINs inside a transaction that is then rolled back (each
        // check is a savepoint of it).
        desk.startTransaction();
        // Each of the five wrong PINs is checked inside the outer transaction.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(check(QStringLiteral("000%1").arg(i)), QStringLiteral("N"));
        // Rolling back the outer transaction must not undo the counts; the next check with the
        // right password is refused with the 5회 text.
        desk.rollback();
        EXPECT_TRUE(check(QStringLiteral("7391")).contains(QStringLiteral("5회"))) << "held after five failures";

        // The server's own two steps: inside one transaction the try's answer
        // is refused, and once rolled back there is none to read.
        db().exec(QStringLiteral("DELETE FROM nuve_vault.member_pwd_fail"));
        // With the counts cleared over the admin connection, the server's two steps are called
        // directly: a try that returns an ID, then an answer for that ID.
        desk.startTransaction();
        db::Query attempt(desk, QStringLiteral("SELECT fn_member_pwd_try(:M, '7391') AS ID"));
        attempt.setParam(QStringLiteral("M"), member);
        attempt.open();
        const QString id = attempt.asString(QStringLiteral("ID"));
        attempt.close();
        db::Query answer(desk, QStringLiteral("SELECT fn_member_pwd_answer(CAST(:ID AS BIGINT)) AS A"));
        answer.setParam(QStringLiteral("ID"), id);
        // The answer is refused while the try's own transaction is still open.
        EXPECT_THROW(answer.open(), db::DbError);
        desk.rollback();
        // After the rollback the same query runs but finds no answer, so A is null.
        answer.open();
        EXPECT_TRUE(answer.isNull(QStringLiteral("A")));
        answer.close();

        // The recipient lists' login may not call the check at all.
        db::Database lists(QStringLiteral("lists"));
        loginAs(lists, listLogin);
        // Both functions must fail with SQLSTATE 42501, insufficient privilege, for the
        // recipient-list login.
        for (const char *sql : {"SELECT fn_member_pwd_try(:M, '7391') AS X", "SELECT fn_member_pwd_answer(1) AS X"}) {
            db::Query q(lists, QString::fromLatin1(sql));
            // Only the try statement has the :M parameter.
            if (q.hasParam(QStringLiteral("M"))) q.setParam(QStringLiteral("M"), member);
            try {
                q.open();
                ADD_FAILURE() << sql << " ran for the recipient lists' login";
            } catch (const db::DbError &e) {
                EXPECT_EQ(e.nativeCode(), QStringLiteral("42501")) << e.text().toStdString();
            }
        }
        // Through the check a screen calls, the clerk is told why, in Korean.
        db::StoredProc proc(lists, QStringLiteral("PR_MEMBER_PWD_CHECK"));
        // Through the procedure a screen calls, the same refusal becomes a fixed Korean message of
        // two sentences separated by \r, while driverText keeps the server's "permission denied"
        // wording.
        proc.setParam(QStringLiteral("AMEMBER_NO"), member);
        proc.setParam(QStringLiteral("APASSWORD"), QStringLiteral("7391"));
        try {
            proc.execProc();
            ADD_FAILURE() << "the recipient lists' login checked a password";
        } catch (const db::DbError &e) {
            EXPECT_EQ(e.text(), QStringLiteral("이 데이터베이스 사용자는 회원 비밀번호를 확인할 수 없습니다.\r"
                                               "데이터베이스 관리자에게 문의하십시오."));
            EXPECT_TRUE(e.driverText().contains(QLatin1String("permission denied"))) << "kept for the log";
        }
        // Both sessions are closed before the logins are dropped below.
        lists.close();
        desk.close();
    }
    // Cleanup for both logins, in the same order as in the first role test.
    for (const QString &login : {deskLogin, listLogin}) {
        db().exec(QStringLiteral("DROP OWNED BY ") + login);
        db().exec(QStringLiteral("DROP ROLE ") + login);
    }
}

// Before it commits, a desk's try looks the same for a right and a wrong
// password: the statistics of its own transaction, and whether another
// desk's try waits on it. A try it rolls back was never compared.
TEST_P(WorkstationRoleTest, ATryRolledBackTellsNothingOfThePassword)
{
    if (GetParam() != db::Engine::Postgres) GTEST_SKIP() << "a SQLite file is the workstation's own";
    const QString login = QStringLiteral("desk_") + testDb().settings().database;
    db().exec(QStringLiteral("DROP ROLE IF EXISTS ") + login);
    db().exec(QStringLiteral("CREATE ROLE ") + login + QStringLiteral(" LOGIN IN ROLE nuve_desk"));
    {
        db::ConnectionSettings s = testDb().settings();
        s.user = login;
        // A short lock timeout on the second desk makes a try that is blocked behind an
        // uncommitted try fail quickly as a conflict instead of hanging.
        s.lockTimeoutMs = 300;
        db::Database waiting(QStringLiteral("other desk"));
        waiting.setSettings(s);
        waiting.open();
        // Makes one try on the given connection and returns the ID the server hands back.
        const auto attempt = [&](db::Database &connection, const QString &typed) {
            db::Query q(connection, QStringLiteral("SELECT fn_member_pwd_try(:M, :P) AS ID"));
            q.setParam(QStringLiteral("M"), member);
            q.setParam(QStringLiteral("P"), typed);
            q.open();
            return q.asString(QStringLiteral("ID"));
        };
        // All the desk can see of one try it then rolls back. A session keeps
        // the counts of transactions before until it reports them: each try
        // is a new session's.
        int sessions = 0;
        // Each call opens a new session, so pg_stat_xact_user_tables holds only this transaction's
        // counts.
        const auto seen = [&](const QString &typed) {
            db::Database desk(QStringLiteral("desk%1").arg(++sessions));
            db::ConnectionSettings d = testDb().settings();
            d.user = login;
            desk.setSettings(d);
            desk.open();
            desk.startTransaction();
            const QString id = attempt(desk, typed);
            QStringList out;
            db::Query stats(desk, QStringLiteral("SELECT relname, n_tup_ins, n_tup_upd, n_tup_del, n_tup_hot_upd "
                                                 "FROM pg_stat_xact_user_tables "
                                                 "WHERE n_tup_ins + n_tup_upd + n_tup_del > 0 ORDER BY relname"));
            // Each line reads "table inserted/updated/deleted/hot-updated" for the tables the try
            // touched.
            for (stats.open(); !stats.eof(); stats.next())
                out << QStringLiteral("%1 %2/%3/%4/%5")
                           .arg(stats.asString(0), stats.asString(1), stats.asString(2), stats.asString(3),
                                stats.asString(4));
            stats.close();
            // The second desk's try on the same member either runs or times out; only a conflict
            // is recorded as waiting, and any other error is rethrown.
            try {
                attempt(waiting, QStringLiteral("0000"));
                out << QStringLiteral("the other try ran");
            } catch (const db::DbError &e) {
                if (!e.isConflict()) throw;
                out << QStringLiteral("the other try waited");
            }
            // After the rollback no answer may be readable for the try's ID.
            desk.rollback();
            db::Query answer(desk, QStringLiteral("SELECT fn_member_pwd_answer(CAST(:ID AS BIGINT)) AS A"));
            answer.setParam(QStringLiteral("ID"), id);
            answer.open();
            EXPECT_TRUE(answer.isNull(QStringLiteral("A"))) << "a rolled-back try answered";
            return out.join(QStringLiteral(" | "));
        };
        // The cases cover no earlier failures, some, and five, the count at which the member is
        // held.
        for (const int earlierFailures : {0, 2, 5}) {
            SCOPED_TRACE(earlierFailures);
            const auto fresh = [&] {
                // Clears both vault tables over the admin connection and, for a nonzero case,
                // seeds a failure row with that count stamped now.
                db().exec(QStringLiteral("DELETE FROM nuve_vault.member_pwd_try"));
                db().exec(QStringLiteral("DELETE FROM nuve_vault.member_pwd_fail"));
                if (earlierFailures == 0) return;
                db::Query q(db(), QStringLiteral("INSERT INTO nuve_vault.member_pwd_fail VALUES (:M, :N, "
                                                 "clock_timestamp())"));
                q.setParam(QStringLiteral("M"), member);
                q.setParam(QStringLiteral("N"), earlierFailures);
                q.execSql();
            };
            fresh();
            const QString right = seen(QStringLiteral("7391"));
            fresh();
            const QString wrong = seen(QStringLiteral("1234"));
            // A right and a wrong password must leave identical statistics and identical waiting
            // behaviour.
            EXPECT_EQ(right.toStdString(), wrong.toStdString());
            // The failure table is touched even for the right password, so its writes do not mark
            // a wrong one.
            EXPECT_TRUE(right.contains(QLatin1String("member_pwd_fail"))) << right.toStdString();
        }
        waiting.close();
    }
    // Removes the desk login's privileges and then the login itself.
    db().exec(QStringLiteral("DROP OWNED BY ") + login);
    db().exec(QStringLiteral("DROP ROLE ") + login);
}

} // namespace
