/*
 * Declares the hotel waiting-list inquiry. It adds hotel and room-type combos to WaitInquiry and
 * overrides its statement, binding, printing, condition line and double-click steps.
 */
#pragma once

#include "waitlist/WaitInquiry.h"

namespace widgets
{
class CodeCombo;
}

// 호텔 대기자 조회
class TfrmCCS010 : public waitlist::WaitInquiry
{
    Q_OBJECT
public:
    explicit TfrmCCS010(QWidget *parent = nullptr);
    void rgrGridDblClick() override;

    widgets::CodeCombo *wcbUpjangCode = nullptr;
    widgets::CodeCombo *wcbRoomType = nullptr;

protected:
    void FormShow() override;
    void addOwnFields(framework::FormBuilder &form) override;
    QString statement() const override;
    void bindOwn() override;
    QString conditionLine() const override;
    void printList(bool preview) override;
};
