#pragma once

#include "framework/bases/CZS020.h"

namespace widgets
{
class CodeCombo;
class MaskEdit;
} // namespace widgets

// "예약환불내역조회": the refund history as a report of the report server.
class TfrmCBS022 : public TfrmCZS020
{
    Q_OBJECT
public:
    explicit TfrmCBS022(QWidget *parent = nullptr);

    void bbSearchClick() override;

    widgets::MaskEdit *wmeDateFrom = nullptr;
    widgets::MaskEdit *wmeDateTo = nullptr;
    // Hidden and never chosen: their values go to the report empty.
    widgets::CodeCombo *wcbUpjangCode = nullptr;
    widgets::CodeCombo *wcbGuestType = nullptr;
};
