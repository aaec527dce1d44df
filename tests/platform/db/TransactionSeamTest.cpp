#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/SavepointGuard.h"
#include "tests/support/HeldRow.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class TransactionSeamTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db().exec(u"CREATE TABLE ZT_SEAM (CODE VARCHAR(10) NOT NULL PRIMARY KEY)"_s);
    }
    void add(const QString &code) { db().exec(u"INSERT INTO ZT_SEAM (CODE) VALUES ('%1')"_s.arg(code)); }
    QString codes()
    {
        QStringList out;
        db::Query q(db(), u"SELECT CODE FROM ZT_SEAM ORDER BY CODE"_s);
        for (q.open(); !q.eof(); q.next())
            out << q.asString(u"CODE"_s);
        return out.join(u',');
    }
};

TEST_P(TransactionSeamTest, WorkThatReturnsFalseIsUndoneOnlyItself)
{
    // Its own transaction: nothing stays, nothing is raised.
    EXPECT_FALSE(db::runTransactionIf(db(), [&] {
        add(u"A"_s);
        return false;
    }));
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(codes(), QString());

    // Inside another's: its savepoint goes, the owner's work and transaction stay.
    db::runTransaction(db(), [&] {
        add(u"O"_s);
        EXPECT_FALSE(db::runTransactionIf(db(), [&] {
            add(u"B"_s);
            return false;
        }));
        EXPECT_TRUE(db::runTransactionIf(db(), [&] {
            add(u"C"_s);
            return true;
        }));
    });
    EXPECT_EQ(codes(), u"C,O"_s);
}

TEST_P(TransactionSeamTest, AJoinedStepIsTheOwnersToKeepOrUndo)
{
    // Alone it is its own transaction: a throw undoes it.
    EXPECT_THROW(db::joinTransaction(db(),
                                     [&] {
                                         add(u"A"_s);
                                         add(u"A"_s);
                                     }),
                 db::DbError);
    EXPECT_FALSE(db().inTransaction());
    db::joinTransaction(db(), [&] { add(u"B"_s); });
    EXPECT_EQ(codes(), u"B"_s);

    // Inside another's it neither commits nor sets a savepoint: the owner's
    // undo takes the step with it.
    db::SavepointGuard owner(db());
    db::joinTransaction(db(), [&] { add(u"C"_s); });
    EXPECT_TRUE(db().inTransaction());
    owner.rollback();
    EXPECT_EQ(codes(), u"B"_s);
}

// What work changes outside the database (a key shown on the screen) is put
// back each time its transaction is undone: every attempt after a conflict
// starts from the caller's value, and work that fails or declines for good
// leaves it as it was; work that stays keeps what it set.
TEST_P(TransactionSeamTest, WhatWorkSetOutsideIsPutBackWheneverItIsUndone)
{
    struct Case {
        const char *name;
        bool inside; // someone else's transaction is open around it
        int conflicts;
        bool declines;
        int runs;
        bool stays;
    };
    const Case cases[] = {
        {"saved at once", false, 0, false, 1, true},
        {"saved on the last retry", false, db::ConflictRetries, false, 1 + db::ConflictRetries, true},
        {"refused every time", false, 9, false, 1 + db::ConflictRetries, false},
        {"declined", false, 0, true, 1, false},
        {"refused inside another's transaction", true, 1, false, 1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db().exec(u"DELETE FROM ZT_SEAM"_s);
        QString key = u"OLD"_s;
        QStringList startedFrom;
        int runs = 0;
        if (c.inside) db().startTransaction();
        try {
            db::runTransactionIf(
                db(),
                [&] {
                    startedFrom << key;
                    key = u"K%1"_s.arg(++runs);
                    add(key);
                    if (runs <= c.conflicts) raiseConflict(db());
                    return !c.declines;
                },
                [&] { key = u"OLD"_s; });
        } catch (const db::DbError &e) {
            EXPECT_TRUE(e.isConflict()) << e.text().toStdString();
        }
        if (c.inside) db().commit();
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(startedFrom, QStringList(runs, u"OLD"_s));
        EXPECT_EQ(key, c.stays ? u"K%1"_s.arg(runs) : u"OLD"_s);
        EXPECT_EQ(codes(), c.stays ? key : QString());
    }
}

NUVE_DB_TEST(TransactionSeamTest);

} // namespace
