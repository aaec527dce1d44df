#pragma once

#include "framework/lookups/CZH010.h"

// Guest types that have coupon packages, with their names.
class TfrmCAH023 : public TfrmCZH010
{
    Q_OBJECT
public:
    explicit TfrmCAH023(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtOKClick() override;

    // Empty unless a row was confirmed.
    QString GuestType, GuestTypeName;

protected:
    void FormShow() override;
};
