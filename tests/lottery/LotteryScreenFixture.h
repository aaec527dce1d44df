#pragma once

#include "lottery/Register.h"
#include "tests/support/LotteryFixture.h"

#include <QLineEdit>
#include <QTest>

#include <memory>

// The round of LotteryTest with the lottery's screens registered, as the
// program registers them, and opened at the tests' size.
class LotteryScreenTest : public LotteryTest
{
protected:
    void SetUp() override
    {
        LotteryTest::SetUp();
        lottery::registerScreens([](const QString &, std::function<QWidget *()>) {});
    }
    template <class Screen> std::unique_ptr<Screen> open() { return shownScreen<Screen>(); }
    // Leaves a field as the user does, so its exit handler runs.
    static void leave(QLineEdit *field, const QString &text)
    {
        field->setFocus();
        field->setText(text);
        QTest::keyClick(field, Qt::Key_Tab);
    }
};
