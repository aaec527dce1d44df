#pragma once

#include "setup/status/BookingStatus.h"

namespace widgets
{
class MaskEdit;
}

// 월별 예약현황: booked rooms per month and guest group over all hotels.
class TfrmCXS022 : public setup::status::BookingStatus
{
    Q_OBJECT
public:
    explicit TfrmCXS022(QWidget *parent = nullptr);

    widgets::MaskEdit *wmeMonthFrom = nullptr;
    widgets::MaskEdit *wmeMonthTo = nullptr;

protected:
    void FormShow() override;
    std::pair<QString, QString> range() override;
};
