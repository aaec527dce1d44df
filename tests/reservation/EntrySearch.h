#pragma once

#include "reservation/CAI010.h"
#include "tests/support/ScreenHelpers.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The entry screen shown and searched as the desk does: the search kind
// chosen, the text typed and Enter pressed.
inline std::unique_ptr<TfrmCAI010> searchedEntry(int kind, const QString &search)
{
    auto s = std::make_unique<TfrmCAI010>();
    s->resize(1400, 900);
    EXPECT_TRUE(showActive(s.get()));
    s->wcbSearch->setCurrentIndex(kind);
    s->wedAccept->setFocus();
    s->wedAccept->setText(search);
    QTest::keyClick(s->wedAccept, Qt::Key_Return);
    EXPECT_TRUE(showActive(s.get()));
    return s;
}
