// The lottery's notice lists, statistics and village lists over a round of
// 50,000 applications (two wishes each) and 60,000 members: each screen's
// search with its grid against its own statement read to the end on the
// bare connection. Target: every screen within 1.5x its raw statement.
#include "BenchKit.h"
#include "ScreenBench.h"
#include "common/Globals.h"
#include "common/ZZD000.h"
#include "framework/kit/Actions.h"
#include "lottery/CFS056.h"
#include "lottery/CFS061.h"
#include "lottery/CFS062.h"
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
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// Every INSERT that batch builds carries this many value groups, and Applications is rounded down
// to a multiple of it, so NUVE_BENCH_APPLICATIONS=50100 gives 50000 and each table fills in whole
// statements.
constexpr int Rows = 200; // value groups per insert
// Whole batches of inserts.
const int Applications =
    (qEnvironmentVariableIntValue("NUVE_BENCH_APPLICATIONS") ? qEnvironmentVariableIntValue("NUVE_BENCH_APPLICATIONS")
                                                             : 50000) /
    Rows * Rows;
// Members are a fifth as many again as the applications, still in whole batches: 50000 / 200 / 5 *
// 200 = 10000 more, 60000 in all. Members from index Applications onward hold no application.
const int Members = Applications + Applications / Rows / 5 * Rows;
const QDate First(2030, 7, 1);
// The calendar, quota and village rows and the round's check dates all span day(0) to day(Days -
// 1), that is 20300701 to 20300829.
constexpr int Days = 60;

// Prefixes "ENC:" to the hex of the value's UTF-8 bytes, so "ab" becomes "ENC:6162".
QString enciphered(const QString &plain)
{
    return u"ENC:"_s + QString::fromLatin1(plain.toUtf8().toHex());
}

// Gives day d of the span as yyyyMMdd text: day(0) is "20300701" and day(31) is "20300801".
QString day(int d)
{
    return First.addDays(d).toString(u"yyyyMMdd"_s);
}

// Inserts `count` rows (a whole number of batches), Rows value groups a statement.
void batch(db::Database &db, const QString &head, const QString &group, int count,
           const std::function<void(db::Query &, int slot, int i)> &bind)
{
    // One statement holds all Rows groups, with '#' in each turned into its slot number, so ":M#"
    // becomes ":M0" to ":M199". It is built once and run count / Rows times, and bind gets the
    // slot and the running index base + r. count must be a multiple of Rows, because every run
    // writes all Rows groups.
    QString sql = head;
    // The separator goes before every group except the first.
    for (int r = 0; r < Rows; ++r)
        sql += (r ? u", "_s : QString()) + QString(group).replace(u"#"_s, QString::number(r));
    db::Query q(db, sql);
    for (int base = 0; base < count; base += Rows) {
        for (int r = 0; r < Rows; ++r)
            bind(q, r, base + r);
        q.execSql();
    }
}

void fill(db::Database &db)
{
    // All inserts share this transaction and are committed together once every table is filled.
    db::TransactionGuard tx(db);
    // The benchmark's round: the newest, as the screens open on it, above any
    // the database holds already (the resort-scale copy's own).
    QString lot;
    {
        // Takes the round number one above the highest held, or 1 on an empty table. It is spliced
        // into the statements' text rather than bound.
        db::Query newest(db, u"SELECT COALESCE(MAX(LOT_CNT), 0) + 1 AS N FROM CF010MS"_s);
        newest.open();
        lot = newest.asString(u"N"_s);
    }
    // Builds a ten-character member number: "00", then the index plus 100000 padded to six digits,
    // then "00". Index 0 gives "0010000000" and index 59999 gives "0015999900".
    const auto member = [](int i) { return u"00%1"_s.arg(i + 100000, 6, 10, QChar(u'0')) + u"00"_s; };
    batch(db,
          u"INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, CAP_MEMBER_NO, COMMODITY_TYPE, MOBILE_TEL, "
          "HOME_TEL, ZIP_CODE, ADDRESS) VALUES "_s,
          u"(:M#, '회원', :M#, :C#, 'E', :T#, :T#, '123456', :T#)"_s, Members, [&](db::Query &q, int r, int i) {
              q.setParam(u"M%1"_s.arg(r), member(i));
              // Three consecutive members share one C number; indices 0 to 2 all give "C0".
              q.setParam(u"C%1"_s.arg(r), u"C%1"_s.arg(i / 3));
              // The phone number repeats every 10000 members, so several members share each
              // enciphered number.
              q.setParam(u"T%1"_s.arg(r), enciphered(u"010-5555-%1"_s.arg(i % 10000, 4, 10, QChar(u'0'))));
          });
    batch(db,
          u"INSERT INTO AA010MS (MEMBER_NO, COMMODITY_TYPE, BUYING_CODE, HOTEL_CODE, ACCOUNT_CODE, FULL_PAYMENT_CODE, "
          "EXCLUSIVE_CODE) VALUES "_s,
          u"(:M#, 'E', :B#, :H#, '1', 'Y', 'I')"_s, Members, [&](db::Query &q, int r, int i) {
              q.setParam(u"M%1"_s.arg(r), member(i));
              // Members whose index is divisible by 4 get 'P' and the rest get 'C'. Those
              // divisible by 5 get hotel code 'N'.
              q.setParam(u"B%1"_s.arg(r), i % 4 ? u"C"_s : u"P"_s);
              q.setParam(u"H%1"_s.arg(r), i % 5 ? u"F"_s : u"N"_s);
          });
    batch(db, u"INSERT INTO BA010MS (MEMBER_NO, MEMBER_NAME, MOBILE_TEL) VALUES "_s, u"(:M#, '회원', :T#)"_s, Members,
          [&](db::Query &q, int r, int i) {
              q.setParam(u"M%1"_s.arg(r), member(i));
              q.setParam(u"T%1"_s.arg(r), enciphered(u"010-6666-%1"_s.arg(i % 20000, 5, 10, QChar(u'0'))));
          });
    // The arguments fill %1 and %2 with the check dates day(0) and day(Days - 1), then %3 with the
    // round number.
    db::Query(db, u"INSERT INTO CF010MS (LOT_CNT, LOT_CNT_NAME, STATUS_CODE, ACCEPT_DATE_FROM, ACCEPT_DATE_TO, "
                  "CHECK_DATE_FROM, CHECK_DATE_TO, PUBLISH_DATE) VALUES (%3, '하계', '04', '20300401', '20300430', "
                  "'%1', '%2', '20300520')"_s.arg(day(0), day(Days - 1), lot))
        .execSql();
    batch(
        db,
        u"INSERT INTO CF020MS (LOT_CNT, ACCEPT_NO, MEMBER_NO, ACCEPT_DATE, ACCEPT_NAME, RSV_WAY, LOT_RANK, MOBILE_NO, "
        "GUEST_TEL_NO, ZIP_CODE) VALUES "_s,
        u"(%1, :A#, :M#, '20300410', '신청', :W#, :R#, 'x', 'y', '123456')"_s.arg(lot), Applications,
        [&](db::Query &q, int r, int i) {
            // Application i + 1 belongs to member i. Every third one (i divisible by 3) came by
            // way '02', and ranks run from 1 to 9.
            q.setParam(u"A%1"_s.arg(r), i + 1);
            q.setParam(u"M%1"_s.arg(r), member(i));
            q.setParam(u"W%1"_s.arg(r), i % 3 ? u"01"_s : u"02"_s);
            q.setParam(u"R%1"_s.arg(r), i % 9 + 1);
        });
    for (int wish = 1; wish <= 2; ++wish)
        batch(
            db,
            u"INSERT INTO CF020DT (LOT_CNT, ACCEPT_NO, WISH_CNT, UPJANG_CODE, ROOM_TYPE, COMMODITY_TYPE, CHECKIN_DATE, "
            "NIGHTS, CHECKOUT_DATE, WIN_YN, RAO_ACCEPT_YN, RAO_YN, REMODEL_YN) VALUES "_s,
            u"(%2, :A#, %1, '1002', :T#, 'E', :I#, :N#, :O#, :Y#, :RA#, :R#, :RM#)"_s.arg(wish).arg(lot), Applications,
            [&](db::Query &q, int r, int i) {
                // Check-in falls on days 0 to 56 and a stay lasts 1 to 3 nights, so checkout is
                // day 59 at most, inside the calendar. For i = 10 and wish 1: (70 + 1) % 57 = 14
                // and nights = 1 + 10 % 3 = 2, so check-in is 20300715 and checkout 20300717.
                const int in = (i * 7 + wish) % (Days - 3), nights = 1 + i % 3;
                q.setParam(u"A%1"_s.arg(r), i + 1);
                // The room type alternates with the wish, so an application's two wishes ask for
                // different types.
                q.setParam(u"T%1"_s.arg(r), (i + wish) % 2 ? u"G"_s : u"S"_s);
                q.setParam(u"I%1"_s.arg(r), day(in));
                q.setParam(u"N%1"_s.arg(r), nights);
                q.setParam(u"O%1"_s.arg(r), day(in + nights));
                // A wish wins where i + wish is divisible by 3. The RA, R and RM flags are 'Y' on
                // every 4th, 8th and 5th application, the same for both wishes.
                q.setParam(u"Y%1"_s.arg(r), (i + wish) % 3 ? u"N"_s : u"Y"_s);
                q.setParam(u"RA%1"_s.arg(r), i % 4 ? u"N"_s : u"Y"_s);
                q.setParam(u"R%1"_s.arg(r), i % 8 ? u"N"_s : u"Y"_s);
                q.setParam(u"RM%1"_s.arg(r), i % 5 ? u"N"_s : u"Y"_s);
            });
    // Each day of the span gets a calendar row for hotel 1002. For each room type, G and S, it
    // also gets a quota row with ROOM_CNT 400 and USE_CNT 300, and a village row with 40 and 30.
    for (int d = 0; d < Days; ++d) {
        db::Query cal(db,
                      u"INSERT INTO CX011MS (USE_DATE, UPJANG_CODE, SEASON_CODE, USE_CODE) VALUES (:D, '1002', '01', "
                      "'01')"_s);
        cal.setParam(u"D"_s, day(d));
        cal.execSql();
        for (const QString &type : {u"G"_s, u"S"_s}) {
            db::Query quota(db, u"INSERT INTO CF040MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, COMMODITY_TYPE, ROOM_CNT, "
                                "USE_CNT) VALUES (:D, '1002', :T, 'E', 400, 300)"_s);
            quota.setParam(u"D"_s, day(d));
            quota.setParam(u"T"_s, type);
            quota.execSql();
            db::Query village(db, u"INSERT INTO CF050MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_CNT, USE_CNT) VALUES "
                                  "(:D, '1002', :T, 40, 30)"_s);
            village.setParam(u"D"_s, day(d));
            village.setParam(u"T"_s, type);
            village.execSql();
        }
    }
    tx.commit();
    // ANALYZE runs after the commit, so the planner's statistics count the new rows before any
    // timing.
    db.exec(u"ANALYZE"_s);
}

// Times one screen: its search with the grid filled, against runRaw over the screen's own qryQuery
// on the same connection, five times each. It passes only when the ratio is within 1.5, the grid
// holds as many rows as the raw read, and that count is not zero.
bool benchScreen(const char *name, const char *engine, TfrmCZS010 &screen)
{
    screen.resize(1400, 900);
    screen.show();
    // The round is the benchmark's, the newest; the hotel is the family hotel, where the wishes are.
    if (auto *hotel = screen.findChild<widgets::CodeCombo *>(u"wcbUpjangCode"_s)) hotel->setCode(u"1002"_s);
    // Hotel 1002 is the only hotel the wishes use; a screen without the wcbUpjangCode combo
    // searches as it opens. One untimed search runs before the timing starts.
    framework::runAction([&] { screen.bbtSearchClick(); });
    int listed = 0, raw = 0;
    const bench::Figures f = bench::timeBoth([&] { raw = bench::runRaw(screen.qryQuery.database(), screen.qryQuery); },
                                             [&] {
                                                 framework::runAction([&] { screen.bbtSearchClick(); });
                                                 // The row count is read from the grid after each
                                                 // timed search, so the last search's count is the
                                                 // one reported.
                                                 listed = screen.rgrGrid->rowCount();
                                             },
                                             5);
    bench::report(qPrintable(u"%1 (%2 rows)"_s.arg(QLatin1String(name)).arg(listed)), engine, f, 1.5);
    return f.ratio() <= 1.5 && listed == raw && listed > 0;
}

bool runBench(const db::ConnectionSettings &settings, const char *engine)
{
    TfrmZZD000 module(settings);
    db::Database &db = module.dbsDB;
    server::ensureSchema(db);
    server::seed(db, {u"framework"_s, u"lookups"_s, u"lottery"_s});
    fill(db);
    bool ok = true;
    // Each screen is built, timed and destroyed before the next one is made. benchScreen is
    // evaluated before && ok, so every screen still runs after one fails.
    const auto one = [&](const char *name, auto make) {
        auto screen = make();
        ok = benchScreen(name, engine, *screen) && ok;
    };
    one("CFS061 non-applicants", [] { return std::make_unique<TfrmCFS061>(); });
    one("CFS261 non-applicants", [] { return std::make_unique<TfrmCFS261>(); });
    one("CFS161 internet applicants", [] { return std::make_unique<TfrmCFS161>(); });
    one("CFS067 invitation", [] { return std::make_unique<TfrmCFS067>(); });
    one("CFS062 per product", [] { return std::make_unique<TfrmCFS062>(); });
    one("CFS063 per rank tier", [] { return std::make_unique<TfrmCFS063>(); });
    one("CFS064 rooms per day", [] { return std::make_unique<TfrmCFS064>(); });
    one("CFS056 village per day", [] { return std::make_unique<TfrmCFS056>(); });
    one("CFS057 village per wish", [] { return std::make_unique<TfrmCFS057>(); });
    one("CFS058 remodel per day", [] { return std::make_unique<TfrmCFS058>(); });
    return ok;
}

} // namespace

// Hands the work to screensMain under the name lottery_lists, with runBench as its body.
int main(int argc, char **argv)
{
    return bench::screensMain(argc, argv, QStringLiteral("lottery_lists"), runBench);
}
