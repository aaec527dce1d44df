/*
 * Looks up dealers, meaning members numbered "23…" whose USE_DATE_TO has not passed the server's
 * current date. The list can be narrowed by a name pattern. The search runs as soon as the popup
 * is shown, and OK copies the row's number and name into MemberNo and MemberName.
 */
#include "framework/lookups/CAH017.h"

#include "framework/kit/Actions.h"
#include "platform/widgets/Edits.h"

#include <QPushButton>

using namespace framework;
using namespace Qt::StringLiterals;

TfrmCAH017::TfrmCAH017(QWidget *parent) : TfrmCZH010(parent)
{
    setObjectName(QStringLiteral("frmCAH017"));
    setWindowTitle(QStringLiteral("frmCAH017"));
    wedMember = new widgets::Edit(panSearch);
    wedMember->setObjectName(QStringLiteral("wedMember"));
    addSearchField(QStringLiteral("딜러명"), wedMember);
    setGridColumns({{.title = u"딜러번호"_s, .fieldName = u"MEMBER_NO"_s, .width = 79},
                    {.title = u"딜러명"_s, .fieldName = u"MEMBER_NAME"_s, .width = 180}});
    resize(360, 400);
}

void TfrmCAH017::FormShow()
{
    TfrmCZH010::FormShow();
    bbtSearch->click();
}

void TfrmCAH017::bbtSearchClick()
{
    qryQuery.close();
    qryQuery.clearParams();
    // The cut-off date comes from the database server, not from the client's clock.
    qryQuery.setSql(QStringLiteral("SELECT MEMBER_NO, MEMBER_NAME\n"
                                   "  FROM BA040MS\n"
                                   " WHERE MEMBER_NO LIKE '23%'\n"
                                   "   AND USE_DATE_TO >= :TODAY"));
    // The name as typed: the user writes any wildcard himself.
    if (!wedMember->text().isEmpty()) {
        qryQuery.addLine(QStringLiteral("   AND MEMBER_NAME LIKE :MEMBER"));
        qryQuery.setParam(QStringLiteral("MEMBER"), wedMember->text());
    }
    // The ORDER BY line is added last so that it follows any name condition.
    qryQuery.addLine(QStringLiteral(" ORDER BY MEMBER_NO"));
    qryQuery.setParam(QStringLiteral("TODAY"), qryQuery.database().serverToday());
    TfrmCZH010::bbtSearchClick();
}

void TfrmCAH017::bbtOKClick()
{
    // Both results are taken from the current row before the base OK.
    MemberNo = rowText(QStringLiteral("MEMBER_NO"));
    MemberName = rowText(QStringLiteral("MEMBER_NAME"));
    TfrmCZH010::bbtOKClick();
}
