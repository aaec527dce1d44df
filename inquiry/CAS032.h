#pragma once

#include "framework/bases/CZS020.h"

namespace widgets
{
class CodeCombo;
class MaskEdit;
} // namespace widgets

// 단체예약블럭현황: the report server's group block report for a period.
class TfrmCAS032 : public TfrmCZS020
{
    Q_OBJECT
public:
    explicit TfrmCAS032(QWidget *parent = nullptr);

    void bbSearchClick() override;

    widgets::MaskEdit *wmeFrom = nullptr;
    widgets::MaskEdit *wmeTo = nullptr;
    widgets::CodeCombo *wcbUpjang = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    // Enter moves to the next condition.
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_shown = false;
};
