#pragma once

#include "framework/kit/PeriodField.h"
#include "framework/lookups/MemberField.h"
#include "inquiry/PrintedList.h"

namespace widgets
{
class CodeCombo;
class Edit;
} // namespace widgets

// 라운딩 결과 조회: the round records of the golf course, one row per player
// and round, with the played tee sheet as its print.
class TfrmCAS028 : public inquiry::PrintedList, public framework::MemberField, public framework::PeriodField
{
    Q_OBJECT
public:
    explicit TfrmCAS028(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void edtExit(QWidget *control) override;
    void sbtMemberClick();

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
    // The played tee sheet of the period.
    void printList(bool preview) override;
};
