/*
 * A guest-type picker: showing the form runs the search at once, and 확인 copies the current row's
 * DETAIL and DETAIL_NAME into Code and CodeName before the base step.
 */
#include "setup/rates/CXH090.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

TfrmCXH090::TfrmCXH090(QWidget *parent) : TfrmCZH010(parent)
{
    setObjectName(QStringLiteral("frmCXH090"));
    setWindowTitle(QStringLiteral("우대구분"));
    setGridColumns({{.title = u"코드"_s, .fieldName = u"DETAIL"_s, .width = 60},
                    {.title = u"코드명"_s, .fieldName = u"DETAIL_NAME"_s, .width = 200}});
    resize(340, 420);
}

void TfrmCXH090::FormShow()
{
    TfrmCZH010::FormShow();
    bbtSearch->click();
}

void TfrmCXH090::bbtSearchClick()
{
    qryQuery.close();
    // The query below takes no parameters, so none may linger from an earlier search.
    qryQuery.clearParams();
    qryQuery.setSql(QStringLiteral("SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = 'Z0006' AND DETAIL <> ' ' "
                                   "ORDER BY DETAIL"));
    TfrmCZH010::bbtSearchClick();
}

void TfrmCXH090::bbtOKClick()
{
    Code = rowText(QStringLiteral("DETAIL"));
    CodeName = rowText(QStringLiteral("DETAIL_NAME"));
    TfrmCZH010::bbtOKClick();
}
