#pragma once

#include "framework/bases/CZI010.h"

// The editable grid screen of the shared screens: English captions and
// messages of its own, print and preview buttons for descendants to wire,
// no F4/F9 hot keys and navigation buttons left unwired.
class TfrmSZI040 : public TfrmCZI010
{
    Q_OBJECT
public:
    explicit TfrmSZI040(QWidget *parent = nullptr);

    QPushButton *bbtPrint = nullptr;
    QPushButton *bbtPreview = nullptr;
    QWidget *Panel1 = nullptr;

private:
    static Variant screenVariant();
};
