#include "platform/widgets/ScrollColumn.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

// A column taller than its window scrolls instead of squeezing its fields,
// keeps its width whether the bar shows or not, and brings a field the
// focus goes to into view, however the focus got there.
TEST(ScrollColumn, KeepsFieldsWholeAndScrollsToTheFocus)
{
    QWidget window;
    auto *around = new QHBoxLayout(&window);
    auto *column = new QWidget;
    auto *fields = new QVBoxLayout(column);
    QList<QLineEdit *> edits;
    for (int i = 0; i < 20; ++i)
        fields->addWidget(edits.emplace_back(new QLineEdit(column)));
    auto *area = new widgets::ScrollColumn(column, &window);
    around->addWidget(area);
    const int needs = column->minimumSizeHint().height();
    window.resize(300, needs / 3);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    for (QLineEdit *e : edits)
        EXPECT_GE(e->height(), e->fontMetrics().height()) << "a field squeezed below its line";
    EXPECT_GE(area->width(), column->minimumSizeHint().width() + area->verticalScrollBar()->sizeHint().width());
    EXPECT_EQ(area->verticalScrollBar()->value(), 0);

    edits.last()->setFocus(); // as a screen's code does, not by Tab
    QTest::qWait(0);
    const QRect shown(edits.last()->mapTo(area->viewport(), QPoint(0, 0)), edits.last()->size());
    EXPECT_TRUE(area->viewport()->rect().contains(shown)) << "the focused field stays out of sight";
    EXPECT_GT(area->verticalScrollBar()->value(), 0);
}
