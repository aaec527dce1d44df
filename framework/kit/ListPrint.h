#pragma once

#include "platform/print/ReportBases.h"

#include <QList>
#include <QString>

#include <functional>

namespace db
{
class Query;
}

// The printed lists: a heading over each column and the field beneath it,
// laid out left to right from a table, and the formats every list shares.
namespace framework::listprint
{

using Format = std::function<QString(const report::ReportRecord &)>;

// What a column holds, and so how its value prints; a kind other than Text
// sets what the table would otherwise write out on every such column.
enum class ColumnKind {
    Text,   // as the column's own formatter, alignment and format say
    Date,   // "yyyymmdd" as "yyyy-mm-dd": dateOf(field)
    Masked, // a phone (or id) number masked: maskedOf(field)
    Number, // right-aligned
    Money,  // right-aligned, "#,##0"
};

struct Column {
    QString title{};
    QString field{};
    double width = 20; // millimetres of the field's box; the next column starts 1 mm after it
    Format formatter{};
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QString displayFormat{};
    // 1: a second detail line, its title printed before the value.
    int line = 0;
    // Date and Masked give the formatter, Number the alignment, Money both the
    // alignment and the format: the column leaves those to its kind.
    ColumnKind kind = ColumnKind::Text;
    // A text printed under the column, such as its total: the column is made
    // wide enough for it too.
    std::function<QString()> footer{};
};

// Where a table of columns goes on its bands.
struct Placement {
    double titleTop = 1.5; // on the header band
    double left = 0;
    bool centreTitles = true;
    // Put between "qrlHead"/"qrdField" and the index, so two tables on one
    // header band keep their names apart.
    QString nameTag{};
};

// Titles on `header`, fields on `detail`. Returns whether a second detail
// line was laid out (the detail band is then two lines high).
bool layOutColumns(report::ReportBand &header, report::ReportBand &detail, const QList<Column> &columns,
                   const Placement &at = {});
// The list form's own heading and detail bands; a second line moves the
// rule under the detail down with it.
void layOutColumns(TfrmCZP002 &form, const QList<Column> &columns, const Placement &at = {});

// A phone (or id) number masked as every printed list shows it.
Format maskedOf(const QString &field);
// "yyyymmdd" shown as "yyyy-mm-dd".
Format dateOf(const QString &field);

// Gives the form the screen's statement and values, reads the rows, and
// prints, previews or (pdfPath set: tests, export) writes a PDF.
void runListPrint(TfrmZZP010 &form, const db::Query &query, const QString &pdfPath, bool preview);

// "Tot : " and the totals, in the summary band.
void addSummary(TfrmCZP002 &form, const QString &text);

} // namespace framework::listprint
