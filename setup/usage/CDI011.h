#pragma once

#include "framework/bases/CZI090.h"
#include "setup/usage/UsageKit.h"

class QGroupBox;
class QToolButton;

namespace widgets
{
class CodeCombo;
class Edit;
class Label;
class MaskEdit;
} // namespace widgets

// 사용일수 재집계: recounts the used days of a membership period for a
// range of main member numbers in one server run.
class TfrmCDI011 : public TfrmCZI090
{
    Q_OBJECT
public:
    explicit TfrmCDI011(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void edtExit(QWidget *control) override;
    void wcbMemberCodeChange();

    widgets::CodeCombo *wcbAnnual = nullptr;
    QGroupBox *grpRun = nullptr;
    widgets::CodeCombo *wcbMemberCode = nullptr;
    widgets::Edit *wedMemberFrom = nullptr;
    QToolButton *sbtMemberFrom = nullptr;
    widgets::Label *wlbMemberFrom = nullptr;
    widgets::Edit *wedMemberTo = nullptr;
    QToolButton *sbtMemberTo = nullptr;
    widgets::Label *wlbMemberTo = nullptr;
    widgets::MaskEdit *wmeDateFrom = nullptr;
    widgets::MaskEdit *wmeDateTo = nullptr;
    setup::usage::Periods Periods;

protected:
    void FormShow() override;

private:
    struct Group {
        QString from, fromName, to, toName;
    };
    QList<Group> m_groups;
    framework::MemberField m_from, m_to;
};
