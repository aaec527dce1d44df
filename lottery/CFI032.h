#pragma once

#include "lottery/LotRound.h"

// The scoring run of a lottery round.
class TfrmCFI032 : public TfrmLotRun
{
    Q_OBJECT
public:
    explicit TfrmCFI032(QWidget *parent = nullptr);
};
