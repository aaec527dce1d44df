// The lottery inquiries over one round of 50,000 applications with 150,000
// wishes: each list's search (grid, detail and second list of the first row)
// against its statement run raw on the bare connection and read to the end.
// Target: each list within 1.5x.
#include "BenchKit.h"
#include "LotteryRound.h"
#include "ScreenBench.h"
#include "common/Globals.h"
#include "common/ZZD000.h"
#include "framework/kit/Actions.h"
#include "lottery/CFS020.h"
#include "lottery/CFS021.h"
#include "lottery/CFS030.h"
#include "lottery/CFS050.h"
#include "lottery/CFS051.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "server/Schema.h"

#include <QApplication>
#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cstdio>

namespace
{

using namespace lotbench;

// The number of applications every table is filled with. Each application gets three wishes, so
// 50,000 applications give 150,000 wishes.
const int Applications = applications();
// Passed to bench::timeBoth as the number of timed runs per list.
constexpr int Runs = 5;

// "77" + eight digits of I: one member per application.
const QString MemberOfI =
    QStringLiteral("'77' || SUBSTR('0000000' || CAST(I AS VARCHAR(10)), LENGTH(CAST(I AS VARCHAR(10))))");

// The benchmark's round: the newest, as the screens open on it, above any
// the database holds already (the resort-scale copy's own).
QString Lot = QStringLiteral("1");

// All inserts run in one transaction, and ANALYZE runs after the commit so the planner's
// statistics cover the new rows.
void prepare(db::Database &db)
{
    db::TransactionGuard tx(db);
    {
        // The round is one past the highest held: 5 if the highest is 4, or 1 on an empty table.
        // The inner scope releases the query before the inserts.
        db::Query newest(db, QStringLiteral("SELECT COALESCE(MAX(LOT_CNT), 0) + 1 AS N FROM CF010MS"));
        newest.open();
        Lot = newest.asString(QStringLiteral("N"));
    }
    // Lot is spliced into the text as a number, while the check dates are bound from day() over
    // the stay's first and last days.
    exec(db,
         QStringLiteral("INSERT INTO CF010MS (LOT_CNT, LOT_CNT_NAME, STATUS_CODE, ACCEPT_DATE_FROM, ACCEPT_DATE_TO, "
                        "CHECK_DATE_FROM, CHECK_DATE_TO, LIMIT_NIGHTS, WISH_CNT, PUBLISH_DATE) VALUES (") +
             Lot +
             QStringLiteral(", '벤치', "
                            "'05', '20310101', '20310131', :F, :T, 3, 3, '20310201')"),
         {{QStringLiteral("F"), day(0)}, {QStringLiteral("T"), day(StayDays - 1)}});
    exec(db, QStringLiteral("INSERT INTO CF010DT (LOT_CNT, KEY_SEQ, LOT_CODE, LOT_RANK, LOT_SCORE, LOT_BGN_DATE, "
                            "LOT_END_DATE) VALUES (") +
                 Lot + QStringLiteral(", 1, '01', 1, 10, '20300101', '20301231')"));
    exec(db, numbers(Applications) +
                 QStringLiteral("INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, COMMODITY_TYPE, "
                                "GUEST_TYPE) SELECT ") +
                 MemberOfI + QStringLiteral(", '회원', ") + MemberOfI + QStringLiteral(", 'E', '100' FROM N"));
    // Scores spread over 0 to 49 and ranks over 1 to 3 by I, so the ranking lists have varied keys
    // to sort on.
    exec(db, numbers(Applications) +
                 QStringLiteral("INSERT INTO CF020MS (LOT_CNT, ACCEPT_NO, MEMBER_NO, MEMBER_NAME, GUEST_TEL_NO, "
                                "MOBILE_NO, ZIP_CODE, ADDRESS1, RSV_WAY, ACCEPT_DATE, ACCEPT_NAME, LOT_SCORE, "
                                "LOT_RANK, U_EMP_NO, U_DATE) SELECT ") +
                 Lot + QStringLiteral(", I, ") + MemberOfI +
                 QStringLiteral(", '회원', '033-610-1234', '010-1234-5678', '123456', '강원도', '01', '20310101', "
                                "'회원', MOD(I, 50), 1 + MOD(I, 3), 'D0001', '2031-01-01 10:00:00' FROM N"));
    // One result row per application, all in lot code '01' with rank 1.
    exec(db, numbers(Applications) +
                 QStringLiteral("INSERT INTO CF030MS (LOT_CNT, ACCEPT_NO, KEY_SEQ, LOT_CODE, LOT_RANK, LOT_SCORE, "
                                "U_DATE) SELECT ") +
                 Lot + QStringLiteral(", I, 1, '01', 1, 10, '2031-02-01 10:00:00' FROM N"));
    for (int w = 1; w <= 3; ++w)
        exec(db,
             numbers(Applications) +
                 QStringLiteral("INSERT INTO CF020DT (LOT_CNT, ACCEPT_NO, WISH_CNT, UPJANG_CODE, ROOM_TYPE, "
                                "COMMODITY_TYPE, CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, WIN_YN, U_EMP_NO, U_DATE) "
                                "SELECT ") +
                 Lot +
                 QStringLiteral(", I, :W, '1002', 'G', 'E', '203107' || SUBSTR('0' || CAST(1 + MOD(I * 7 + "
                                ":W * 11, 27) AS VARCHAR(2)), LENGTH(CAST(1 + MOD(I * 7 + :W * 11, 27) AS "
                                "VARCHAR(2)))), 1 + MOD(I + :W, 3), '203107' || SUBSTR('0' || CAST(1 + MOD(I * 7 + :W "
                                "* 11, 27) + 1 + MOD(I + :W, 3) AS VARCHAR(2)), LENGTH(CAST(1 + MOD(I * 7 + :W * 11, "
                                "27) + 1 + MOD(I + :W, 3) AS VARCHAR(2)))), CASE WHEN MOD(I, 4) = :W THEN 'Y' ELSE "
                                "'N' END, 'D0001', '2031-01-01 10:00:00' FROM N"),
             {{QStringLiteral("W"), w}});
    lotbench::stayDays(db, false);
    tx.commit();
    // Runs outside the transaction, after the commit, so the statistics see the committed rows.
    db.exec(QStringLiteral("ANALYZE"));
}

// One list: its search against its statement raw; true within the target.
template <class Screen>
bool line(db::Database &db, const char *path, const char *engine, const std::function<void(Screen &)> &setUp)
{
    // The screen is sized and shown before setUp, which runs the first search that sets qryQuery.
    Screen screen;
    screen.resize(1600, 1000);
    screen.show();
    setUp(screen);
    int listed = 0, raw = 0;
    // The raw side runs whatever statement qryQuery holds after setUp. The screen side times the
    // whole search action and takes the grid's row count.
    const bench::Figures f = bench::timeBoth([&] { raw = bench::runRaw(db, screen.qryQuery); },
                                             [&] {
                                                 framework::runAction([&] { screen.bbtSearchClick(); });
                                                 listed = screen.rgrGrid->rowCount();
                                             },
                                             Runs);
    bench::report(path, engine, f, 1.5);
    // A count mismatch or an empty list is printed so it can be diagnosed, even when the timing
    // passes.
    if (listed != raw || listed == 0) std::printf("  listed %d rows, raw %d\n", listed, raw);
    // True only when the ratio is within 1.5 and the grid lists exactly as many rows as the raw
    // read, more than zero.
    return f.ratio() <= 1.5 && listed == raw && listed > 0;
}

void hotel1002(lottery::LotInquiry &s)
{
    // The change handler is called directly after the code is set, before the search.
    s.wcbUpjangCode->setCode(QStringLiteral("1002"));
    s.wcbUpjangCodeChange();
}

bool runBench(const db::ConnectionSettings &settings, const char *engine)
{
    TfrmZZD000 module(settings);
    db::Database &db = module.dbsDB;
    server::ensureSchema(db);
    server::seed(db, {QStringLiteral("framework"), QStringLiteral("lookups"), QStringLiteral("lottery")});
    prepare(db);
    // The statement of each screen is set by its first search.
    const auto searched = [](lottery::LotInquiry &s) { framework::runAction([&] { s.bbtSearchClick(); }); };
    bool ok = true;
    // Each line runs before && ok is checked, so all five lists are timed even after one fails.
    ok = line<TfrmCFS020>(db, "application list (50k)", engine, [&](TfrmCFS020 &s) { searched(s); }) && ok;
    ok = line<TfrmCFS030>(db, "ranking list (50k)", engine,
                          [&](TfrmCFS030 &s) {
                              hotel1002(s);
                              searched(s);
                          }) &&
         ok;
    ok = line<TfrmCFS051>(db, "results per applicant (50k)", engine,
                          [&](TfrmCFS051 &s) {
                              hotel1002(s);
                              searched(s);
                          }) &&
         ok;
    ok = line<TfrmCFS021>(db, "daily requests (150k wishes)", engine,
                          [&](TfrmCFS021 &s) {
                              hotel1002(s);
                              searched(s);
                          }) &&
         ok;
    ok = line<TfrmCFS050>(db, "daily results (150k wishes)", engine,
                          [&](TfrmCFS050 &s) {
                              hotel1002(s);
                              searched(s);
                          }) &&
         ok;
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    // 'D0001' matches the U_EMP_NO that prepare writes into the application and wish rows.
    return bench::screensMain(argc, argv, QStringLiteral("lottery_inquiries"), runBench, QStringLiteral("D0001"));
}
