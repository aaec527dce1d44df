#pragma once

#include "lottery/LotRound.h"

// The confirmation run of a lottery round: the won flags and the quotas.
class TfrmCFI050 : public lottery::LotRun
{
    Q_OBJECT
public:
    explicit TfrmCFI050(QWidget *parent = nullptr);
};
