#pragma once

#include "platform/db/Database.h"
#include "platform/widgets/GridColumn.h"

#include <QList>
#include <QString>

class QGridLayout;
class QGroupBox;
class TfrmZZI000;

namespace widgets
{
class Grid;
class Label;
class MaskEdit;
class NumberLabel;
} // namespace widgets

// The boxes of the daily deposit and refund sheets: a caption, a line of
// totals and a read-only grid filled from one statement.
namespace payment
{

struct DayTotal {
    QString caption;
    const char *labelName;
    QString column;        // the summed grid column's field
    bool usedOnly = false; // only rows whose USE_YN is "Y"
    widgets::NumberLabel *label = nullptr;
};

struct DayBox {
    QGroupBox *box = nullptr;
    widgets::Grid *grid = nullptr;
    QString sql;          // its result columns fill the grid's columns by position
    bool bindsDay = true; // binds :SEARCH_DATE
    QList<DayTotal> totals;
};

// Builds the box with its totals line and grid inside parent.
void BuildDayBox(QWidget *parent, DayBox &box, const QString &caption, const char *gridName,
                 const QList<widgets::GridColumn> &columns);
// Runs the statement for the day, refills the grid, recomputes the totals.
void LoadDayBox(db::Database &db, DayBox &box, const QString &day);

// The search day of both daily sheets: checked, then as yyyymmdd.
QString CheckedSearchDay(TfrmZZI000 &screen, widgets::MaskEdit *edit);
// The date field with its weekday label on the search panel.
void BuildSearchDay(QWidget *panel, QGridLayout *fields, widgets::MaskEdit *&edit, widgets::Label *&weekday);
// The grid columns of a daily sheet's box: one per entry, amounts right-aligned.
struct DayColumn {
    QString title;
    QString field;
    int width;
    bool visible = true;
};
QList<widgets::GridColumn> DayColumns(const QList<DayColumn> &columns);

} // namespace payment
