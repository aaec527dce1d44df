#pragma once

#include "framework/bases/ZZS010.h"
#include "payment/DayBoxes.h"

namespace widgets
{
class Label;
class MaskEdit;
class NumberLabel;
} // namespace widgets

// "일일 환불 현황": the refund records of one day in two boxes.
class TfrmCBS020 : public TfrmZZS010
{
    Q_OBJECT
public:
    explicit TfrmCBS020(QWidget *parent = nullptr);

    void bbtSearchClick() override;

    widgets::MaskEdit *wmeSearchDate = nullptr;
    widgets::Label *wlbSearchDate = nullptr;
    payment::DayBox Accept, Refund;
    widgets::Grid *rgrAccept = nullptr, *rgrRefund = nullptr;
    widgets::NumberLabel *wnlARsvAmt = nullptr, *wnlAPenaltyAmt = nullptr, *wnlARefundAmt = nullptr;
    widgets::NumberLabel *wnlRRsvAmt = nullptr, *wnlRPenaltyAmt = nullptr, *wnlRRefundAmt = nullptr;

protected:
    void FormShow() override;
};
