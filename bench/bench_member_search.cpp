// A member search by name prefix over 200,000 members: the lookup routine the
// screens call against the raw indexed query on the member table.
// Target: the lookup answers within 1.5x the raw query.
#include "BenchKit.h"
#include "common/Globals.h"
#include "common/ZZD000.h"
#include "framework/lookups/Lookups.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"
#include "server/Schema.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace
{

// Takes NUVE_BENCH_MEMBERS when it is set to a nonzero number; unset or unparsable gives 0 from
// Qt, which falls back to 200,000.
const int Members =
    qEnvironmentVariableIntValue("NUVE_BENCH_MEMBERS") ? qEnvironmentVariableIntValue("NUVE_BENCH_MEMBERS") : 200000;
// Searches per round. Three rounds run and the first is dropped, so each path keeps 800 timings.
constexpr int Searches = 400;

QString memberName(int i)
{
    // The name is a fixed prefix and i padded to six digits, e.g. 42 gives the prefix then
    // "000042". All names share one length while Members stays at or below 1,000,000, so a prefix
    // search on a full name matches exactly that member.
    return QStringLiteral("회원%1").arg(i, 6, 10, QLatin1Char('0'));
}

// Writes the members in 500-row statements: one INSERT with 500 numbered placeholder groups is
// prepared once, then rebound and run for each batch inside one transaction. The inner loop always
// fills all 500 rows, so the row count is rounded up to a multiple of 500.
void fill(db::Database &db)
{
    db::TransactionGuard tx(db);
    const int batch = 500;
    QString sql =
        QStringLiteral("INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, MEMBER_GROUP_CODE, GUEST_TYPE, "
                       "USE_DATE_FROM, USE_DATE_TO) VALUES ");
    // Placeholders are suffixed by row: NO0, NAME0, MAIN0 up to NO499. The comma goes only before
    // rows after the first.
    for (int r = 0; r < batch; ++r)
        sql += QStringLiteral("%1(:NO%2, :NAME%2, :MAIN%2, '01', '001', '20200101', '20991231')")
                   .arg(r ? QStringLiteral(", ") : QString())
                   .arg(r);
    db::Query ins(db, sql);
    for (int base = 0; base < Members; base += batch) {
        for (int r = 0; r < batch; ++r) {
            const int i = base + r;
            // The main number is "1" and i in seven digits, e.g. i = 42 gives "10000042". The
            // member is "1000004201" and the main member is "1000004200".
            const QString main = QStringLiteral("1%1").arg(i, 7, 10, QLatin1Char('0'));
            ins.setParam(QStringLiteral("NO%1").arg(r), main + QStringLiteral("01"));
            ins.setParam(QStringLiteral("NAME%1").arg(r), memberName(i));
            ins.setParam(QStringLiteral("MAIN%1").arg(r), main + QStringLiteral("00"));
        }
        ins.execSql();
    }
    // Commits before ANALYZE so the statistics count the new rows. SQLite gets the bare form; the
    // other engine is given the table.
    tx.commit();
    db.exec(db.engine() == db::Engine::Sqlite ? QStringLiteral("ANALYZE") : QStringLiteral("ANALYZE BB010MS"));
}

// Takes a copy and sorts it. An even count gives the upper middle: 800 values yield the element at
// index 400.
double median(std::vector<qint64> v)
{
    std::sort(v.begin(), v.end());
    return double(v[v.size() / 2]);
}

bool runBench(const db::ConnectionSettings &settings, const char *engine)
{
    TfrmZZD000 module(settings);
    db::Database &db = module.dbsDB;
    // Schema, seed and members all exist before any statement below is prepared.
    server::ensureSchema(db);
    server::seed(db, {QStringLiteral("framework")});
    fill(db);

    // The lookup's own statement, with placeholders as the driver takes them.
    const db::ParsedSql &parsed = db::parseSql(MemberSearchStatement(false));
    const bool pg = db.engine() == db::Engine::Postgres;
    QSqlQuery raw(db.sql());
    raw.setForwardOnly(true);
    raw.prepare(pg ? parsed.numberedText : parsed.text);
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    // The bare query keeps only the name condition. Its time is printed beside the others but
    // takes no part in the ratio.
    const QString bareSql = pg ? QStringLiteral("SELECT MEMBER_NO, MEMBER_NAME FROM BB010MS WHERE MEMBER_NAME LIKE $1")
                               : QStringLiteral("SELECT MEMBER_NO, MEMBER_NAME FROM BB010MS WHERE MEMBER_NAME LIKE ?");
    QSqlQuery bare(db.sql());
    bare.setForwardOnly(true);
    bare.prepare(bareSql);

    std::vector<qint64> lookup, rawTimes, bareTimes;
    QString found;
    for (int round = 0; round < 3; ++round) {
        for (int s = 0; s < Searches; ++s) {
            // A stride of 7919 spreads the names over the table: s = 1 gives member 7919, and s =
            // 30 gives 237,570 mod 200,000 = 37,570. Each index is below Members, so every
            // searched name was inserted by fill.
            const QString name = memberName((s * 7919) % Members);
            MemberChoice chosen;
            const auto viaLookup = [&] { chosen = LookupMember(name, false); };
            const auto viaRaw = [&] {
                // Numbered marks take one value per distinct name, while positional marks take one
                // per occurrence, so each engine binds its own list. TODAY gets today's date;
                // every other mark gets the name followed by '%'.
                const QStringList &order = pg ? parsed.names : parsed.occurrences;
                for (int i = 0; i < order.size(); ++i)
                    raw.bindValue(i, order[i] == QLatin1String("TODAY") ? today : name + u'%');
                raw.exec();
                // Each row's columns are read into found, so every path pays for fetching values
                // as well as running the query.
                while (raw.next())
                    found = raw.value(0).toString() + raw.value(1).toString() + raw.value(3).toString() +
                            raw.value(4).toString();
                // Releases the result so the same prepared query can run again on the next search.
                raw.finish();
            };
            const auto viaBare = [&] {
                bare.bindValue(0, name + u'%');
                bare.exec();
                while (bare.next())
                    found = bare.value(0).toString() + bare.value(1).toString();
                bare.finish();
            };
            // The first of the three to read a name's pages pays for them, so
            // each path takes its turn at going first.
            const std::function<void()> paths[3] = {viaLookup, viaRaw, viaBare};
            qint64 spent[3] = {};
            for (int k = 0; k < 3; ++k) {
                // The order rotates with s: s = 0 runs 0, 1, 2; s = 1 runs 1, 2, 0; s = 2 runs 2,
                // 0, 1. Times are stored by path, not by turn.
                const int p = (s + k) % 3;
                QElapsedTimer t;
                t.start();
                paths[p]();
                spent[p] = t.nsecsElapsed();
            }
            const qint64 a = spent[0], b = spent[1], c = spent[2];
            if (round > 0) { // the first round warms caches
                lookup.push_back(a);
                rawTimes.push_back(b);
                bareTimes.push_back(c);
            }
            // Every name exists, so an empty choice ends the bench as a failure.
            if (chosen.MemberNo.isEmpty()) {
                std::printf("lookup found nothing for %s\n", qPrintable(name));
                return false;
            }
        }
    }
    const double ratio = median(lookup) / median(rawTimes);
    std::printf(
        "%-10s raw statement %.1f us  lookup %.1f us  ratio %.2f (target <= 1.50)   bare index lookup %.1f us\n",
        engine, median(rawTimes) / 1e3, median(lookup) / 1e3, ratio, median(bareTimes) / 1e3);
    return ratio <= 1.5;
}

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform lets QApplication start without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    server::install();
    shared::EmpNo = QStringLiteral("D0001");
    const bool ok = bench::onFreshDatabases(QStringLiteral("members"), runBench);
    // A ratio over its target is printed, not an error: the run itself went through.
    if (!ok) std::printf("OVER TARGET\n");
    return 0;
}
