#include "tests/support/LotteryFixture.h"

#include <latch>
#include <thread>

using namespace Qt::StringLiterals;

namespace
{

class QuotaTakeTest : public LotteryTest
{
protected:
    // A round over days 10..19 with its quotas (2 rooms a night) generated
    // and one criterion that scores for every application.
    QString quotaRound()
    {
        QString lot;
        roundWithQuotas(lot);
        return lot;
    }
    void rooms(int day, int n)
    {
        db::Query q(db(), u"UPDATE CF040MS SET USE_CNT = :N WHERE USE_DATE = :D AND ROOM_TYPE = 'G' AND "
                          "COMMODITY_TYPE = 'E'"_s);
        q.setParam(u"N"_s, n);
        q.setParam(u"D"_s, date(day));
        q.execSql();
    }
    QString confirm(const QString &lot)
    {
        for (const char *proc : {"PR_CFI030_01", "PR_CFI030_02", "PR_CFI050_03"})
            if (const QString e = run(proc, lot); !e.isEmpty()) return e;
        return {};
    }
    QString adjust(const QString &lot, const QString &accept, int wish, const char *flag, db::Database *on = nullptr)
    {
        return call(u"PR_CFI060_03"_s,
                    {{u"ALOT_CNT"_s, lot},
                     {u"AACCEPT_NO"_s, accept},
                     {u"AWISH_CNT"_s, QString::number(wish)},
                     {u"AWIN_YN"_s, QString::fromLatin1(flag)},
                     {u"AU_EMP_NO"_s, u"D0001"_s},
                     {u"AU_IP"_s, u"10.0.0.1"_s},
                     {u"AEDITSTATUS"_s, u"1"_s}},
                    nullptr, on);
    }
    QString winners()
    {
        return joined(u"SELECT ACCEPT_NO || ':' || WISH_CNT || RAO_YN FROM CF020DT WHERE WIN_YN = 'Y' ORDER BY "
                      "ACCEPT_NO, WISH_CNT"_s);
    }
    // What each quota night has given away, hotel and village.
    QString taken()
    {
        return joined(u"SELECT 'H' || USE_DATE || ROOM_TYPE || COMMODITY_TYPE || ':' || WIN_CNT FROM CF040MS WHERE "
                      "WIN_CNT <> 0 UNION ALL SELECT 'V' || USE_DATE || ROOM_TYPE || ':' || WIN_CNT FROM CF050MS "
                      "WHERE WIN_CNT <> 0 ORDER BY 1"_s);
    }
    // Nights of the hotel quotas whose rooms given away differ from the won
    // wishes that need them.
    QString outOfStep()
    {
        return scalar(u"SELECT COUNT(*) FROM CF040MS Q WHERE Q.WIN_CNT <> (SELECT COUNT(*) FROM CF020DT D WHERE "
                      "D.WIN_YN = 'Y' AND D.UPJANG_CODE = Q.UPJANG_CODE AND D.ROOM_TYPE = Q.ROOM_TYPE AND "
                      "D.COMMODITY_TYPE = Q.COMMODITY_TYPE AND Q.USE_DATE >= D.CHECKIN_DATE AND Q.USE_DATE < "
                      "D.CHECKOUT_DATE)"_s);
    }
};

// The quota's own check is the condition of every take and give-back: a
// quota changed behind the round's back stops the confirmation with the
// message, and the round keeps its wins and its rooms as they were.
TEST_P(QuotaTakeTest, AQuotaChangedMeanwhileStopsTheConfirmation)
{
    QString lot;
    ASSERT_NO_FATAL_FAILURE(roundWithQuotas(lot));
    apply(lot, "0020000100", {{12, 2}});
    apply(lot, "0020000200", {{12, 1}});
    ASSERT_NO_FATAL_FAILURE(confirmRound(lot));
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

// A wish that cannot be met (a night without a room left, or without a
// quota row) takes no place on its other nights: the wishes behind it get
// them. Applications are ranked in the order they were filed.
TEST_P(QuotaTakeTest, AWishThatCannotBeMetHoldsNoRoomOnItsOtherNights)
{
    const struct {
        const char *name;
        int rooms12, rooms13; // -1: no quota row
        QList<Wish> wishes;   // one application each, in rank order
        const char *won;      // the applications (1-based, in filing order) that win
    } cases[] = {
        {"night 13 has no room", 1, 0, {{12, 2}, {12, 1}}, "2"},
        {"night 13 has no quota row", 1, -1, {{12, 2}, {12, 1}}, "2"},
        {"night 13 taken in the same pass", 1, 1, {{13, 1}, {12, 2}, {12, 1}}, "1,3"},
        {"the taker of night 12 behind a loser", 1, 1, {{13, 1}, {12, 2}, {12, 1}, {12, 1}}, "1,3"},
        {"both nights free", 2, 2, {{12, 2}, {12, 1}}, "1,2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM CF041DT");
        exec("DELETE FROM CF020DT");
        exec("DELETE FROM CF030MS");
        exec("DELETE FROM CF020MS");
        exec("DELETE FROM CF040MS");
        const QString lot = quotaRound();
        rooms(12, c.rooms12);
        rooms(13, std::max(c.rooms13, 0));
        if (c.rooms13 < 0) {
            db::Query q(db(), u"DELETE FROM CF040MS WHERE USE_DATE = :D"_s);
            q.setParam(u"D"_s, date(13));
            q.execSql();
        }
        QStringList accepts;
        for (const Wish &w : c.wishes)
            accepts << apply(lot, "0020000200", {w});
        ASSERT_TRUE(confirm(lot).isEmpty());
        QStringList won;
        for (const QString &n : QString::fromLatin1(c.won).split(u','))
            won << accepts.at(n.toInt() - 1) + u":1N"_s;
        EXPECT_EQ(winners(), won.join(u','));
        EXPECT_EQ(outOfStep(), u"0"_s);
        exec("DELETE FROM CF010DT");
        exec("DELETE FROM CF010MS");
    }
}

// Turning a flag by hand takes or gives back the wish's nights with it (the
// village's too), refuses a win the quota has no room for, and a repeated
// confirmation starts from what the round holds: it comes out as the same
// round confirmed from scratch.
TEST_P(QuotaTakeTest, AdjustedWinsMoveTheirNightsAndARepeatedRunStartsFromThem)
{
    const QString lot = quotaRound();
    const QString a1 = apply(lot, "0020000200", {{12, 2}});
    const QString a2 = apply(lot, "0020000200", {{12, 1}});
    const QString a3 = apply(lot, "0020000200", {{12, 1}});
    const QString a4 = apply(lot, "0020000200", {{15, 1}});
    exec("UPDATE CF020DT SET RAO_ACCEPT_YN = 'Y'");
    ASSERT_TRUE(run("PR_CFI041_02", lot).isEmpty());
    ASSERT_TRUE(confirm(lot).isEmpty());
    ASSERT_TRUE(run("PR_CFI050_05", lot).isEmpty());
    const QString scratchWinners = winners(), scratchTaken = taken();
    ASSERT_EQ(scratchWinners, QStringList({a1 + u":1Y"_s, a2 + u":1N"_s, a4 + u":1Y"_s}).join(u','));

    // Night 12 is full: a3 cannot win, and nothing moves.
    EXPECT_EQ(adjust(lot, a3, 1, "Y"), u"%1 일자 G 객실의 추첨객실수가 남아 있지 않아 당첨으로 바꿀 수 없습니다."_s.arg(
                                           today.addDays(12).toString(u"yyyy-MM-dd"_s)));
    EXPECT_EQ(taken(), scratchTaken);
    // a1 loses its win and its village room; a3 takes the room a2 gives up.
    EXPECT_EQ(adjust(lot, a1, 1, "N"), QString());
    EXPECT_EQ(adjust(lot, a2, 1, "N"), QString());
    EXPECT_EQ(adjust(lot, a3, 1, "Y"), QString());
    EXPECT_EQ(adjust(lot, a3, 1, "Y"), QString()) << "the same flag again takes nothing more";
    EXPECT_EQ(winners(), QStringList({a3 + u":1N"_s, a4 + u":1Y"_s}).join(u','));
    EXPECT_EQ(outOfStep(), u"0"_s);
    EXPECT_EQ(scalar(u"SELECT SUM(WIN_CNT) FROM CF050MS"_s), u"1"_s);
    // Nor may a quota drop below what is won now; its refusal shows the date
    // as the screens do.
    EXPECT_EQ(call(u"PR_CFI040_01"_s, {{u"AUSE_DATE"_s, date(12)},
                                       {u"AUPJANG_CODE"_s, u"1002"_s},
                                       {u"AROOM_TYPE"_s, u"G"_s},
                                       {u"ACOMMODITY_TYPE"_s, u"E"_s},
                                       {u"AUSE_CNT"_s, u"0"_s}}),
              u"추첨객실수는 이미 당첨된 객실수보다 적을 수 없습니다. (%1 G)"_s.arg(
                  today.addDays(12).toString(u"yyyy-MM-dd"_s)));

    ASSERT_EQ(run("PR_CFI050_03", lot), QString());
    ASSERT_EQ(run("PR_CFI050_05", lot), QString());
    EXPECT_EQ(winners(), scratchWinners);
    EXPECT_EQ(taken(), scratchTaken);

    // a4 moves its won stay to night 16 after the results: the round still
    // holds night 15, and that is what the next run gives back.
    ASSERT_TRUE(call(u"PR_CFI020_02"_s, {{u"ALOT_CNT"_s, lot},
                                         {u"AACCEPT_NO"_s, a4},
                                         {u"AEDITSTATUS"_s, u"1"_s},
                                         {u"AWISH_CNT"_s, u"1"_s},
                                         {u"AUPJANG_CODE"_s, u"1002"_s},
                                         {u"AROOM_TYPE"_s, u"G"_s},
                                         {u"ACOMMODITY_TYPE"_s, u"E"_s},
                                         {u"ACHECKIN_DATE"_s, date(16)},
                                         {u"ANIGHTS"_s, u"1"_s},
                                         {u"ARAO_ACCEPT_YN"_s, u"Y"_s}})
                    .isEmpty());
    ASSERT_EQ(run("PR_CFI050_03", lot), QString());
    ASSERT_EQ(run("PR_CFI050_05", lot), QString());
    EXPECT_EQ(winners(), scratchWinners);
    EXPECT_EQ(taken(), QString(scratchTaken).replace(date(15), date(16)));

    // Withdrawing the application gives its rooms back.
    ASSERT_EQ(call(u"PR_CFI020_01"_s, {{u"ALOT_CNT"_s, lot}, {u"AACCEPT_NO"_s, a4}, {u"AEDITSTATUS"_s, u"3"_s}}),
              QString());
    QStringList left = scratchTaken.split(u',');
    left.removeIf([&](const QString &night) { return night.contains(date(15)); });
    EXPECT_EQ(taken(), left.join(u','));
}

// Desks of two rounds turn a lost wish to a win for the same last room at
// once, many times: one of them gets it, the other is refused, and the night
// is never oversold.
TEST_P(QuotaTakeTest, TwoDesksWinningTheLastRoomAtOnce)
{
    if (GetParam() != db::Engine::Postgres) GTEST_SKIP() << "SQLite serialises writers";
    const QString lot1 = quotaRound();
    const QString lot2 = makeRound(10, 19);
    const QString accepts[] = {apply(lot1, "0020000200", {{12, 1}}), apply(lot2, "0020000200", {{11, 2}})};
    const QString lots[] = {lot1, lot2};
    rooms(12, 1);
    const QString won = u"SELECT COUNT(*) FROM CF020DT WHERE WIN_YN = 'Y'"_s;
    for (int round = 0; round < 10; ++round) {
        std::latch start(2);
        QString results[2];
        std::vector<std::thread> desks;
        for (int w = 0; w < 2; ++w)
            desks.emplace_back([&, w] {
                auto conn = testDb().openSecond(u"desk-%1-%2"_s.arg(round).arg(w));
                start.arrive_and_wait();
                results[w] = adjust(lots[w], accepts[w], 1, "Y", conn.get());
            });
        for (std::thread &t : desks)
            t.join();
        EXPECT_EQ(int(results[0].isEmpty()) + int(results[1].isEmpty()), 1)
            << results[0].toStdString() << " | " << results[1].toStdString();
        ASSERT_EQ(scalar(won), u"1"_s);
        EXPECT_EQ(scalar(u"SELECT WIN_CNT FROM CF040MS WHERE USE_DATE = '%1' AND ROOM_TYPE = 'G' AND COMMODITY_TYPE "
                         "= 'E'"_s.arg(date(12))),
                  u"1"_s);
        EXPECT_EQ(outOfStep(), u"0"_s);
        for (int w = 0; w < 2; ++w)
            if (results[w].isEmpty()) {
                ASSERT_EQ(adjust(lots[w], accepts[w], 1, "N"), QString());
            }
    }
}

NUVE_DB_TEST(QuotaTakeTest);

} // namespace
