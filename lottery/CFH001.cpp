/*
 * Implements the lottery round lookup popup. The constructor adds one search edit and the grid
 * columns, several of them hidden so that OK can still read them. On show, the popup runs the
 * search at once. The search trims the edit and then lists every round from CF001VE, newest first,
 * through the base's query. When OK is pressed, the chosen row's columns are copied into the
 * public strings the caller reads, and then the base's OK runs.
 */
#include "lottery/CFH001.h"

#include "framework/kit/GridColumns.h"
#include "platform/widgets/Edits.h"

#include <QPushButton>

using namespace framework;
using namespace Qt::StringLiterals;

TfrmCFH001::TfrmCFH001(QWidget *parent) : TfrmCZH010(parent)
{
    setObjectName(QStringLiteral("frmCFH001"));
    setWindowTitle(QStringLiteral("추첨회차조회"));
    wedLotCnt = new widgets::Edit(panSearch);
    wedLotCnt->setObjectName(QStringLiteral("wedLotCnt"));
    addSearchField(QStringLiteral("추첨회차"), wedLotCnt);
    // All four date columns show a yyyymmdd value as yyyy-mm-dd.
    const QString dateMask = QStringLiteral("####-##-##");
    setGridColumns(
        {{.title = u"추첨회차"_s, .fieldName = u"LOT_CNT"_s, .width = 55},
         {.title = u"추첨회차명"_s, .fieldName = u"LOT_CNT_NAME"_s, .width = 150},
         hiddenColumn("자료상태", "STATUS_CODE"),
         {.title = u"자료상태명"_s, .fieldName = u"STATUS_CODE_NAME"_s, .width = 70},
         {.title = u"접수시작일"_s, .fieldName = u"ACCEPT_DATE_FROM"_s, .width = 75, .displayFormat = dateMask},
         {.title = u"접수종료일"_s, .fieldName = u"ACCEPT_DATE_TO"_s, .width = 75, .displayFormat = dateMask},
         {.title = u"투숙시작일"_s, .fieldName = u"CHECK_DATE_FROM"_s, .width = 75, .displayFormat = dateMask},
         {.title = u"투숙종료일"_s, .fieldName = u"CHECK_DATE_TO"_s, .width = 75, .displayFormat = dateMask},
         {.title = u"최대제한박수"_s, .fieldName = u"LIMIT_NIGHTS"_s, .width = 70},
         {.title = u"최대희망차수"_s, .fieldName = u"WISH_CNT"_s, .width = 70},
         hiddenColumn("발표일자", "PUBLISH_DATE"),
         hiddenColumn("추첨기준코드1", "SAME_CODE1"),
         hiddenColumn("추첨기준코드명1", "SAME_CODE_NAME1"),
         hiddenColumn("추첨기준코드2", "SAME_CODE2"),
         hiddenColumn("추첨기준코드명2", "SAME_CODE_NAME2"),
         hiddenColumn("추첨기준코드3", "SAME_CODE3"),
         hiddenColumn("추첨기준코드명3", "SAME_CODE_NAME3")});
    resize(720, 420);
}

void TfrmCFH001::FormShow()
{
    TfrmCZH010::FormShow();
    wedLotCnt->setFocus();
    // Clicking search on show fills the list straight away; the edit's text has no effect on the
    // result.
    bbtSearch->click();
}

void TfrmCFH001::bbtSearchClick()
{
    // The typed round does not filter: every round is offered.
    wedLotCnt->setText(wedLotCnt->text().trimmed());
    qryQuery.close();
    qryQuery.clearParams();
    // The query is reset and set again on each search, so no parameter from an earlier search is
    // left over.
    qryQuery.setSql(QStringLiteral("SELECT * FROM CF001VE ORDER BY LOT_CNT DESC "));
    TfrmCZH010::bbtSearchClick();
}

void TfrmCFH001::bbtOKClick()
{
    // Copies only when a row is current and its round is not empty. Otherwise the output strings
    // keep their earlier values, and the base's OK still runs.
    if (hasRow() && !rowText(QStringLiteral("LOT_CNT")).isEmpty()) {
        LotCnt = rowText(QStringLiteral("LOT_CNT"));
        LotCntName = rowText(QStringLiteral("LOT_CNT_NAME"));
        StatusCode = rowText(QStringLiteral("STATUS_CODE"));
        StatusCodeName = rowText(QStringLiteral("STATUS_CODE_NAME"));
        AcceptDateFrom = rowText(QStringLiteral("ACCEPT_DATE_FROM"));
        AcceptDateTo = rowText(QStringLiteral("ACCEPT_DATE_TO"));
        CheckDateFrom = rowText(QStringLiteral("CHECK_DATE_FROM"));
        CheckDateTo = rowText(QStringLiteral("CHECK_DATE_TO"));
        LimitNights = rowText(QStringLiteral("LIMIT_NIGHTS"));
        WishCnt = rowText(QStringLiteral("WISH_CNT"));
        PublishDate = rowText(QStringLiteral("PUBLISH_DATE"));
        SameCode1 = rowText(QStringLiteral("SAME_CODE1"));
        SameCodeName1 = rowText(QStringLiteral("SAME_CODE_NAME1"));
        SameCode2 = rowText(QStringLiteral("SAME_CODE2"));
        SameCodeName2 = rowText(QStringLiteral("SAME_CODE_NAME2"));
        SameCode3 = rowText(QStringLiteral("SAME_CODE3"));
        SameCodeName3 = rowText(QStringLiteral("SAME_CODE_NAME3"));
    }
    TfrmCZH010::bbtOKClick();
}
