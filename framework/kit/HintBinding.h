#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QObject;
class QWidget;

namespace db
{
class Query;
class StoredProc;
} // namespace db
namespace widgets
{
class Grid;
}

// The hint of an input control names the column it shows. This is the one
// place that turns a column's text into a control's content and a control's
// content into a procedure parameter, by the kind of the control:
//
//   kind                                 from a column           to "A" + hint
//   edit, memo                           text                    text
//   masked edit                          text through the mask   the typed digits, no literals
//   check box                            ticked only by "Y"      "Y" / "N"
//   number edit, number label            the number, 0 for text  the number (floating point)
//                                        that is no number
//   label                                text                    text
//   code combo                           the item of that code,  the selected item's code; with
//                                        else the first item     none, the typed text of an
//                                                                editable combo, else ""
//
// Any other control (plain labels, buttons, grids) is no bound control.
namespace framework::hints
{

bool isBound(const QWidget *control);

// Writes a column's text into the control; false for a control of no bound kind.
bool setFromColumn(QWidget *control, const QString &text);

// The value the control gives its parameter; invalid for a control of no bound kind.
QVariant parameterValue(const QWidget *control);

// The controls of a panel: its children down to the sixth level, in the
// order the screen created them; the panel itself is not one of them.
QList<QWidget *> panelControls(QWidget *panel);

// Sets every bound control of the panel whose hint names a field of the
// query's current row (case ignored). An empty or null value leaves the
// control as it is; a query without a current row changes nothing.
void loadFromRow(QWidget *panel, const db::Query &query);

// What the clerk calls a control: its "caption" property, else the text of
// the label beside it whose buddy it is; empty when it has neither.
QString captionOf(const QWidget *control);

// Sets every parameter named "A" + hint (case ignored) of a bound control of
// the panel; parameters no control names keep their values. Of two controls
// with one hint, the later one wins. A parameter is labelled with its
// control's caption, so a refusal of its value names the field as shown.
void bindToProc(QWidget *panel, db::StoredProc &proc);

// The same for a list of controls a screen has gathered itself.
void bindControlsToProc(const QList<QWidget *> &controls, db::StoredProc &proc);

// Calls changed(control) whenever an input of the panel with a hint (edit,
// memo, check box, code combo; labels are shown, not typed) changes its
// content, typed or set, for as long as context lives. A screen keeps its
// changed flag with it: every field counts, not only those it thought of.
void onInputChanged(QWidget *panel, QObject *context, const std::function<void(QWidget *)> &changed);

// A page of an entry binds to a shallower depth than a panel, so that a
// sub-page's own fields further down stay out. Its bound controls down to
// `depth` levels below it that have a hint, in the order the screen created
// them. A page's controls are made with its screen, so the walk is kept
// while the page and every control it found live.
QList<QWidget *> pageControls(QWidget *page, int depth);

// Sets every parameter named "A" + hint of the page's controls (see pageControls).
void bindPageToProc(QWidget *page, int depth, db::StoredProc &proc);

// Sets the page's controls (see pageControls) from the grid's current row:
// a control takes the cell of the field of `fields` its hint names (case
// ignored); a code combo without that code shows its first item. Nothing
// without a current row.
void loadPageFromRow(QWidget *page, int depth, const widgets::Grid &grid, const QStringList &fields);

} // namespace framework::hints
