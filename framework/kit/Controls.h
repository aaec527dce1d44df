#pragma once

#include <QColor>
#include <QString>

#include <functional>

class QAbstractButton;
class QWidget;

// Walks over a screen's controls and the small rules every base applies to
// them: colours of the edits, enabling and clearing a panel, finding a
// control by name.
namespace framework::colours
{
inline const QColor InfoBk(0xFF, 0xFF, 0xE1);    // focused edit on the screen and popup bases
inline const QColor EditFocus(0xFF, 0xFF, 0xCC); // focused edit on the grid, panel and inquiry bases
inline const QColor White(0xFF, 0xFF, 0xFF);
inline const QColor Window(0xFF, 0xFF, 0xFF);
inline const QColor Gray(0x80, 0x80, 0x80); // read-only edit
inline const QColor ReadOnlyColumn(0xEC, 0xEC, 0xEC);
inline const QColor BtnFace(0xF0, 0xF0, 0xF0); // disabled panel
inline const QColor Highlight(0x00, 0x78, 0xD7);
inline const QColor HighlightText(0xFF, 0xFF, 0xFF);
} // namespace framework::colours

namespace framework
{

// Calls fn for every control below root, parents before children. Composite
// widgets (grids, edits, combos, buttons) count as one control: their inner
// parts are not visited.
void forEachControl(QWidget *root, const std::function<void(QWidget *)> &fn);

// True when ancestor is control's parent or an ancestor up to `levels` up.
bool isWithin(const QWidget *control, const QWidget *ancestor, int levels);

// Edits, masked edits, number edits, memos and combos.
bool isEditKind(const QWidget *w);
// Single-line edit kinds: Enter moves on from them.
bool isLineEditKind(const QWidget *w);
bool isReadOnlyEdit(const QWidget *w);

QColor backgroundColour(const QWidget *w);
void setBackgroundColour(QWidget *w, const QColor &colour);

// A plain edit, memo, masked or number edit gets grey when it is read-only
// and the colour otherwise; a combo box always gets the colour; any other
// control keeps its colour.
void SetEditColor(QWidget *control, const QColor &colour);

// Empties one control's value by its kind.
void ClearControl(QWidget *control);

// The control's name without its three-letter prefix ("wedMember" → "Member").
QString nameStem(const QString &objectName);

// The first control in the focus chain inside root that can take the focus.
QWidget *firstFocusable(QWidget *root);
// The next control after w in the focus chain of its window that can take the focus.
QWidget *nextFocusable(QWidget *w);

// A button may act only when it is neither hidden nor disabled.
bool canPress(const QAbstractButton *button);

} // namespace framework
