#pragma once

#include "tests/support/ScreenHelpers.h"

#include <gtest/gtest.h>

// The fixture `Base` with one screen of its own: made at 1000 x 600 and shown
// once Base has set up (and seedBeforeScreen() has added what the screen is
// to find as it opens), deleted before Base tears down.
template <class Base, class Screen> class OneScreenTest : public Base
{
protected:
    virtual void seedBeforeScreen() {}
    void SetUp() override
    {
        Base::SetUp();
        seedBeforeScreen();
        screen = new Screen;
        screen->resize(1000, 600);
        ASSERT_TRUE(showActive(screen));
    }
    void TearDown() override
    {
        delete screen;
        Base::TearDown();
    }
    // 조회 (F3).
    void search() { press(screen, Qt::Key_F3); }

    Screen *screen = nullptr;
};
