#include "framework/lookups/CZH003.h"

#include "framework/kit/Actions.h"
#include "platform/widgets/Edits.h"

#include <QPushButton>

using namespace framework;

TfrmCZH003::TfrmCZH003(QWidget *parent) : TfrmCZH010(parent)
{
    setObjectName(QStringLiteral("frmCZH003"));
    setWindowTitle(QStringLiteral("frmCZH003"));
    wedAddress3 = new widgets::Edit(panSearch);
    wedAddress3->setObjectName(QStringLiteral("wedAddress3"));
    addSearchField(QStringLiteral("동 이 름"), wedAddress3);
    setGridColumns(
        {{QStringLiteral("우편번호"), 66}, {QStringLiteral("주소"), 385}, {QStringLiteral("번지(사서함)"), 95}}, {0});
    resize(600, 420);
}

void TfrmCZH003::FormShow()
{
    TfrmCZH010::FormShow();
    bbtSearch->click();
}

void TfrmCZH003::bbtSearchClick()
{
    if (!canPress(bbtSearch)) Abort();
    qryQuery.close();
    qryQuery.clearParams();
    qryQuery.setSql(QStringLiteral(
        "SELECT ZIP_CODE,\n"
        "       COALESCE(ADDRESS1, '') || ' ' || COALESCE(ADDRESS2, '') || ' ' || COALESCE(ADDRESS3, '') AS ADDRESS,\n"
        "       POST_BOX\n"
        "  FROM ZX030MS"));
    const QString place = wedAddress3->text().trimmed();
    if (!ZipCode.isEmpty()) {
        qryQuery.addLine(QStringLiteral(" WHERE ZIP_CODE = :ZIP_CODE"));
        qryQuery.setParam(QStringLiteral("ZIP_CODE"), ZipCode);
    } else if (!place.isEmpty()) {
        qryQuery.addLine(QStringLiteral(" WHERE ADDRESS3 LIKE :ADDRESS3"));
        qryQuery.setParam(QStringLiteral("ADDRESS3"), place + u'%');
    }
    qryQuery.addLine(QStringLiteral(" ORDER BY ZIP_CODE, SEQ"));
    TfrmCZH010::bbtSearchClick();
}

void TfrmCZH003::bbtOKClick()
{
    if (!canPress(bbtOK)) Abort();
    ZipCode = rowText(QStringLiteral("ZIP_CODE"));
    Address = rowText(QStringLiteral("ADDRESS"));
    TfrmCZH010::bbtOKClick();
}
