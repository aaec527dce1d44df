#pragma once

#include "framework/lookups/CZH010.h"

namespace widgets
{
class Edit;
}

// 부별 신청수 Help: golf wishes per play date, part and course.
class TfrmCCH005 : public TfrmCZH010
{
    Q_OBJECT
public:
    explicit TfrmCCH005(QWidget *parent = nullptr);

    void bbtSearchClick() override;

    widgets::Edit *wedLotCnt = nullptr;
    // In: the round (empty: every round) and the play dates.
    QString LotCnt, BgnDate, EndDate;

protected:
    void FormShow() override;
};
