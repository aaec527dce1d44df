#pragma once

#include "inquiry/CAS010.h"

// Reservations cancelled automatically ("SYSTEM") within a period of change
// times, with the LMS that tells their guests.
class TfrmCAS017 : public TfrmCAS010
{
    Q_OBJECT
public:
    explicit TfrmCAS017(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void SpeedButton2Click() override;

protected:
    void FormShow() override;
    Filter ListFilter() override;
    QString PeriodCaption() const override { return QStringLiteral("* 취소일자"); }
};
