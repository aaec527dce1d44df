#include "reservation/PageKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTabWidget>

namespace reservation
{

PageKeys::PageKeys(QTabWidget *pages, QWidget *screen) : QObject(screen), m_pages(pages), m_screen(screen)
{
    screen->installEventFilter(this);
}

int PageKeys::pageFor(const QKeyEvent *key) const
{
    if (!m_pages->isEnabled()) return -1;
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const int count = m_pages->count();
    if (modifiers == Qt::AltModifier) {
        const QKeySequence typed(QKeyCombination(Qt::AltModifier, Qt::Key(key->key())));
        for (int i = 0; i < count; ++i)
            if (m_pages->isTabEnabled(i) && QKeySequence::mnemonic(m_pages->tabText(i)) == typed) return i;
        return -1;
    }
    if (modifiers != Qt::ControlModifier || (key->key() != Qt::Key_PageDown && key->key() != Qt::Key_PageUp)) return -1;
    const int step = key->key() == Qt::Key_PageDown ? 1 : -1;
    for (int i = 1; i < count; ++i) {
        const int page = (m_pages->currentIndex() + step * i + count) % count;
        if (m_pages->isTabEnabled(page)) return page;
    }
    return -1;
}

bool PageKeys::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == m_screen) {
        // Watching every key of the application only while the screen is shown.
        if (type == QEvent::Show) qApp->installEventFilter(this);
        if (type == QEvent::Hide) qApp->removeEventFilter(this);
        return false;
    }
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
    // Keys of this window only: a popup or a box of its own has its own keys.
    const auto *target = qobject_cast<QWidget *>(watched);
    if (!target || target->window() != m_screen->window() || QApplication::activePopupWidget()) return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const int page = pageFor(key);
    if (page < 0) return false;
    // Taken before the window's shortcuts are looked at; turned on the press
    // itself, which no field sees.
    key->accept();
    if (type == QEvent::KeyPress) m_pages->setCurrentIndex(page);
    return true;
}

} // namespace reservation
