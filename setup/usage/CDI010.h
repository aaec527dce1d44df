#pragma once

#include "framework/bases/CZI010.h"
#include "setup/usage/UsageKit.h"

class QGroupBox;

namespace widgets
{
class CodeCombo;
class Label;
} // namespace widgets

// 회원 사용일수 관리: a member's allowed room days per membership period
// and kind of day, the usage summary of the period and the membership's
// product data; the member's used days can be recounted.
class TfrmCDI010 : public TfrmCZI010, public framework::MemberField
{
    Q_OBJECT
public:
    explicit TfrmCDI010(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void edtExit(QWidget *control) override;
    virtual void bbtReCalcClick();
    void wcbAnnualChange();
    void sbtMemberClick() { lookupRememberedMember(); }

    widgets::CodeCombo *wcbAnnual = nullptr;
    widgets::Label *wlbAnnualFrom = nullptr;
    widgets::Label *wlbAnnualTo = nullptr;
    widgets::Grid *rgrUseDay = nullptr;
    QGroupBox *grpProduct = nullptr;
    QPushButton *bbtReCalc = nullptr;
    QAction *popHotkeyReCalc = nullptr;
    setup::usage::Periods Periods;

protected:
    // What the second membership kind changes.
    struct Kind {
        QString title;
        QString objectName;
        QString periodHead;
        QString table;
        QString saveProc;
        QString summaryProc;
        QString memberCaption;
        bool recount;
        bool product;
    };
    TfrmCDI010(QWidget *parent, const Kind &kind);
    void FormShow() override;
    virtual QString currentPeriod() const;

private:
    void build();
    void fillProduct();
    Kind m_kind;
};
