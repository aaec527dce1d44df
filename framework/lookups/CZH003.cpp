/*
 * Zip-code popup over ZX030MS that searches as soon as it is shown. While ZipCode is set, the
 * search is by that code alone. Otherwise the place typed in wedAddress3 is matched as the start
 * of ADDRESS3, and with neither set every row is listed. OK copies the current row's zip code and
 * joined address into ZipCode and Address.
 */
#include "framework/lookups/CZH003.h"

#include "framework/kit/Actions.h"
#include "platform/widgets/Edits.h"

#include <QPushButton>

using namespace framework;
using namespace Qt::StringLiterals;

TfrmCZH003::TfrmCZH003(QWidget *parent) : TfrmCZH010(parent)
{
    setObjectName(QStringLiteral("frmCZH003"));
    setWindowTitle(QStringLiteral("frmCZH003"));
    wedAddress3 = new widgets::Edit(panSearch);
    wedAddress3->setObjectName(QStringLiteral("wedAddress3"));
    addSearchField(QStringLiteral("동 이 름"), wedAddress3);
    setGridColumns({{.title = u"우편번호"_s, .fieldName = u"ZIP_CODE"_s, .width = 66, .alignment = Qt::AlignCenter},
                    {.title = u"주소"_s, .fieldName = u"ADDRESS"_s, .width = 385},
                    {.title = u"번지(사서함)"_s, .fieldName = u"POST_BOX"_s, .width = 95}});
    resize(600, 420);
}

void TfrmCZH003::FormShow()
{
    TfrmCZH010::FormShow();
    bbtSearch->click();
}

void TfrmCZH003::bbtSearchClick()
{
    qryQuery.close();
    qryQuery.clearParams();
    // COALESCE turns each null address part into empty text, so one null part does not make the
    // whole joined ADDRESS null.
    qryQuery.setSql(QStringLiteral(
        "SELECT ZIP_CODE,\n"
        "       COALESCE(ADDRESS1, '') || ' ' || COALESCE(ADDRESS2, '') || ' ' || COALESCE(ADDRESS3, '') AS ADDRESS,\n"
        "       POST_BOX\n"
        "  FROM ZX030MS"));
    const QString place = wedAddress3->text().trimmed();
    // ZipCode wins over the typed place: while it is set, the place edit is ignored.
    if (!ZipCode.isEmpty()) {
        qryQuery.addLine(QStringLiteral(" WHERE ZIP_CODE = :ZIP_CODE"));
        qryQuery.setParam(QStringLiteral("ZIP_CODE"), ZipCode);
    } else if (!place.isEmpty()) {
        qryQuery.addLine(QStringLiteral(" WHERE ADDRESS3 LIKE :ADDRESS3"));
        // A typed "역삼" is bound as "역삼%", which matches every ADDRESS3 that starts with it.
        qryQuery.setParam(QStringLiteral("ADDRESS3"), place + u'%');
    }
    // Rows sharing a zip code come out in SEQ order.
    qryQuery.addLine(QStringLiteral(" ORDER BY ZIP_CODE, SEQ"));
    TfrmCZH010::bbtSearchClick();
}

void TfrmCZH003::bbtOKClick()
{
    ZipCode = rowText(QStringLiteral("ZIP_CODE"));
    Address = rowText(QStringLiteral("ADDRESS"));
    TfrmCZH010::bbtOKClick();
}
