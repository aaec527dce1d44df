// The lottery result lists over a round of 50,000 applications: each
// screen's search with its grid against its own statement read to the end
// on the bare connection. Target: every list within 1.5x its raw statement.
#include "BenchKit.h"
#include "ScreenBench.h"
#include "common/Globals.h"
#include "common/ZZD000.h"
#include "framework/kit/Actions.h"
#include "lottery/CFS060.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "server/Schema.h"
#include "server/procedures/Members.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{

// An unset or zero NUVE_BENCH_APPLICATIONS gives 50000. Any other value is used as it stands, with
// no rounding.
const int Applications = qEnvironmentVariableIntValue("NUVE_BENCH_APPLICATIONS")
                             ? qEnvironmentVariableIntValue("NUVE_BENCH_APPLICATIONS")
                             : 50000;
// This is the number of timed rounds; timeList runs one extra untimed round before them.
constexpr int Rounds = 5;

// Builds a ten-character number: 10000000 + i as eight digits, then "00". For i = 1 that is
// "1000000100".
QString member(int i)
{
    return QStringLiteral("%1").arg(10000000 + i, 8, 10, QLatin1Char('0')) + QStringLiteral("00");
}

// Applications with two wishes in the family hotel and one elsewhere; members
// split between corporate and personal memberships, products and channels.
void fill(db::Database &db)
{
    // Fills row by row through prepared statements. Each application gets one member, one account,
    // one application and three wishes, all in one transaction, and ANALYZE runs after the commit.
    db::TransactionGuard tx(db);
    db.exec(QStringLiteral("INSERT INTO CF010MS (LOT_CNT, LOT_CNT_NAME, STATUS_CODE) VALUES (1, '벤치 회차', '05')"));
    // The phone number and both address lines are enciphered by FN_ENCIPHER_PERSONAL inside the
    // statement, not in C++.
    db::Query app(db, QStringLiteral("INSERT INTO CF020MS (LOT_CNT, ACCEPT_NO, MEMBER_NO, MEMBER_NAME, MOBILE_NO, "
                                     "RSV_WAY, ZIP_CODE, ADDRESS1, ADDRESS2, ACCEPT_DATE, ACCEPT_NAME) VALUES (1, :N, "
                                     ":M, '신청인', FN_ENCIPHER_PERSONAL(:P), :W, '12345', "
                                     "FN_ENCIPHER_PERSONAL('강원도 평창군 대관령면'), FN_ENCIPHER_PERSONAL('101동'), "
                                     "'20250601', '신청인')"));
    db::Query mem(db, QStringLiteral("INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, COMMODITY_TYPE) "
                                     "VALUES (:M, '회원', :M, :C)"));
    db::Query acc(db,
                  QStringLiteral("INSERT INTO AA010MS (MEMBER_NO, COMMODITY_TYPE, BUYING_CODE) VALUES (:M, :C, :B)"));
    db::Query wish(db, QStringLiteral("INSERT INTO CF020DT (LOT_CNT, ACCEPT_NO, WISH_CNT, UPJANG_CODE, ROOM_TYPE, "
                                      "COMMODITY_TYPE, CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, WIN_YN) VALUES (1, :N, :W, "
                                      ":H, 'G', :C, :D, 2, :O, :Y)"));
    const QDate first(2025, 7, 20);
    for (int i = 1; i <= Applications; ++i) {
        // Every third member (i divisible by 3) holds product F and the rest hold E. The member,
        // its account and its wishes all carry the same product.
        const QString m = member(i), product = i % 3 ? QStringLiteral("E") : QStringLiteral("F");
        mem.setParam(QStringLiteral("M"), m);
        mem.setParam(QStringLiteral("C"), product);
        mem.execSql();
        acc.setParam(QStringLiteral("M"), m);
        acc.setParam(QStringLiteral("C"), product);
        acc.setParam(QStringLiteral("B"), i % 2 ? QStringLiteral("C") : QStringLiteral("P"));
        acc.execSql();
        app.setParam(QStringLiteral("N"), i);
        app.setParam(QStringLiteral("M"), m);
        // For i = 12345 the number is "010-2345-4568", from 12345 % 10000 and 12345 % 7777.
        app.setParam(
            QStringLiteral("P"),
            QStringLiteral("010-%1-%2").arg(i % 10000, 4, 10, QLatin1Char('0')).arg(i % 7777, 4, 10, QLatin1Char('0')));
        // Every fourth application (i divisible by 4) came by way '01', and the rest by '02'.
        app.setParam(QStringLiteral("W"), i % 4 ? QStringLiteral("02") : QStringLiteral("01"));
        app.execSql();
        for (int w = 1; w <= 3; ++w) {
            // Check-in is one of 20 days from 20250720, with two nights each.
            const QDate in = first.addDays((i + w) % 20);
            wish.setParam(QStringLiteral("N"), i);
            wish.setParam(QStringLiteral("W"), w);
            // Wish 2 goes to hotel 1001, and wishes 1 and 3 to 1002.
            wish.setParam(QStringLiteral("H"), w == 2 ? QStringLiteral("1001") : QStringLiteral("1002"));
            wish.setParam(QStringLiteral("C"), product);
            wish.setParam(QStringLiteral("D"), in.toString(QStringLiteral("yyyyMMdd")));
            wish.setParam(QStringLiteral("O"), in.addDays(2).toString(QStringLiteral("yyyyMMdd")));
            // A wish is marked won where i + w is divisible by 5.
            wish.setParam(QStringLiteral("Y"), (i + w) % 5 ? QStringLiteral("N") : QStringLiteral("Y"));
            wish.execSql();
        }
    }
    tx.commit();
    db.exec(QStringLiteral("ANALYZE"));
}

// Returns the upper middle of a sorted copy. With Rounds = 5 there are five values, so index 2 is
// the true median. v must not be empty.
double median(std::vector<qint64> v)
{
    std::sort(v.begin(), v.end());
    return double(v[v.size() / 2]);
}

// Searches round 1 at hotel 1002 with rbt_Con1 checked. Each round times the screen's search and
// then runRaw over the statement the screen just ran. The row counts reported come from the last
// round.
bool timeList(db::Database &db, lottery::LotResult &screen, const char *engine)
{
    screen.show();
    screen.wedLotCnt->setText(QStringLiteral("1"));
    screen.wcbUpjangCode->setCode(QStringLiteral("1002"));
    screen.rbt_Con1->setChecked(true);
    std::vector<qint64> screenTimes, rawTimes;
    int listed = 0, rawRows = 0;
    for (int round = 0; round <= Rounds; ++round) {
        QElapsedTimer t;
        t.start();
        framework::runAction([&] { screen.bbtSearchClick(); });
        const qint64 a = t.nsecsElapsed();
        listed = screen.rgrGrid->rowCount();
        t.restart();
        rawRows = bench::runRaw(db, screen.qryQuery);
        const qint64 b = t.nsecsElapsed();
        if (round > 0) { // the first round warms caches
            screenTimes.push_back(a);
            rawTimes.push_back(b);
        }
    }
    // This is a ratio of the two medians, not a median of the per-round ratios.
    const double ratio = median(screenTimes) / median(rawTimes);
    // objectName().mid(3) drops the first three characters of the object name for the label.
    std::printf("%-8s %-10s %6d rows (raw %6d)   raw %8.1f ms  screen %8.1f ms  ratio %.2f (target <= 1.50)%s\n",
                qPrintable(screen.objectName().mid(3)), engine, listed, rawRows, median(rawTimes) / 1e6,
                median(screenTimes) / 1e6, ratio, ratio <= 1.5 ? "" : "  OVER TARGET");
    std::fflush(stdout);
    // Passes only within 1.5, and only when the grid and the raw read agree on a nonzero row
    // count.
    return ratio <= 1.5 && listed == rawRows && listed > 0;
}

bool runBench(const db::ConnectionSettings &settings, const char *engine)
{
    TfrmZZD000 module(settings);
    db::Database &db = module.dbsDB;
    server::ensureSchema(db);
    server::seed(db, {QStringLiteral("framework"), QStringLiteral("lookups"), QStringLiteral("lottery")});
    fill(db);

    bool ok = true;
    // All four screens are built up front through their lottery::LotResult base and live until
    // runBench returns.
    std::vector<std::unique_ptr<lottery::LotResult>> screens;
    screens.emplace_back(new TfrmCFS060);
    screens.emplace_back(new TfrmCFS160);
    screens.emplace_back(new TfrmCFS170);
    screens.emplace_back(new TfrmCFS260);
    // timeList runs before && ok, so a failing screen does not skip the ones after it.
    for (auto &screen : screens)
        ok = timeList(db, *screen, engine) && ok;
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::screensMain(argc, argv, QStringLiteral("lottery_results"), runBench);
}
