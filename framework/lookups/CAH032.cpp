/*
 * Lists the complimentary kinds, the details of head 'DA013' marked ITEM3 = 'Y', in code order.
 * The search runs as soon as the popup is shown, and OK returns the chosen code and name in
 * CompType and CompTypeName.
 */
#include "framework/lookups/CAH032.h"

#include "framework/kit/Actions.h"
#include "platform/widgets/Edits.h"

#include <QPushButton>

using namespace framework;
using namespace Qt::StringLiterals;

TfrmCAH032::TfrmCAH032(QWidget *parent) : TfrmCZH010(parent)
{
    setObjectName(QStringLiteral("frmCAH032"));
    setWindowTitle(QStringLiteral("우대구분"));
    wcbUpjangCode = new widgets::CodeCombo(panSearch);
    wcbUpjangCode->setObjectName(QStringLiteral("wcbUpjangCode"));
    wcbUpjangCode->setHint(QStringLiteral("Upjang_Code"));
    // The combo stays hidden but still takes the first cell of the search fields.
    wcbUpjangCode->hide();
    searchFields->addWidget(wcbUpjangCode, 0, 0);
    setGridColumns({{.title = u"코드"_s, .fieldName = u"DETAIL"_s, .width = 75, .alignment = Qt::AlignCenter},
                    {.title = u"코드명"_s, .fieldName = u"DETAIL_NAME"_s, .width = 243}});
    resize(420, 380);
}

void TfrmCAH032::FormShow()
{
    TfrmCZH010::FormShow();
    bbtSearch->click();
}

void TfrmCAH032::bbtSearchClick()
{
    qryQuery.close();
    qryQuery.clearParams();
    // The statement binds no parameters and reads no widgets, so each search returns the same
    // list.
    qryQuery.setSql(QStringLiteral("SELECT DETAIL, DETAIL_NAME\n"
                                   "  FROM ZX010MS\n"
                                   " WHERE HEAD = 'DA013'\n"
                                   "   AND ITEM3 = 'Y'\n"
                                   " ORDER BY DETAIL"));
    TfrmCZH010::bbtSearchClick();
}

void TfrmCAH032::bbtOKClick()
{
    // Both results are copied from the current row before the base OK.
    CompType = rowText(QStringLiteral("DETAIL"));
    CompTypeName = rowText(QStringLiteral("DETAIL_NAME"));
    TfrmCZH010::bbtOKClick();
}
