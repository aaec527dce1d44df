#pragma once

#include "platform/widgets/Edits.h"
#include "tests/support/NamedControl.h"
#include "tests/support/Prompter.h"

#include <QApplication>
#include <QStringList>
#include <QTest>

// What a screen said when the clerk typed a day that does not exist into its
// date field and pressed Tab, and whether the field kept the focus.
struct LeftWithNoRealDay {
    QStringList said;
    bool keptFocus = false;
};

inline LeftWithNoRealDay leaveWithNoRealDay(QWidget &screen, const char *field, ScriptedPrompter &prompter)
{
    auto *edit = named<widgets::MaskEdit>(screen, field);
    edit->setFocus(Qt::TabFocusReason);
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("20260230"));
    prompter.clear();
    QTest::keyClick(edit, Qt::Key_Tab);
    return {prompter.texts(), QApplication::focusWidget() == edit};
}
