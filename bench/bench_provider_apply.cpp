// The provider applying 1,000 updates and 1,000 inserts of a client dataset,
// against the same statements prepared once, bound by position and run row
// by row in one transaction. Target: at most 1.5x, on each engine.
#include "BenchKit.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Provider.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"

#include <QCoreApplication>
#include <QSqlQuery>

namespace
{

// Reset writes keys 0 to 999. The inserted rows use 1000 to 1999, so they never collide on the
// primary key.
constexpr int Changes = 1000;
// SQLite's floor is a few milliseconds, so one stray scheduling delay moves a
// run by half: the median needs more runs than the usual seven to settle.
constexpr int Runs = 21;

// "K" and i padded to six digits, e.g. 7 gives "K000007", which fits VARCHAR(10).
QString keyOf(int i)
{
    return QStringLiteral("K%1").arg(i, 6, 10, QLatin1Char('0'));
}

// Runs one statement text (":name" marks) bound by position for each row of values.
void runRaw(db::Database &db, const QString &sql, const std::vector<QVariantList> &rows, bool checkOne)
{
    // Parses and prepares once for the whole batch. Each row's values are then bound in mark order
    // by position: P0, P1 and onward.
    const db::ParsedSql &parsed = db::parseSql(sql);
    const bool numbered = db.engine() == db::Engine::Postgres;
    db.startTransaction();
    QSqlQuery q(db.sql());
    q.prepare(numbered ? parsed.numberedText : parsed.text);
    for (const QVariantList &values : rows) {
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values.at(i));
        // With checkOne set, an update must hit exactly one row. A refused or missed row is only
        // printed, so the timing goes on.
        if (!q.exec() || (checkOne && q.numRowsAffected() != 1)) std::printf("raw statement refused\n");
    }
    db.commit();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    bench::onEachEngine([&](db::Database &db, const char *engine) {
        // Dropping first means a table left by an earlier run does not matter.
        db.exec(QStringLiteral("DROP TABLE IF EXISTS BENCH_APPLY"));
        db.exec(QStringLiteral("CREATE TABLE BENCH_APPLY (KEY_NO VARCHAR(10) PRIMARY KEY, NAME VARCHAR(40), "
                               "AMT BIGINT, CODE VARCHAR(4), MEMO VARCHAR(40))"));
        // Deletes everything and writes the same 1,000 rows in one transaction, so each run starts
        // from identical data. Row i has amount i * 100.
        auto reset = [&] {
            db.exec(QStringLiteral("DELETE FROM BENCH_APPLY"));
            db::TransactionGuard tx(db);
            db::Query ins(db, QStringLiteral("INSERT INTO BENCH_APPLY VALUES (:K, :N, :A, 'C1', 'memo')"));
            for (int i = 0; i < Changes; ++i) {
                ins.setParam(QStringLiteral("K"), keyOf(i));
                ins.setParam(QStringLiteral("N"), QStringLiteral("이름%1").arg(i));
                ins.setParam(QStringLiteral("A"), qint64(i) * 100);
                ins.execSql();
            }
            tx.commit();
        };
        // Ordering by KEY_NO makes row i of the dataset hold keyOf(i), which the edits below
        // depend on.
        db::Query query(db, QStringLiteral("SELECT KEY_NO, NAME, AMT, CODE, MEMO FROM BENCH_APPLY ORDER BY KEY_NO"));
        data::ClientDataSet dataSet;
        data::Provider provider(db);
        provider.setTableName(QStringLiteral("BENCH_APPLY"));
        // Reset restores the old values, so the round number is what makes each run's new values
        // differ from the last run's.
        int round = 0;

        // Updates: a new name and amount in every row, found by key and the old values.
        std::vector<QVariantList> updates;
        const bench::Figures u = bench::timeBoth(
            [&] {
                runRaw(db,
                       QStringLiteral("UPDATE BENCH_APPLY SET NAME = :P0, AMT = :P1 WHERE KEY_NO = :P2 AND NAME = :P3 "
                                      "AND AMT = :P4"),
                       updates, true);
            },
            [&] { provider.applyUpdates(dataSet); }, Runs,
            [&] {
                reset();
                ++round;
                dataSet.close();
                dataSet.open(query);
                updates.clear();
                // The list follows the marks P0 to P4: new name, new amount, key, old name and old
                // amount. For i = 3 in round 2, the amounts are 302 new and 300 old.
                for (int i = 0; i < Changes; ++i) {
                    dataSet.moveTo(i);
                    dataSet.edit();
                    const QString name = QStringLiteral("새이름%1-%2").arg(i).arg(round);
                    dataSet.fieldByName(QStringLiteral("NAME")).setValue(name);
                    dataSet.fieldByName(QStringLiteral("AMT")).setValue(qint64(i) * 100 + round);
                    dataSet.post();
                    updates.push_back(
                        {name, qint64(i) * 100 + round, keyOf(i), QStringLiteral("이름%1").arg(i), qint64(i) * 100});
                }
            });
        bench::report("provider apply, 1,000 updates", engine, u, 1.5);

        // Inserts: 1,000 new rows.
        std::vector<QVariantList> inserts;
        const bench::Figures n = bench::timeBoth(
            [&] {
                runRaw(db,
                       QStringLiteral("INSERT INTO BENCH_APPLY (KEY_NO, NAME, AMT, CODE, MEMO) VALUES (:P0, :P1, :P2, "
                                      ":P3, :P4)"),
                       inserts, false);
            },
            [&] { provider.applyUpdates(dataSet); }, Runs,
            [&] {
                reset();
                dataSet.close();
                dataSet.open(query);
                inserts.clear();
                for (int i = Changes; i < 2 * Changes; ++i) {
                    dataSet.append();
                    // The values are in table column order, so field index f matches column f. The
                    // same list feeds the raw insert.
                    const QVariantList values = {keyOf(i), QStringLiteral("이름%1").arg(i), qint64(i) * 100,
                                                 QStringLiteral("C2"), QStringLiteral("새 메모")};
                    for (int f = 0; f < values.size(); ++f)
                        dataSet.field(f).setValue(values.at(f));
                    dataSet.post();
                    inserts.push_back(values);
                }
            });
        bench::report("provider apply, 1,000 inserts", engine, n, 1.5);
        // The dataset is closed before its table is dropped.
        dataSet.close();
        db.exec(QStringLiteral("DROP TABLE BENCH_APPLY"));
    });
    return 0;
}
