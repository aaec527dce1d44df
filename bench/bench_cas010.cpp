// The hotel reservation list over 100,000 reservations for a month's period:
// the screen's search with its grid and footer totals against the two raw
// statements (list and totals) read to the end on the bare connection.
// Target: the screen within 1.5x the raw statements.
#include "BenchKit.h"
#include "ScreenBench.h"
#include "common/Globals.h"
#include "common/ZZD000.h"
#include "framework/kit/Actions.h"
#include "inquiry/CAS010.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "server/Schema.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

// 0, which means unset or not a number, falls back to 100,000.
const int Reservations = qEnvironmentVariableIntValue("NUVE_BENCH_RESERVATIONS")
                             ? qEnvironmentVariableIntValue("NUVE_BENCH_RESERVATIONS")
                             : 100000;
constexpr int Rounds = 5;
// Check-ins are spread over the 365 days from this date.
const QDate First(2025, 1, 1);

// Stays of two nights spread over a year, with their night rows.
void fill(db::Database &db)
{
    db::TransactionGuard tx(db);
    // Each statement inserts 250 reservations. The count is rounded up to whole batches, so a
    // count that is not a multiple of 250 still fills the last batch completely.
    constexpr int Batch = 250;
    // Built once with numbered placeholders, for example row 0 binds :NO0, :IN0 and :OUT0. Every
    // row after the first is prefixed with ", ".
    QString master = QStringLiteral("INSERT INTO CA010MS (RSV_NO, STATUS_CODE, GUEST_TYPE, UPJANG_CODE, ROOM_TYPE, "
                                    "CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, ROOM_CNT, GUEST_NAME, MOBILE_NO, RSV_WAY, "
                                    "CHECKIN_YN, U_EMP_NO, U_DATE) VALUES ");
    QString nights = QStringLiteral("INSERT INTO CA011DT (RSV_NO, USE_DATE, UNIT_AMT, USE_AMT) VALUES ");
    for (int r = 0; r < Batch; ++r) {
        master += QStringLiteral("%1(:NO%2, 'R', '100', '1002', 'G', :IN%2, 2, :OUT%2, 1, '투숙객', '010-1234-5678', "
                                 "'01', 'N', 'R1001', '2024-12-01 10:00:00')")
                      .arg(r ? QStringLiteral(", ") : QString())
                      .arg(r);
        // Two night rows per reservation, bound as :D1n and :D2n, for the check-in day and the day
        // after.
        nights += QStringLiteral("%1(:NO%2, :D1%2, 90000, 90000), (:NO%2, :D2%2, 90000, 90000)")
                      .arg(r ? QStringLiteral(", ") : QString())
                      .arg(r);
    }
    db::Query insMaster(db, master), insNights(db, nights);
    for (int base = 0; base < Reservations; base += Batch) {
        for (int r = 0; r < Batch; ++r) {
            const int i = base + r;
            // Check-in on day i % 365 of 2025, so March holds about 31/365 of the stays.
            const QDate in = First.addDays(i % 365);
            const QString no = QStringLiteral("99%1").arg(i, 8, 10, QLatin1Char('0'));
            // Both statements bind the same reservation number for row r.
            for (db::Query *q : {&insMaster, &insNights})
                q->setParam(QStringLiteral("NO%1").arg(r), no);
            insMaster.setParam(QStringLiteral("IN%1").arg(r), in.toString(QStringLiteral("yyyyMMdd")));
            insMaster.setParam(QStringLiteral("OUT%1").arg(r), in.addDays(2).toString(QStringLiteral("yyyyMMdd")));
            insNights.setParam(QStringLiteral("D1%1").arg(r), in.toString(QStringLiteral("yyyyMMdd")));
            insNights.setParam(QStringLiteral("D2%1").arg(r), in.addDays(1).toString(QStringLiteral("yyyyMMdd")));
        }
        insMaster.execSql();
        insNights.execSql();
    }
    tx.commit();
    // Refreshes the planner's statistics after the bulk load, before anything is timed.
    db.exec(QStringLiteral("ANALYZE"));
}

bool runBench(const db::ConnectionSettings &settings, const char *engine)
{
    TfrmZZD000 module(settings);
    db::Database &db = module.dbsDB;
    server::ensureSchema(db);
    server::seed(db, {QStringLiteral("framework"), QStringLiteral("lookups")});
    fill(db);

    TfrmCAS010 screen;
    screen.show();
    screen.wmeCheckDateFrom->setText(QStringLiteral("20250301"));
    screen.wmeCheckDateTo->setText(QStringLiteral("20250331"));

    int listed = 0, rawRows = 0;
    // The first search leaves the exact list statement and its parameters in ListSql and
    // ListParams, and the raw side reuses them.
    framework::runAction([&] { screen.bbtSearchClick(); }); // the statements the raw side runs
    // ListSql is ListSelect, one separator character, ListFrom and then the filter. Cutting off
    // the first three leaves the WHERE part.
    const QString where = screen.ListSql.mid(TfrmCAS010::ListSelect().size() + 1 + TfrmCAS010::ListFrom().size());
    // The totals statement shares the list's FROM and filter, so both raw statements read the same
    // reservations.
    const QString totals = TfrmCAS010::TotalsSelect() + u'\n' + TfrmCAS010::ListFrom() + where;
    const QString list = screen.ListSql;
    const QHash<QString, QVariant> params = screen.ListParams;
    const bench::Figures f = bench::timeBoth(
        [&] {
            // runRaw's row count is kept to compare with the grid.
            rawRows = bench::runRaw(db, list, params);
            bench::runRaw(db, totals, params);
        },
        [&] {
            framework::runAction([&] { screen.bbtSearchClick(); });
            // The grid's row count after the timed search, checked against the raw row count.
            listed = screen.rgrGrid->rowCount();
        },
        Rounds);
    bench::report("hotel reservation list, a month", engine, f, 1.5);
    // Prints the footer's room total next to the row counts.
    std::printf("%-44s %-10s %d rows (raw %d), footer %s rooms\n", "hotel reservation list", engine, listed, rawRows,
                qPrintable(screen.rgrGridFooters.footerText(TfrmCAS010::FooterCol::RoomCnt)));
    const double ratio = f.ratio();
    // Passes only within 1.5x of the raw side, with the grid showing the same, non-zero number of
    // rows as the raw list.
    return ratio <= 1.5 && listed == rawRows && listed > 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Runs under the name "lists", with clerk R1001 and without setting the personal-data key.
    return bench::screensMain(argc, argv, QStringLiteral("lists"), runBench, QStringLiteral("R1001"), false);
}
