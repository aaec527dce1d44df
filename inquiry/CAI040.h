/*
 * Declares the consultation log screen, which combines ConsultBase with a from/to PeriodField.
 */
#pragma once

#include "framework/kit/PeriodField.h"
#include "inquiry/ConsultBase.h"

namespace widgets
{
class CodeCombo;
} // namespace widgets

// 회원 상담 내역: the consultation log of members.
class TfrmCAI040 : public inquiry::ConsultBase, public framework::PeriodField
{
    Q_OBJECT
public:
    explicit TfrmCAI040(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void GridAfterPost(widgets::Grid *grid, int row) override;

    // FormShow fills this combo with the C0016 codes and an "all" entry. An empty code adds no
    // code filter.
    widgets::CodeCombo *wcbConsultCode = nullptr;

protected:
    void FormShow() override;

private:
    void memberNoChanged(int row, int column);
};
