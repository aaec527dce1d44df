/*
 * Visits a screen's controls in parent-first order and answers small questions about them: edit
 * kind, read-only state, background colour, clearing, and where the focus goes next. visit decides
 * what counts as one control: tab pages and a scroll area's contents are walked into, but
 * composite widgets stop the walk. forEachControl, and firstFocusable as a fallback, are built on
 * visit. The colour helpers change only the palette's Base role, so text and frame colours stay as
 * they were.
 */
#include "framework/kit/Controls.h"

#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTextEdit>

namespace framework
{

namespace
{

// Widgets whose children are their own inner parts.
bool isComposite(const QWidget *w)
{
    // A custom widget can set the "composite" property so that its children are treated as its own
    // inner parts.
    return qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QLineEdit *>(w) ||
           qobject_cast<const QAbstractButton *>(w) || w->property("composite").toBool();
}

void visit(QWidget *w, const std::function<void(QWidget *)> &fn)
{
    // A tab widget contributes only its pages; returning here skips its tab bar and stacked
    // widget.
    if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
        for (int i = 0; i < tabs->count(); ++i) {
            fn(tabs->widget(i));
            visit(tabs->widget(i), fn);
        }
        return;
    }
    // A scrolling column holds controls of the screen, not inner parts.
    if (auto *area = qobject_cast<QScrollArea *>(w); area && area->widget()) {
        // The content widget is visited, but the area's viewport and scroll bars are not.
        fn(area->widget());
        visit(area->widget(), fn);
        return;
    }
    // fn has already been called on w by its parent's loop; only its children are skipped.
    if (isComposite(w)) return;
    const QObjectList kids = w->children();
    for (QObject *o : kids) {
        auto *child = qobject_cast<QWidget *>(o);
        // Non-widget children (layouts, timers), separate windows such as dialogs parented here,
        // and Qt's internal "qt_" children are not controls.
        if (!child || child->isWindow() || child->objectName().startsWith(QLatin1String("qt_"))) continue;
        fn(child);
        visit(child, fn);
    }
}

bool readOnlyProperty(const QWidget *w)
{
    const QVariant ro = w->property("readOnly");
    // A widget without a readOnly property gives an invalid variant and so counts as editable.
    return ro.isValid() && ro.toBool();
}

} // namespace

void forEachControl(QWidget *root, const std::function<void(QWidget *)> &fn)
{
    if (root) visit(root, fn);
}

bool isWithin(const QWidget *control, const QWidget *ancestor, int levels)
{
    const QWidget *p = control ? control->parentWidget() : nullptr;
    // The direct parent is level 1, and a scroll area and its viewport add no level. With control
    // → content → viewport → area → panel and levels = 2, the content is level 1, the viewport and
    // area stay at level 2, and the panel matches at level 2.
    for (int level = 1; p && level <= levels; p = p->parentWidget()) {
        if (p == ancestor) return true;
        // A column that scrolls when the window is short is the same column:
        // its area and viewport are no level of their own.
        const auto *area = qobject_cast<const QScrollArea *>(p);
        const auto *around = p->parentWidget() ? qobject_cast<const QScrollArea *>(p->parentWidget()) : nullptr;
        if (!area && !(around && around->viewport() == p)) ++level;
    }
    return false;
}

bool isEditKind(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QTextEdit *>(w) ||
           qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractSpinBox *>(w) || w->property("editKind").toBool();
}

bool isLineEditKind(const QWidget *w)
{
    return isEditKind(w) && !qobject_cast<const QTextEdit *>(w) && !qobject_cast<const QPlainTextEdit *>(w);
}

bool isReadOnlyEdit(const QWidget *w)
{
    // Each Qt text edit reports its own read-only state; every other widget falls back to the
    // readOnly property.
    if (auto *e = qobject_cast<const QLineEdit *>(w)) return e->isReadOnly();
    if (auto *t = qobject_cast<const QTextEdit *>(w)) return t->isReadOnly();
    if (auto *p = qobject_cast<const QPlainTextEdit *>(w)) return p->isReadOnly();
    return readOnlyProperty(w);
}

QColor backgroundColour(const QWidget *w)
{
    return w->palette().color(QPalette::Base);
}

void setBackgroundColour(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    // Leaves the palette alone when Base already has this colour.
    if (p.color(QPalette::Base) == colour) return;
    p.setColor(QPalette::Base, colour);
    w->setPalette(p);
}

void SetEditColor(QWidget *control, const QColor &colour)
{
    if (!control) return;
    if (qobject_cast<QComboBox *>(control)) {
        setBackgroundColour(control, colour);
        return;
    }
    // Read-only edits turn grey whatever colour is asked for; labels, buttons and other widgets
    // are not touched.
    if (qobject_cast<QLineEdit *>(control) || qobject_cast<QTextEdit *>(control) ||
        qobject_cast<QPlainTextEdit *>(control) || qobject_cast<QAbstractSpinBox *>(control) ||
        control->property("editKind").toBool())
        setBackgroundColour(control, isReadOnlyEdit(control) ? colours::Gray : colour);
}

void ClearControl(QWidget *c)
{
    // Only the first matching branch runs, so the framework's own kinds are tested ahead of the Qt
    // classes.
    if (auto *n = qobject_cast<widgets::NumberEdit *>(c)) {
        n->setValue(qint64(0));
    } else if (auto *nl = qobject_cast<widgets::NumberLabel *>(c)) {
        nl->setValue(qint64(0));
    } else if (auto *l = qobject_cast<widgets::Label *>(c)) {
        l->clear();
    } else if (auto *g = qobject_cast<widgets::Grid *>(c)) {
        // Only in-memory grids: a grid bound to a dataset shows what the dataset holds.
        if (!g->property("dataBound").toBool()) g->clear();
    } else if (auto *e = qobject_cast<QLineEdit *>(c)) {
        e->clear();
    } else if (auto *t = qobject_cast<QTextEdit *>(c)) {
        t->clear();
    } else if (auto *p = qobject_cast<QPlainTextEdit *>(c)) {
        p->clear();
    } else if (auto *r = qobject_cast<QRadioButton *>(c)) {
        // An auto-exclusive radio button cannot be unchecked while it is exclusive, so exclusivity
        // is turned off and then restored.
        const bool exclusive = r->autoExclusive();
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(exclusive);
    } else if (auto *k = qobject_cast<QCheckBox *>(c)) {
        k->setChecked(false);
    } else if (auto *combo = qobject_cast<QComboBox *>(c)) {
        // Goes back to the first item, or to no selection when the combo is empty.
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
    }
}

QString nameStem(const QString &objectName)
{
    // Names of three characters or fewer give an empty string.
    return objectName.size() > 3 ? objectName.mid(3) : QString();
}

namespace
{
bool takesFocus(const QWidget *w)
{
    // A widget with a focus proxy hands its focus on, so it is not itself a target.
    return w->isEnabled() && w->isVisibleTo(w->window()) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}
} // namespace

QWidget *firstFocusable(QWidget *root)
{
    if (!root) return nullptr;
    QWidget *w = root;
    // The guard bounds the walk if the chain never comes back to root; reaching the window means
    // the chain has wrapped.
    for (int guard = 0; guard < 10000; ++guard) {
        w = w->nextInFocusChain();
        if (!w || w == root) return nullptr;
        // The chain can pass through controls outside root before it reaches root's own controls.
        if (root->isAncestorOf(w) && takesFocus(w)) return w;
        if (w == root->window()) break;
    }
    // The focus chain may leave root and come back: search the controls in order.
    QWidget *found = nullptr;
    forEachControl(root, [&](QWidget *c) {
        if (!found && takesFocus(c)) found = c;
    });
    return found;
}

QWidget *nextFocusable(QWidget *from)
{
    if (!from) return nullptr;
    QWidget *w = from;
    for (int guard = 0; guard < 10000; ++guard) {
        w = w->nextInFocusChain();
        // Coming back to from means no other control in the chain can take the focus.
        if (!w || w == from) return nullptr;
        if (takesFocus(w)) return w;
    }
    return nullptr;
}

bool canPress(const QAbstractButton *button)
{
    // isHidden is true only for an explicit hide, so a button inside a hidden parent or tab page
    // still counts as pressable.
    return button && !button->isHidden() && button->isEnabled();
}

} // namespace framework
