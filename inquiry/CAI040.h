#pragma once

#include "inquiry/ConsultBase.h"

namespace widgets
{
class CodeCombo;
class Label;
class MaskEdit;
} // namespace widgets

// 회원 상담 내역: the consultation log of members.
class TfrmCAI040 : public TfrmConsultBase
{
    Q_OBJECT
public:
    explicit TfrmCAI040(QWidget *parent = nullptr);

    void bbtSearchClick() override;

    widgets::MaskEdit *wmeFrom = nullptr;
    widgets::Label *wlbFrom = nullptr;
    widgets::MaskEdit *wmeTo = nullptr;
    widgets::Label *wlbTo = nullptr;
    widgets::CodeCombo *wcbConsultCode = nullptr;

protected:
    void FormShow() override;
};
