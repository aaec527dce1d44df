/*
 * Lists every score code in use, ticked where the given round counts it, and lets the user change
 * the ticks, points and remarks. Rows come only from the code list, so adding, deleting and
 * cancelling are switched off and the search panel is hidden. The list loads when the form is
 * shown. Saving goes through PR_CCI031_01 with the round attached.
 */
#include "weekend/CCH002.h"

#include "framework/kit/GridColumns.h"
#include "framework/kit/HostedPopup.h"
#include "platform/widgets/Grid.h"

#include <QDialog>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace
{

// Every code in use, ticked when the round counts it, with the round's points or the code's default.
const QString CCH002Sql =
    u"SELECT D.KEY_SEQ, CASE WHEN D.LOT_CODE IS NULL THEN 'N' ELSE 'Y' END AS USE_YN,\n"
    "       Z.DETAIL AS LOT_CODE, Z.DETAIL_NAME AS LOT_CODE_NAME,\n"
    "       COALESCE(D.LOT_SCORE, CAST(COALESCE(NULLIF(Z.ITEM2, ''), '0') AS NUMERIC(9, 2))) AS LOT_SCORE,\n"
    "       D.REMARKS\n"
    "  FROM ZX010MS Z\n"
    "  LEFT JOIN CC040DT D ON D.LOT_CNT = :LOT_CNT AND D.LOT_CODE = Z.DETAIL\n"
    " WHERE Z.HEAD = 'C0105' AND Z.ITEM1 = 'Y' AND LENGTH(RTRIM(Z.DETAIL)) > 0\n"
    " ORDER BY Z.DETAIL"_s;

} // namespace

TfrmCCH002::TfrmCCH002(QWidget *parent) : TfrmCZI010(parent)
{
    setObjectName(u"frmCCH002"_s);
    setWindowTitle(u"골프 기준 점수 등록"_s);
    rgrGrid->setColumns({
        framework::hiddenColumn("순번", "KEY_SEQ", true),
        {.title = u"사용"_s,
         .fieldName = u"USE_YN"_s,
         .width = 40,
         .alignment = Qt::AlignCenter,
         .checkColumn = true,
         .defaultValue = u"N"_s},
        {.title = u"기준코드"_s, .fieldName = u"LOT_CODE"_s, .width = 60, .readOnly = true},
        {.title = u"코드명"_s, .fieldName = u"LOT_CODE_NAME"_s, .width = 160, .readOnly = true},
        {.title = u"점수"_s,
         .fieldName = u"LOT_SCORE"_s,
         .width = 60,
         .alignment = Qt::AlignRight | Qt::AlignVCenter,
         .kind = widgets::CellKind::Decimal},
        {.title = u"비고"_s, .fieldName = u"REMARKS"_s, .width = 200, .maxLength = 200},
    });
    // Rows come only from the code query, so no blank row is inserted from the grid.
    rgrGrid->setInsertOnDown(false);
    qryQuery.setSql(CCH002Sql);
    // Hidden and disabled, because every row is a code that already exists.
    for (QPushButton *b : {bbtCancel, bbtAdd, bbtDelete}) {
        b->hide();
        b->setEnabled(false);
    }
    panSearch->hide();
}

int TfrmCCH002::exec()
{
    ModalResult = framework::execHosted(*this, windowTitle(), QSize(560, 480));
    return ModalResult;
}

void TfrmCCH002::FormShow()
{
    TfrmCZI010::FormShow();
    prcProc.setProcName(u"PR_CCI031_01"_s);
    // Clicking search on show fills the list without user action.
    bbtSearch->click();
}

void TfrmCCH002::bbtSearchClick()
{
    // An empty or non-numeric LotCnt converts to 0, and 0 is the round that gets queried.
    qryQuery.setParam(u"LOT_CNT"_s, LotCnt.toLongLong());
    TfrmCZI010::bbtSearchClick();
    // Disabled again after the base search, so they stay off whatever state that search leaves
    // them in.
    for (QPushButton *b : {bbtCancel, bbtAdd, bbtDelete})
        b->setEnabled(false);
}

void TfrmCCH002::bbtSaveClick()
{
    // The round goes with every row (a code the round does not have yet has no round in its row).
    prcProc.setParam(u"ALot_Cnt"_s, LotCnt);
    TfrmCZI010::bbtSaveClick();
    // The dialog closes only when the base save reports success. A failed save leaves it open for
    // correction.
    if (IsSaved) framework::finishHosted(*this, ModalResult, QDialog::Accepted);
}

void TfrmCCH002::bbtCloseClick()
{
    // Closing always reports Rejected, which tells the caller that nothing was saved from this
    // dialog.
    framework::finishHosted(*this, ModalResult, QDialog::Rejected);
}
