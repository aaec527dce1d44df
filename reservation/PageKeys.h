#pragma once

#include <QObject>

class QKeyEvent;
class QTabWidget;
class QWidget;

namespace reservation
{

// The entry's pages reached by keyboard while the screen is shown: a page's
// accelerator (Alt+H, Alt+G) before a menu of the window that carries the
// same letter, and Ctrl+PgDn and Ctrl+PgUp to the next and the previous page
// (Ctrl+Tab is the main window's, from tab to tab). The menus keep the rest
// of their keyboard: their other letters, Alt with the arrows, and their own
// letter while another screen is shown. A page that cannot be reached (the
// pages shut before a search) leaves the key to whoever else has it.
class PageKeys : public QObject
{
public:
    PageKeys(QTabWidget *pages, QWidget *screen);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The page the key turns to, or -1 when it is none of the pages' keys.
    int pageFor(const QKeyEvent *key) const;

    QTabWidget *m_pages;
    QWidget *m_screen;
};

} // namespace reservation
