// Memory of a 50,000 x 20 inquiry held in the client dataset and shown in the
// list grid, against the plain values (one QVariant per cell, as read), and
// the peak while opening against what is held afterwards.
// Targets: held at most 2.5x the plain values; peak no higher than held
// (to within one 4 KiB page).
//
// Every heap block is counted here: malloc and friends are wrapped for the
// whole process, so Qt's and the drivers' allocations count too.
#include "BenchGrid.h"
#include "BenchKit.h"
#include "framework/kit/DataGrid.h"
#include "platform/data/ClientDataSet.h"

#include <QApplication>
#include <QSqlQuery>
#include <QSqlRecord>

#include <atomic>
#include <cstring>
#include <malloc.h>

// glibc's own allocator entry points, which the counting wrappers forward to.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
void *__libc_malloc(size_t);
void *__libc_calloc(size_t, size_t);
void *__libc_realloc(void *, size_t);
void __libc_free(void *);
void *__libc_memalign(size_t, size_t);
}
// NOLINTEND(bugprone-reserved-identifier)

namespace
{
std::atomic<long long> inUse{0};
std::atomic<long long> peak{0};

void *counted(void *block)
{
    if (block) {
        const long long now = inUse += (long long)malloc_usable_size(block);
        long long seen = peak.load(std::memory_order_relaxed);
        while (now > seen && !peak.compare_exchange_weak(seen, now)) {
        }
    }
    return block;
}

void uncount(void *block)
{
    if (block) inUse -= (long long)malloc_usable_size(block);
}
} // namespace

extern "C" {
void *malloc(size_t size)
{
    return counted(__libc_malloc(size));
}
void *calloc(size_t n, size_t size)
{
    return counted(__libc_calloc(n, size));
}
void free(void *block)
{
    uncount(block);
    __libc_free(block);
}
void *realloc(void *block, size_t size)
{
    uncount(block);
    void *moved = __libc_realloc(block, size);
    if (!moved && size) counted(block); // the old block stays
    return counted(moved);
}
void *memalign(size_t alignment, size_t size)
{
    return counted(__libc_memalign(alignment, size));
}
void *aligned_alloc(size_t alignment, size_t size)
{
    return counted(__libc_memalign(alignment, size));
}
int posix_memalign(void **out, size_t alignment, size_t size)
{
    *out = counted(__libc_memalign(alignment, size));
    return *out ? 0 : 12;
}
}

namespace
{
constexpr int PageBytes = 4096;

struct Use {
    double held = 0; // bytes still in use afterwards
    double peak = 0; // most bytes in use on the way
};

template <typename Work> Use measure(Work &&work)
{
    const long long before = inUse.load();
    peak = before;
    work();
    return {double(inUse.load() - before), double(peak.load() - before)};
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    constexpr int Rows = 50000;
    bench::onEachEngine([&](db::Database &db, const char *engine) {
        bench::fillList(db, Rows);
        const QString sql = bench::listSelect();

        QList<QVariantList> plain;
        const Use floor = measure([&] {
            QSqlQuery q(db.sql());
            q.setForwardOnly(true);
            q.exec(sql);
            while (q.next()) {
                QVariantList row;
                row.reserve(bench::ListColumns);
                for (int c = 0; c < bench::ListColumns; ++c)
                    row.append(q.value(c));
                plain.append(std::move(row));
            }
        });
        plain = {};

        db::Query query(db, sql);
        data::ClientDataSet dataSet;
        dataSet.setQuery(&query);
        widgets::Grid grid;
        grid.setColumns(bench::listColumns());
        framework::DataGridLink link(&dataSet, &grid);
        const Use project = measure([&] { dataSet.open(); });
        if (grid.rowCount() != Rows) std::printf("grid holds %d rows\n", grid.rowCount());

        bench::report("dataset + grid holding 50,000 x 20", engine, {floor.held, project.held}, 2.5, "MB");
        // The last step of an open, the grid taking its current row, makes and
        // drops a few hundred bytes of selection bookkeeping inside Qt, so the
        // peak is judged to the allocator's page: within one page of held.
        const double over = project.peak - project.held;
        std::printf("%-44s %-10s held  %9.4f MB  peak    %9.4f MB  over held %6.0f bytes  (target <= %d)%s\n",
                    "  peak while opening, against held", engine, project.held / (1024.0 * 1024.0),
                    project.peak / (1024.0 * 1024.0), over, PageBytes, over <= PageBytes ? "" : "  OVER TARGET");
        dataSet.close();
        db.exec(QStringLiteral("DROP TABLE BENCH_LIST"));
    });
    return 0;
}
