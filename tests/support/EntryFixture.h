#pragma once

#include "reservation/CAI010.h"
#include "tests/support/DeskFixture.h"
#include "tests/support/ScreenHelpers.h"

#include <QTest>

#include <memory>

// The reservation entry (CAI010) at the desk, with member "0012345600".
class EntryDeskTest : public DeskTest
{
protected:
    void SetUp() override
    {
        DeskTest::SetUp();
        addMember();
    }

    std::unique_ptr<TfrmCAI010> open() { return shownScreen<TfrmCAI010>(); }

    // The member's six digits typed into the search field and entered.
    void typeMember(TfrmCAI010 &s)
    {
        s.wedAccept->setFocus();
        s.wedAccept->clear();
        QTest::keyClicks(s.wedAccept, QStringLiteral("123456"));
        QTest::keyClick(s.wedAccept, Qt::Key_Return);
        EXPECT_TRUE(showActive(&s));
    }
};
