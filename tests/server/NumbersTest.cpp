/*
 * Checks the server's key generators against a T_LOG table that already holds rows before any
 * number is taken, so each first answer must start above the highest existing key in its scope.
 * After that, later answers come from a counter that keeps counting even when rows are deleted.
 * Numeric keys go through nextKey, which can be narrowed by equality on scope columns. Prefixed
 * fixed-width codes go through nextCode, and reservation numbers through nextReservationNo. Names
 * that are not plain identifiers must throw before any SQL runs.
 */
#include "server/Numbers.h"
#include "platform/db/Query.h"
#include "tests/support/TestDb.h"

namespace
{

// Keys of every kind, each over rows written before (a database brought
// over, or another program's rows): the next key is above them.
class NumbersTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // KEY_SEQ is the numeric key, MEMBER_NO and DAY serve as scope columns, and CODE holds the
        // text keys.
        db().exec(QStringLiteral("CREATE TABLE T_LOG (MEMBER_NO VARCHAR(10) NOT NULL, DAY VARCHAR(8) NOT NULL, "
                                 "KEY_SEQ BIGINT NOT NULL, CODE VARCHAR(10))"));
        // Member 0012345600 holds keys 1 and 2 on 20260101 and key 9 on 20260102, and member
        // 0099999900 holds key 30. PKXXXXXXXX carries the PK prefix but no digits.
        for (const auto &[member, day, key, code] :
             std::vector<std::tuple<const char *, const char *, int, const char *>>{
                 {"0012345600", "20260101", 1, "PK00000007"},
                 {"0012345600", "20260101", 2, "PK00000041"},
                 {"0012345600", "20260102", 9, "PKXXXXXXXX"},
                 {"0099999900", "20260101", 30, "QQ00000900"}}) {
            db::Query q(db(),
                        QStringLiteral("INSERT INTO T_LOG (MEMBER_NO, DAY, KEY_SEQ, CODE) VALUES (:M, :D, :K, :C)"));
            q.setParam(QStringLiteral("M"), QString::fromLatin1(member));
            q.setParam(QStringLiteral("D"), QString::fromLatin1(day));
            q.setParam(QStringLiteral("K"), key);
            q.setParam(QStringLiteral("C"), QString::fromLatin1(code));
            q.execSql();
        }
    }
    // Builds a KeyColumn on T_LOG.KEY_SEQ; each scope pair names a column and the value rows must
    // hold in it, and an empty scope means the whole table.
    static server::KeyColumn key(QList<std::pair<QString, QVariant>> scope = {})
    {
        return {QStringLiteral("T_LOG"), QStringLiteral("KEY_SEQ"), std::move(scope)};
    }
    static std::pair<QString, QVariant> member(const char *no)
    {
        return {QStringLiteral("MEMBER_NO"), QString::fromLatin1(no)};
    }
    static std::pair<QString, QVariant> day(const char *d) { return {QStringLiteral("DAY"), QString::fromLatin1(d)}; }
};
NUVE_DB_TEST(NumbersTest);

TEST_P(NumbersTest, EveryKindOfKeyStartsAboveTheRowsItsScopeHolds)
{
    struct Case {
        const char *what;
        server::KeyColumn key;
        qint64 first;
    };
    // Each first value is the scope's highest KEY_SEQ plus one: 30 over the whole table gives 31,
    // member 0012345600 holds 1, 2 and 9 so 10, adding day 20260101 leaves 1 and 2 so 3, and a
    // member with no rows starts at 1.
    const std::vector<Case> cases{
        {"the whole table", key(), 31},
        {"a member with entries 1 and 2 (and 9 on another day)", key({member("0012345600")}), 10},
        {"a member and a day", key({member("0012345600"), day("20260101")}), 3},
        {"another day of that member", key({member("0012345600"), day("20260102")}), 10},
        {"a member without rows", key({member("0055555500")}), 1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(server::nextKey(db(), c.key), c.first) << c.what;
        // No row is inserted between the two calls, yet first + 1 is expected, so a scope keeps
        // its own counter once it has started.
        EXPECT_EQ(server::nextKey(db(), c.key), c.first + 1) << c.what << ": then on from the counter";
    }
    // A table over a database link: the LMS agent's log.
    db().exec(QStringLiteral("INSERT INTO LMS.SMSQ_SEND_LOG (MSG_SEQ, DEST_NO) VALUES (77, '0101')"));
    // The row is written as LMS.SMSQ_SEND_LOG but the key is asked for as SMSQ_SEND_LOG@LMS, so 78
    // = 77 + 1 holds only if both forms reach the same rows.
    EXPECT_EQ(server::nextKey(db(), {QStringLiteral("SMSQ_SEND_LOG@LMS"), QStringLiteral("MSG_SEQ")}), 78);
    // Numbers handed out stay handed out, even when their rows are gone.
    db().exec(QStringLiteral("DELETE FROM T_LOG"));
    // The loop's two calls left the whole-table counter at 32; with T_LOG now empty, 33 is
    // expected, so the counter, not the rows, decides from here on.
    EXPECT_EQ(server::nextKey(db(), key()), 33);
}

TEST_P(NumbersTest, TextKeysStartAboveTheHighestOfTheirFormOnly)
{
    // With prefix PK and width 8 the highest numeric suffix is 41, giving PK00000042; the
    // following 43 comes from the counter.
    const server::KeyColumn code{QStringLiteral("T_LOG"), QStringLiteral("CODE")};
    // "PKXXXXXXXX" and another prefix are no such keys.
    EXPECT_EQ(server::nextCode(db(), code, QStringLiteral("PK"), 8), QStringLiteral("PK00000042"));
    EXPECT_EQ(server::nextCode(db(), code, QStringLiteral("PK"), 8), QStringLiteral("PK00000043"));
    // Scoped to member 0099999900 with prefix QQ, the existing 900 becomes 901.
    EXPECT_EQ(server::nextCode(db(), {QStringLiteral("T_LOG"), QStringLiteral("CODE"), {member("0099999900")}},
                               QStringLiteral("QQ"), 8),
              QStringLiteral("QQ00000901"));

    // Reservation numbers: above the highest of the hotel and the golf books.
    db().exec(
        QStringLiteral("INSERT INTO CA010MS (RSV_NO, STATUS_CODE, UPJANG_CODE, CHECKIN_DATE, NIGHTS, "
                       "CHECKOUT_DATE, ROOM_CNT) VALUES ('9900000300', 'R', '1002', '20260101', 1, '20260102', 1)"));
    // CA020MS's 9900000500 is above CA010MS's 9900000300, so 9900000501 follows; 1200009999 is
    // numerically lower and changes nothing here.
    db().exec(QStringLiteral("INSERT INTO CA020MS (RSV_NO, STATUS_CODE, COME_DATE, COME_TIME, COURSE_CODE) VALUES "
                             "('9900000500', 'RR', '20260101', '0730', 'IC'), ('1200009999', 'RR', '20260101', "
                             "'0738', 'IC')"));
    EXPECT_EQ(server::nextReservationNo(db()), QStringLiteral("9900000501"));
    EXPECT_EQ(server::nextReservationNo(db()), QStringLiteral("9900000502"));
}

TEST_P(NumbersTest, NamesThatAreNoPlainIdentifiersAreRefused)
{
    // Each bad KeyColumn carries SQL in the table, the column or a scope column name, and each
    // must throw db::DbError.
    for (const server::KeyColumn &bad :
         {server::KeyColumn{QStringLiteral("T_LOG; DELETE FROM T_LOG"), QStringLiteral("KEY_SEQ")},
          server::KeyColumn{QStringLiteral("T_LOG"), QStringLiteral("MAX(KEY_SEQ)")},
          server::KeyColumn{
              QStringLiteral("T_LOG"), QStringLiteral("KEY_SEQ"), {{QStringLiteral("1=1 OR DAY"), QString()}}}})
        EXPECT_THROW(server::nextKey(db(), bad), db::DbError) << bad.table.toStdString();
    // The count of 4 afterwards shows that none of the embedded statements ran.
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM T_LOG")), QStringLiteral("4"));
}

// The old entry point keeps working for callers that pass their own floor.
TEST_P(NumbersTest, NamedCountersStillTakeTheirCallersFloor)
{
    EXPECT_EQ(server::nextNumber(db(), QStringLiteral("T_LOG_OLD"), 12), 13);
    EXPECT_EQ(server::nextNumber(db(), QStringLiteral("T_LOG_OLD")), 14);
    // T_LOG holds key 30 on 20260101, yet 6 is expected, so here the caller's floor of 5 decides,
    // not the rows.
    EXPECT_EQ(server::nextDayKey(db(), QStringLiteral("T_LOG"), QStringLiteral("20260101"), 5), 6);
}

} // namespace
