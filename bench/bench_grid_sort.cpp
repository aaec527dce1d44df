// A title-click sort of the in-memory grid, 50,000 rows, on a money column
// and on a Hangul text column, against std::sort over the column's values.
// In processor time. Target: at most 2x.
#include "BenchGrid.h"
#include "BenchKit.h"
#include "platform/widgets/Grid.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    constexpr int Rows = 50000;
    QList<QVariantList> rows;
    rows.reserve(Rows);
    // Shuffled, so the sort has work to do.
    for (int i = 0; i < Rows; ++i)
        rows << bench::listRow(int((qint64(i) * 7919) % Rows));
    widgets::Grid grid;
    grid.setColumns(bench::listColumns());

    struct Path {
        const char *name;
        int column;
        bool numeric;
    };
    for (const Path &path : {Path{"title-click sort, numeric column, 50,000", 5, true},
                             Path{"title-click sort, text column, 50,000", 1, false}}) {
        const bench::Figures f = bench::timeBoth(
            [&] {
                if (path.numeric) {
                    std::vector<qint64> values;
                    values.reserve(Rows);
                    for (const QVariantList &r : rows)
                        values.push_back(r.at(path.column).toLongLong());
                    std::sort(values.begin(), values.end());
                } else {
                    std::vector<QString> values;
                    values.reserve(Rows);
                    for (const QVariantList &r : rows)
                        values.push_back(r.at(path.column).toString());
                    std::sort(values.begin(), values.end());
                }
            },
            [&] { grid.sortByColumn(path.column, Qt::AscendingOrder); }, 7, [&] { grid.setRows(rows); },
            bench::Clock::Cpu);
        bench::report(path.name, "-", f, 2.0);
    }
    return 0;
}
