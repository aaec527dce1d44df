/*
 * Builds the 의전/일반 객실 이용 현황 query and grid from the Groups table. Each group, a guest type at one
 * hotel code, yields rooms, unit price and amount columns, in the same order in the SQL and in the
 * grid, plus two totals. statement() wraps the same aggregates twice: once per check-in date and
 * once over the whole period.
 */
#include "weekend/CCS062.h"

#include "framework/kit/Builders.h"
#include "platform/widgets/Grid.h"

using namespace Qt::StringLiterals;

namespace
{

// guestType and hotel are compared with R.GUEST_TYPE and R.UPJANG_CODE. field suffixes the result
// columns and title heads the grid group.
struct Group {
    const char *field, *title, *guestType, *hotel;
};
const Group Groups[] = {{"P1", "의전(Helvo)", "705", "1001"},
                        {"P2", "의전(Family)", "705", "1002"},
                        {"G1", "일반(Helvo)", "701", "1001"},
                        {"G2", "일반(Family)", "701", "1002"}};

// Example: two P1 stays on one date, 2 rooms at 100000 and 1 room at 120000, give ROOMS_P1 3,
// PRICE_P1 120000 and AMT_P1 320000. PRICE_P1 is the highest first-night amount, or 0 when the
// group has none.
QString ccs062Aggregates()
{
    QStringList out;
    QStringList rooms, amounts;
    for (const Group &g : Groups) {
        const QString in =
            u"R.GUEST_TYPE = '%1' AND R.UPJANG_CODE = '%2'"_s.arg(QLatin1String(g.guestType), QLatin1String(g.hotel));
        const QString f = QLatin1String(g.field);
        out << u"CAST(SUM(CASE WHEN %1 THEN R.ROOM_CNT ELSE 0 END) AS BIGINT) AS ROOMS_%2"_s.arg(in, f)
            << u"CAST(COALESCE(MAX(CASE WHEN %1 THEN N.USE_AMT END), 0) AS BIGINT) AS PRICE_%2"_s.arg(in, f)
            << u"CAST(SUM(CASE WHEN %1 THEN R.ROOM_CNT * N.USE_AMT ELSE 0 END) AS BIGINT) AS AMT_%2"_s.arg(in, f);
        // The totals add only the four groups' cases, so a stay of any other guest type or hotel
        // counts in no column. The four pairs all differ, so no stay is counted twice.
        rooms << u"CASE WHEN %1 THEN R.ROOM_CNT ELSE 0 END"_s.arg(in);
        amounts << u"CASE WHEN %1 THEN R.ROOM_CNT * N.USE_AMT ELSE 0 END"_s.arg(in);
    }
    out << u"CAST(SUM("_s + rooms.join(u" + "_s) + u") AS BIGINT) AS ROOMS_TOT"_s
        << u"CAST(SUM("_s + amounts.join(u" + "_s) + u") AS BIGINT) AS AMT_TOT"_s;
    return out.join(u",\n       "_s);
}

// Same order as ccs062Aggregates, qualified by alias, so both halves of the UNION ALL line up.
QString ccs062Columns(const QString &alias)
{
    QStringList out;
    for (const Group &g : Groups)
        for (const char *c : {"ROOMS_", "PRICE_", "AMT_"})
            out << alias + u'.' + QLatin1String(c) + QLatin1String(g.field);
    out << alias + u".ROOMS_TOT"_s << alias + u".AMT_TOT"_s;
    return out.join(u", "_s);
}

} // namespace

TfrmCCS062::TfrmCCS062(QWidget *parent) : DayStatistics(parent, u"frmCCS062"_s, u"의전/일반 객실 이용 현황"_s, 50)
{
    framework::FormBuilder form(searchFields);
    addPeriodField(form, u"* 내장일자"_s).stretch();
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    QList<widgets::GridColumn> cols{
        {.title = u"숙박일자"_s, .fieldName = u"USE_DATE"_s, .width = 80, .alignment = Qt::AlignCenter},
        {.title = u"요일"_s, .fieldName = u"YOIL"_s, .width = 40, .alignment = Qt::AlignCenter},
    };
    // Every number column is right-aligned with thousands separators and may carry a group title.
    const auto number = [&](const QString &title, const QString &field, int width, const QString &group) {
        cols.append({.title = title,
                     .fieldName = field,
                     .width = width,
                     .alignment = right,
                     .displayFormat = u"#,##0"_s,
                     .groupTitle = group});
    };
    for (const Group &g : Groups) {
        const QString group = QString::fromUtf8(g.title), f = QLatin1String(g.field);
        number(u"객실수"_s, u"ROOMS_"_s + f, 45, group);
        number(u"단가"_s, u"PRICE_"_s + f, 70, group);
        number(u"요금합계"_s, u"AMT_"_s + f, 85, group);
    }
    number(u"객실수"_s, u"ROOMS_TOT"_s, 50, u"Total"_s);
    number(u"요금합계"_s, u"AMT_TOT"_s, 95, u"Total"_s);
    rgrGrid->setColumns(cols);
}

QString TfrmCCS062::statement() const
{
    // Each stay is priced by its first night only.
    const QString source =
        u"FROM CA010MS R\n"
        "  JOIN CA011DT N ON N.RSV_NO = R.RSV_NO AND N.USE_DATE = R.CHECKIN_DATE\n"
        " WHERE R.CHECKIN_DATE BETWEEN :BGN_DATE AND :END_DATE AND R.STATUS_CODE NOT IN ('C', 'N')"_s;
    // A stay with no detail row for its check-in date is dropped by the inner join. D groups by
    // check-in date. T covers the whole period, so its PRICE_ columns hold the highest price over
    // all dates, and HAVING COUNT(*) > 0 drops it when no stay matches.
    return u"WITH D AS (SELECT R.CHECKIN_DATE AS USE_DATE,\n       "_s + ccs062Aggregates() + u"\n  "_s + source +
           u"\n GROUP BY R.CHECKIN_DATE),\n"
           "T AS (SELECT "_s +
           ccs062Aggregates() + u"\n  "_s + source +
           u"\nHAVING COUNT(*) > 0)\n"
           "SELECT "_s +
           weekend::dayTextSql(u"D.USE_DATE"_s) + u" AS USE_DATE, "_s + weekend::weekdayNameSql(u"D.USE_DATE"_s) +
           u" AS YOIL, "_s + ccs062Columns(u"D"_s) +
           u", 0 AS SORT_KEY FROM D\n"
           "UNION ALL\n"
           "SELECT '계', '', "_s +
           ccs062Columns(u"T"_s) +
           u", 1 FROM T\n"
           "ORDER BY SORT_KEY, USE_DATE"_s;
}
