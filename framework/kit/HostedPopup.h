#pragma once

#include <QSize>
#include <QString>

class QWidget;

namespace framework
{

// Shows a screen-based popup (a grid or panel screen the system opens
// modally) inside a dialog with its caption, through the modal-popup seam;
// the screen stays the caller's and is handed back unparented. Returns the
// dialog's result.
int execHosted(QWidget &screen, const QString &caption, const QSize &size);

// Records the result and ends the hosting dialog with it; a screen shown on
// its own closes.
void finishHosted(QWidget &screen, int &modalResult, int result);
// The same for a screen that keeps no result of its own.
void finishHosted(QWidget &screen, int result);

} // namespace framework
