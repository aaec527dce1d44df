#pragma once

#include "framework/bases/CZI020.h"

#include "framework/lookups/CodeLists.h"
#include "setup/rates/RateKit.h"

class QToolButton;

namespace widgets
{
class CodeCombo;
class Edit;
class Label;
} // namespace widgets

// 사용자 예약권한: the reservation right and the administrator flag of each
// active user of the suite, saved through PR_CXI040_01.
class TfrmCXI040 : public TfrmCZI020
{
    Q_OBJECT
public:
    explicit TfrmCXI040(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void edtExit(QWidget *control) override;
    void sptEmpClick();

    widgets::Edit *wedEmp = nullptr;
    QToolButton *sptEmp = nullptr;
    widgets::Label *wlbEmp = nullptr;
    widgets::CodeCombo *wcbRsvLimit = nullptr;

protected:
    void FormShow() override;

private:
    framework::CodeList m_rights;
};
