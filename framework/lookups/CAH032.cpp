#include "framework/lookups/CAH032.h"

#include "framework/kit/Actions.h"
#include "platform/widgets/Edits.h"

#include <QPushButton>

using namespace framework;

TfrmCAH032::TfrmCAH032(QWidget *parent) : TfrmCZH010(parent)
{
    setObjectName(QStringLiteral("frmCAH032"));
    setWindowTitle(QStringLiteral("우대구분"));
    wcbUpjangCode = new widgets::CodeCombo(panSearch);
    wcbUpjangCode->setObjectName(QStringLiteral("wcbUpjangCode"));
    wcbUpjangCode->setHint(QStringLiteral("Upjang_Code"));
    wcbUpjangCode->hide();
    searchFields->addWidget(wcbUpjangCode, 0, 0);
    setGridColumns({{QStringLiteral("코드"), 75}, {QStringLiteral("코드명"), 243}}, {0});
    resize(420, 380);
}

void TfrmCAH032::FormShow()
{
    TfrmCZH010::FormShow();
    bbtSearch->click();
}

void TfrmCAH032::bbtSearchClick()
{
    if (!canPress(bbtSearch)) Abort();
    qryQuery.close();
    qryQuery.clearParams();
    qryQuery.setSql(QStringLiteral("SELECT DETAIL, DETAIL_NAME\n"
                                   "  FROM ZX010MS\n"
                                   " WHERE HEAD = 'DA013'\n"
                                   "   AND ITEM3 = 'Y'\n"
                                   " ORDER BY DETAIL"));
    TfrmCZH010::bbtSearchClick();
}

void TfrmCAH032::bbtOKClick()
{
    if (!canPress(bbtOK)) Abort();
    CompType = rowText(QStringLiteral("DETAIL"));
    CompTypeName = rowText(QStringLiteral("DETAIL_NAME"));
    TfrmCZH010::bbtOKClick();
}
