#pragma once

#include "tests/inquiry/PenaltyFixture.h"

#include <QList>
#include <QString>

#include <functional>

// A period typed into a list screen and the one error its search gives.
struct PeriodCase {
    QString from, to, message;
};

// A start that is no day, an end that is no day, an end before the start:
// the order in which the lists check their period.
inline QList<PeriodCase> periodRefusals()
{
    return {
        {QStringLiteral("20260230"), daysFromToday(1), QStringLiteral("시작일자을(를) 정확히 입력하십시오.")},
        {daysFromToday(1), QStringLiteral("2026"), QStringLiteral("종료일자을(를) 정확히 입력하십시오.")},
        {daysFromToday(3), daysFromToday(1), QStringLiteral("일자 기간을 정확히 입력하십시오.")},
    };
}

// Each case typed into the screen's from and to fields and searched (F3)
// says its error and nothing else; `after` checks more after each.
template <class Screen>
void expectPeriodsRefused(Screen &screen, ScriptedPrompter &prompter, const QList<PeriodCase> &cases,
                          const std::function<void()> &after = {})
{
    for (const PeriodCase &c : cases) {
        prompter.clear();
        screen.wmeFrom->setText(c.from);
        screen.wmeTo->setText(c.to);
        press(&screen, Qt::Key_F3);
        EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{c.message});
        if (after) after();
    }
}
