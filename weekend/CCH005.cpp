/*
 * Shows how many golf wishes fall on each play date, split by part 1–3 and course IC/OC, for a
 * round and a date range set by the caller. The grid columns and the SQL's SUM columns come from
 * the same two loops, so their names BU1_IC through BU3_OC stay in step. The window is view-only:
 * OK is hidden and disabled, and FormShow runs the search at once.
 */
#include "weekend/CCH005.h"

#include "framework/kit/Builders.h"
#include "platform/widgets/Edits.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

TfrmCCH005::TfrmCCH005(QWidget *parent) : TfrmCZH010(parent)
{
    setObjectName(u"frmCCH005"_s);
    setWindowTitle(u"부별 신청수 Help"_s);
    wedLotCnt = framework::make<widgets::Edit>(panSearch, "wedLotCnt", "LOT_CNT");
    addSearchField(u"회차"_s, wedLotCnt);
    QList<widgets::GridColumn> columns{
        {.title = u"신청일자"_s, .fieldName = u"USE_DATE"_s, .width = 75, .displayFormat = u"####-##-##"_s}};
    // Three parts by two courses give six count columns after the date, each grouped under a
    // header such as "2 부".
    for (const char *part : {"1", "2", "3"})
        for (const char *course : {"IC", "OC"})
            columns.append({.title = QString::fromLatin1(course),
                            .fieldName = u"BU%1_%2"_s.arg(QLatin1String(part), QLatin1String(course)),
                            .width = 45,
                            .alignment = Qt::AlignRight | Qt::AlignVCenter,
                            .groupTitle = QString::fromLatin1(part) + u" 부"_s});
    setGridColumns(columns);
    bbtOK->hide();
    bbtOK->setEnabled(false);
    resize(480, 420);
}

void TfrmCCH005::FormShow()
{
    TfrmCZH010::FormShow();
    wedLotCnt->setText(LotCnt);
    bbtSearch->click();
}

void TfrmCCH005::bbtSearchClick()
{
    qryQuery.close();
    qryQuery.clearParams();
    // A wish counts under the slots of its own date, time and course only;
    // a withdrawn application's not at all.
    QString sql = u"SELECT S.USE_DATE"_s;
    for (const char *part : {"1", "2", "3"})
        for (const char *course : {"IC", "OC"})
            sql += u",\n       SUM(CASE WHEN S.BU_CODE = '%1' AND S.COURSE_CODE = '%2' THEN 1 ELSE 0 END) AS BU%1_%2"_s
                       .arg(QLatin1String(part), QLatin1String(course));
    sql +=
        u"\n  FROM CC030MS M\n"
        "  JOIN CC032DT G ON G.WAIT_DATE = M.WAIT_DATE AND G.WAIT_SEQ = M.WAIT_SEQ\n"
        "  JOIN CX032MS S ON S.USE_DATE = G.COME_DATE AND S.TEE_TIME = G.COME_TIME AND S.COURSE_CODE = G.COURSE_CODE\n"
        " WHERE G.COME_DATE BETWEEN :BGN_DATE AND :END_DATE AND M.STATUS_CODE <> 'RC'"_s;
    const QString lot = wedLotCnt->text().trimmed();
    if (!lot.isEmpty()) sql += u"\n   AND M.LOT_CNT = :LOT_CNT"_s;
    // GROUP BY gives one row per date that has at least one matching wish; dates without one do
    // not appear.
    qryQuery.setSql(sql + u"\n GROUP BY S.USE_DATE\n ORDER BY S.USE_DATE"_s);
    qryQuery.setParam(u"BGN_DATE"_s, BgnDate);
    qryQuery.setParam(u"END_DATE"_s, EndDate);
    // Round text that does not parse binds 0, since toLongLong returns 0 on failure.
    if (!lot.isEmpty()) qryQuery.setParam(u"LOT_CNT"_s, lot.toLongLong());
    TfrmCZH010::bbtSearchClick();
}
