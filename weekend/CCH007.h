#pragma once

#include "framework/bases/CZI010.h"

// 주말 신청 통보 내역: the calls in which a member was told the result.
// Opened modally by the allocation screen; Accepted after a save.
class TfrmCCH007 : public TfrmCZI010
{
    Q_OBJECT
public:
    explicit TfrmCCH007(QWidget *parent = nullptr);

    int exec();
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCloseClick() override;

    // In: the application.
    QString WaitDate, WaitSeq;
    int ModalResult = 0;

protected:
    void FormShow() override;
};
