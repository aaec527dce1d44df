#include "tests/lottery/LotteryFixture.h"

using namespace Qt::StringLiterals;

namespace
{

using QuotaTakeTest = LotteryTest;

// The quota's own check is the condition of every take and give-back: a
// quota changed behind the round's back stops the confirmation with the
// message, and the round keeps its wins and its rooms as they were.
TEST_P(QuotaTakeTest, AQuotaChangedMeanwhileStopsTheConfirmation)
{
    const QString lot = makeRound(10, 19);
    ASSERT_TRUE(run("PR_CFI040_02", lot).isEmpty());
    ASSERT_TRUE(addCriterion(lot, "01", 1, 10, date(0), date(5)).isEmpty());
    apply(lot, "0020000100", {{12, 2}});
    apply(lot, "0020000200", {{12, 1}});
    for (const char *proc : {"PR_CFI030_01", "PR_CFI030_02", "PR_CFI050_03"})
        ASSERT_TRUE(run(proc, lot).isEmpty()) << proc;
    const QString wins = u"SELECT COUNT(*) FROM CF020DT WHERE WIN_YN = 'Y'"_s;
    const QString taken = u"SELECT SUM(WIN_CNT) FROM CF040MS"_s;
    ASSERT_EQ(scalar(wins), u"2"_s);
    ASSERT_EQ(scalar(taken), u"3"_s);

    // Day 13's room was handed back elsewhere: giving it back again would
    // leave the quota below nothing.
    db::Query q(db(), u"UPDATE CF040MS SET WIN_CNT = 0 WHERE USE_DATE = :D"_s);
    q.setParam(u"D"_s, date(13));
    q.execSql();
    EXPECT_EQ(run("PR_CFI050_03", lot), u"추첨 포캐스팅이 그 사이에 변경되었습니다. 다시 실행하십시오."_s);
    EXPECT_EQ(scalar(wins), u"2"_s);
    EXPECT_EQ(scalar(taken), u"2"_s);
}

NUVE_DB_TEST(QuotaTakeTest);

} // namespace
