#pragma once

#include "platform/widgets/GridColumn.h"

#include <QList>
#include <QString>

#include <utility>

class QGroupBox;
class QWidget;
class TfrmZZI000;

namespace db
{
class StoredProc;
} // namespace db

namespace framework
{
class FormBuilder;
} // namespace framework

namespace widgets
{
class Label;
class MaskEdit;
} // namespace widgets

// What the calendar screens share: the range of days they show, its check,
// the day columns of their grids, the recount run and the box of the runs'
// choices.
namespace setup::calendars
{

// Refuses an invalid start or end with message (the start's message names
// startCaption), then a start after the end; the edit in question gets the
// focus and the action is aborted.
void checkRange(widgets::MaskEdit *from, widgets::MaskEdit *to, const QString &fromMessage, const QString &toMessage,
                QWidget *reversedFocus);

// A range of days typed into two masked edits, each followed by its weekday
// label; the four controls are the screen's own members.
struct DayRange {
    widgets::MaskEdit *&from;
    widgets::Label *&fromDay;
    widgets::MaskEdit *&to;
    widgets::Label *&toDay;

    // The four controls on panel in tab order: the start "wme" + fromName,
    // its label "wlb" + fromName, then the end's likewise; the edits carry
    // their hints where given.
    void build(QWidget *panel, const char *fromName, const char *toName, const char *fromHint = nullptr,
               const char *toHint = nullptr) const;
    // caption, start, its label, "~", end, its label on the builder's current row.
    framework::FormBuilder &addTo(framework::FormBuilder &form, const QString &caption) const;
    // Today to today plus days.
    void showDays(int days) const;
    // From now on a start typed to a valid day is copied into the end
    // (framework::carryStartToEnd); call once the edits are built.
    void carryStart() const;
    // checkRange with the message of "관리일자" for either edit.
    void check(QWidget *reversedFocus) const;
};

// The first column of a calendar grid: the day (yyyymmdd shown as a date), read-only.
widgets::GridColumn dayColumn(const QString &title, const QString &field);
// The day's weekday name beside it ("dy"), read-only.
widgets::GridColumn weekdayColumn(int width);

// What a recount answers when it is not run.
inline const QString RecountCancelledText = QStringLiteral("재집계가 취소되었습니다...");

// Runs a recount procedure with params in a transaction of its own under the
// wait cursor, then says on screen that it is done.
void runRecount(TfrmZZI000 &screen, db::StoredProc &proc, const QList<std::pair<QString, QString>> &params);

// The box "선택 항목" (grpSelect) of a run screen, at the top left of panMain.
QGroupBox *selectionGroup(QWidget *panMain);

} // namespace setup::calendars
