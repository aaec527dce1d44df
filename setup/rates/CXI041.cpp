/*
 * A user-list screen on the plain grid base: the query reads every CZ050MS row in number order,
 * the grid edits number, name and use flag, and PR_CZI050_01, set on show, saves. The use flag
 * defaults to Y and takes only Y or N. The hidden RSV_YN and CHK_YN columns default to N on new
 * rows.
 */
#include "setup/rates/CXI041.h"

#include "platform/widgets/Grid.h"

TfrmCXI041::TfrmCXI041(QWidget *parent) : TfrmCZI010(parent)
{
    setObjectName(QStringLiteral("frmCXI041"));
    setWindowTitle(QStringLiteral("예약 사용자 등록"));
    const QString no = QStringLiteral("N");
    rgrGrid->setColumns({
        {.title = QStringLiteral("사 번"), .fieldName = QStringLiteral("EMP_NO"), .width = 80, .maxLength = 10},
        {.title = QStringLiteral("성 명"), .fieldName = QStringLiteral("EMP_NAME"), .width = 100, .maxLength = 30},
        {.title = QStringLiteral("YN"),
         .fieldName = QStringLiteral("USE_YN"),
         .width = 40,
         .alignment = Qt::AlignCenter,
         .defaultValue = QStringLiteral("Y"),
         .maxLength = 1,
         .kind = widgets::CellKind::Code,
         .codes = {QStringLiteral("Y"), QStringLiteral("N")}},
        {.title = QStringLiteral("RSV_YN"),
         .fieldName = QStringLiteral("RSV_YN"),
         .visible = false,
         .defaultValue = no},
        {.title = QStringLiteral("CHK_YN"),
         .fieldName = QStringLiteral("CHK_YN"),
         .visible = false,
         .defaultValue = no},
    });
    // Fixed SQL with no parameters, so every search returns the whole list.
    qryQuery.setSql(QStringLiteral("SELECT EMP_NO, EMP_NAME, USE_YN, RSV_YN, CHK_YN FROM CZ050MS ORDER BY EMP_NO"));
}

void TfrmCXI041::FormShow()
{
    TfrmCZI010::FormShow();
    prcProc.setProcName(QStringLiteral("PR_CZI050_01"));
}
