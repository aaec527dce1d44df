#pragma once

#include "setup/rates/CXI080.h"

// The reduced copy of the room-charge screen the start-up creates hidden.
class TfrmCXI180 : public TfrmCXI080
{
    Q_OBJECT
public:
    explicit TfrmCXI180(QWidget *parent = nullptr);
};
