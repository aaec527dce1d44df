/*
 * Runs one stored procedure as a screen's whole save: the constructor registers qryTemp, sets the
 * focus colours and lets Enter run the search. Save asks, then executes prcProc inside a
 * transaction and sets IsSaved only after that call returns. Leaving a code combo with nothing
 * chosen selects its first item.
 */
#include "framework/bases/CZI090.h"

#include "common/Messages.h"
#include "framework/kit/Actions.h"
#include "framework/kit/SaveRun.h"
#include "platform/widgets/Edits.h"

#include <QApplication>

using namespace framework;

TfrmCZI090::TfrmCZI090(QWidget *parent) : TfrmZZI010(parent), qryTemp(screenDatabase()), prcProc(screenDatabase())
{
    setObjectName(QStringLiteral("frmCZI090"));
    setWindowTitle(QStringLiteral("예약상속폼(기본폼)"));
    registerQuery(qryTemp);
    m_focusColour = colours::EditFocus;
    m_leaveColour = colours::Window;
    m_enterPressesSearch = true;
}

void TfrmCZI090::bbtSaveClick()
{
    TfrmZZI010::bbtSaveClick();
    IsSaved = false;
    if (!AskYesNo(QStringLiteral("저장 하시겠습니까?"))) return;

    WaitCursor wait;
    saveInTransaction(prcProc.database(), [this] { prcProc.execProc(); });
    // Only a committed run counts as saved.
    IsSaved = true;
    ShowStatusMessage(QStringLiteral("자료를 저장했습니다."));
}

void TfrmCZI090::edtExit(QWidget *control)
{
    TfrmZZI010::edtExit(control);
    if (auto *combo = qobject_cast<widgets::CodeCombo *>(control); combo && combo->currentIndex() < 0)
        combo->selectFirst();
}
