/*
 * Builds the frame a form shares: a vertical layout with the button bar on top, panels inserted
 * above and below the main panel, an optional status bar kept last, and a hidden menu that owns
 * the hot-key actions. createButtonBar must run first, since it makes m_layout and m_buttonLayout,
 * which every later insertion uses; createHotKeyMenu must run before addHotKey, since popHotkey
 * parents the actions. Buttons wired with onClick, and hot keys tied to a button, run their
 * handler through pressing, which clears the status message, stops when the button cannot be
 * pressed and commits open grid editors. One event filter, owned by the form, makes Enter click
 * the focused push button.
 */
#include "framework/kit/FormFrame.h"

#include "framework/kit/Actions.h"
#include "framework/kit/Controls.h"
#include "platform/widgets/Grid.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace framework
{

namespace
{

// Enter (main or keypad, no modifiers) on a focused push button clicks it.
class EnterPressesButton : public QObject
{
public:
    using QObject::QObject;

protected:
    // Returning true swallows the key, so neither the button's own handling nor a default button
    // sees it; every other event passes on untouched. Keypad Enter carries the keypad modifier, so
    // that bit is masked out before the no-modifier test: keypad Enter alone still counts, while
    // Shift+Enter does not.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const auto mods = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || mods != Qt::NoModifier) return false;
        auto *button = qobject_cast<QPushButton *>(watched);
        // On a disabled button, or on a watched object that is no push button, the key is not
        // consumed and goes on as usual.
        if (!button || !button->isEnabled()) return false;
        button->click();
        return true;
    }
};

} // namespace

// The filter is a child of the form, so it lives as long as the form, and one instance serves
// every button it is installed on.
FormFrame::FormFrame(QWidget *form, Qt::ShortcutContext hotKeyScope)
    : m_form(form), m_enterFilter(new EnterPressesButton(form)), m_hotKeyScope(hotKeyScope)
{
}

// Only the push buttons that exist at this call get the filter; a bar button made later installs
// it itself in newBarButton.
void FormFrame::pressButtonsOnEnter()
{
    const QList<QPushButton *> buttons = m_form->findChildren<QPushButton *>();
    for (QPushButton *button : buttons)
        button->installEventFilter(m_enterFilter);
}

void FormFrame::createButtonBar()
{
    // The layout sits on the form itself with no margins, so the bar and panels reach the form's
    // edges.
    m_layout = new QVBoxLayout(m_form);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    panButtons = new QWidget(m_form);
    panButtons->setObjectName(QStringLiteral("panButtons"));
    auto *barLayout = new QVBoxLayout(panButtons);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->setSpacing(0);
    bvlButtons = new QFrame(panButtons);
    bvlButtons->setObjectName(QStringLiteral("bvlButtons"));
    bvlButtons->setFrameShape(QFrame::HLine);
    bvlButtons->setFrameShadow(QFrame::Sunken);
    barLayout->addWidget(bvlButtons);
    // The stretch is added first and stays at index m_leftButtons: speed buttons and bar controls
    // are inserted before it and stay left, while buttons added after it are pushed right.
    m_buttonLayout = new QHBoxLayout;
    m_buttonLayout->setContentsMargins(4, 4, 4, 4);
    m_buttonLayout->addStretch(1);
    barLayout->addLayout(m_buttonLayout);
    m_layout->addWidget(panButtons);
}

void FormFrame::createMainPanel()
{
    panMain = new QWidget(m_form);
    panMain->setObjectName(QStringLiteral("panMain"));
    // Stretch factor 1 gives the main panel all spare height; the bar and the other rows keep
    // their size hints.
    m_layout->addWidget(panMain, 1);
}

void FormFrame::createHotKeyMenu()
{
    popHotkey = new QMenu(m_form);
    popHotkey->setObjectName(QStringLiteral("popHotkey"));
}

void FormFrame::addFixedButton(QPushButton *button)
{
    m_buttonLayout->addWidget(button);
    // Only the first fixed button is remembered, and addButton inserts before it, so extra buttons
    // sit between the stretch and the form's own buttons, in the order they were added.
    if (!m_firstFixed) m_firstFixed = button;
}

QPushButton *FormFrame::newBarButton(const QString &name, const QString &caption, std::function<void()> handler)
{
    auto *button = new QPushButton(caption, panButtons);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->installEventFilter(m_enterFilter);
    onClick(button, std::move(handler));
    return button;
}

QPushButton *FormFrame::addCloseButton(std::function<void()> handler)
{
    auto *button = newBarButton(QStringLiteral("bbtClose"), QStringLiteral("종료(F12)"), std::move(handler));
    addFixedButton(button);
    return button;
}

QPushButton *FormFrame::addButton(const QString &name, const QString &caption, std::function<void()> handler)
{
    auto *button = newBarButton(name, caption, std::move(handler));
    // With no fixed button yet, indexOf(nullptr) gives -1, and insertWidget with a negative index
    // appends at the end of the row.
    m_buttonLayout->insertWidget(m_buttonLayout->indexOf(m_firstFixed), button);
    return button;
}

QToolButton *FormFrame::addSpeedButton(const QString &name, const QString &hint, std::function<void()> handler)
{
    auto *button = new QToolButton(panButtons);
    button->setObjectName(name);
    button->setText(hint);
    button->setToolTip(hint);
    // m_leftButtons counts what sits left of the stretch, so each new item lands after the last
    // one: after two speed buttons, the next one goes to index 2. The click is not wrapped by
    // pressing, so no status clearing, pressability check or editor commit happens.
    m_buttonLayout->insertWidget(m_leftButtons++, button);
    onSignal(button, &QAbstractButton::clicked, m_form, std::move(handler));
    return button;
}

void FormFrame::addToButtonBar(QWidget *control)
{
    // Shares the counter with the speed buttons, so controls and speed buttons keep the order of
    // the calls.
    m_buttonLayout->insertWidget(m_leftButtons++, control);
}

QAction *FormFrame::addHotKey(const QString &caption, const QKeySequence &key, std::function<void()> handler,
                              const QAbstractButton *button)
{
    // The action is a child of popHotkey and is also added to the form, because a shortcut only
    // fires from an action attached to a widget; the scope chosen at construction decides where
    // the key is live.
    auto *action = new QAction(caption, popHotkey);
    action->setShortcut(key);
    action->setShortcutContext(m_hotKeyScope);
    popHotkey->addAction(action);
    m_form->addAction(action);
    // With a button, the key goes through pressing and does nothing when that button cannot be
    // pressed; without one, the handler runs bare.
    onSignal(action, &QAction::triggered, m_form, button ? pressing(button, std::move(handler)) : std::move(handler));
    return action;
}

std::function<void()> FormFrame::pressing(const QAbstractButton *button, std::function<void()> handler)
{
    // The button pointer is captured raw and checked on every run; when canPress refuses, Abort
    // ends the run before any editor is committed or the handler is called.
    return [this, button, handler = std::move(handler)] {
        clearStatusMessage();
        if (!canPress(button)) Abort();
        // A cell still being typed in is part of what the button acts on: a
        // click takes the focus from its editor, which commits it; a hot key
        // or a button that takes no focus does the same here.
        for (widgets::Grid *grid : m_form->findChildren<widgets::Grid *>())
            grid->commitEditor();
        handler();
    };
}

void FormFrame::onClick(QAbstractButton *button, std::function<void()> handler)
{
    onSignal(button, &QAbstractButton::clicked, m_form, pressing(button, std::move(handler)));
}

QWidget *FormFrame::createSearchPanel(QPushButton *&search, QGridLayout *&fields, std::function<void()> handler)
{
    auto *panel = new QFrame(m_form);
    panel->setObjectName(QStringLiteral("panSearch"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(6, 6, 6, 6);
    fields = new QGridLayout;
    fields->setHorizontalSpacing(6);
    layout->addLayout(fields, 1);
    // Like a bar button, the search button is not auto-default and runs through onClick; it gets
    // the Enter filter only when pressButtonsOnEnter runs after it exists.
    search = new QPushButton(QStringLiteral("조회(F3)"), panel);
    search->setObjectName(QStringLiteral("bbtSearch"));
    search->setAutoDefault(false);
    layout->addWidget(search, 0, Qt::AlignRight | Qt::AlignBottom);
    onClick(search, std::move(handler));
    insertAboveMain(panel);
    return panel;
}

void FormFrame::insertAboveMain(QWidget *panel)
{
    // Each panel goes right before panMain, so several search panels stack in the order they are
    // added; before createMainPanel, indexOf gives -1 and the panel is appended instead.
    m_layout->insertWidget(m_layout->indexOf(panMain), panel);
}

void FormFrame::addBelowMain(QWidget *widget)
{
    // Once a status bar exists, new rows go in before it, so it stays the last row.
    if (m_statusBar)
        m_layout->insertWidget(m_layout->indexOf(m_statusBar), widget);
    else
        m_layout->addWidget(widget);
}

void FormFrame::addStatusBar(QWidget *bar)
{
    m_layout->addWidget(bar);
    m_statusBar = bar;
}

} // namespace framework
