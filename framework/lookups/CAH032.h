#pragma once

#include "framework/lookups/CZH010.h"

namespace widgets
{
class CodeCombo;
}

// "우대구분": the complimentary kinds in use.
class TfrmCAH032 : public TfrmCZH010
{
    Q_OBJECT
public:
    explicit TfrmCAH032(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtOKClick() override;

    widgets::CodeCombo *wcbUpjangCode = nullptr; // hidden: the list does not depend on the place

    QString CompType;
    QString CompTypeName;

protected:
    void FormShow() override;
};
