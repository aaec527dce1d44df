#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace db
{
class Database;
}

// The insert of the package sheet imports: every row is checked first and
// the sheet goes in whole, in one transaction, or nothing of it does.
namespace setup::rates
{

// A sheet row's cells A to J.
inline constexpr int SheetColumns = 10;

// The sheet's column titles, A to J, as the grid shows them.
QString sheetTitle(int sheetColumn);

// What a cell must hold.
enum class CellRule {
    Text,    // at most maxLength characters
    Count,   // a whole number above 0
    Amount,  // a whole number of won above 0
    Date,    // yyyymmdd, a day of the calendar
    Code,    // a detail of the common code head `head`
    Package, // a package of the package table
};

// Where a column of the table takes its value: a sheet column (0 = A) or a fixed text.
struct Column {
    QString name;
    int sheetColumn = -1; // -1: the fixed value
    QString fixed;
    int maxLength = 0;
    CellRule rule = CellRule::Text;
    QString head = {};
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
    QList<Failure> failures; // when any, nothing was stored
};

// A first row whose price is no number is the sheet's heading, not a package.
bool isHeading(const QList<QStringList> &rows);

// Checks every row (a heading row aside), then inserts them all in one
// transaction, every row stamped with `stamp` (the import's own time), the
// employee and the workstation. A row that does not fit its columns, or that
// the database refuses (a package already there), is named in the result
// and nothing of the sheet is stored. onRow runs after each row inserted.
Result insertRows(db::Database &db, const Target &target, const QList<QStringList> &rows, const QString &stamp,
                  const std::function<void(int done)> &onRow = {});

// The message shown after an import: its count, or the rows refused.
QString resultText(const Result &result);

} // namespace setup::rates
