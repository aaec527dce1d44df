#pragma once

#include "framework/lookups/CZH010.h"

namespace widgets
{
class Edit;
}

// Zip codes by zip code or by the beginning of the place name.
class TfrmCZH003 : public TfrmCZH010
{
    Q_OBJECT
public:
    explicit TfrmCZH003(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtOKClick() override;

    widgets::Edit *wedAddress3 = nullptr;

    // Input: while set, every search is by this zip code. Result with Address.
    QString ZipCode;
    QString Address;

protected:
    void FormShow() override;
};
