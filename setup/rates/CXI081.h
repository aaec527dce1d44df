#pragma once

#include "framework/bases/CZI010.h"

#include <QHash>
#include <QVariant>

namespace widgets
{
class CodeCombo;
}

// 입장료 관리: green fees of the golf course as a matrix, one row per fee
// kind, discount kind, business-day kind and part of the day, one column per
// number of holes; the shorter rounds follow from a typed 18-hole fee.
class TfrmCXI081 : public TfrmCZI010
{
    Q_OBJECT
public:
    explicit TfrmCXI081(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    // After the 18-hole fee of a row was typed.
    void FeeChanged(int row);

    widgets::CodeCombo *cmb_search_menugubun = nullptr;
    widgets::CodeCombo *cmb_menuitem2 = nullptr;
    widgets::CodeCombo *cmb_menuitem3 = nullptr;
    widgets::CodeCombo *cmb_menuitem5 = nullptr;

protected:
    void SaveChanges() override;

private:
    // The row's fee kind, discount kind, business-day kind and part.
    QString rowKey(int row) const;
    bool m_deriving = false;
    // Each row's last 18-hole fee taken, by rowKey: as searched, then as typed.
    QHash<QString, QVariant> m_fees;
};
