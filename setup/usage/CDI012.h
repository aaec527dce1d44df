#pragma once

#include "framework/bases/CZI090.h"
#include "setup/usage/UsageKit.h"

class QGroupBox;

namespace widgets
{
class CodeCombo;
class MaskEdit;
} // namespace widgets

// 사용일수 생성: creates the usage-day rows of a membership period for all
// members in one server run.
class TfrmCDI012 : public TfrmCZI090
{
    Q_OBJECT
public:
    explicit TfrmCDI012(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtSaveClick() override;

    widgets::CodeCombo *wcbAnnual = nullptr;
    QGroupBox *grpRun = nullptr;
    widgets::MaskEdit *wmeDateFrom = nullptr;
    widgets::MaskEdit *wmeDateTo = nullptr;
    setup::usage::Periods Periods;

protected:
    void FormShow() override;
};
