#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

namespace widgets
{
class CodeCombo;
class MaskEdit;
} // namespace widgets

// What the calendar screens share: the hotel and room-type lists, the
// weekday of a stored date in SQL, and the check of a date range typed into
// two masked edits.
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

} // namespace setup::calendars
