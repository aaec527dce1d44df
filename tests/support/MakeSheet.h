#pragma once

#include "tests/support/ChildProcess.h"

#include <QProcess>
#include <QString>
#include <QStringList>

// Writes a sheet with another program (Debian's python3-xlwt for .xls,
// python3-xlsxwriter for .xlsx), so the readers meet files they did not make.
// Each cell is "s:text" (a text cell), "n:123.5" (a number) or "" (left empty).
// Returns the program's error output; empty on success.
inline QString makeSheet(const QString &path, const QList<QStringList> &rows)
{
    static const char *script = R"PY(
import json, sys
path, rows = sys.argv[1], json.loads(sys.stdin.read())
def cells(put):
    for r, row in enumerate(rows):
        for c, cell in enumerate(row):
            if cell.startswith('s:'): put(r, c, cell[2:], False)
            elif cell.startswith('n:'): put(r, c, float(cell[2:]), True)
if path.lower().endswith('.xlsx'):
    import xlsxwriter
    book = xlsxwriter.Workbook(path)
    sheet = book.add_worksheet('명단')
    cells(lambda r, c, v, num: sheet.write_number(r, c, v) if num else sheet.write_string(r, c, v))
    book.close()
else:
    import xlwt
    book = xlwt.Workbook(encoding='utf-8')
    sheet = book.add_sheet('명단')
    cells(lambda r, c, v, num: sheet.write(r, c, v))
    book.save(path)
)PY";
    QStringList json;
    for (const QStringList &row : rows) {
        QStringList cells;
        for (QString cell : row)
            cells << u'"' + cell.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\"")) + u'"';
        json << u'[' + cells.join(u',') + u']';
    }
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    if (!startsUp(python)) return QStringLiteral("python3 did not start");
    python.write((u'[' + json.join(u',') + u']').toUtf8());
    python.closeWriteChannel();
    runsToEnd(python);
    if (python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
        return QString::fromUtf8(python.readAllStandardError()) + QStringLiteral(" (exit %1)").arg(python.exitCode());
    return QString();
}
