#pragma once

#include "lottery/LotRound.h"

// The transfer of a round's won wishes into hotel reservations.
class TfrmCFI060 : public lottery::LotRun
{
    Q_OBJECT
public:
    explicit TfrmCFI060(QWidget *parent = nullptr);
};
