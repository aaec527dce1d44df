#pragma once

#include "framework/bases/ZZI000.h"

// Base of the inquiry screens: a search panel with 조회(F3), and 출력(F11)
// and 미리보기(Shift+F11). No modes: every control stays usable.
class TfrmZZS010 : public TfrmZZI000
{
    Q_OBJECT
public:
    explicit TfrmZZS010(QWidget *parent = nullptr);

    virtual void bbtSearchClick();
    virtual void bbtPrintClick();
    virtual void bbtPreviewClick();

    QPushButton *bbtPrint = nullptr;
    QPushButton *bbtPreview = nullptr;
    QWidget *panSearch = nullptr;
    QPushButton *bbtSearch = nullptr;
    QGridLayout *searchFields = nullptr;
};
