#pragma once

#include "payment/DayBoxes.h"

namespace widgets
{
class NumberLabel;
} // namespace widgets

// "일일 입금 현황": the deposits of one day in four boxes.
class TfrmCBS010 : public payment::DaySheet
{
    Q_OBJECT
public:
    explicit TfrmCBS010(QWidget *parent = nullptr);

    payment::DayBox Plan, Confirm, Card, RsvNoNot;
    widgets::Grid *rgrPlan = nullptr, *rgrConfirm = nullptr, *rgrCard = nullptr, *rgrRsvNoNot = nullptr;
    widgets::NumberLabel *wnlPlanTot = nullptr, *wnlConfirmTot = nullptr, *wnlConfirmUse = nullptr,
                         *wnlCardTot = nullptr, *wnlCardUse = nullptr, *wnlRsvNoNot = nullptr;
};
