#pragma once

#include "framework/bases/CZI010.h"

// 골프 기준 점수 등록: which score codes a round counts, with their points.
// Opened modally by the round register; Accepted after a save.
class TfrmCCH002 : public TfrmCZI010
{
    Q_OBJECT
public:
    explicit TfrmCCH002(QWidget *parent = nullptr);

    int exec();
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCloseClick() override;

    // In: the round whose codes are edited.
    QString LotCnt;
    int ModalResult = 0;

protected:
    void FormShow() override;
};
