/*
 * Builds the modal popup frame: a top bar with a sunken line and right-aligned 확인 and 종료 buttons
 * above panMain, plus F10 and F12 shortcuts. Every button and hotkey handler is wrapped in
 * runAction. Esc and closing the window go through bbtCloseClick, so every way of closing passes
 * the same checks. On the first show, the edits below the dialog get this object as event filter,
 * which routes their focus changes to edtEnter and edtExit, and FormShow then runs once.
 */
#include "framework/ZZH000.h"

#include "framework/Actions.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace framework;

TfrmZZH000::TfrmZZH000(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmZZH000"));
    setModal(true);

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    panButtons = new QWidget(this);
    panButtons->setObjectName(QStringLiteral("panButtons"));
    auto *barLayout = new QVBoxLayout(panButtons);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->setSpacing(0);
    bvlButtons = new QFrame(panButtons);
    bvlButtons->setObjectName(QStringLiteral("bvlButtons"));
    bvlButtons->setFrameShape(QFrame::HLine);
    bvlButtons->setFrameShadow(QFrame::Sunken);
    barLayout->addWidget(bvlButtons);
    m_buttonLayout = new QHBoxLayout;
    m_buttonLayout->setContentsMargins(4, 4, 4, 4);
    // The leading stretch pushes the widgets after it to the right; speed buttons are inserted
    // before it, on the left.
    m_buttonLayout->addStretch(1);
    barLayout->addLayout(m_buttonLayout);

    bbtOK = new QPushButton(QStringLiteral("확인(F10)"), panButtons);
    bbtOK->setObjectName(QStringLiteral("bbtOK"));
    bbtOK->setDefault(true);
    m_buttonLayout->addWidget(bbtOK);
    onClick(bbtOK, [this] { bbtOKClick(); });
    bbtClose = new QPushButton(QStringLiteral("종료(F12)"), panButtons);
    bbtClose->setObjectName(QStringLiteral("bbtClose"));
    bbtClose->setAutoDefault(false);
    m_buttonLayout->addWidget(bbtClose);
    onClick(bbtClose, [this] { bbtCloseClick(); });

    panMain = new QWidget(this);
    panMain->setObjectName(QStringLiteral("panMain"));
    m_layout->addWidget(panButtons);
    m_layout->addWidget(panMain, 1);

    popHotkey = new QMenu(this);
    popHotkey->setObjectName(QStringLiteral("popHotkey"));
    addHotKey(QStringLiteral("확인"), QKeySequence(Qt::Key_F10), [this] { bbtOKClick(); });
    addHotKey(QStringLiteral("종료"), QKeySequence(Qt::Key_F12), [this] { bbtCloseClick(); });
}

void TfrmZZH000::bbtOKClick()
{
    // When canPress refuses bbtOK, Abort is called before done is reached.
    if (!canPress(bbtOK)) Abort();
    done(QDialog::Accepted);
}

void TfrmZZH000::bbtCloseClick()
{
    if (!canPress(bbtClose)) Abort();
    done(QDialog::Rejected);
}

void TfrmZZH000::reject()
{
    // bbtCloseClick ends in done, which does not call reject again, so there is no loop.
    runAction([this] { bbtCloseClick(); });
}

void TfrmZZH000::edtEnter(QWidget *control)
{
    SetEditColor(control, colors::InfoBk);
}

void TfrmZZH000::edtExit(QWidget *control)
{
    SetEditColor(control, colors::White);
}

QPushButton *TfrmZZH000::addButton(const QString &name, const QString &caption, std::function<void()> handler)
{
    auto *button = new QPushButton(caption, panButtons);
    button->setObjectName(name);
    button->setAutoDefault(false);
    // Inserted just before bbtOK, so added buttons line up left of 확인 and 종료 in the order they are
    // added.
    m_buttonLayout->insertWidget(m_buttonLayout->indexOf(bbtOK), button);
    onClick(button, std::move(handler));
    return button;
}

QToolButton *TfrmZZH000::addSpeedButton(const QString &name, const QString &hint, std::function<void()> handler)
{
    auto *button = new QToolButton(panButtons);
    button->setObjectName(name);
    button->setText(hint);
    button->setToolTip(hint);
    // Inserts at the count of speed buttons so far, then counts this one. The first goes to index
    // 0 and the second to 1, each ahead of the stretch.
    m_buttonLayout->insertWidget(m_leftButtons++, button);
    onClick(button, std::move(handler));
    return button;
}

QAction *TfrmZZH000::addHotKey(const QString &caption, const QKeySequence &key, std::function<void()> handler)
{
    auto *action = new QAction(caption, popHotkey);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    popHotkey->addAction(action);
    // Adding the action to the dialog as well makes its shortcut work while the popup is active,
    // even though the menu is never opened.
    addAction(action);
    connect(action, &QAction::triggered, this, [handler = std::move(handler)] { runAction(handler); });
    return action;
}

void TfrmZZH000::onClick(QAbstractButton *button, std::function<void()> handler)
{
    connect(button, &QAbstractButton::clicked, this, [handler = std::move(handler)] { runAction(handler); });
}

void TfrmZZH000::insertAboveMain(QWidget *panel)
{
    m_layout->insertWidget(m_layout->indexOf(panMain), panel);
}

void TfrmZZH000::addBelowMain(QWidget *widget)
{
    m_layout->addWidget(widget);
}

void TfrmZZH000::attachEdits(QWidget *root)
{
    forEachControl(root, [this](QWidget *c) {
        // The property marks hooked controls, so a second call on the same tree does not install
        // the filter twice, and eventFilter reacts only to marked controls.
        if (!isEditKind(c) || c->property("nuveHooked").toBool()) return;
        c->setProperty("nuveHooked", true);
        c->installEventFilter(this);
    });
}

bool TfrmZZH000::eventFilter(QObject *watched, QEvent *event)
{
    auto *control = qobject_cast<QWidget *>(watched);
    if (control && control->property("nuveHooked").toBool()) {
        if (event->type() == QEvent::FocusIn) runAction([&] { edtEnter(control); });
        if (event->type() == QEvent::FocusOut) runAction([&] { edtExit(control); });
    }
    // Focus events are never consumed here; they are always passed on to the base filter.
    return QDialog::eventFilter(watched, event);
}

void TfrmZZH000::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        // Runs after the descendants' constructors have built their controls. Controls added later
        // are hooked only by another attachEdits call.
        attachEdits(this);
        runAction([this] { FormShow(); });
    }
}
