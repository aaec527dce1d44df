/*
 * Lists the golf charge kinds marked in use and returns the chosen code and name. There is nothing
 * to type: the search runs as soon as the popup is shown.
 */
#include "framework/lookups/CAH013.h"

#include "framework/kit/Actions.h"

#include <QPushButton>

using namespace framework;
using namespace Qt::StringLiterals;

TfrmCAH013::TfrmCAH013(QWidget *parent) : TfrmCZH010(parent)
{
    setObjectName(QStringLiteral("frmCAH013"));
    setWindowTitle(QStringLiteral("골프요금구분"));
    // A caption with no widget, so the search panel only labels the list.
    addSearchField(QStringLiteral("골프 요금구분 "), nullptr);
    setGridColumns({{.title = u"코드"_s, .fieldName = u"CHARGE_GUBUN"_s, .width = 75},
                    {.title = u"코드명"_s, .fieldName = u"CHARGE_GUBUN_NAME"_s, .width = 243}});
    resize(420, 380);
}

void TfrmCAH013::FormShow()
{
    TfrmCZH010::FormShow();
    bbtSearch->click();
}

void TfrmCAH013::bbtSearchClick()
{
    qryQuery.close();
    qryQuery.clearParams();
    // Details of head 'B0003' with ITEM3 = 'Y'.
    qryQuery.setSql(QStringLiteral("SELECT DETAIL AS CHARGE_GUBUN, DETAIL_NAME AS CHARGE_GUBUN_NAME\n"
                                   "  FROM ZX010MS\n"
                                   " WHERE HEAD = 'B0003'\n"
                                   "   AND ITEM3 = 'Y'\n"
                                   " ORDER BY HEAD, DETAIL"));
    TfrmCZH010::bbtSearchClick();
}

void TfrmCAH013::bbtOKClick()
{
    // Both results are taken from the current row before the base OK.
    ChargeGubun = rowText(QStringLiteral("CHARGE_GUBUN"));
    ChargeGubunName = rowText(QStringLiteral("CHARGE_GUBUN_NAME"));
    TfrmCZH010::bbtOKClick();
}
