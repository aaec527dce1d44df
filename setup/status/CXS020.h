#pragma once

#include "framework/bases/CZS010.h"
#include "framework/kit/PeriodField.h"

namespace widgets
{
class CodeCombo;
}

// 객실 Inventory 현황: one hotel's room inventory per day and room type with
// the occupancy rate, a subtotal per day and a grand total.
class TfrmCXS020 : public TfrmCZS010, public framework::PeriodField
{
    Q_OBJECT
public:
    explicit TfrmCXS020(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void wcbUpjangCodeChange();
    void rgrGridColumnTitleClick(int column) override;

    db::Query qryTemp;
    widgets::CodeCombo *wcbUpjangCode = nullptr;
    widgets::CodeCombo *wcbRoomType = nullptr;
    widgets::CodeCombo *wcbExclusiveCode = nullptr;

protected:
    void FormShow() override;

private:
    QString m_statement;
};
