#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>

// Reading the first worksheet of a spreadsheet file as rows of cell texts,
// for the imports (recipient lists, card numbers, package sheets).
namespace sheets
{

// A file that cannot be read; what() carries the reason and the file name.
class SheetError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// What a clerk is told when the file at path cannot be read: Korean, with the
// file's name; the reader's own (English) reason goes to the log.
QString unreadableText(const QString &path, const SheetError &error);

// Rows from the first row of the sheet down to its last used row, each as
// many texts as the sheet's used columns (empty cells are empty texts).
// Whole numbers read without a decimal part, other numbers in their shortest
// form; a date cell reads as the reader renders it.
using Rows = QList<QStringList>;

// Chooses the reader by the file's extension (.xls or .xlsx, any case).
Rows readFirstSheet(const QString &path);
Rows readXls(const QString &path);
Rows readXlsx(const QString &path);
// The name of the sheet the readers read (the workbook's first).
QString firstSheetName(const QString &path);

// "AB12" -> column 27 (0-based 27) and row 11 (0-based); false when not a cell
// reference or outside the largest sheet (XFD1048576).
bool parseCellRef(const QString &ref, int &row, int &column);

// Text of a number cell: whole values without ".0", others in their shortest exact form.
QString numberText(double value);

} // namespace sheets
