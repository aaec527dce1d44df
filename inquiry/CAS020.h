#pragma once

#include "framework/bases/CZS010.h"
#include "inquiry/MemberField.h"

namespace widgets
{
class CodeCombo;
class Edit;
class Label;
class MaskEdit;
} // namespace widgets

// 골프 예약 현황: golf reservations of a play-date period.
class TfrmCAS020 : public TfrmCZS010, public inquiry::MemberField
{
    Q_OBJECT
public:
    explicit TfrmCAS020(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void edtExit(QWidget *control) override;
    void sbtMemberClick();

    widgets::MaskEdit *wmeFrom = nullptr;
    widgets::Label *wlbFrom = nullptr;
    widgets::MaskEdit *wmeTo = nullptr;
    widgets::Label *wlbTo = nullptr;
    widgets::CodeCombo *wcbCourse = nullptr;
    widgets::CodeCombo *wcbCharge = nullptr;
    widgets::CodeCombo *wcbRsvWay = nullptr;
    widgets::Edit *wedName = nullptr;
    widgets::Edit *wedRsvNo = nullptr;

protected:
    void FormShow() override;
};
