// Opening a 50,000-row inquiry into the list grid (client dataset, grid and
// the link between them, as the list screens do) against the raw read of the
// same statement into plain rows. Target: at most 1.5x.
#include "BenchGrid.h"
#include "BenchKit.h"
#include "framework/kit/DataGrid.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/SqlText.h"

#include <QApplication>
#include <QSqlQuery>
#include <QSqlRecord>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    constexpr int Rows = 50000;
    bench::onEachEngine([&](db::Database &db, const char *engine) {
        bench::fillList(db, Rows);
        const QString sql = bench::listSelect();
        db::Query query(db, sql);
        data::ClientDataSet dataSet;
        dataSet.setQuery(&query);
        widgets::Grid grid;
        grid.setColumns(bench::listColumns());
        framework::DataGridLink link(&dataSet, &grid);

        QList<QVariantList> plain;
        const bench::Figures f = bench::timeBoth(
            [&] {
                QSqlQuery q(db.sql());
                q.setForwardOnly(true);
                q.exec(sql);
                const int width = q.record().count();
                while (q.next()) {
                    QVariantList row;
                    row.reserve(width);
                    for (int c = 0; c < width; ++c)
                        row.append(q.value(c));
                    plain.append(std::move(row));
                }
            },
            [&] { dataSet.open(); }, 7,
            [&] {
                plain = {};
                dataSet.close();
            });
        dataSet.open();
        if (grid.rowCount() != Rows) std::printf("grid holds %d rows\n", grid.rowCount());
        bench::report("open 50,000 x 20 into the list grid", engine, f, 1.5);
        dataSet.close();
        db.exec(QStringLiteral("DROP TABLE BENCH_LIST"));
    });
    return 0;
}
