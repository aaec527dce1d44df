/*
 * Saves a screen's data by running one stored procedure inside a transaction after a yes/no
 * prompt. IsSaved records whether that run committed. After any edit loses focus, a code combo
 * with no selection is given its first item.
 */
#include "framework/CZI090.h"

#include "common/Messages.h"
#include "framework/Actions.h"
#include "platform/widgets/Edits.h"

#include <QApplication>

using namespace framework;

namespace
{

// The wait cursor is restored on every way out of the save, including the rethrown errors.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

const QString SaveFailed = QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r");

} // namespace

TfrmCZI090::TfrmCZI090(QWidget *parent) : TfrmZZI010(parent), qryTemp(screenDatabase()), prcProc(screenDatabase())
{
    setObjectName(QStringLiteral("frmCZI090"));
    setWindowTitle(QStringLiteral("예약상속폼(기본폼)"));
    registerQuery(qryTemp);
    m_focusColor = colors::EditFocus;
    m_leaveColor = colors::Window;
    m_enterPressesSearch = true;
}

void TfrmCZI090::bbtSaveClick()
{
    TfrmZZI010::bbtSaveClick();
    // Reset before the prompt, so answering no, or a run that fails, leaves IsSaved false.
    IsSaved = false;
    if (!AskYesNo(QStringLiteral("저장 하시겠습니까?"))) return;

    db::Database &database = prcProc.database();
    WaitCursor wait;
    try {
        if (!database.isOpen()) database.open();
        // Inside a transaction someone else opened, its owner commits.
        db::TransactionGuard transaction(database);
        prcProc.execProc();
        transaction.commit();
    } catch (const db::DbError &e) {
        ShowErrorBox(SaveFailed + e.text());
        throw;
    } catch (const std::exception &e) {
        ShowErrorBox(SaveFailed + QString::fromUtf8(e.what()));
        throw;
    }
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
