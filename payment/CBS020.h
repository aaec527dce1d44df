#pragma once

#include "payment/DayBoxes.h"

namespace widgets
{
class NumberLabel;
} // namespace widgets

// "일일 환불 현황": the refund records of one day in two boxes.
class TfrmCBS020 : public payment::DaySheet
{
    Q_OBJECT
public:
    explicit TfrmCBS020(QWidget *parent = nullptr);

    payment::DayBox Accept, Refund;
    widgets::Grid *rgrAccept = nullptr, *rgrRefund = nullptr;
    widgets::NumberLabel *wnlARsvAmt = nullptr, *wnlAPenaltyAmt = nullptr, *wnlARefundAmt = nullptr;
    widgets::NumberLabel *wnlRRsvAmt = nullptr, *wnlRPenaltyAmt = nullptr, *wnlRRefundAmt = nullptr;
};
