/*
 * Implements the applicant lookup for a single round. The caller must set `LotCnt` before the
 * search runs, because every query filters on it. The search edit either matches one application
 * number exactly or matches applicant names by prefix. The constructor also adds an info row under
 * the grid for phone and address. On OK, the chosen row's number, applicant name and member number
 * are passed back to the caller.
 */
#include "lottery/CFH002.h"

#include "common/Formats.h"
#include "common/Utils.h"
#include "framework/kit/Builders.h"
#include "framework/kit/GridColumns.h"
#include "platform/widgets/Edits.h"

#include <QPushButton>

using namespace framework;
using namespace Qt::StringLiterals;

TfrmCFH002::TfrmCFH002(QWidget *parent) : TfrmCZH010(parent)
{
    setObjectName(QStringLiteral("frmCFH002"));
    setWindowTitle(QStringLiteral("추첨접수자"));
    wedAcceptNo = new widgets::Edit(panSearch);
    wedAcceptNo->setObjectName(QStringLiteral("wedAcceptNo"));
    addSearchField(QStringLiteral("접수번호/명"), wedAcceptNo);
    setGridColumns({hiddenColumn("추첨회차", "LOT_CNT"),
                    {.title = u"접수번호"_s, .fieldName = u"ACCEPT_NO"_s, .width = 60},
                    {.title = u"회원번호"_s, .fieldName = u"MEMBER_NO"_s, .width = 80},
                    {.title = u"회원명"_s, .fieldName = u"MEMBER_NAME"_s, .width = 90},
                    {.title = u"주회원번호"_s, .fieldName = u"MAIN_MEMBER_NO"_s, .width = 80},
                    {.title = u"주회원명"_s, .fieldName = u"MAIN_MEMBER_NAME"_s, .width = 90},
                    {.title = u"접수자명"_s, .fieldName = u"ACCEPT_NAME"_s, .width = 90},
                    hiddenColumn("전화번호", "TEL"),
                    hiddenColumn("주소", "ADDRESS")});
    panInfo->show();
    panInfo->setEnabled(true);
    // panInfo keeps the base's layout: the fields sit in a row of their own.
    auto *fields = new QWidget(panInfo);
    panInfo->layout()->addWidget(fields);
    wlbTel = make<widgets::Label>(fields, "wlbTel", "Tel");
    wlbAddress = make<widgets::Label>(fields, "wlbAddress", "Address");
    FormBuilder(fields)
        .field(QStringLiteral("전화번호"), wlbTel)
        .field(QStringLiteral("주소"), wlbAddress, 3)
        .stretch();
    resize(640, 440);
}

void TfrmCFH002::FormShow()
{
    TfrmCZH010::FormShow();
    wedAcceptNo->setFocus();
    // The search runs on show only when the edit already has text; otherwise the list starts
    // empty.
    if (!wedAcceptNo->text().trimmed().isEmpty()) bbtSearch->click();
}

void TfrmCFH002::bbtSearchClick()
{
    const QString text = wedAcceptNo->text().trimmed();
    qryQuery.close();
    qryQuery.clearParams();
    qryQuery.setSql(
        QStringLiteral("SELECT LOT_CNT, ACCEPT_NO, MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, MAIN_MEMBER_NAME,\n"
                       "       ACCEPT_NAME, FN_ZA010MS_04(TEL) AS TEL, FN_ZA010MS_04(ADDRESS) AS ADDRESS\n"
                       "  FROM CF002VE\n"
                       " WHERE LOT_CNT = :LOT_CNT"));
    // Text made only of digits is compared to ACCEPT_NO for an exact match. Other non-empty text
    // is upper-cased and matched as a name prefix, so "kim" becomes 'KIM%'.
    if (IsAllDigits(text)) {
        qryQuery.addLine(QStringLiteral("   AND ACCEPT_NO = :ACCEPT"));
        qryQuery.setParam(QStringLiteral("ACCEPT"), text);
    } else if (!text.isEmpty()) {
        qryQuery.addLine(QStringLiteral("   AND ACCEPT_NAME LIKE :ACCEPT"));
        qryQuery.setParam(QStringLiteral("ACCEPT"), text.toUpper() + u'%');
    }
    qryQuery.addLine(QStringLiteral(" ORDER BY ACCEPT_NO"));
    // The round is bound last and trimmed. It takes part in every query, whatever the edit holds.
    qryQuery.setParam(QStringLiteral("LOT_CNT"), LotCnt.trimmed());
    TfrmCZH010::bbtSearchClick();
}

void TfrmCFH002::bbtOKClick()
{
    // Copies only when a row with a round is current. Otherwise the outputs keep their earlier
    // values, and the base's OK runs either way.
    if (hasRow() && !rowText(QStringLiteral("LOT_CNT")).isEmpty()) {
        AcceptNo = rowText(QStringLiteral("ACCEPT_NO"));
        AcceptName = rowText(QStringLiteral("ACCEPT_NAME"));
        MemberNo = rowText(QStringLiteral("MEMBER_NO"));
    }
    TfrmCZH010::bbtOKClick();
}
