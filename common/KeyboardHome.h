#pragma once

class QWidget;

// A closing box, popup or dialog gives the keyboard back to the window that
// opened it, and there to the control that had it. A window manager like
// openbox does that itself; a bare X display or a simple manager (twm) leaves
// the X focus on the root window, and no key reaches the program until the
// clerk clicks into it. Installed once on the application; every window that
// closes is seen, whichever road opened it.
void keepKeyboardHome();

// Makes window the active window, on X also the window with the X input
// focus, and gives the focus to `focus` (else to the window's last focused
// control). Nothing when the window is not shown.
void giveKeyboardBack(QWidget *window, QWidget *focus = nullptr);
