#pragma once

#include "framework/bases/CZS010.h"
#include "setup/usage/UsageKit.h"

#include <QHash>

namespace widgets
{
class CodeCombo;
class MaskEdit;
} // namespace widgets

// 회원 사용 실적 조회: every hotel stay and pending reservation of a
// membership's members in a range, typed by the kind of day of the check-in,
// with the usage summary of the period; printed by TfrmCDP010.
class TfrmCDS010 : public TfrmCZS010, public framework::MemberField
{
    Q_OBJECT
public:
    explicit TfrmCDS010(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtPrintClick() override;
    void bbtPreviewClick() override;
    void edtExit(QWidget *control) override;
    void rgrGridColumnTitleClick(int column) override;
    void wcbAnnualChange();

    db::Query qryTemp;
    widgets::CodeCombo *wcbAnnual = nullptr;
    widgets::MaskEdit *wmeDateFrom = nullptr;
    widgets::MaskEdit *wmeDateTo = nullptr;
    widgets::Grid *rgrUseDay = nullptr;
    setup::usage::Periods Periods;
    // Kind of day -> the colour its check-in date is painted with.
    QHash<QString, QColor> DayColours;
    // Set by tests and exports: the print goes to this PDF instead of a printer.
    QString PrintPdfPath;

protected:
    void FormShow() override;

private:
    void print(bool preview);
};
