/*
 * Builds the 회원구분별 내장객 현황 query and grid. Each golf visit of the period gets one kind, then visits
 * are counted per date and over the whole period. The Kinds table drives three things in step: the
 * SQL aggregates, the outer select list and the grid columns. A kind added, removed or reordered
 * there changes all three together. The constructor also reads the prospect member number and
 * builds the 부 combo, and statement() and bindOwn() read that same state when DayStatistics runs a
 * search.
 */
#include "weekend/CCS061.h"

#include "common/Globals.h"
#include "framework/kit/Builders.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace
{

// Label given to every no-show visit in the V step. It never matches a Kinds name, so no-shows
// count only in C_NS and in the P_ denominators.
const QString NoShow = u"N/S"_s;
const QString Prospect = u"가망고객"_s;

// field names the C_/P_ result columns, title heads the grid group, name is compared with V.KIND,
// and share adds a P_ percentage column.
struct Kind {
    const char *field, *title, *name;
    bool share;
};
// In the grid's order; `name` is the class's "B0027" name.
const Kind Kinds[] = {{"MEMBER", "회원", "골프회원", true},
                      {"WEEKDAY", "주중", "주중회원", true},
                      {"PROXY", "위임장", "위임장", true},
                      {"PROMO", "판촉", "판촉", true},
                      {"PROTOCOL", "의전", "의전", true},
                      {"GENERAL", "일반", "일반", true},
                      {"PROSPECT", "가망고객", "가망고객", true},
                      {"PGA", "PGA", "PGA", false},
                      {"COMP", "COMP", "COMP", false}};

// Select list shared by the D and T steps. Example: a date with 10 visits, 2 of them no-shows and
// 4 under "골프회원", gives C_MEMBER 4, P_MEMBER 40.0, C_TOTAL 8 and C_NS 2.
QString ccs061Aggregates()
{
    QStringList out;
    for (const Kind &k : Kinds) {
        const QString hit = u"CASE WHEN V.KIND = '%1' THEN 1 ELSE 0 END"_s.arg(QString::fromUtf8(k.name));
        out << u"SUM(%1) AS C_%2"_s.arg(hit, QLatin1String(k.field));
        // The share is of every visit of the date, no-shows included.
        if (k.share) out << u"ROUND(SUM(%1) * 100.0 / COUNT(*), 1) AS P_%2"_s.arg(hit, QLatin1String(k.field));
    }
    // C_TOTAL counts every visit that is not a no-show. That includes visits whose KIND matches no
    // entry of Kinds or is NULL from the left joins, so it can exceed the sum of the C_ columns.
    out << u"SUM(CASE WHEN V.KIND = '%1' THEN 0 ELSE 1 END) AS C_TOTAL"_s.arg(NoShow)
        << u"SUM(CASE WHEN V.KIND = '%1' THEN 1 ELSE 0 END) AS C_NS"_s.arg(NoShow);
    return out.join(u", "_s);
}

// Column list in exactly the order of ccs061Aggregates, qualified by alias, so the per-date half
// and the total half of the UNION ALL line up.
QString ccs061Columns(const QString &alias)
{
    QStringList out;
    for (const Kind &k : Kinds) {
        out << alias + u".C_"_s + QLatin1String(k.field);
        if (k.share) out << alias + u".P_"_s + QLatin1String(k.field);
    }
    out << alias + u".C_TOTAL"_s << alias + u".C_NS"_s;
    return out.join(u", "_s);
}

} // namespace

TfrmCCS061::TfrmCCS061(QWidget *parent) : DayStatistics(parent, u"frmCCS061"_s, u"회원구분별 내장객 현황"_s, 50)
{
    // Read once per form. It is trimmed so stray spaces in the file do not stop the match against
    // R.MEMBER_NO.
    ProspectMemberNo = QSettings(shared::ExePath + u"Main.ini"_s, QSettings::IniFormat)
                           .value(u"GOLF/PROSPECT_MEMBER_NO"_s)
                           .toString()
                           .trimmed();
    wcbBuCode = framework::make<widgets::CodeCombo>(panSearch, "wcbBuCode");
    // The empty first item stands for every 부, and its empty code leaves the BU_CODE filter out of
    // the statement.
    wcbBuCode->setItems({QString(), u"1"_s, u"2"_s, u"3"_s}, {QString(), u"1"_s, u"2"_s, u"3"_s});
    // Its items are single digits: as wide as the other combos' "전체", so it reads as a list.
    wcbBuCode->setMinimumContentsLength(4);
    wlbBuCode = framework::make<widgets::Label>(panSearch, "wlbBuCode");
    wlbBuCode->setText(u"전체"_s);
    // Keeps the label in step with the choice: code "2" shows "2부", the empty code "전체".
    connect(wcbBuCode, &QComboBox::currentIndexChanged, this, [this] {
        const QString part = wcbBuCode->code();
        wlbBuCode->setText(part.isEmpty() ? u"전체"_s : part + u"부"_s);
    });
    framework::FormBuilder form(searchFields);
    addPeriodField(form, u"* 내장일자"_s).field(u"부구분"_s, wcbBuCode).add(wlbBuCode).stretch();

    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    QList<widgets::GridColumn> cols{
        {.title = u"내장일자"_s, .fieldName = u"USE_DATE"_s, .width = 80, .alignment = Qt::AlignCenter},
        {.title = u"요일"_s, .fieldName = u"YOIL"_s, .width = 40, .alignment = Qt::AlignCenter},
    };
    // A sharing kind becomes a group with a 팀수 and a 비율 column. PGA and COMP each get one column
    // titled with their own name and no group.
    for (const Kind &k : Kinds) {
        const QString group = QString::fromUtf8(k.title);
        cols.append({.title = k.share ? u"팀수"_s : group,
                     .fieldName = u"C_"_s + QLatin1String(k.field),
                     .width = 45,
                     .alignment = right,
                     .groupTitle = k.share ? group : QString()});
        if (k.share)
            cols.append({.title = u"비율"_s,
                         .fieldName = u"P_"_s + QLatin1String(k.field),
                         .width = 45,
                         .alignment = right,
                         .groupTitle = group});
    }
    cols.append({.title = u"총계"_s, .fieldName = u"C_TOTAL"_s, .width = 50, .alignment = right});
    cols.append({.title = u"N/S"_s, .fieldName = u"C_NS"_s, .width = 40, .alignment = right});
    rgrGrid->setColumns(cols);
    bbtPrint->hide();
    bbtPreview->hide();
}

// V keeps only visits whose come date, time and course match a CX032MS slot, because the inner
// join drops the rest. D is one row per date and T one row for the period. HAVING COUNT(*) > 0
// stops T from yielding a total row when V is empty. SORT_KEY puts the 계 row after the dates,
// which sort by their yyyy-mm-dd text.
QString TfrmCCS061::statement() const
{
    // An empty combo code and an empty ProspectMemberNo decide here what the SQL contains and in
    // bindOwn what is bound, so both places must test the same conditions.
    const QString part = wcbBuCode->code();
    // The prospect branch comes after the NS test, so a no-show under the prospect number still
    // counts as N/S.
    const QString prospect =
        ProspectMemberNo.isEmpty() ? QString() : u"WHEN R.MEMBER_NO = :PROSPECT THEN '%1' "_s.arg(Prospect);
    // Each visit once, by its class: a no-show as such whatever its class.
    return u"WITH V AS (\n"
           "SELECT R.COME_DATE AS USE_DATE,\n"
           "       CASE WHEN R.STATUS_CODE = 'NS' THEN '"_s +
           NoShow + u"' "_s + prospect +
           u"ELSE K.DETAIL_NAME END AS KIND\n"
           "  FROM CA020MS R\n"
           "  JOIN CX032MS S ON S.USE_DATE = R.COME_DATE AND S.TEE_TIME = R.COME_TIME AND S.COURSE_CODE = "
           "R.COURSE_CODE\n"
           "  LEFT JOIN ZX010MS C ON C.HEAD = 'B0003' AND C.DETAIL = R.CHARGE_GUBUN\n"
           "  LEFT JOIN ZX010MS K ON K.HEAD = 'B0027' AND K.DETAIL = C.ITEM7\n"
           " WHERE R.COME_DATE BETWEEN :BGN_DATE AND :END_DATE AND R.STATUS_CODE NOT IN ('NC', 'RC')"_s +
           (part.isEmpty() ? QString() : u" AND S.BU_CODE = :BU_CODE"_s) +
           u"),\n"
           "D AS (SELECT V.USE_DATE, "_s +
           ccs061Aggregates() +
           u" FROM V GROUP BY V.USE_DATE),\n"
           "T AS (SELECT "_s +
           ccs061Aggregates() +
           u" FROM V HAVING COUNT(*) > 0)\n"
           "SELECT "_s +
           weekend::dayTextSql(u"D.USE_DATE"_s) + u" AS USE_DATE, "_s + weekend::weekdayNameSql(u"D.USE_DATE"_s) +
           u" AS YOIL, "_s + ccs061Columns(u"D"_s) +
           u", 0 AS SORT_KEY FROM D\n"
           "UNION ALL\n"
           "SELECT '계', '', "_s +
           ccs061Columns(u"T"_s) +
           u", 1 FROM T\n"
           "ORDER BY SORT_KEY, USE_DATE"_s;
}

// Runs after BGN_DATE and END_DATE are bound. It binds each name only when statement() put it into
// the SQL.
void TfrmCCS061::bindOwn()
{
    if (!wcbBuCode->code().isEmpty()) qryQuery.setParam(u"BU_CODE"_s, wcbBuCode->code());
    if (!ProspectMemberNo.isEmpty()) qryQuery.setParam(u"PROSPECT"_s, ProspectMemberNo);
}
