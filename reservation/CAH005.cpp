/*
 * A popup for entering a consultation note and the caller's details, saved through PR_CAI010_04
 * inside a transaction. Key values come from shared globals, the edited values from the inputs.
 * Edits set m_changed; FormShow fills the inputs and then clears it, so loading alone does not
 * count as a change. When the edit status means delete, the constructor runs the save at once
 * through FormCreate. Enter in an input only moves focus.
 */
#include "reservation/CAH005.h"

#include "common/Globals.h"
#include "common/Messages.h"
#include "framework/bases/ZZI000.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/SaveRun.h"
#include "framework/lookups/CodeLists.h"
#include "platform/widgets/Edits.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

using namespace framework;

namespace
{

// Edit status "3" is the one under which saveNote asks the delete question, and FormCreate saves
// without waiting for input.
bool deleting()
{
    return shared::ConsultEditStatus == QLatin1String("3");
}

} // namespace

// The procedure is bound to the screen's database; saveNote runs its transaction on that same
// database.
TfrmCAH005::TfrmCAH005(QWidget *parent) : TfrmZZH000(parent), prcProc(screenDatabase())
{
    setObjectName(QStringLiteral("frmCAH005"));
    setWindowTitle(QStringLiteral("상담 내역 등록"));
    // Enter moves between the inputs; it never confirms.
    bbtOK->setDefault(false);
    bbtOK->setAutoDefault(false);

    auto *layout = new QVBoxLayout(panMain);
    auto *panNote = new QWidget(panMain);
    panNote->setObjectName(QStringLiteral("panNote"));
    wcbConsultCode = make<widgets::CodeCombo>(panNote, "wcbConsultCode", "CONSULT_CODE");
    wedRemarks = make<widgets::Edit>(panNote, "wedRemarks", "REMARKS");
    wedRemarks->setMaxLength(200);
    wedRemarks->setMinimumWidth(360);
    FormBuilder(panNote)
        .field(QStringLiteral("상담구분"), wcbConsultCode)
        .row()
        .field(QStringLiteral("상담내역"), wedRemarks);
    layout->addWidget(panNote);

    auto *panPerson = new QGroupBox(panMain);
    panPerson->setObjectName(QStringLiteral("panPerson"));
    lbl_Member = make<widgets::Label>(panPerson, "lbl_Member");
    edtMemberName = make<widgets::Edit>(panPerson, "edtMemberName");
    edtAppName = make<widgets::Edit>(panPerson, "edtAppName");
    edtTel1 = make<widgets::Edit>(panPerson, "edtTel1");
    edtTel2 = make<widgets::Edit>(panPerson, "edtTel2");
    for (widgets::Edit *e : {edtMemberName, edtAppName, edtTel1, edtTel2})
        e->setMaxLength(200);
    FormBuilder(panPerson)
        .field(QStringLiteral("회원번호"), lbl_Member)
        .field(QStringLiteral("회원명"), edtMemberName)
        .row()
        .field(QStringLiteral("신청자"), edtAppName)
        .row()
        .field(QStringLiteral("연락처1"), edtTel1)
        .field(QStringLiteral("연락처2"), edtTel2);
    layout->addWidget(panPerson);

    // Every input marks the note changed, so saveNote knows whether there is anything to send.
    connect(wcbConsultCode, &QComboBox::currentIndexChanged, this, [this] { edtChange(); });
    for (widgets::Edit *e : {wedRemarks, edtMemberName, edtAppName, edtTel1, edtTel2}) {
        connect(e, &QLineEdit::textChanged, this, [this] { edtChange(); });
        e->installEventFilter(this);
    }
    // FormCreate runs at the end of the constructor, after every input exists and before FormShow.
    FormCreate();
}

// In delete mode m_changed is forced true, so saveNote asks and sends instead of returning
// Nothing. The result stays Rejected unless the write succeeds.
void TfrmCAH005::FormCreate()
{
    if (!deleting()) return;
    m_changed = true;
    setResult(QDialog::Rejected);
    runAction([this] {
        if (saveNote() == Outcome::Written) setResult(QDialog::Accepted);
    });
}

void TfrmCAH005::FormShow()
{
    TfrmZZH000::FormShow();
    framework::fillCodes(wcbConsultCode, {.head = QStringLiteral("C0016"), .inUse = 1});
    wcbConsultCode->setCode(shared::ConsultCode);
    wedRemarks->setText(shared::ConsultRemarks);
    lbl_Member->setText(MemberNo);
    edtMemberName->setText(MemberName);
    edtAppName->setText(AppName);
    edtTel1->setText(Tel1);
    // Cleared after filling, because the setText and setCode calls above fire the change signals.
    m_changed = false;
}

void TfrmCAH005::edtChange()
{
    m_changed = true;
}

// Return or Enter in a watched input moves focus to the next focusable widget. The key is consumed
// even when there is none, so it never reaches the dialog.
bool TfrmCAH005::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && qobject_cast<QWidget *>(watched)) {
            if (QWidget *next = nextFocusable(static_cast<QWidget *>(watched))) next->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return TfrmZZH000::eventFilter(watched, event);
}

void TfrmCAH005::bbtOKClick()
{
    // A failed save keeps the popup open with the error shown, so the note
    // typed is not lost and the caller does not re-read as if it was saved.
    const Outcome outcome = saveNote();
    // Nothing (no change or a declined prompt) closes as Rejected.
    if (outcome != Outcome::Failed) done(outcome == Outcome::Written ? QDialog::Accepted : QDialog::Rejected);
}

// Returns Nothing without a change or when the user declines, Failed when the transaction throws,
// and Written otherwise. The same path serves saving and deleting, and the edit status passed as
// AEditstatus tells the procedure which one to do.
TfrmCAH005::Outcome TfrmCAH005::saveNote()
{
    if (!m_changed) return Outcome::Nothing;
    if (!AskYesNo(deleting() ? QStringLiteral("현재 자료를 삭제하시겠습니까?") : QStringLiteral("저장 하시겠습니까?")))
        return Outcome::Nothing;
    WaitCursor wait;
    try {
        saveInTransaction(prcProc.database(), [this] {
            // The procedure name is set on first use only, so a name set earlier is kept.
            if (prcProc.procName().isEmpty()) prcProc.setProcName(QStringLiteral("PR_CAI010_04"));
            const QList<std::pair<const char *, QString>> params = {
                {"AApp_no", shared::ConsultAppNo},
                {"AConsult_date", shared::ConsultDate},
                {"AKey_seq", shared::ConsultKeySeq},
                {"AConsult_Code", wcbConsultCode->code()},
                {"AMember_No", lbl_Member->text()},
                {"AMember_Name", edtMemberName->text()},
                {"AApp_Name", edtAppName->text()},
                {"ATel1", edtTel1->text()},
                {"ATel2", edtTel2->text()},
                {"ARemarks", wedRemarks->text()},
                {"AU_emp_no", shared::EmpNo},
                {"AU_ip", shared::LocalIP},
                {"AEditstatus", shared::ConsultEditStatus},
                {"ACHANGE_SEQ", shared::ConsultVersion},
            };
            // Each name is a Latin-1 literal turned into the parameter name the procedure expects.
            for (const auto &[name, value] : params)
                prcProc.setParam(QString::fromLatin1(name), value);
            prcProc.execProc();
        });
    } catch (const std::exception &) {
        return Outcome::Failed; // rolled back and shown
    }
    return Outcome::Written;
}
