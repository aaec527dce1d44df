/*
 * A lookup list of guest types that have at least one package with COUPON_GUBUN '1', each with its
 * name from the 'Z0006' code rows. FormShow runs the search at once. Confirming copies the current
 * row's code and name into GuestType and GuestTypeName for the caller.
 */
#include "reservation/CAH023.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

TfrmCAH023::TfrmCAH023(QWidget *parent) : TfrmCZH010(parent)
{
    setObjectName(QStringLiteral("frmCAH023"));
    setWindowTitle(QStringLiteral("frmCAH023"));
    setGridColumns({{.title = u"우대구분코드"_s, .fieldName = u"GUEST_TYPE"_s, .width = 87},
                    {.title = u"우대구분 명"_s, .fieldName = u"GUEST_TYPE_NAME"_s, .width = 179}});
    resize(320, 380);
}

void TfrmCAH023::FormShow()
{
    TfrmCZH010::FormShow();
    bbtSearch->click();
}

void TfrmCAH023::bbtSearchClick()
{
    qryQuery.close();
    qryQuery.clearParams();
    // GROUP BY gives one row per guest type however many packages share it. MAX picks one name,
    // and the LEFT JOIN keeps a type that has no code row, with a null name.
    qryQuery.setSql(QStringLiteral("SELECT J.GUEST_TYPE, MAX(Z.DETAIL_NAME) AS GUEST_TYPE_NAME\n"
                                   "  FROM JI010MS J\n"
                                   "  LEFT JOIN ZX010MS Z ON Z.HEAD = 'Z0006' AND Z.DETAIL = J.GUEST_TYPE\n"
                                   " WHERE J.COUPON_GUBUN = '1'\n"
                                   " GROUP BY J.GUEST_TYPE\n"
                                   " ORDER BY J.GUEST_TYPE"));
    TfrmCZH010::bbtSearchClick();
}

void TfrmCAH023::bbtOKClick()
{
    // Cleared first, so a confirm with no row hands back empty strings rather than an earlier
    // choice.
    GuestType.clear();
    GuestTypeName.clear();
    if (hasRow()) {
        GuestType = rowText(QStringLiteral("GUEST_TYPE"));
        GuestTypeName = rowText(QStringLiteral("GUEST_TYPE_NAME"));
    }
    TfrmCZH010::bbtOKClick();
}
