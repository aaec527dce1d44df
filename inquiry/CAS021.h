#pragma once

#include "inquiry/CAS020.h"

// 골프 예약 HISTORY: every saved change of the golf reservations of a period.
class TfrmCAS021 : public TfrmCAS020
{
    Q_OBJECT
public:
    explicit TfrmCAS021(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void edtExit(QWidget *control) override;

protected:
    void printList(bool preview) override;
};
