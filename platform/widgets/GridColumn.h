#pragma once

#include <QColor>
#include <QMargins>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <Qt>

namespace widgets
{

// What the footer cell of a column shows after the footers are calculated.
enum class FooterKind {
    None,  // empty unless a screen writes it with Grid::setFooterText
    Sum,   // sum of the column as a whole number, "#,##0"
    Count, // number of rows, "#,##0"
    Text,  // GridColumn::footerText as given
};

// Kind of the values a column holds; the memory-grid export writes the
// numeric kinds (not Byte) as numbers.
enum class ColumnType { Text, Integer, Float, Byte };

enum class SortMark { None, Ascending, Descending };

// What an edited cell of a column may hold; the grid saves refuse any other
// text before anything is sent, naming the column. An empty cell passes.
// A Date or Time column declared with neither a display format nor a length
// takes its kind's (see withKindDefaults).
enum class CellKind {
    Text,   // anything
    Date,   // "yyyymmdd" of a real day
    Time,   // "hhmm", 00:00 to 23:59
    Number, // a whole number of digits only
    Code,   // one of GridColumn::codes, or a code the lookup finds
    Key,    // the key of a row the lookup finds
    // A number with an optional minus and a decimal fraction ("-12.5"): rates, scores.
    Decimal,
};

// Edge of a footer cell: a thin frame in the grid's line colour, none, or a
// 3-D edge standing out of or sunk into the footer.
enum class FooterCellStyle { Framed, Flat, Raised, Sunken };

// How a column's footer cell is painted. An invalid colour leaves the
// footer's background (colour) or blue (textColour); no horizontal alignment
// takes the column's. The text keeps `margins` from the cell's edges.
struct FooterCellLook {
    QColor colour{};
    QColor textColour{};
    FooterCellStyle style = FooterCellStyle::Framed;
    Qt::Alignment alignment = {};
    QMargins margins{3, 0, 3, 0};
};

// One grid column. Every member has a default, so a screen declares its
// columns as one table of designated initializers, naming only what differs:
//   {.title = u"요금"_s, .fieldName = u"RATE"_s, .footer = widgets::FooterKind::Sum}
// A column with a field name shows that query field; one without shows the
// field at its position (the bases check at the first search that it has one).
struct GridColumn {
    QString title{};
    QString fieldName{}; // matched without regard to case
    int width = 80;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    // "" plain, "0," or "#,##0" thousands without decimals ("#,##0.00" keeps
    // two), or a mask such as "####-##-##", "##:##", "0000-00-00".
    QString displayFormat{};
    bool visible = true;
    bool readOnly = false;
    QString groupTitle{};     // adjacent columns with the same group share a band above their titles
    bool checkColumn = false; // a tick box; the cell holds "Y"/"N" (or a bool)
    FooterKind footer = FooterKind::None;
    QString footerText{}; // FooterKind::Text
    ColumnType type = ColumnType::Text;
    QVariant defaultValue{}; // given to every new row
    int maxLength = 0;       // characters a cell may hold, as the database counts them (0: no limit)
    FooterCellLook footerLook{};
    // A record drawn on several lines: a column of a later line (1, 2, ...)
    // is drawn under the first-line column whose field name is `under`, in
    // its width, and stays one cell of the record for sorting and export.
    int line = 0;
    QString under{};
    CellKind kind = CellKind::Text;
    QStringList codes{}; // CellKind::Code: the codes a cell may hold
    // CellKind::Code or Key: a statement with the parameter :key that gives
    // a row when the cell's value is known.
    QString lookup{};

    bool isRightAligned() const { return alignment & Qt::AlignRight; }
};

// The display format of a date or time column shown as stored ("20070101"),
// with no length: it keeps the kind's mask and length away and is dropped
// when the column is declared.
inline QString asStored()
{
    return QStringLiteral("(as stored)");
}

// A column as a grid declares it (GridModel::setColumns, addColumn): a Date
// column that names neither a display format nor a length takes "####-##-##"
// and 8, a Time column "##:##" and 4; one that names either keeps what it
// names.
GridColumn withKindDefaults(GridColumn column);

// The cell text a display format gives. A mask is applied only when the
// value has exactly as many characters as the mask has places; any other
// value is shown unchanged.
QString formatCell(const QVariant &value, const QString &displayFormat);

// Whole number with thousands separators ("1,234,567"; "-7").
QString formatThousands(qint64 value);

} // namespace widgets
