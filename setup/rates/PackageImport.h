#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace db
{
class Database;
}

// The insert of the package sheet imports: one table row per sheet row,
// each standing alone, so a failed row is reported and the others go in.
namespace setup::rates
{

// A sheet row's cells A to J.
inline constexpr int SheetColumns = 10;

// Where a column of the table takes its value: a sheet column (0 = A) or a fixed text.
struct Column {
    QString name;
    int sheetColumn = -1; // -1: the fixed value
    QString fixed;
    int maxLength = 0; // 0: a whole number
};

struct Target {
    QString table;
    QList<Column> columns; // the stamps U_SYS_DATE, U_EMP_NO and U_IP follow
};
// Packages into JI010MS_3 and package sale amounts into JI110MS.
Target packageTarget();
Target saleAmountTarget();

struct Failure {
    int line = 0; // 1-based sheet row
    QString reason;
};
struct Result {
    int inserted = 0;
    QList<Failure> failures;
};

// Inserts the rows in order, every row stamped with `stamp` (the import's
// own time), the employee and the workstation. A row that does not fit its
// columns or that the database refuses (a package already there) is left out
// and named in the result. onRow runs after each row.
Result insertRows(db::Database &db, const Target &target, const QList<QStringList> &rows, const QString &stamp,
                  const std::function<void(int done)> &onRow = {});

// The message shown after an import.
QString resultText(const Result &result);

} // namespace setup::rates
