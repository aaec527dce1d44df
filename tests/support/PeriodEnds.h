#pragma once

#include "platform/widgets/Edits.h"
#include "tests/support/NamedControl.h"

#include <QString>
#include <QTest>

// What a period's end holds once the clerk has left its start by Tab with
// nothing typed, and then once a new start is typed in; the period is first
// set to 2026-12-01 ~ 2026-12-31 and the new start is 2026-12-15.
struct PeriodEnds {
    QString afterLeaving, afterTyping;
    bool operator==(const PeriodEnds &) const = default;
};

inline PeriodEnds periodEnds(QWidget &screen, const char *fromName, const char *toName)
{
    auto *from = named<widgets::MaskEdit>(screen, fromName);
    auto *to = named<widgets::MaskEdit>(screen, toName);
    from->setText(QStringLiteral("20261201"));
    to->setText(QStringLiteral("20261231"));
    PeriodEnds ends;
    from->setFocus(Qt::TabFocusReason);
    QTest::keyClick(from, Qt::Key_Tab);
    ends.afterLeaving = to->unmaskedText();
    from->setFocus(Qt::TabFocusReason);
    from->clear();
    QTest::keyClicks(from, QStringLiteral("20261215"));
    ends.afterTyping = to->unmaskedText();
    return ends;
}

// The ends of a period whose start is carried into its end as it is typed,
// and of one whose end is never touched by its start.
inline const PeriodEnds CarriedWhenTyped{QStringLiteral("20261231"), QStringLiteral("20261215")};
inline const PeriodEnds NeverCarried{QStringLiteral("20261231"), QStringLiteral("20261231")};

inline void PrintTo(const PeriodEnds &e, std::ostream *os)
{
    *os << "left: " << e.afterLeaving.toStdString() << ", typed: " << e.afterTyping.toStdString();
}
