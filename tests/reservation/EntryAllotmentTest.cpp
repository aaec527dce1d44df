/*
 * Checks the statement from reservation::Forecast::allotmentSql against a small database, then
 * against faked SQLite statistics. SetUp lays out two contracts, the account and member rows, four
 * calendar days and three bookings. The first test reads the window's rows in date order. The
 * second reads only the statement's query plan. Both bind TODAY and LAST, the first and last day
 * of the window, as yyyyMMdd strings.
 */
#include "reservation/EntryForecast.h"

#include "platform/db/Query.h"
#include "tests/support/TestDb.h"

#include <QDate>
#include <QRegularExpression>

namespace
{

// The per-date allotments of the corporate contracts less the rooms their
// accounts hold: two contracts, one corporate account with a family member's
// booking, and bookings that must not count (another member's, a cancelled one).
class EntryAllotmentTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Offsets count from the server's day, so date(0) is the day the database itself reports
        // as today.
        today = QDate::fromString(db().serverToday(), QStringLiteral("yyyyMMdd"));
        // Contract 11 gives five S rooms and one G room a night (ITEM1, ITEM2), and contract 12
        // gives three S rooms. Only 0012345600 carries bond code 04 with nation code 11, and
        // 0012345601 is a family member under it.
        for (const char *sql : {
                 "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2) VALUES ('A0041', '11', '계약1', '5', "
                 "'1')",
                 "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2) VALUES ('A0041', '12', '계약2', '3', "
                 "'')",
                 "INSERT INTO AA010MS (MEMBER_NO, BOND_CODE, FULL_PAYMENT_CODE, NATION_CODE) VALUES "
                 "('0012345600', '04', 'Y', '11'), ('0077777700', NULL, 'Y', '12')",
                 "INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO) VALUES ('0012345600', '법인', "
                 "'0012345600'), ('0012345601', '가족', '0012345600'), ('0077777700', '개인', '0077777700')",
             })
            exec(QString::fromUtf8(sql));
        // One calendar row per day of the window, days 0 to 3; the conflict clause leaves standing
        // any of these rows already present.
        for (int d = 0; d <= 3; ++d)
            exec(QStringLiteral("INSERT INTO ZX020MS (USE_DATE) VALUES ('%1') ON CONFLICT DO NOTHING").arg(date(d)));
        // Only this booking counts: two S rooms on the nights of days 1 and 2 take contract 11
        // from 5 to 3 and the total from 8 to 6.
        booking("9900000001", "R", "0012345601", 1, 2, 2);
        booking("9900000002", "R", "0077777700", 1, 1, 1); // not a corporate account
        booking("9900000003", "C", "0012345600", 2, 1, 4); // cancelled
    }

    // Builds a yyyyMMdd string of the server's day plus `days`; date(3) is the last day of the
    // first test's window.
    QString date(int days) const { return today.addDays(days).toString(QStringLiteral("yyyyMMdd")); }

    // Writes a reservation header whose checkout is checkin plus nights, and one night row per
    // night at 100000. For example, from 1 with 2 nights gives night rows for days 1 and 2 and a
    // checkout on day 3.
    void booking(const char *no, const char *status, const char *member, int from, int nights, int rooms)
    {
        exec(QStringLiteral("INSERT INTO CA010MS (RSV_NO, STATUS_CODE, MEMBER_NO, UPJANG_CODE, ROOM_TYPE, "
                            "CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, ROOM_CNT) VALUES ('%1', '%2', '%3', '1002', 'S', "
                            "'%4', %5, '%6', %7)")
                 .arg(QLatin1String(no), QLatin1String(status), QLatin1String(member), date(from))
                 .arg(nights)
                 .arg(date(from + nights))
                 .arg(rooms));
        for (int n = 0; n < nights; ++n)
            exec(QStringLiteral("INSERT INTO CA011DT (RSV_NO, USE_DATE, USE_AMT) VALUES ('%1', '%2', 100000)")
                     .arg(QLatin1String(no), date(from + n)));
    }

    QDate today;
};
NUVE_DB_TEST(EntryAllotmentTest);

TEST_P(EntryAllotmentTest, EachDateShowsTheContractsLessTheRoomsTheirAccountsHold)
{
    // Ordering by the first column, checked below as USE_DATE, lets the rows be compared day by
    // day.
    db::Query q(db(), reservation::Forecast::allotmentSql() + QStringLiteral(" ORDER BY 1"));
    q.setParam(QStringLiteral("TODAY"), date(0));
    // LAST is inclusive: day 3 comes back as the fourth row.
    q.setParam(QStringLiteral("LAST"), date(3));
    q.open();
    struct Day {
        int offset;
        int total, first, second;
    };
    // Two rooms of contract 11 on the first two nights; nothing else counts.
    for (const Day &want : {Day{0, 8, 5, 3}, Day{1, 6, 3, 3}, Day{2, 6, 3, 3}, Day{3, 8, 5, 3}}) {
        ASSERT_FALSE(q.eof()) << want.offset;
        EXPECT_EQ(q.asString(QStringLiteral("USE_DATE")), date(want.offset));
        EXPECT_EQ(q.asInt(QStringLiteral("S_TOT")), want.total) << want.offset;
        EXPECT_EQ(q.asInt(QStringLiteral("S_11")), want.first) << want.offset;
        EXPECT_EQ(q.asInt(QStringLiteral("S_12")), want.second) << want.offset;
        // Every booking here is of room type S, so G_11 stays at contract 11's one G room on every
        // day.
        EXPECT_EQ(q.asInt(QStringLiteral("G_11")), 1) << want.offset;
        q.next();
    }
    // Exactly four rows, one per calendar day from TODAY to LAST.
    EXPECT_TRUE(q.eof());
}

// SQLite's statistics count every unset bond code as one value, so at the
// resort's size they take the corporate accounts for a third of all
// memberships. Under such statistics the statement must still start from the
// accounts, not from every night of the window.
TEST_P(EntryAllotmentTest, StartsFromTheCorporateAccountsWhateverTheStatisticsSay)
{
    if (GetParam() != db::Engine::Sqlite) GTEST_SKIP() << "PostgreSQL keeps the share of unset values apart";
    // ANALYZE creates sqlite_stat1; its own rows are then deleted and replaced by the table below.
    db().exec(QStringLiteral("ANALYZE"));
    db().exec(QStringLiteral("DELETE FROM sqlite_stat1"));
    // Index, rows, then rows per value of the leading 1, 2 ... columns.
    const char *const stats[][3] = {
        {"AA010MS", "sqlite_autoindex_AA010MS_1", "150018 1"},
        {"AA010MS", "IX_AA010MS_BOND", "150018 50006 50006"},
        {"AA010MS", "IX_AA010MS_BOND_SET", "150018 50006 50006"},
        {"BB010MS", "sqlite_autoindex_BB010MS_1", "200000 1"},
        {"BB010MS", "IX_BB010MS_01", "200000 2"},
        {"CA010MS", "sqlite_autoindex_CA010MS_1", "1100000 1"},
        {"CA010MS", "IX_CA010MS_01", "1100000 3"},
        {"CA010MS", "IX_CA010MS_02", "1100000 1000"},
        {"CA011DT", "sqlite_autoindex_CA011DT_1", "2200000 2 1"},
        {"CA011DT", "IX_CA011DT_01", "2200000 2000"},
        {"ZX020MS", "sqlite_autoindex_ZX020MS_1", "1100 1"},
    };
    // The bond indexes claim 50006 rows per value out of 150018, about a third, which is the skew
    // the planner must not follow.
    for (const auto &s : stats) {
        db::Query put(db(), QStringLiteral("INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES (:T, :I, :S)"));
        put.setParam(QStringLiteral("T"), QString::fromLatin1(s[0]));
        put.setParam(QStringLiteral("I"), QString::fromLatin1(s[1]));
        put.setParam(QStringLiteral("S"), QString::fromLatin1(s[2]));
        put.execSql();
    }
    db().exec(QStringLiteral("ANALYZE sqlite_schema")); // reads the statistics again
    // Cached prepared statements keep their old plans, so clearing them makes the plan below use
    // the new statistics.
    db().clearStatementCache();

    db::Query plan(db(), QStringLiteral("EXPLAIN QUERY PLAN ") + reservation::Forecast::allotmentSql());
    plan.setParam(QStringLiteral("TODAY"), date(0));
    plan.setParam(QStringLiteral("LAST"), date(100));
    plan.open();
    // Only SEARCH or SCAN steps over aliases A, B, C and N are kept, in the order SQLite lists its
    // loops, which is the join order.
    static const QRegularExpression step(QStringLiteral("^(SEARCH|SCAN) (A|B|C|N)\\b"));
    QStringList order, lines;
    for (; !plan.eof(); plan.next()) {
        const QString detail = plan.asString(QStringLiteral("detail"));
        lines << detail;
        const auto m = step.match(detail);
        if (m.hasMatch()) order << m.captured(2);
    }
    // Accounts first, nights last; on failure the whole plan is printed.
    EXPECT_EQ(order, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("N")}))
        << lines.join(u'\n').toStdString();
}

} // namespace
