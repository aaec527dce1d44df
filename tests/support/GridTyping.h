#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

// A clerk at a grid: every key goes where the keyboard is, as typed.

// A click on a cell; on the current cell it opens the cell's editor.
inline void clickCell(QAbstractItemView &grid, int row, int column)
{
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(row, column)).center());
    QApplication::processEvents();
}

// Into the cell: a click to make it current (unless it is), one into it, and the keys.
inline void typeIntoCell(QAbstractItemView &grid, int row, int column, const QString &keys)
{
    if (grid.currentIndex() != grid.model()->index(row, column)) clickCell(grid, row, column);
    clickCell(grid, row, column);
    for (const QChar key : keys)
        QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
}

// A key pressed wherever the keyboard is.
inline void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    QApplication::processEvents();
}
