#pragma once

#include "platform/widgets/Edits.h"
#include "platform/widgets/TypedGrid.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

// Types into a grid cell the way the user does: the first key opens the
// editor, Enter closes it.
inline void typeIntoCell(widgets::Grid *grid, int row, int column, const QString &ascii)
{
    grid->setFocus();
    grid->setCurrentCell(row, column);
    for (const QChar c : ascii)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents(); // the editor commits on a queued call
}
template <widgets::ColumnEnum E>
void typeIntoCell(const widgets::TypedGrid<E> &grid, int row, E column, const QString &ascii)
{
    typeIntoCell(grid.grid(), row, grid.index(column), ascii);
}

// Runs a hosted popup's exec(): the dialog is shown, `act` works on the
// popup inside it, and the dialog's result is what exec() returns.
template <class Popup> void actInHost(ScriptedPrompter &prompter, const std::function<void(Popup &)> &act)
{
    prompter.onModal = [act](QDialog &dialog) {
        EXPECT_TRUE(showActive(&dialog));
        auto *popup = dialog.findChild<Popup *>();
        EXPECT_NE(popup, nullptr);
        if (popup) act(*popup);
        const int result = dialog.isVisible() ? int(QDialog::Rejected) : dialog.result();
        dialog.hide();
        return result;
    };
}
