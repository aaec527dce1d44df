#include "framework/kit/SaveRun.h"
#include "framework/kit/Actions.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/SavepointGuard.h"
#include "tests/support/Prompter.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>

namespace
{

const QString SaveRunSaveFailed = QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r");

// One table with a key, so a second insert of the same key fails inside
// the database on both engines.
class SaveRunTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db().exec(QStringLiteral("CREATE TABLE ZT_SAVE (CODE VARCHAR(10) PRIMARY KEY)"));
    }
    void insert(const char *code)
    {
        db::Query q(db(), QStringLiteral("INSERT INTO ZT_SAVE (CODE) VALUES (:C)"));
        q.setParam(QStringLiteral("C"), QString::fromLatin1(code));
        q.execSql();
    }
    QString codes()
    {
        QStringList out;
        db::Query q(db(), QStringLiteral("SELECT CODE FROM ZT_SAVE ORDER BY CODE"));
        for (q.open(); !q.eof(); q.next())
            out << q.asString(QStringLiteral("CODE"));
        return out.join(u',');
    }
    ScriptedPrompter prompter;
};

// The save's first statement succeeds and its second fails in the database:
// alone, nothing stays; inside another part's transaction, only that part's
// row stays, and that transaction can still commit (PostgreSQL refuses every
// statement of a transaction with a failed one in it, unless it was undone
// to a savepoint).
TEST_P(SaveRunTest, AFailedSaveUndoesOnlyItsOwnWorkWhoeverOwnsTheTransaction)
{
    for (const bool inside : {false, true}) {
        SCOPED_TRACE(inside ? "inside another transaction" : "alone");
        db().exec(QStringLiteral("DELETE FROM ZT_SAVE"));
        prompter.shown.clear();
        if (inside) {
            db().startTransaction();
            insert("OUTER");
        }
        EXPECT_THROW(framework::saveInTransaction(db(),
                                                  [&] {
                                                      insert("A");
                                                      insert("A");
                                                  }),
                     db::DbError);
        const QStringList errors = prompter.texts(QStringLiteral("error"));
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].startsWith(SaveRunSaveFailed)) << errors[0].toStdString();
        EXPECT_GT(errors[0].size(), SaveRunSaveFailed.size()) << "the database's reason follows";
        EXPECT_EQ(db().inTransaction(), inside);
        if (inside) {
            insert("AFTER");
            db().commit();
        }
        EXPECT_EQ(codes(), inside ? QStringLiteral("AFTER,OUTER") : QString());
    }
}

TEST_P(SaveRunTest, ASuccessfulSaveCommitsOnlyItsOwnTransaction)
{
    framework::saveInTransaction(db(), [&] { insert("A"); });
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(codes(), QStringLiteral("A"));

    db().startTransaction();
    framework::saveInTransaction(db(), [&] { insert("B"); });
    EXPECT_TRUE(db().inTransaction()) << "the owner commits";
    db().rollback();
    EXPECT_EQ(codes(), QStringLiteral("A"));
    EXPECT_TRUE(prompter.shown.empty());
}

// Guards nest: an inner failure goes back to the inner savepoint only.
TEST_P(SaveRunTest, NestedGuardsRollBackToTheirOwnSavepoint)
{
    db::SavepointGuard outer(db());
    EXPECT_TRUE(outer.ownsTransaction());
    insert("A");
    {
        db::SavepointGuard inner(db());
        EXPECT_FALSE(inner.ownsTransaction());
        insert("B");
        {
            db::SavepointGuard innermost(db());
            insert("C");
        } // left without commit
        inner.commit();
    }
    {
        db::SavepointGuard dropped(db());
        insert("D");
        dropped.rollback();
    }
    outer.commit();
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(codes(), QStringLiteral("A,B"));
}

// Another desk holds what the save writes (a row lock on PostgreSQL, the
// file's write lock on SQLite) for longer than this desk waits: the save is
// tried again, then the clerk is told in Korean that another desk was
// changing the same rows, and nothing of the driver's words.
TEST_P(SaveRunTest, ASaveThatMeetsAnotherDesksLockIsSaidInKorean)
{
    insert("A");
    auto other = testDb().openSecond(QStringLiteral("other"));
    other->startTransaction();
    other->exec(QStringLiteral("UPDATE ZT_SAVE SET CODE = 'A' WHERE CODE = 'A'"));
    db().exec(GetParam() == db::Engine::Postgres ? QStringLiteral("SET lock_timeout = 150")
                                                 : QStringLiteral("PRAGMA busy_timeout = 50"));
    const auto save = [&] {
        framework::runAction([&] {
            framework::saveInTransaction(db(), [&] {
                db::Query q(db(), QStringLiteral("UPDATE ZT_SAVE SET CODE = 'B' WHERE CODE = 'A'"));
                q.execSql();
            });
        });
    };
    save();
    const QStringList errors = prompter.texts(QStringLiteral("error"));
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_EQ(errors[0], SaveRunSaveFailed + db::ConflictText);
    for (const QString &e : errors)
        for (const char *word : {"lock", "busy", "ERROR", "timeout"})
            EXPECT_FALSE(e.contains(QLatin1String(word), Qt::CaseInsensitive)) << e.toStdString();
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(codes(), QStringLiteral("A"));

    // Once the other desk is done, the same save goes through.
    other->rollback();
    prompter.clear();
    save();
    EXPECT_TRUE(prompter.shown.empty()) << prompter.last().toStdString();
    EXPECT_EQ(codes(), QStringLiteral("B"));
}

// The connection is gone and the server cannot be reached (PostgreSQL
// refuses the connection; a SQLite file's folder is gone): the save says so
// in Korean, not with the driver's "Connection refused ... QPSQL".
TEST_P(SaveRunTest, ASaveWhileTheServerIsDownIsSaidInKorean)
{
    const db::ConnectionSettings kept = db().settings();
    db::ConnectionSettings down = kept;
    if (GetParam() == db::Engine::Postgres)
        down.port = 1;
    else
        down.file = kept.file + QStringLiteral(".gone/nuve.db");
    db().setSettings(down);
    framework::runAction([&] { framework::saveInTransaction(db(), [&] { insert("A"); }); });
    const QStringList errors = prompter.texts(QStringLiteral("error"));
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_EQ(errors[0], SaveRunSaveFailed + db::ConnectFailedText);
    for (const QString &e : errors)
        for (const char *word : {"QPSQL", "QSQLITE", "refused", "could not", "Unable", "Error opening"})
            EXPECT_FALSE(e.contains(QLatin1String(word), Qt::CaseInsensitive)) << e.toStdString();
    db().setSettings(kept);
    db().open();
    EXPECT_EQ(codes(), QString());
}

NUVE_DB_TEST(SaveRunTest);

} // namespace
