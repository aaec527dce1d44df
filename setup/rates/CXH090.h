#pragma once

#include "framework/lookups/CZH010.h"

// The guest types (details of Z0006 but the blank one), code and name.
class TfrmCXH090 : public TfrmCZH010
{
    Q_OBJECT
public:
    explicit TfrmCXH090(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtOKClick() override;

    QString Code, CodeName; // the confirmed row

protected:
    void FormShow() override;
};
