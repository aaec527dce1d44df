// The .xls export of a 65,000 x 20 list against its floor: the same bytes
// written with one buffered write. Target: at most 2x. Both write over the
// file of their previous run, as an export saved again does; the second line
// writes a new file each time, where the floor is the page cache's copy alone.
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
    bench::report(".xls export, 65,000 x 20, new file", "-", bench::timeBoth(floor, project, 7, removeBoth), 2.0);
    std::printf("%-44s %.1f MB written\n", "", double(bytes.size()) / (1024.0 * 1024.0));
    return 0;
}
