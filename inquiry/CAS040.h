#pragma once

#include "inquiry/CAS028.h"

// Tee Off 현황: the tee slots of a period with their status and last change.
class TfrmCAS040 : public TfrmCAS028
{
    Q_OBJECT
public:
    explicit TfrmCAS040(QWidget *parent = nullptr);

    void bbtSearchClick() override;
};
