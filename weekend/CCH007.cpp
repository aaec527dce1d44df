/*
 * Lists and edits the notification calls recorded for one application, identified by the WaitDate
 * and WaitSeq the caller sets before exec. The form runs hosted in a modal frame, searches on
 * show, and saves through the PR_CCI032_04 procedure. A successful save closes it with Accepted
 * and 종료 closes it with Rejected, both reported through ModalResult.
 */
#include "weekend/CCH007.h"

#include "framework/kit/GridColumns.h"
#include "framework/kit/HostedPopup.h"
#include "platform/widgets/Grid.h"

#include <QDialog>
#include <QPushButton>

using namespace Qt::StringLiterals;

TfrmCCH007::TfrmCCH007(QWidget *parent) : TfrmCZI010(parent)
{
    setObjectName(u"frmCCH007"_s);
    setWindowTitle(u"주말 신청 통보 내역"_s);
    rgrGrid->setColumns({
        framework::hiddenColumn("순번", "KEY_SEQ", true),
        {.title = u"확인자명"_s, .fieldName = u"CONFIRM_NAME"_s, .width = 90, .maxLength = 30},
        {.title = u"전화번호"_s, .fieldName = u"TEL_NO"_s, .width = 100, .maxLength = 20},
        {.title = u"참고사항"_s, .fieldName = u"REMARKS"_s, .width = 200, .maxLength = 100},
        {.title = u"입력일"_s, .fieldName = u"U_DATE"_s, .width = 130, .readOnly = true},
    });
    // U_DATE is rebuilt for display from its characters 6–7, 9–10 and 12–16, joined by '/' and
    // ',', plus the writer's name. The inner join on ZA010MS drops a call whose writer has no
    // ZA010MS row.
    qryQuery.setSql(u"SELECT C.KEY_SEQ, C.CONFIRM_NAME, C.TEL_NO, C.REMARKS,\n"
                    "       SUBSTR(C.U_DATE, 6, 2) || '/' || SUBSTR(C.U_DATE, 9, 2) || ',' || SUBSTR(C.U_DATE, 12, 5)\n"
                    "       || ',' || E.EMP_NAME AS U_DATE\n"
                    "  FROM CC033DT C JOIN ZA010MS E ON E.EMP_NO = C.U_EMP_NO\n"
                    " WHERE C.WAIT_DATE = :WAIT_DATE AND C.WAIT_SEQ = :WAIT_SEQ\n"
                    " ORDER BY C.KEY_SEQ"_s);
    // Cancel and the search panel are hidden because the rows are always those of the one
    // application passed in.
    bbtCancel->hide();
    bbtCancel->setEnabled(false);
    panSearch->hide();
}

int TfrmCCH007::exec()
{
    ModalResult = framework::execHosted(*this, windowTitle(), QSize(600, 400));
    return ModalResult;
}

void TfrmCCH007::FormShow()
{
    TfrmCZI010::FormShow();
    prcProc.setProcName(u"PR_CCI032_04"_s);
    bbtSearch->click();
}

void TfrmCCH007::bbtSearchClick()
{
    qryQuery.setParam(u"WAIT_DATE"_s, WaitDate);
    // WAIT_SEQ is bound as a number here, while the save procedure below receives it as text.
    qryQuery.setParam(u"WAIT_SEQ"_s, WaitSeq.toLongLong());
    TfrmCZI010::bbtSearchClick();
    // A first call gets a row ready for typing.
    if (rgrGrid->rowCount() == 0) bbtAddClick();
}

void TfrmCCH007::bbtSaveClick()
{
    prcProc.setParam(u"AWait_Date"_s, WaitDate);
    prcProc.setParam(u"AWait_Seq"_s, WaitSeq);
    TfrmCZI010::bbtSaveClick();
    // IsSaved decides whether the window closes; a save that does not complete leaves it open.
    if (IsSaved) framework::finishHosted(*this, ModalResult, QDialog::Accepted);
}

void TfrmCCH007::bbtCloseClick()
{
    framework::finishHosted(*this, ModalResult, QDialog::Rejected);
}
