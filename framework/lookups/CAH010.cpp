/*
 * Looks up the members of one member group, by a number or name that contains the typed text.
 * TfrmCAH010 is built for group "40" and refuses a blank text. The protected constructor lets
 * subclasses pick another group and a caption, and choose whether a blank text lists the whole
 * group. AddMemberContainsLine is shared so that each lookup adds the same condition.
 */
#include "framework/lookups/CAH010.h"

#include "common/Formats.h"
#include "framework/kit/Actions.h"
#include "platform/widgets/Edits.h"

#include <QPushButton>

using namespace framework;

void AddMemberContainsLine(db::Query &q, const QString &text, const QString &nameLine)
{
    // For example, "12" binds "%12%" against the number, and "kim" binds "%KIM%" against the name
    // line.
    if (IsAllDigits(text)) {
        q.addLine(QStringLiteral("   AND MEMBER_NO LIKE :MEMBER"));
        q.setParam(QStringLiteral("MEMBER"), u'%' + text + u'%');
    } else {
        q.addLine(nameLine);
        q.setParam(QStringLiteral("MEMBER"), u'%' + text.toUpper() + u'%');
    }
}

TfrmCAH010::TfrmCAH010(QWidget *parent) : TfrmCAH010(QStringLiteral("40"), QStringLiteral("단체명/No"), false, parent)
{
    setObjectName(QStringLiteral("frmCAH010"));
    setWindowTitle(QStringLiteral("회원 Help"));
}

TfrmCAH010::TfrmCAH010(const QString &groupCode, const QString &caption, bool blankListsAll, QWidget *parent)
    : TfrmMemberLookup(caption, parent), m_groupCode(groupCode), m_blankListsAll(blankListsAll)
{
}

// A blank seed opens the list at once only when a blank text is allowed to list the group.
bool TfrmCAH010::searchesOnShow() const
{
    return m_blankListsAll || !wedMember->text().trimmed().isEmpty();
}

void TfrmCAH010::bbtSearchClick()
{
    // Unlike CAH009, the trimmed text is not written back into the edit.
    const QString text = wedMember->text().trimmed();
    if (text.isEmpty() && !m_blankListsAll) refuseBlankText();
    qryQuery.close();
    qryQuery.clearParams();
    qryQuery.setSql(QStringLiteral(
        "SELECT MEMBER_NO, MEMBER_NAME, MEMBER_GROUP_CODE_NAME, MAIN_MEMBER_NO, MAIN_MEMBER_NAME, CANCEL_DATE,\n"
        "       GUEST_TYPE, FN_ZA010MS_04(TEL) AS TEL, FN_ZA010MS_04(ADDRESS) AS ADDRESS, MEMBER_GROUP_CODE\n"
        "  FROM CA007VE\n"
        " WHERE MEMBER_GROUP_CODE = :GROUP_CODE"));
    // With no text, no member condition is added, so the whole group is listed.
    if (!text.isEmpty())
        AddMemberContainsLine(qryQuery, text, QStringLiteral("   AND UPPER(MEMBER_NAME) LIKE UPPER(:MEMBER)"));
    qryQuery.addLine(QStringLiteral(" ORDER BY MEMBER_NO"));
    qryQuery.setParam(QStringLiteral("GROUP_CODE"), m_groupCode);
    TfrmCZH010::bbtSearchClick();
}
