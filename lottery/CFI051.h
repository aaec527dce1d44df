#pragma once

#include "lottery/LotRound.h"

// The confirmation run of the condo village.
class TfrmCFI051 : public lottery::LotRun
{
    Q_OBJECT
public:
    explicit TfrmCFI051(QWidget *parent = nullptr);
};
