#pragma once

#include "framework/bases/CZS010.h"
#include "framework/kit/PeriodField.h"
#include "weekend/WeekendFields.h"

#include <memory>

// 주말예약신청 및 배정현황: per play date, the tee-off slots operated, the
// weekend golf wishes received and those allocated.
class TfrmCCS063 : public TfrmCZS010, public framework::PeriodField
{
    Q_OBJECT
public:
    explicit TfrmCCS063(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void edtExit(QWidget *control) override;

    std::unique_ptr<weekend::RoundField> Round, Round2;

protected:
    void FormShow() override;

private:
    void roundFound(bool second);
};
