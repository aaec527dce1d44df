#pragma once

#include <QKeySequence>
#include <QString>

#include <functional>

class QAbstractButton;
class QAction;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QMenu;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace framework
{

// The frame the popup base and the screen base share: a button bar on top
// (a sunken line over the buttons, speed buttons at its left, the others
// right-aligned), the main panel, and the hidden hot keys. A mix-in beside
// the QWidget base, so the bases keep their own window kind; the form calls
// the create... steps in the order its controls are to be made, since that
// order is the tab order.
class FormFrame
{
public:
    QWidget *panButtons = nullptr;
    QFrame *bvlButtons = nullptr;
    QWidget *panMain = nullptr;
    // Never pops up: it only carries the hot keys.
    QMenu *popHotkey = nullptr;

protected:
    // hotKeyScope: where the hot keys of addHotKey are live.
    FormFrame(QWidget *form, Qt::ShortcutContext hotKeyScope);
    virtual ~FormFrame() = default;
    FormFrame(const FormFrame &) = delete;
    FormFrame &operator=(const FormFrame &) = delete;

    // The form's layout with the empty button bar as its first row.
    void createButtonBar();
    // The main panel below, taking the spare height.
    void createMainPanel();
    void createHotKeyMenu();
    // One of the form's own buttons at the right end of the bar; the first
    // one marks where addButton inserts.
    void addFixedButton(QPushButton *button);
    // 종료(F12), the last of the form's own buttons.
    QPushButton *addCloseButton(std::function<void()> handler);

    // A button in the bar, right-aligned, before the form's own buttons; its
    // click runs handler as one action (see onClick).
    QPushButton *addButton(const QString &name, const QString &caption, std::function<void()> handler);
    // A speed button at the left of the bar; its hint is its text. Its click
    // runs handler as one action, without clearing the status message.
    QToolButton *addSpeedButton(const QString &name, const QString &hint, std::function<void()> handler);
    // A control of the form's own in the bar's row, at the left after the
    // speed buttons and the controls put there before it.
    void addToButtonBar(QWidget *control);
    // A hidden hot-key item of popHotkey; with a button, the key presses it
    // (see onClick), so a hidden or disabled button's key does nothing.
    QAction *addHotKey(const QString &caption, const QKeySequence &key, std::function<void()> handler,
                       const QAbstractButton *button = nullptr);
    // A click runs handler as one action: the status message is cleared
    // first, and a hidden or disabled button ends it there, so handlers need
    // not repeat either; an open grid cell editor of the form is committed
    // before the handler runs.
    void onClick(QAbstractButton *button, std::function<void()> handler);
    // What a wired button clears before its handler runs; nothing by default.
    virtual void clearStatusMessage() {}
    // The handler behind a wired button: status cleared, pressability checked.
    std::function<void()> pressing(const QAbstractButton *button, std::function<void()> handler);
    // panSearch with 조회(F3) at its bottom right, above panMain; fields go
    // into `fields`; the button runs handler (see onClick).
    QWidget *createSearchPanel(QPushButton *&search, QGridLayout *&fields, std::function<void()> handler);
    // Inserts a panel above panMain (the search panels).
    void insertAboveMain(QWidget *panel);
    // A row under panMain, above the status bar when there is one.
    void addBelowMain(QWidget *widget);
    // The status bar: the last row, whatever is added below panMain later.
    void addStatusBar(QWidget *bar);
    // Enter on a focused push button of the form presses that button, as on
    // the platform: a screen is no dialog, and in a popup the default button
    // must not take the key from the focused one. For the buttons that exist
    // now; the bases call it when first shown.
    void pressButtonsOnEnter();

private:
    // Not auto-default: Enter on the form must never press a bar button.
    QPushButton *newBarButton(const QString &name, const QString &caption, std::function<void()> handler);

    QWidget *m_form;
    QObject *m_enterFilter = nullptr;
    Qt::ShortcutContext m_hotKeyScope;
    QVBoxLayout *m_layout = nullptr;
    QHBoxLayout *m_buttonLayout = nullptr;
    QWidget *m_firstFixed = nullptr;
    QWidget *m_statusBar = nullptr;
    int m_leftButtons = 0;
};

} // namespace framework
