#pragma once

#include <QFont>

class QWidget;

#include <future>

// The program: single instance, data module, main window, message loop.
int runClient(int argc, char **argv);

// Shows the main window over the screen's working area, maximised, as the
// active window holding the keyboard: with no window manager to do it, keys
// typed right after the start reach it all the same.
void showMainWindow(QWidget &window);

// The interface's font and style, set once after the QApplication: a Hangul
// font of its own, so that Korean captions need no search through the
// system's fallback fonts, and a style that draws the menu bar's overflow
// arrow itself, so that showing the main window loads no image plugins.
// It also scales the screens' designed widths to that font. The system's
// font list is read meanwhile on a thread, which the result waits for when it
// goes: keep it no longer than the QApplication.
[[nodiscard]] std::future<void> applyApplicationLook();

// The interface font applyApplicationLook sets.
QFont interfaceFont();
