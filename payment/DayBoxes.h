#pragma once

#include "framework/bases/ZZS010.h"
#include "platform/db/Database.h"
#include "platform/widgets/GridColumn.h"

#include <QList>
#include <QString>

class QGroupBox;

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

// The grid columns of a daily sheet's box: one per entry, amounts right-aligned.
struct DayColumn {
    QString title;
    QString field;
    int width;
    bool visible = true;
};
QList<widgets::GridColumn> DayColumns(const QList<DayColumn> &columns);

// A daily sheet: the day searched, today when the sheet opens, with its
// weekday, and the boxes of that day, which 조회 fills. Nothing to print.
class DaySheet : public TfrmZZS010
{
    Q_OBJECT
public:
    void bbtSearchClick() override;

    widgets::MaskEdit *wmeSearchDate = nullptr;
    widgets::Label *wlbSearchDate = nullptr;

protected:
    DaySheet(QWidget *parent, const QString &objectName, const QString &title);
    void FormShow() override;

    QList<DayBox *> Boxes; // filled by 조회 in this order
};

} // namespace payment
