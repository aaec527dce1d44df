#pragma once

#include "framework/bases/CZI010.h"

// The editable grid screen with an Excel button that writes the rows of the
// last search, as the grid holds them now.
class TfrmCZI040 : public TfrmCZI010
{
    Q_OBJECT
public:
    explicit TfrmCZI040(QWidget *parent = nullptr);

    void bbtCancelClick() override;
    virtual void bbtExcelClick();

    QPushButton *bbtExcel = nullptr;
    QWidget *Panel1 = nullptr;
    QWidget *Panel2 = nullptr;
    QWidget *Panel3 = nullptr;

private:
    static Variant screenVariant();
};
