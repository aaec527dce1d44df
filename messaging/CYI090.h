#pragma once

#include "framework/bases/CZI010.h"

// SMS 수신자 조회문 등록: the saved recipient queries the bulk sender offers,
// edited in a grid and saved row by row through PR_CY090MS_01.
class TfrmCYI090 : public TfrmCZI010
{
    Q_OBJECT
public:
    explicit TfrmCYI090(QWidget *parent = nullptr);

    void bbtSaveClick() override;

protected:
    void FormShow() override;
};
