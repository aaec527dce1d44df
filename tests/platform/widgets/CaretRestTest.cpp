#include "platform/widgets/CaretRest.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QStyleHints>
#include <QTest>

// An idle client draws nothing: the caret stops blinking, and the next key
// makes it blink at the platform's rate again.
TEST(CaretRest, StandsStillWhenIdleAndBlinksAgainOnAKey)
{
    QStyleHints *hints = QGuiApplication::styleHints();
    const int flash = hints->cursorFlashTime();
    ASSERT_GT(flash, 0);
    QLineEdit edit;
    edit.show();
    widgets::restCaretWhenIdle(50);
    EXPECT_TRUE(QTest::qWaitFor([&] { return hints->cursorFlashTime() == 0; }, 5000));
    QTest::keyClick(&edit, Qt::Key_A);
    EXPECT_EQ(hints->cursorFlashTime(), flash);
    EXPECT_EQ(edit.text(), QStringLiteral("a"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return hints->cursorFlashTime() == 0; }, 5000));
    hints->setCursorFlashTime(flash);
}
