#pragma once

#include "framework/bases/CZS010.h"
#include "framework/kit/PeriodField.h"

namespace widgets
{
class CodeCombo;
class MaskEdit;
} // namespace widgets

// 골프당일예약내역: golf reservations entered or changed within a time window.
class TfrmCAS026 : public TfrmCZS010, public framework::PeriodField
{
    Q_OBJECT
public:
    explicit TfrmCAS026(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtPrintClick() override { printList(false); }
    void bbtPreviewClick() override { printList(true); }

    // Where the print goes instead of the printer (tests, PDF export); empty prints.
    QString PdfPath;

    widgets::MaskEdit *wmeFromTime = nullptr;
    widgets::MaskEdit *wmeToTime = nullptr;
    widgets::CodeCombo *wcbStatus = nullptr;
    widgets::CodeCombo *wcbRsvWay = nullptr;

protected:
    void FormShow() override;

private:
    void printList(bool preview);
};
