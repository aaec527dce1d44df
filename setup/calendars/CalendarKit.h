#pragma once

#include <QString>

class QWidget;

namespace widgets
{
class MaskEdit;
} // namespace widgets

// What the calendar screens share: the check of a date range typed into
// two masked edits.
namespace setup::calendars
{

// Refuses an invalid start or end with message (the start's message names
// startCaption), then a start after the end; the edit in question gets the
// focus and the action is aborted.
void checkRange(widgets::MaskEdit *from, widgets::MaskEdit *to, const QString &fromMessage, const QString &toMessage,
                QWidget *reversedFocus);

} // namespace setup::calendars
