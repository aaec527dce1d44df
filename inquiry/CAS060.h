/*
 * Declares the golf-package bundle check form on HotelList: two check-in date edits, three radio
 * buttons choosing all, unbundled or bundled rows, and a CurrentRsvNo override that returns the
 * short number.
 */
#pragma once

#include "inquiry/HotelList.h"

class QRadioButton;

// Golf-package hotel reservations checked against their package bundles.
class TfrmCAS060 : public inquiry::HotelList
{
    Q_OBJECT
public:
    explicit TfrmCAS060(QWidget *parent = nullptr);

    void bbtSearchClick() override;

    widgets::MaskEdit *wmeBgnDate = nullptr;
    widgets::MaskEdit *wmeEndDate = nullptr;
    QRadioButton *rdbAll = nullptr;
    QRadioButton *rdbNoBundle = nullptr;
    QRadioButton *rdbBundle = nullptr;

protected:
    void FormShow() override;
    QString CurrentRsvNo() const override;
};
