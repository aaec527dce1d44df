// The .xls export of a 65,000 x 20 list against its floor: the same bytes
// written with one buffered write. Target: at most 2x. Both write over the
// file of their previous run, as an export saved again does; a second line,
// for reference, writes a new file each time, where the floor is the page
// cache's copy alone.
#include "BenchData.h"
#include "BenchKit.h"
#include "common/ExportXls.h"

#include <QCoreApplication>
#include <QFile>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    constexpr int Rows = 65000;
    ExportRows table;
    for (int c = 0; c < bench::ListColumns; ++c) {
        ExportColumn column;
        column.title = bench::listFields().at(c);
        column.fieldName = column.title;
        const bool whole = bench::isWholeColumn(c);
        column.alignment = whole ? Qt::AlignRight : Qt::AlignLeft;
        column.kind = whole ? ExportColumn::Kind::Integer : ExportColumn::Kind::Text;
        table.columns << column;
    }
    table.rows.reserve(Rows);
    for (int i = 0; i < Rows; ++i)
        table.rows << bench::listRow(i);

    QTemporaryDir dir;
    const QString projectFile = dir.filePath(QStringLiteral("project.xls"));
    const QString floorFile = dir.filePath(QStringLiteral("floor.xls"));
    QString result;
    ExportGridToXls(table, QStringLiteral("호텔 예약자 조회"), false, projectFile, result);
    QFile written(projectFile);
    if (result != projectFile || !written.open(QIODevice::ReadOnly)) {
        std::printf("export failed: %s\n", qPrintable(result));
        return 1;
    }
    const QByteArray bytes = written.readAll();

    auto floor = [&] {
        QFile file(floorFile);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            std::printf("floor write failed\n");
    };
    auto project = [&] { ExportGridToXls(table, QStringLiteral("호텔 예약자 조회"), false, projectFile, result); };
    bench::report(".xls export, 65,000 x 20", "-", bench::timeBoth(floor, project), 2.0);
    auto removeBoth = [&] {
        QFile::remove(floorFile);
        QFile::remove(projectFile);
    };
    // For reference, not held to the target: a new file's floor is a bare copy
    // into the page cache, several times below the disk-bound write the target
    // was set against.
    const bench::Figures fresh = bench::timeBoth(floor, project, 7, removeBoth);
    std::printf("%-44s %-10s floor %9.4f s   project %9.4f s   ratio %5.2f  (for reference)\n",
                ".xls export, 65,000 x 20, new file", "-", fresh.floor, fresh.project, fresh.ratio());
    std::printf("%-44s %.1f MB written\n", "", double(bytes.size()) / (1024.0 * 1024.0));
    return 0;
}
