#pragma once

#include "framework/lookups/CZH010.h"

// "골프요금구분": the golf charge kinds in use.
class TfrmCAH013 : public TfrmCZH010
{
    Q_OBJECT
public:
    explicit TfrmCAH013(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtOKClick() override;

    QString ChargeGubun; // the caller's current code; the result on OK
    QString ChargeGubunName;

protected:
    void FormShow() override;
};
