#pragma once

#include "lottery/LotRound.h"

// The ranking run of a lottery round; it reports as the scoring run does.
class TfrmCFI030 : public lottery::LotRun
{
    Q_OBJECT
public:
    explicit TfrmCFI030(QWidget *parent = nullptr);
};
