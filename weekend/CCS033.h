#pragma once

#include "framework/bases/CZS010.h"
#include "weekend/WeekendFields.h"

namespace widgets
{
class Label;
class MaskEdit;
} // namespace widgets

// 회원 주말 점수 조회: the weekend score of every full-paid golf membership for
// a reference date, and the score events of the one selected.
class TfrmCCS033 : public TfrmCZS010
{
    Q_OBJECT
public:
    explicit TfrmCCS033(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void rgrGridRowChange() override;
    bool edtKeyPress(QWidget *control) override;

    framework::MemberField Member;
    widgets::MaskEdit *wmeBgnDate = nullptr;
    widgets::Label *wlbBgnDate = nullptr;

protected:
    void FormShow() override;

private:
    void refillEvents();
    QString m_date;
};
