#pragma once

#include <QColor>

class QWidget;

namespace widgets
{

// The colour of the focused edit on the grid, panel and inquiry screens.
// $CCFFFF in the system's blue-green-red notation: a pale yellow.
inline const QColor FocusedEditColour{0xFF, 0xFF, 0xCC};
// Read-only grid columns.
inline const QColor ReadOnlyColumnColour{0xEC, 0xEC, 0xEC};

// Gives every edit below root (line edits and the edits built on them,
// combo boxes, memos, spin boxes) the colour `focused` as its base while it
// has the focus and the window colour otherwise. Read-only edits keep their
// colour. A code combo left without a selection gets its first item.
// Edits added to root later are covered too.
void installEditColours(QWidget *root, const QColor &focused = FocusedEditColour);

} // namespace widgets
