#pragma once

#include "framework/bases/CZI020.h"

// 골프회원 객실사용 혜택: room days per kind of day and free stays of each
// golf-member guest type, and the run that sets up the golf members' room
// records from them.
class TfrmCDI040 : public TfrmCZI020
{
    Q_OBJECT
public:
    explicit TfrmCDI040(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbt_GolfBasicInputClick();

    QPushButton *bbt_GolfBasicInput = nullptr;

protected:
    void FormShow() override;
};
