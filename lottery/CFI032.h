#pragma once

#include "lottery/LotRound.h"

// The scoring run of a lottery round.
class TfrmCFI032 : public lottery::LotRun
{
    Q_OBJECT
public:
    explicit TfrmCFI032(QWidget *parent = nullptr);
};
