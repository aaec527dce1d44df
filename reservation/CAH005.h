#pragma once

#include "framework/bases/ZZH000.h"
#include "platform/db/StoredProc.h"

namespace widgets
{
class CodeCombo;
class Edit;
class Label;
} // namespace widgets

// "상담 내역 등록": one consultation note of a member or guest, saved through
// PR_CAI010_04. The caller sets the shared Consult... values, creates the
// popup, sets MemberNo, MemberName, AppName and Tel1, and shows it with
// ExecModal; Accepted means the note was written. With ConsultEditStatus "3"
// the popup asks and deletes while it is created and is never shown: its
// result() then tells the outcome.
class TfrmCAH005 : public TfrmZZH000
{
    Q_OBJECT
public:
    explicit TfrmCAH005(QWidget *parent = nullptr);

    QString MemberNo, MemberName, AppName, Tel1;

    void bbtOKClick() override;
    void edtChange();

    widgets::CodeCombo *wcbConsultCode = nullptr;
    widgets::Edit *wedRemarks = nullptr;
    widgets::Label *lbl_Member = nullptr;
    widgets::Edit *edtMemberName = nullptr;
    widgets::Edit *edtAppName = nullptr;
    widgets::Edit *edtTel1 = nullptr;
    widgets::Edit *edtTel2 = nullptr;

protected:
    void FormShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    enum class Outcome { Nothing, Written, Failed };
    // Asks, then saves or deletes; Nothing without a change or after No.
    Outcome saveNote();

    db::StoredProc prcProc;
    bool m_changed = false;
};
