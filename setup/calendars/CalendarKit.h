#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

namespace widgets
{
class MaskEdit;
} // namespace widgets

// What the calendar screens share: the weekday of a stored date in SQL, and the check of a date range typed into
// two masked edits.
namespace setup::calendars
{

// The weekday of a yyyymmdd column, computed in portable SQL: "월" .. "일",
// or "월요일" .. "일요일" when full.
QString weekdaySql(const QString &dateColumn, bool full);

// Refuses an invalid start or end with message (the start's message names
// startCaption), then a start after the end; the edit in question gets the
// focus and the action is aborted.
void checkRange(widgets::MaskEdit *from, widgets::MaskEdit *to, const QString &fromMessage, const QString &toMessage,
                QWidget *reversedFocus);

} // namespace setup::calendars
