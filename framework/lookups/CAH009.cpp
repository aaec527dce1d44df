/*
 * Builds and runs the member search of the "회원번호/명" lookup. The typed text is trimmed and written
 * back into the edit, and a blank text is refused. An all-digit text matches member numbers, and
 * any other text matches names, both as a prefix. The rows of CA007VE and the cyber members of
 * BB010MS are merged into one list. The query is prepared here and then handed to
 * TfrmCZH010::bbtSearchClick.
 */
#include "framework/lookups/CAH009.h"

#include "common/Formats.h"
#include "framework/kit/Actions.h"
#include "platform/widgets/Edits.h"

#include <QPushButton>

using namespace framework;

TfrmCAH009::TfrmCAH009(QWidget *parent) : TfrmMemberLookup(QStringLiteral("회원번호/명"), parent)
{
    setObjectName(QStringLiteral("frmCAH009"));
    setWindowTitle(QStringLiteral("회원조회"));
}

// The edit's text is not trimmed here, so a seed made only of spaces still counts as set.
bool TfrmCAH009::searchesOnShow() const
{
    return !wedMember->text().isEmpty();
}

void TfrmCAH009::bbtSearchClick()
{
    const QString text = wedMember->text().trimmed();
    wedMember->setText(text);
    if (text.isEmpty()) refuseBlankText();
    qryQuery.close();
    qryQuery.clearParams();
    // The condition sits in both halves of the union so each uses its index.
    const QString condition =
        IsAllDigits(text) ? QStringLiteral("MEMBER_NO LIKE :MEMBER") : QStringLiteral("MEMBER_NAME LIKE :MEMBER");
    // The second half fills its missing columns with constants so both halves have ten columns.
    // QString::arg replaces every %1, so the one condition is placed in both WHERE clauses.
    qryQuery.setSql(
        QStringLiteral("SELECT MEMBER_NO, MEMBER_NAME, MEMBER_GROUP_CODE_NAME, MAIN_MEMBER_NO, MAIN_MEMBER_NAME,\n"
                       "       CANCEL_DATE, GUEST_TYPE, FN_ZA010MS_04(TEL) AS TEL,\n"
                       "       FN_ZA010MS_04(ADDRESS) AS ADDRESS, MEMBER_GROUP_CODE\n"
                       "  FROM CA007VE\n"
                       " WHERE %1\n"
                       "UNION ALL\n"
                       "SELECT MEMBER_NO, MEMBER_NAME, '사이버회원', MAIN_MEMBER_NO, ' ', CANCEL_DATE,\n"
                       "       '일반(인터넷)', ' ', ' ', MEMBER_GROUP_CODE\n"
                       "  FROM BB010MS\n"
                       " WHERE MEMBER_NO LIKE '30%'\n"
                       "   AND %1\n"
                       " ORDER BY MEMBER_NO")
            .arg(condition));
    // Prefix match: for example, "1234" binds "1234%", and "Kim" binds "Kim%".
    qryQuery.setParam(QStringLiteral("MEMBER"), text + u'%');
    TfrmCZH010::bbtSearchClick();
}
