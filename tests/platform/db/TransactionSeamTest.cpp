#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/SavepointGuard.h"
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

NUVE_DB_TEST(TransactionSeamTest);

} // namespace
