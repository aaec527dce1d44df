#pragma once

#include <QString>

#include <functional>

class QToolButton;

namespace framework
{

// A screen base with the four speed buttons that move through its rows
// (처음, 앞, 다음 and 마지막 자료) and their handlers. The base says what a
// step moves (its Step has First, Prior, Next and Last) and makes the buttons
// where they go in its button bar.
template <class Base, class Step> class RowButtons : public Base
{
public:
    using Base::Base;

    void sbtFirstClick() { moveThroughRows(Step::First); }
    void sbtPriorClick() { moveThroughRows(Step::Prior); }
    void sbtNextClick() { moveThroughRows(Step::Next); }
    void sbtLastClick() { moveThroughRows(Step::Last); }

    QToolButton *sbtFirst = nullptr;
    QToolButton *sbtPrior = nullptr;
    QToolButton *sbtNext = nullptr;
    QToolButton *sbtLast = nullptr;

protected:
    virtual void moveThroughRows(Step step) = 0;
    // The buttons at the left of the bar; unless `wired` they do nothing.
    void addRowButtons(bool wired = true)
    {
        const auto move = [this, wired](Step step) -> std::function<void()> {
            if (!wired) return [] {};
            return [this, step] { moveThroughRows(step); };
        };
        sbtFirst = this->addSpeedButton(QStringLiteral("sbtFirst"), QStringLiteral("처음 자료"), move(Step::First));
        sbtPrior = this->addSpeedButton(QStringLiteral("sbtPrior"), QStringLiteral("앞 자료"), move(Step::Prior));
        sbtNext = this->addSpeedButton(QStringLiteral("sbtNext"), QStringLiteral("다음 자료"), move(Step::Next));
        sbtLast = this->addSpeedButton(QStringLiteral("sbtLast"), QStringLiteral("마지막 자료"), move(Step::Last));
    }
};

} // namespace framework
