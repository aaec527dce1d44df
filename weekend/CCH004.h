#pragma once

#include "framework/bases/CZH004.h"

namespace widgets
{
class Label;
class MaskEdit;
} // namespace widgets

// 골프 점수 등록: confirms the span a scoring run scores.
class TfrmCCH004 : public TfrmCZH004
{
    Q_OBJECT
public:
    explicit TfrmCCH004(QWidget *parent = nullptr);

    void bbtOKClick() override;
    void bbtCloseClick() override;

    widgets::MaskEdit *wmeBgnDate = nullptr;
    widgets::Label *wlbBgnDate = nullptr;
    widgets::MaskEdit *wmeEndDate = nullptr;
    widgets::Label *wlbEndDate = nullptr;

    // In: the proposed span; out: the confirmed one (empty after 종료).
    QString BgnDate, EndDate;

protected:
    void FormShow() override;
};
