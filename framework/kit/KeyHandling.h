#pragma once

#include "framework/kit/Controls.h"

#include <QString>
#include <QWidget>

class QKeyEvent;

// The key and name rules the screen base and the input popup give their
// edits alike.
namespace framework
{

// The control of type T inside form named prefix + the control's name stem
// ("wlb" for wmeDate finds wlbDate); null when the control has no stem.
template <class T> T *findNamedAfter(QWidget *form, const QWidget *control, const QString &prefix)
{
    const QString stem = nameStem(control->objectName());
    return stem.isEmpty() ? nullptr : form->findChild<T *>(prefix + stem);
}

// F1 in an edit presses the lookup button named after it (sbtNAME, else
// bbtNAME); true when a button was pressed.
bool pressLookupButton(QWidget *form, QWidget *control, int key);

// Enter (main or keypad) without modifiers, in a single-line edit: it moves on.
bool isEnterInLineEdit(const QKeyEvent *key, const QWidget *control);

// Focuses the control (and the column of the current row when it is a grid
// and column is not -1), then aborts silently.
[[noreturn]] void focusAndAbort(QWidget *control, int column);

} // namespace framework
