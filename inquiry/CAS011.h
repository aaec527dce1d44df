#pragma once

#include "inquiry/HotelList.h"

// Every recorded version of the hotel reservations whose stay touches a period.
class TfrmCAS011 : public inquiry::HotelList
{
    Q_OBJECT
public:
    explicit TfrmCAS011(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtPrintClick() override;
    void edtExit(QWidget *control) override;

protected:
    void FormShow() override;
    QString CurrentRsvNo() const override;
};
