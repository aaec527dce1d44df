/*
 * Popup base in which Enter in a line edit moves focus to the next control, F1 goes to
 * pressLookupButton, and a changed edit fills its companion label with a weekday. It relies on the
 * base class's focus hook: the same marked controls reach this eventFilter. Change signals are
 * connected once, before the base show runs FormShow.
 */
#include "framework/bases/CZH004.h"

#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/KeyHandling.h"
#include "platform/widgets/Edits.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

using namespace framework;

TfrmCZH004::TfrmCZH004(QWidget *parent) : TfrmZZH000(parent)
{
    setObjectName(QStringLiteral("frmCZH004"));
    // Enter must never confirm the inputs half typed.
    bbtOK->setDefault(false);
    bbtOK->setAutoDefault(false);
}

void TfrmCZH004::edtEnter(QWidget *control)
{
    SetEditColor(control, colours::EditFocus);
}

void TfrmCZH004::edtExit(QWidget *control)
{
    SetEditColor(control, colours::Window);
    // A code combo left with no selection gets its first item when focus leaves it.
    if (auto *combo = qobject_cast<widgets::CodeCombo *>(control); combo && combo->currentIndex() < 0)
        combo->selectFirst();
}

void TfrmCZH004::edtKeyPress(QWidget *control)
{
    if (QWidget *next = nextFocusable(control)) next->setFocus(Qt::TabFocusReason);
}

bool TfrmCZH004::edtKeyDown(QWidget *control, int key)
{
    return pressLookupButton(this, control, key);
}

void TfrmCZH004::edtChange(QWidget *control)
{
    // The label is the widget that findNamedAfter gives for this control with the prefix wlb; a
    // control without one is ignored.
    QWidget *label = findNamedAfter<QWidget>(this, control, QStringLiteral("wlb"));
    if (!label) return;
    QString text;
    // Only a mask edit yields a weekday; any other kind of control clears the label's text.
    if (auto *mask = qobject_cast<widgets::MaskEdit *>(control)) text = GetWeekdayName(mask->unmaskedText());
    label->setProperty("text", text);
}

void TfrmCZH004::ErrFocus(QWidget *control, int column)
{
    focusAndAbort(control, column);
}

void TfrmCZH004::hookChanges()
{
    m_hooked = true;
    forEachControl(this, [this](QWidget *c) {
        if (!isEditKind(c)) return;
        // Each control is tied to at most one change signal; edit kinds that none of these casts
        // match get no hook.
        if (auto *edit = qobject_cast<QLineEdit *>(c))
            onSignal(edit, &QLineEdit::textChanged, this, [this, edit] { edtChange(edit); });
        else if (auto *plain = qobject_cast<QPlainTextEdit *>(c))
            onSignal(plain, &QPlainTextEdit::textChanged, this, [this, plain] { edtChange(plain); });
        else if (auto *rich = qobject_cast<QTextEdit *>(c))
            onSignal(rich, &QTextEdit::textChanged, this, [this, rich] { edtChange(rich); });
        else if (auto *combo = qobject_cast<QComboBox *>(c))
            onSignal(combo, &QComboBox::currentIndexChanged, this, [this, combo] { edtChange(combo); });
    });
}

void TfrmCZH004::showEvent(QShowEvent *event)
{
    // Hooked before the descendant's FormShow, so the values it presets show their weekdays.
    if (!m_hooked) hookChanges();
    TfrmZZH000::showEvent(event);
}

bool TfrmCZH004::eventFilter(QObject *watched, QEvent *event)
{
    auto *control = qobject_cast<QWidget *>(watched);
    // Only key presses on marked controls are handled here; everything else, including focus
    // events, falls through to the base filter.
    if (control && control->property("nuveHooked").toBool() && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (isEnterInLineEdit(key, control)) {
            runAction([&] { edtKeyPress(control); });
            // Consumed, so the line edit itself never sees this Enter.
            return true;
        }
        if (key->key() == Qt::Key_F1) {
            bool handled = false;
            runAction([&] { handled = edtKeyDown(control, key->key()); });
            // F1 is consumed only when edtKeyDown reports it handled; otherwise the event goes on
            // to the base filter.
            if (handled) return true;
        }
    }
    return TfrmZZH000::eventFilter(watched, event);
}
