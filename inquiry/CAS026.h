/*
 * Declares the time-window golf inquiry: its own time edits beside the inherited date edits,
 * status and reservation-way boxes, and overrides of PrintedList's search, show and print steps.
 */
#pragma once

#include "framework/kit/PeriodField.h"
#include "inquiry/PrintedList.h"

namespace widgets
{
class CodeCombo;
class MaskEdit;
} // namespace widgets

// 골프당일예약내역: golf reservations entered or changed within a time window.
class TfrmCAS026 : public inquiry::PrintedList, public framework::PeriodField
{
    Q_OBJECT
public:
    explicit TfrmCAS026(QWidget *parent = nullptr);

    void bbtSearchClick() override;

    widgets::MaskEdit *wmeFromTime = nullptr;
    widgets::MaskEdit *wmeToTime = nullptr;
    widgets::CodeCombo *wcbStatus = nullptr;
    widgets::CodeCombo *wcbRsvWay = nullptr;

protected:
    void FormShow() override;

private:
    void printList(bool preview) override;
};
