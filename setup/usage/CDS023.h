#pragma once

#include "setup/usage/UsageReport.h"

class QComboBox;

// 고객구분지역별객실사용실적: room usage per customer kind and region, for a
// hotel and a customer kind chosen by their shown names.
class TfrmCDS023 : public setup::usage::UsageReport
{
    Q_OBJECT
public:
    explicit TfrmCDS023(QWidget *parent = nullptr);

    QComboBox *wcbHotel = nullptr;
    QComboBox *wcbCustomer = nullptr;

protected:
    QStringList moreValues() override;
    QString reportPath() const override
    {
        return setup::usage::reservationReport(QStringLiteral("고객구분지역별객실사용실적.mrd"));
    }
};
