#pragma once

#include "setup/rates/CXI050.h"

// 패키지 판매금액 등록: the sale amounts of a package sheet into JI110MS.
class TfrmCXI150 : public TfrmCXI050
{
    Q_OBJECT
public:
    explicit TfrmCXI150(QWidget *parent = nullptr);
};
