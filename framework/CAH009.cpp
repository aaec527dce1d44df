/*
 * A member lookup popup built on the shared search popup TfrmCZH010. It offers a text box for a
 * member number or a name prefix, a fixed set of grid columns, and a panel for telephone and
 * address. A search builds one statement over two sources, the member view and the cyber-member
 * table, both filtered by the same bound prefix, and hands it to the base search. OK copies the
 * chosen row's numbers and names into public fields and then runs the base OK handler.
 */
#include "framework/CAH009.h"

#include "common/Formats.h"
#include "common/Messages.h"
#include "framework/Actions.h"
#include "platform/widgets/Edits.h"

#include <QHBoxLayout>
#include <QPushButton>

using namespace framework;

void BuildMemberLookupLayout(TfrmCZH010 &popup, widgets::Label *&tel, widgets::Label *&address)
{
    popup.panInfo->show();
    // The info panel's layout must be a box layout, because the static cast does not check it.
    auto *layout = static_cast<QBoxLayout *>(popup.panInfo->layout());
    auto *row = new QHBoxLayout;
    tel = new widgets::Label(popup.panInfo);
    tel->setObjectName(QStringLiteral("wlbTel"));
    // The labels are handed back through the reference parameters, so the calling popup keeps its
    // own pointers to them.
    tel->setHint(QStringLiteral("Tel"));
    tel->setMinimumWidth(140);
    address = new widgets::Label(popup.panInfo);
    address->setObjectName(QStringLiteral("wlbAddress"));
    address->setHint(QStringLiteral("Address"));
    row->addWidget(tel);
    // Stretch 1 gives the address all the width left over after the telephone's minimum of 140.
    row->addWidget(address, 1);
    layout->addLayout(row);
}

namespace
{
// The column titles with their widths, in the same order as the statement's first six fields.
const QList<QPair<QString, int>> MemberColumns = {{QStringLiteral("회원번호"), 80},  {QStringLiteral("회원명"), 120},
                                                  {QStringLiteral("회원구분"), 130}, {QStringLiteral("주회원번호"), 80},
                                                  {QStringLiteral("주회원명"), 120}, {QStringLiteral("취소일자"), 75}};
}

TfrmCAH009::TfrmCAH009(QWidget *parent) : TfrmCZH010(parent)
{
    setObjectName(QStringLiteral("frmCAH009"));
    setWindowTitle(QStringLiteral("회원조회"));
    wedMember = new widgets::Edit(panSearch);
    wedMember->setObjectName(QStringLiteral("wedMember"));
    addSearchField(QStringLiteral("회원번호/명"), wedMember);
    setGridColumns(MemberColumns, {0, 5});
    BuildMemberLookupLayout(*this, wlbTel, wlbAddress);
    resize(680, 460);
}

void TfrmCAH009::FormShow()
{
    TfrmCZH010::FormShow();
    wedMember->setFocus();
    // A number handed in before the popup is shown starts the search at once.
    if (!wedMember->text().isEmpty()) bbtSearch->click();
}

void TfrmCAH009::bbtSearchClick()
{
    // When the button is refused, Abort ends the click.
    if (!canPress(bbtSearch)) Abort();
    const QString text = wedMember->text().trimmed();
    wedMember->setText(text);
    if (text.isEmpty()) {
        ShowErrorBox(QStringLiteral("조회 할 내용을(를) 정확히 입력하십시오."));
        // Blank text is refused before any query is built.
        AbortIfNotFound(wedMember, -1);
    }
    qryQuery.close();
    qryQuery.clearParams();
    // The condition sits in both halves of the union so each uses its index.
    const QString condition =
        IsDigitString(text) ? QStringLiteral("MEMBER_NO LIKE :MEMBER") : QStringLiteral("MEMBER_NAME LIKE :MEMBER");
    // arg fills both %1 markers with the same condition, and the single :MEMBER parameter serves
    // both halves; the cyber half lists only member numbers that start with "30".
    qryQuery.setSql(QStringLiteral("SELECT MEMBER_NO, MEMBER_NAME, MEMBER_GROUP_CODE_NAME, MAIN_MEMBER_NO, MAIN_MEMBER_NAME,\n"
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
    // This is a prefix match: "123" binds "123%", so 1230 and 12345 both match but 0123 does not.
    qryQuery.setParam(QStringLiteral("MEMBER"), text + u'%');
    TfrmCZH010::bbtSearchClick();
}

void TfrmCAH009::bbtOKClick()
{
    if (!canPress(bbtOK)) Abort();
    // The row's fields are read before the base OK handler runs.
    MemberNo = rowText(QStringLiteral("MEMBER_NO"));
    MemberName = rowText(QStringLiteral("MEMBER_NAME"));
    MainMemberNo = rowText(QStringLiteral("MAIN_MEMBER_NO"));
    MainMemberName = rowText(QStringLiteral("MAIN_MEMBER_NAME"));
    TfrmCZH010::bbtOKClick();
}
