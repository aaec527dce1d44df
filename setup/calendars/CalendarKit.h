#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>

namespace db
{
class Query;
}

namespace widgets
{
class CodeCombo;
class Grid;
class MaskEdit;
} // namespace widgets

// What the calendar screens share: the hotel and room-type lists, the code
// lists of grid columns, the weekday of a stored date in SQL, and the check
// of a date range typed into two masked edits.
namespace setup::calendars
{

// The hotels this system runs (business places of type '10' with a business
// date), by name; the first is selected.
void fillHotels(widgets::CodeCombo *combo);
// The room types a hotel offers, in the types' display order, each shown as
// its code; "전체" with an empty code first when withAll.
void fillRoomTypes(widgets::CodeCombo *combo, const QString &upjangCode, bool withAll);
// The details of a code head whose ITEMn is 'Y' (n = item), name shown and
// code kept; "전체" with an empty code first when withAll.
void fillCodes(widgets::CodeCombo *combo, const QString &head, int item, bool withAll);

// The weekday of a yyyymmdd column, computed in portable SQL: "월" .. "일",
// or "월요일" .. "일요일" when full.
QString weekdaySql(const QString &dateColumn, bool full);

// Refuses an invalid start or end with message (the start's message names
// startCaption), then a start after the end; the edit in question gets the
// focus and the action is aborted.
void checkRange(widgets::MaskEdit *from, widgets::MaskEdit *to, const QString &fromMessage, const QString &toMessage,
                QWidget *reversedFocus);

// A grid column holding codes that shows their names and edits them with a
// list of the names.
class CodeListDelegate : public QStyledItemDelegate
{
public:
    CodeListDelegate(QStringList names, QStringList codes, QObject *parent);
    QString displayText(const QVariant &value, const QLocale &locale) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    QStringList m_names;
    QStringList m_codes;
};

// Puts a code list on a grid column.
void setCodeList(widgets::Grid *grid, int column, const QStringList &names, const QStringList &codes);

} // namespace setup::calendars

namespace setup::calendars
{
// Reopens the query and shows its rows in a read-only grid, each column
// taking the field its field name names.
void fillGrid(db::Query &query, widgets::Grid &grid);
// Puts a control into the button bar, left of its buttons; as a child of
// panButtons it is live in edit mode like the bar's buttons.
void addToButtonBar(QWidget *panButtons, QWidget *control);
} // namespace setup::calendars
