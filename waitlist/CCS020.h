/*
 * Declares the golf waiting-list inquiry, which overrides WaitInquiry's statement, condition line,
 * printing and double-click.
 */
#pragma once

#include "waitlist/WaitInquiry.h"

// 골프 대기자 조회
class TfrmCCS020 : public waitlist::WaitInquiry
{
    Q_OBJECT
public:
    explicit TfrmCCS020(QWidget *parent = nullptr);
    void rgrGridDblClick() override;

protected:
    QString statement() const override;
    QString conditionLine() const override;
    void printList(bool preview) override;
};
