#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// Shows a widget as the active window, so that its hot keys and focus work offscreen.
inline bool showActive(QWidget *w)
{
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w->window());
    return QTest::qWaitForWindowActive(w->window());
}

// A new screen of the given size, shown as the active window.
template <class Screen> std::unique_ptr<Screen> shownScreen(int width = 1400, int height = 900)
{
    auto s = std::make_unique<Screen>();
    s->resize(width, height);
    EXPECT_TRUE(showActive(s.get()));
    return s;
}

// Presses a key where the user's focus is (the widget itself when nothing inside has it).
inline void press(QWidget *w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget *target = QApplication::focusWidget();
    if (!target || (target != w && !w->isAncestorOf(target))) target = w;
    QTest::keyClick(target, Qt::Key(key), mods);
}

// The control's own enabled flag, whatever its parents say.
inline bool ownEnabled(const QWidget *w)
{
    return !w->testAttribute(Qt::WA_ForceDisabled);
}

inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
