#pragma once

#include "framework/lookups/MemberField.h"
#include "waitlist/WaitKit.h"

#include "framework/bases/CZS010.h"
#include "framework/kit/PeriodField.h"

namespace waitlist
{

// What the two waiting-list inquiries share: the period, member and name
// search fields, the status colour, the jump to the entry screen and the print.
class WaitInquiry : public TfrmCZS010, public framework::PeriodField, public framework::MemberField
{
    Q_OBJECT
public:
    void bbtSearchClick() override;
    void bbtPrintClick() override { printList(false); }
    void bbtPreviewClick() override { printList(true); }
    void edtExit(QWidget *control) override;
    void sbtMemberClick();
    virtual void rgrGridDblClick() = 0;

    widgets::Edit *wedName = nullptr;
    // Where the print goes instead of the printer (tests, PDF export); empty prints.
    QString PdfPath;

protected:
    struct Kind {
        QString objectName, title;
        SearchWords search;
    };
    WaitInquiry(QWidget *parent, const Kind &kind);
    void FormShow() override;
    // Search fields of the screen's own between the period and the member.
    virtual void addOwnFields(framework::FormBuilder &) {}
    virtual QString statement() const = 0;
    virtual void bindOwn() {}
    virtual QString conditionLine() const = 0;
    virtual void printList(bool preview) = 0;
    QString memberCondition() const;
    Kind m_kind;
};

} // namespace waitlist
