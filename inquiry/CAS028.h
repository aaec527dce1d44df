#pragma once

#include "framework/bases/CZS010.h"
#include "framework/kit/PeriodField.h"
#include "framework/lookups/MemberField.h"

namespace widgets
{
class CodeCombo;
class Edit;
} // namespace widgets

// 라운딩 결과 조회: the round records of the golf course, one row per player
// and round, with the played tee sheet as its print.
class TfrmCAS028 : public TfrmCZS010, public framework::MemberField, public framework::PeriodField
{
    Q_OBJECT
public:
    explicit TfrmCAS028(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtPrintClick() override { printTeeSheet(false); }
    void bbtPreviewClick() override { printTeeSheet(true); }
    void edtExit(QWidget *control) override;
    void sbtMemberClick();

    // Where the print goes instead of the printer (tests, PDF export); empty prints.
    QString PdfPath;

    widgets::CodeCombo *wcbCourse = nullptr;
    widgets::Edit *wedName = nullptr;
    widgets::Edit *wedRsvNo = nullptr;
    widgets::CodeCombo *wcbCheckOut = nullptr;
    widgets::CodeCombo *wcbCharge = nullptr;

protected:
    TfrmCAS028(QWidget *parent, const QString &objectName);
    void FormShow() override;
    // The checks of the search, in their order; a failure stops the action.
    void checkSearch();

private:
    void printTeeSheet(bool preview);
};
