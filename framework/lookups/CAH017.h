/*
 * Declares the dealer lookup: the name edit that filters the search, plus MemberNo and MemberName,
 * which are filled from the chosen row on OK.
 */
#pragma once

#include "framework/lookups/CZH010.h"

namespace widgets
{
class Edit;
}

// Dealers ("23...") whose validity has not ended, by name.
class TfrmCAH017 : public TfrmCZH010
{
    Q_OBJECT
public:
    explicit TfrmCAH017(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtOKClick() override;

    widgets::Edit *wedMember = nullptr;

    QString MemberNo;
    QString MemberName;

protected:
    void FormShow() override;
};
