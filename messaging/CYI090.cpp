#include "messaging/CYI090.h"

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
