#pragma once

#include "framework/bases/CZS010.h"
#include "framework/kit/PeriodField.h"

// 법인 객실 할당 사용 현황: the corporate member's room allowance, its use
// and the rooms it holds day by day in a period.
class TfrmCAS120 : public TfrmCZS010, public framework::PeriodField
{
    Q_OBJECT
public:
    explicit TfrmCAS120(QWidget *parent = nullptr);

    void bbtSearchClick() override;

    // The corporate member's name (part of it) as the installation sets it
    // in Main.ini, CAS120/MEMBER_NAME; empty lists every member with an allowance.
    QString CorporateName;

protected:
    void FormShow() override;
};
