#include "platform/widgets/EditColours.h"

#include "platform/widgets/Edits.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace widgets
{

namespace
{

const char *const SavedPalette = "nuveSavedPalette";

bool isColouredEdit(const QWidget *w)
{
    if (auto *e = qobject_cast<const QLineEdit *>(w)) return !e->isReadOnly();
    if (auto *e = qobject_cast<const QPlainTextEdit *>(w)) return !e->isReadOnly();
    if (auto *e = qobject_cast<const QTextEdit *>(w)) return !e->isReadOnly();
    if (auto *e = qobject_cast<const QAbstractSpinBox *>(w)) return !e->isReadOnly();
    return qobject_cast<const QComboBox *>(w) != nullptr;
}

// The focus may sit on an inner editor (an editable combo's line edit):
// colour the outer edit.
QWidget *editOf(QWidget *w, QWidget *root)
{
    if (!w || !root->isAncestorOf(w)) return nullptr;
    if (QWidget *p = w->parentWidget(); p && (qobject_cast<QComboBox *>(p) || qobject_cast<QAbstractSpinBox *>(p)))
        w = p;
    return isColouredEdit(w) ? w : nullptr;
}

// A combo box without its own line edit paints its field with the button
// colour, so it gets both.
void setBase(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, colour);
    if (auto *combo = qobject_cast<QComboBox *>(w); combo && !combo->isEditable()) p.setColor(QPalette::Button, colour);
    w->setPalette(p);
}

} // namespace

void installEditColours(QWidget *root, const QColor &focused)
{
    QPointer<QWidget> guard(root);
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app) return;
    QObject::connect(app, &QApplication::focusChanged, root, [guard, focused](QWidget *old, QWidget *now) {
        if (!guard) return;
        if (QWidget *left = editOf(old, guard)) {
            const QVariant saved = left->property(SavedPalette);
            // Only the roles we changed go back; anything else set meanwhile stays.
            const QPalette before = saved.isValid() ? saved.value<QPalette>() : QApplication::palette(left);
            QPalette p = left->palette();
            p.setColor(QPalette::Base, before.color(QPalette::Base));
            p.setColor(QPalette::Button, before.color(QPalette::Button));
            left->setPalette(p);
            left->setProperty(SavedPalette, QVariant());
            if (auto *combo = qobject_cast<CodeCombo *>(left); combo && combo->currentIndex() < 0) combo->selectFirst();
        }
        if (QWidget *entered = editOf(now, guard)) {
            if (!entered->property(SavedPalette).isValid()) entered->setProperty(SavedPalette, entered->palette());
            setBase(entered, focused);
        }
    });
}

} // namespace widgets
