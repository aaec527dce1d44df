#pragma once

#include "setup/status/BookingStatus.h"

// 일자별 예약현황: booked rooms per day and guest group over all hotels.
class TfrmCXS021 : public setup::status::BookingStatus
{
    Q_OBJECT
public:
    explicit TfrmCXS021(QWidget *parent = nullptr);

protected:
    void FormShow() override;
    std::pair<QString, QString> range() override;
};
