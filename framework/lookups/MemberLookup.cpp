/*
 * Builds the member lookup frame that the member popups share, on top of TfrmCZH010. The
 * constructor adds the member edit to the search panel, sets six grid columns, and adds a row to
 * the info panel with a telephone label and an address label. FormShow runs the base show, focuses
 * the edit, and clicks search when the descendant's searchesOnShow() asks for it. On OK, four
 * fields of the current row are copied into the result strings before the base OK runs.
 * refuseBlankText reports the error and aborts.
 */
#include "framework/lookups/MemberLookup.h"

#include "common/Messages.h"
#include "framework/kit/Actions.h"
#include "platform/widgets/Edits.h"

#include <QBoxLayout>
#include <QPushButton>

using namespace framework;
using namespace Qt::StringLiterals;

namespace
{
// bbtOKClick reads four of these field names back through rowText, so renaming a field here needs
// the same change there.
const QList<widgets::GridColumn> MemberLookupMemberColumns = {
    {.title = u"회원번호"_s, .fieldName = u"MEMBER_NO"_s, .width = 80, .alignment = Qt::AlignCenter},
    {.title = u"회원명"_s, .fieldName = u"MEMBER_NAME"_s, .width = 120},
    {.title = u"회원구분"_s, .fieldName = u"MEMBER_GROUP_CODE_NAME"_s, .width = 130},
    {.title = u"주회원번호"_s, .fieldName = u"MAIN_MEMBER_NO"_s, .width = 80},
    {.title = u"주회원명"_s, .fieldName = u"MAIN_MEMBER_NAME"_s, .width = 120},
    {.title = u"취소일자"_s, .fieldName = u"CANCEL_DATE"_s, .width = 75, .alignment = Qt::AlignCenter},
};
}

TfrmMemberLookup::TfrmMemberLookup(const QString &searchCaption, QWidget *parent) : TfrmCZH010(parent)
{
    wedMember = new widgets::Edit(panSearch);
    wedMember->setObjectName(QStringLiteral("wedMember"));
    addSearchField(searchCaption, wedMember);
    setGridColumns(MemberLookupMemberColumns);

    panInfo->show();
    // Relies on panInfo already having a QBoxLayout, since the new row is appended to it.
    auto *layout = static_cast<QBoxLayout *>(panInfo->layout());
    auto *row = new QHBoxLayout;
    wlbTel = new widgets::Label(panInfo);
    wlbTel->setObjectName(QStringLiteral("wlbTel"));
    wlbTel->setHint(QStringLiteral("Tel"));
    wlbTel->setMinimumWidth(140);
    wlbAddress = new widgets::Label(panInfo);
    wlbAddress->setObjectName(QStringLiteral("wlbAddress"));
    wlbAddress->setHint(QStringLiteral("Address"));
    row->addWidget(wlbTel);
    // The stretch of 1 gives the address label all the width left over, while the telephone label
    // keeps at least 140.
    row->addWidget(wlbAddress, 1);
    layout->addLayout(row);
    resize(680, 460);
}

void TfrmMemberLookup::FormShow()
{
    TfrmCZH010::FormShow();
    wedMember->setFocus();
    // The focus is set before the search runs, so the search is what the popup does last when it
    // shows.
    if (searchesOnShow()) bbtSearch->click();
}

void TfrmMemberLookup::refuseBlankText()
{
    ShowErrorBox(QStringLiteral("조회 할 내용을(를) 정확히 입력하십시오."));
    AbortIfNotFound(wedMember, -1);
    Abort();
}

void TfrmMemberLookup::bbtOKClick()
{
    // All four results are taken from the current row first, so they are filled by the time the
    // base OK handling runs.
    MemberNo = rowText(QStringLiteral("MEMBER_NO"));
    MemberName = rowText(QStringLiteral("MEMBER_NAME"));
    MainMemberNo = rowText(QStringLiteral("MAIN_MEMBER_NO"));
    MainMemberName = rowText(QStringLiteral("MAIN_MEMBER_NAME"));
    TfrmCZH010::bbtOKClick();
}
