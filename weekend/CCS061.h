#pragma once

#include "weekend/DayStatistics.h"

namespace widgets
{
class CodeCombo;
class Label;
} // namespace widgets

// 회원구분별 내장객 현황: the golf visitors of each date by member class, with
// each class's share of the date's visits.
class TfrmCCS061 : public weekend::DayStatistics
{
    Q_OBJECT
public:
    explicit TfrmCCS061(QWidget *parent = nullptr);

    widgets::CodeCombo *wcbBuCode = nullptr;
    widgets::Label *wlbBuCode = nullptr;
    // Visits booked under this member number count as 가망고객; an
    // installation value ("Main.ini" [GOLF] PROSPECT_MEMBER_NO), empty for none.
    QString ProspectMemberNo;

protected:
    QString statement() const override;
    void bindOwn() override;
};
