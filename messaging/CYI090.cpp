/*
 * Edits the stored recipient queries of CY090MS in a grid. The constructor sets the columns and
 * the listing statement, FormShow names the procedure the base class saves through, and
 * bbtSaveClick checks the codes of changed and deleted rows before the base save runs.
 */
#include "messaging/CYI090.h"

#include "common/Messages.h"
#include "framework/kit/GridSave.h"
#include "platform/db/Query.h"
#include "platform/widgets/Grid.h"

namespace
{
// Widths are given in characters; a character is about seven pixels here.
constexpr int CharWidth = 7;
} // namespace

TfrmCYI090::TfrmCYI090(QWidget *parent) : TfrmCZI010(parent)
{
    setObjectName(QStringLiteral("frmCYI090"));
    setWindowTitle(QStringLiteral("SMS 수신자 조회문 등록"));
    // Widths are characters times CharWidth, e.g. the code column 6 × 7 = 42 pixels; maxLength
    // caps what each cell accepts.
    rgrGrid->setColumns({
        {.title = QStringLiteral("코드"),
         .fieldName = QStringLiteral("Q_CODE"),
         .width = 6 * CharWidth,
         .maxLength = 4},
        {.title = QStringLiteral("조회명"),
         .fieldName = QStringLiteral("CODE_NAME"),
         .width = 30 * CharWidth,
         .maxLength = 30},
        {.title = QStringLiteral("조회문"),
         .fieldName = QStringLiteral("QRY"),
         .width = 80 * CharWidth,
         .maxLength = 1000},
        {.title = QStringLiteral("비고"),
         .fieldName = QStringLiteral("REMARKS"),
         .width = 30 * CharWidth,
         .maxLength = 200},
    });
    qryQuery.setSql(QStringLiteral("SELECT Q_CODE, CODE_NAME, QRY, REMARKS FROM CY090MS ORDER BY Q_CODE"));
}

void TfrmCYI090::FormShow()
{
    TfrmCZI010::FormShow();
    prcProc.setProcName(QStringLiteral("PR_CY090MS_01"));
}

void TfrmCYI090::bbtSaveClick()
{
    // Posts the pending edit first, so the row being typed is in grdShadow when it is checked.
    postForSave(rgrGrid);
    // A stored query is changed or deleted by its code: a code typed over a
    // stored row's that names no saved query would be refused by the
    // procedure in its own words.
    const int codeColumn = rgrGrid->columnIndex(QStringLiteral("Q_CODE"));
    for (const framework::ShadowRow &entry : grdShadow.rows) {
        // Only changed and deleted rows are checked; rows in any other state go to the save
        // unchecked.
        if (entry.state != widgets::RowState::Changed && entry.state != widgets::RowState::Deleted) continue;
        const QString code = entry.cells.value(codeColumn).trimmed();
        db::Query saved(prcProc.database(), QStringLiteral("SELECT COUNT(*) AS N FROM CY090MS WHERE Q_CODE = :CODE"));
        saved.setParam(QStringLiteral("CODE"), code);
        saved.open();
        // A code found in CY090MS passes; otherwise the grid moves to that row, when it is still
        // shown, before the error.
        if (saved.asInt(QStringLiteral("N")) > 0) continue;
        if (const int row = framework::gridsave::rowOfRowId(rgrGrid, entry.rowId); row >= 0)
            rgrGrid->setCurrentCell(row, codeColumn);
        ShowErrorBox(
            code.isEmpty()
                ? QStringLiteral("코드") + EnterCorrectlyText
                : QStringLiteral("코드가 %1인 조회문이 없습니다.\r새 조회문은 신규(F4)로 추가하십시오.").arg(code));
        ErrFocus(rgrGrid, codeColumn);
    }
    TfrmCZI010::bbtSaveClick();
}
