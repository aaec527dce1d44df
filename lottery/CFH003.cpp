/*
 * Implements the lottery intake's member lookup. The search edit is required: an empty entry
 * brings up an error. A number typed into it is matched as a prefix of the member number, and any
 * other text is matched as a prefix of the upper-cased member name. The search runs on show
 * through `runAction`. On OK, every column of the chosen row, including the hidden contact,
 * product and account ones, is copied into the public strings for the caller.
 */
#include "lottery/CFH003.h"

#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/GridColumns.h"
#include "platform/widgets/Edits.h"

#include <QPushButton>

using namespace framework;
using namespace Qt::StringLiterals;

TfrmCFH003::TfrmCFH003(QWidget *parent) : TfrmCZH010(parent)
{
    setObjectName(QStringLiteral("frmCFH003"));
    setWindowTitle(QStringLiteral("회원번호/명"));
    wedMember = new widgets::Edit(panSearch);
    wedMember->setObjectName(QStringLiteral("wedMember"));
    addSearchField(QStringLiteral("회원번호/명"), wedMember);
    setGridColumns({{.title = u"회원번호"_s, .fieldName = u"MEMBER_NO"_s, .width = 80},
                    {.title = u"회원명"_s, .fieldName = u"MEMBER_NAME"_s, .width = 90},
                    hiddenColumn("주민번호", "ID_NO"),
                    {.title = u"주회원번호"_s, .fieldName = u"MAIN_MEMBER_NO"_s, .width = 80},
                    hiddenColumn("전화번호", "GUEST_TEL_NO"),
                    hiddenColumn("팩스번호", "FAX_NO"),
                    hiddenColumn("휴대폰", "MOBILE_NO"),
                    hiddenColumn("E-Mail", "E_MAIL"),
                    hiddenColumn("우편번호", "ZIP_CODE"),
                    hiddenColumn("주소1", "ADDRESS1"),
                    hiddenColumn("주소2", "ADDRESS2"),
                    {.title = u"회원정보"_s, .fieldName = u"MEMBER_INFO"_s, .width = 180},
                    hiddenColumn("상품코드", "COMMODITY_TYPE"),
                    hiddenColumn("구좌", "ACCOUNT_CODE")});
    resize(520, 420);
}

void TfrmCFH003::FormShow()
{
    TfrmCZH010::FormShow();
    wedMember->setFocus();
    // The search runs inside `runAction`, which is what handles the error that an empty edit
    // raises when the popup opens.
    runAction([this] { bbtSearchClick(); });
}

void TfrmCFH003::bbtSearchClick()
{
    const QString text = wedMember->text().trimmed();
    // An empty entry shows the message, and `AbortIfNotFound` is then called on the edit before
    // any query is built.
    if (text.isEmpty()) {
        ShowErrorBox(QStringLiteral("조회 할 내용을(를) 정확히 입력하십시오."));
        AbortIfNotFound(wedMember, -1);
    }
    qryQuery.close();
    qryQuery.clearParams();
    qryQuery.setSql(QStringLiteral(
        "SELECT MEMBER_NO, MEMBER_NAME, FN_ZA010MS_04(ID_NO) AS ID_NO, MAIN_MEMBER_NO,\n"
        "       FN_ZA010MS_04(GUEST_TEL_NO) AS GUEST_TEL_NO, FAX_NO, FN_ZA010MS_04(MOBILE_NO) AS MOBILE_NO,\n"
        "       FN_ZA010MS_04(E_MAIL) AS E_MAIL, ZIP_CODE, FN_ZA010MS_04(ADDRESS1) AS ADDRESS1,\n"
        "       FN_ZA010MS_04(ADDRESS2) AS ADDRESS2, MEMBER_INFO, COMMODITY_TYPE, ACCOUNT_CODE\n"
        "  FROM CF003VE"));
    // Both branches match on a prefix. For example, "1234" finds member numbers 1234, 12345 and so
    // on, and "lee" finds names beginning with "LEE".
    if (IsAllDigits(text)) {
        qryQuery.addLine(QStringLiteral(" WHERE MEMBER_NO LIKE :MEMBER"));
        qryQuery.setParam(QStringLiteral("MEMBER"), text + u'%');
    } else {
        qryQuery.addLine(QStringLiteral(" WHERE MEMBER_NAME LIKE :MEMBER"));
        qryQuery.setParam(QStringLiteral("MEMBER"), text.toUpper() + u'%');
    }
    qryQuery.addLine(QStringLiteral(" ORDER BY MEMBER_NO"));
    TfrmCZH010::bbtSearchClick();
}

void TfrmCFH003::bbtOKClick()
{
    // Copies only when the current row has a member number. Otherwise the output strings keep
    // their earlier values, and the base's OK still runs.
    if (hasRow() && !rowText(QStringLiteral("MEMBER_NO")).isEmpty()) {
        MemberNo = rowText(QStringLiteral("MEMBER_NO"));
        MemberName = rowText(QStringLiteral("MEMBER_NAME"));
        IdNo = rowText(QStringLiteral("ID_NO"));
        MainMemberNo = rowText(QStringLiteral("MAIN_MEMBER_NO"));
        GuestTelNo = rowText(QStringLiteral("GUEST_TEL_NO"));
        FaxNo = rowText(QStringLiteral("FAX_NO"));
        MobileNo = rowText(QStringLiteral("MOBILE_NO"));
        EMail = rowText(QStringLiteral("E_MAIL"));
        ZipCode = rowText(QStringLiteral("ZIP_CODE"));
        Address1 = rowText(QStringLiteral("ADDRESS1"));
        Address2 = rowText(QStringLiteral("ADDRESS2"));
        MemberInfo = rowText(QStringLiteral("MEMBER_INFO"));
        CommodityType = rowText(QStringLiteral("COMMODITY_TYPE"));
        AccountCode = rowText(QStringLiteral("ACCOUNT_CODE"));
    }
    TfrmCZH010::bbtOKClick();
}
