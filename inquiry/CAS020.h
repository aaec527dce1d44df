#pragma once

#include "framework/kit/PeriodField.h"
#include "framework/lookups/MemberField.h"
#include "inquiry/PrintedList.h"

#include <QList>

namespace db
{
class Query;
}

namespace widgets
{
struct GridColumn;
}

namespace widgets
{
class CodeCombo;
class Edit;
} // namespace widgets

// 골프 예약 현황: golf reservations of a play-date period.
class TfrmCAS020 : public inquiry::PrintedList, public framework::MemberField, public framework::PeriodField
{
    Q_OBJECT
public:
    explicit TfrmCAS020(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void edtExit(QWidget *control) override;
    void sbtMemberClick();

    widgets::CodeCombo *wcbCourse = nullptr;
    widgets::CodeCombo *wcbCharge = nullptr;
    widgets::CodeCombo *wcbRsvWay = nullptr;
    widgets::Edit *wedName = nullptr;
    widgets::Edit *wedRsvNo = nullptr;

protected:
    // codeBoxes false: the course, charge-kind and channel boxes stay off the panel.
    TfrmCAS020(QWidget *parent, const QString &objectName, const QString &title, bool codeBoxes = true);
    static QList<widgets::GridColumn> listColumns();
    void FormShow() override;
    // The first lines of the statement, up to its FROM; and its status set.
    virtual QString selectPart() const;
    // Empty: every status.
    virtual QString statusFilter() const { return QStringLiteral("('RR', 'RU', 'PI', 'PO', 'PC')"); }
    // The period and member checks of the search, in their order; a failure stops the action.
    void checkSearch();
    void printList(bool preview) override;
    // "* 내장일자 : from ~ to" and the member and name parts every golf print condition shares.
    QString periodCondition() const;
    // Extra filter lines, and their values once the statement is set.
    virtual void addFilters(QString &) const {}
    virtual void bindFilters(db::Query &) const {}
    const char *startDateMessage = "관리일자을(를) 정확히 입력하십시오.";
    const char *endDateMessage = "관리일자을(를) 정확히 입력하십시오.";
};
