#pragma once

#include "lottery/CFI040.h"

// The condo village's nightly lottery quotas, without a product.
class TfrmCFI041 : public TfrmCFI040
{
    Q_OBJECT
public:
    explicit TfrmCFI041(QWidget *parent = nullptr);
};
