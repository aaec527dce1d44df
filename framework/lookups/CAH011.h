#pragma once

#include "framework/lookups/CAH010.h"

// The members of the group "41" (events); a blank text lists the whole group.
class TfrmCAH011 : public TfrmCAH010
{
    Q_OBJECT
public:
    explicit TfrmCAH011(QWidget *parent = nullptr);
};
