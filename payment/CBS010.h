#pragma once

#include "framework/bases/ZZS010.h"
#include "payment/DayBoxes.h"

namespace widgets
{
class Label;
class MaskEdit;
class NumberLabel;
} // namespace widgets

// "일일 입금 현황": the deposits of one day in four boxes.
class TfrmCBS010 : public TfrmZZS010
{
    Q_OBJECT
public:
    explicit TfrmCBS010(QWidget *parent = nullptr);

    void bbtSearchClick() override;

    widgets::MaskEdit *wmeSearchDate = nullptr;
    widgets::Label *wlbSearchDate = nullptr;
    payment::DayBox Plan, Confirm, Card, RsvNoNot;
    widgets::Grid *rgrPlan = nullptr, *rgrConfirm = nullptr, *rgrCard = nullptr, *rgrRsvNoNot = nullptr;
    widgets::NumberLabel *wnlPlanTot = nullptr, *wnlConfirmTot = nullptr, *wnlConfirmUse = nullptr,
                         *wnlCardTot = nullptr, *wnlCardUse = nullptr, *wnlRsvNoNot = nullptr;

protected:
    void FormShow() override;
};
