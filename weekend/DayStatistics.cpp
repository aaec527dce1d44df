/*
 * Runs the shared flow of the per-day statistics forms. The constructor builds the period field.
 * FormShow applies the subclass's header height and a 30-day period. A search checks the period,
 * then statement() and bindOwn() supply the subclass's SQL and its extra parameters.
 */
#include "weekend/DayStatistics.h"

#include "framework/kit/Actions.h"
#include "platform/widgets/Edits.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace weekend
{

DayStatistics::DayStatistics(QWidget *parent, const QString &objectName, const QString &title, int headerHeight)
    : TfrmCZS010(parent), m_headerHeight(headerHeight)
{
    setObjectName(objectName);
    setWindowTitle(title);
    buildPeriodField(panSearch);
    carryStartToEnd();
}

void DayStatistics::FormShow()
{
    HeaderHeight = m_headerHeight;
    TfrmCZS010::FormShow();
    setPeriodDays(30);
}

// bindOwn runs after the date binds and before the base search executes the query.
void DayStatistics::bbtSearchClick()
{
    checkPeriod(u"시작일자을(를) 정확히 입력하십시오."_s, u"종료일자을(를) 정확히 입력하십시오."_s);
    qryQuery.setSql(statement());
    qryQuery.setParam(u"BGN_DATE"_s, wmeFrom->unmaskedText());
    qryQuery.setParam(u"END_DATE"_s, wmeTo->unmaskedText());
    bindOwn();
    TfrmCZS010::bbtSearchClick();
}

// The subquery yields NULL when the calendar has no row for the date.
QString weekdayNameSql(const QString &dateColumn)
{
    return u"(SELECT W.DETAIL_NAME FROM ZX020MS Y JOIN ZX010MS W ON W.HEAD = 'Z0011' AND W.DETAIL = Y.YOIL_CODE "
           "WHERE Y.USE_DATE = %1)"_s.arg(dateColumn);
}

// An 8-character value ABCDEFGH becomes ABCD-EF-GH. The 계 row passes through unchanged.
QString dayTextSql(const QString &dateColumn)
{
    return u"CASE WHEN LENGTH(%1) = 8 THEN SUBSTR(%1, 1, 4) || '-' || SUBSTR(%1, 5, 2) || '-' || SUBSTR(%1, 7, 2) "
           "ELSE %1 END"_s.arg(dateColumn);
}

} // namespace weekend
