#pragma once

#include "platform/db/DbError.h"
#include "platform/widgets/Grid.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// What the waiting-list screens say of a save that met a row another desk held.
inline QString waitConflictError()
{
    return QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r") + db::ConflictText;
}

// A waiting-list screen at the tests' size, shown as the active window.
template <class Screen> void openWaitScreen(std::unique_ptr<Screen> &s)
{
    s = std::make_unique<Screen>();
    s->resize(1400, 900);
    ASSERT_TRUE(showActive(s.get()));
}

// The same, searched over the days from `from` to `to`.
template <class Screen> void openWaitScreen(std::unique_ptr<Screen> &s, const QString &from, const QString &to)
{
    ASSERT_NO_FATAL_FAILURE(openWaitScreen(s));
    s->wmeFrom->setText(from);
    s->wmeTo->setText(to);
    s->bbtSearch->click();
}

// A mouse click on a row's cell, as the clerk gives it: the grid's own
// handling of the press and the release, nothing set beforehand.
inline void clickCell(widgets::Grid &grid, int row, const QString &field)
{
    const QModelIndex at = grid.model()->index(row, grid.columnIndex(field));
    grid.scrollTo(at);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(at).center());
}

// The confirmation screens, when the ticked entry was cancelled at another
// desk since the search: one error that says so and does not call it confirmed.
inline void expectCancelledMeanwhile(const ScriptedPrompter &prompter)
{
    const QStringList errors = prompter.texts(QStringLiteral("error"));
    ASSERT_EQ(errors.size(), 1) << prompter.texts().join(u'|').toStdString();
    EXPECT_TRUE(errors.at(0).contains(QStringLiteral("이미 취소된 대기자입니다."))) << errors.at(0).toStdString();
    EXPECT_FALSE(errors.at(0).contains(QStringLiteral("확정"))) << errors.at(0).toStdString();
}

// The confirmation screens, when the save question was declined: the discard
// question follows it.
inline void expectDiscardOffered(const ScriptedPrompter &prompter)
{
    EXPECT_EQ(prompter.texts(QStringLiteral("question")),
              (QStringList{QStringLiteral("저장 하시겠습니까?"),
                           QStringLiteral("변경된 자료가 있습니다. 자료를 취소하시겠습니까?")}));
}

// The save refused because another desk held an entry it wrote.
inline void expectHeldEntryConflict(const ScriptedPrompter &prompter)
{
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{waitConflictError()});
}
