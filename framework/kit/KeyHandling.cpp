/*
 * Carries out the key and focus rules the screens share: F1 clicks a lookup button found through
 * the edit's name stem, a plain Enter in a single-line edit is recognised, and a control is
 * focused before the current action is abandoned.
 */
#include "framework/kit/KeyHandling.h"

#include "framework/kit/Actions.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QKeyEvent>

namespace framework
{

bool pressLookupButton(QWidget *form, QWidget *control, int key)
{
    if (key != Qt::Key_F1) return false;
    auto *button = findNamedAfter<QAbstractButton>(form, control, QStringLiteral("sbt"));
    // The "sbt" button wins; "bbt" is looked up only when no "sbt" button exists for that stem.
    if (!button) button = findNamedAfter<QAbstractButton>(form, control, QStringLiteral("bbt"));
    if (!button) return false;
    button->click();
    return true;
}

bool isEnterInLineEdit(const QKeyEvent *key, const QWidget *control)
{
    // The keypad flag is dropped so keypad Enter counts as plain Enter, while Shift, Ctrl or Alt
    // with Enter gives false.
    const auto mods = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && mods == Qt::NoModifier &&
           isLineEditKind(control);
}

void focusAndAbort(QWidget *control, int column)
{
    if (control) {
        if (column != -1)
            if (auto *view = qobject_cast<QAbstractItemView *>(control); view && view->model()) {
                // With no current index the row is -1, so qMax moves the focus to the given column
                // of row 0.
                const int row = qMax(0, view->currentIndex().row());
                view->setCurrentIndex(view->model()->index(row, column));
            }
        control->setFocus(Qt::OtherFocusReason);
    }
    // Abort comes last, after the focus is set, because the function is declared [[noreturn]] and
    // nothing may follow it.
    Abort();
}

} // namespace framework
