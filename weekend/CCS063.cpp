/*
 * Builds the 주말예약신청 및 배정현황 query and grid. There is one row per play date that has a wish, with
 * the date's slot counts per 부, then the wishes received and the wishes allocated, each split by 부
 * and channel. The Channels table feeds both the SQL and the grid, and the grid's inserts place
 * the totals where the select list has them. Two round fields fill the period: the first sets a
 * round's allocation start and end, the second only the end, so the period can span from one round
 * to another.
 */
#include "weekend/CCS063.h"

#include "common/Formats.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace
{

// condition is spliced into the SQL against the wish's RSV_WAY. field names the result columns and
// title heads them in the grid.
struct Channel {
    const char *field, *title, *condition;
};
const Channel Channels[] = {{"TEL", "TEL", "W.RSV_WAY = '01'"},
                            {"INT", "INT", "W.RSV_WAY = '02'"},
                            {"FAX", "FAX", "W.RSV_WAY = '03'"},
                            {"ETC", "기타", "W.RSV_WAY BETWEEN '04' AND '07'"}};

// Wishes by play date, part (time before 10:00 is part 1) and channel; the
// slot counts of the dates that have a wish. A withdrawn application's
// wishes count nowhere.
QString sql()
{
    // The select list runs in the order of the grid's columns.
    QString counts;
    // Kind A counts every wish, kind F only wishes with a reservation number (DONE = 1). Columns
    // are named kind, part and field, for example A1_TEL or F2_ETC.
    for (const char *kind : {"A", "F"}) {
        const bool allocated = QLatin1String(kind) == QLatin1String("F");
        const QString done = allocated ? u" AND W.DONE = 1"_s : QString();
        for (int part : {1, 2})
            for (const Channel &c : Channels)
                counts += u",\n       SUM(CASE WHEN W.PART = %1 AND %2%3 THEN 1 ELSE 0 END) AS "_s.arg(part).arg(
                              QLatin1String(c.condition), done) +
                          QLatin1String(kind) + QString::number(part) + u'_' + QLatin1String(c.field);
        // A_TOT and F_TOT include wishes of part 0 (no come time) and of channels outside
        // Channels, which no per-channel column counts. A_RATE is allocated over received: 8 of 20
        // gives 40.00. The CASE keeps the divisor at least 1.
        counts += allocated ? u",\n       SUM(W.DONE) AS F_TOT"_s
                            : u",\n       COUNT(*) AS A_TOT,\n       ROUND(SUM(W.DONE) * 100.0 / CASE WHEN COUNT(*) "
                              "= 0 THEN 1 ELSE COUNT(*) END, 2) AS A_RATE"_s;
    }
    // S is left-joined, so a date without slots has a NULL MAX(S.ST) and therefore a NULL S_RATE
    // rather than a division by zero. W drives the rows, so every listed date has at least one
    // wish.
    return u"SELECT W.USE_DATE, CASE Y.YOIL_CODE WHEN '1' THEN '일' WHEN '2' THEN '월' WHEN '3' THEN '화' WHEN '4' "
           "THEN '수' WHEN '5' THEN '목' WHEN '6' THEN '금' WHEN '7' THEN '토' END AS YOIL,\n"
           // A date without slots shows its slot columns empty, not 0.
           "       CAST(MAX(S.S1) AS VARCHAR(10)) AS S1, CAST(MAX(S.S2) AS VARCHAR(10)) AS S2,\n"
           "       CAST(MAX(S.ST) AS VARCHAR(10)) AS S_TOT,\n"
           "       CAST(ROUND(SUM(W.DONE) * 100.0 / MAX(S.ST), 2) AS VARCHAR(20)) AS S_RATE"_s +
           counts +
           u"\n"
           "  FROM (SELECT G.COME_DATE AS USE_DATE, M.RSV_WAY,\n"
           "               CASE WHEN G.COME_TIME IS NULL OR G.COME_TIME = '' THEN 0\n"
           "                    WHEN G.COME_TIME < '1000' THEN 1 ELSE 2 END AS PART,\n"
           "               CASE WHEN G.RSV_NO IS NULL THEN 0 ELSE 1 END AS DONE\n"
           "          FROM CC032DT G\n"
           "          JOIN CC030MS M ON M.WAIT_DATE = G.WAIT_DATE AND M.WAIT_SEQ = G.WAIT_SEQ\n"
           "         WHERE G.COME_DATE BETWEEN :BGN_DATE AND :END_DATE AND M.STATUS_CODE <> 'RC') W\n"
           "  LEFT JOIN (SELECT USE_DATE, SUM(CASE WHEN BU_CODE = '1' THEN 1 ELSE 0 END) AS S1,\n"
           "                    SUM(CASE WHEN BU_CODE = '2' THEN 1 ELSE 0 END) AS S2, COUNT(*) AS ST\n"
           "               FROM CX032MS WHERE USE_DATE BETWEEN :BGN_DATE AND :END_DATE GROUP BY USE_DATE) S\n"
           "         ON S.USE_DATE = W.USE_DATE\n"
           "  LEFT JOIN ZX020MS Y ON Y.USE_DATE = W.USE_DATE\n"
           " GROUP BY W.USE_DATE, Y.YOIL_CODE\n"
           " ORDER BY W.USE_DATE\n"_s;
}

} // namespace

TfrmCCS063::TfrmCCS063(QWidget *parent) : TfrmCZS010(parent)
{
    setObjectName(u"frmCCS063"_s);
    setWindowTitle(u"주말예약신청 및 배정현황"_s);
    // Both round fields are built before the period field. The second uses its own widget names so
    // the two never clash.
    Round = std::make_unique<weekend::RoundField>(panSearch, "wedLotCnt", "sbtLotCnt", "wlbLotCnt");
    Round2 = std::make_unique<weekend::RoundField>(panSearch, "wedLotCnt2", "sbtLotCnt2", "wlbLotCnt2");
    buildPeriodField(panSearch);
    wmeFrom->setObjectName(u"wmeBgnDate"_s);
    wlbFrom->setObjectName(u"wlbBgnDate"_s);
    wmeTo->setObjectName(u"wmeEndDate"_s);
    wlbTo->setObjectName(u"wlbEndDate"_s);
    framework::FormBuilder form(searchFields);
    form.field(u"회차"_s, Round->edit).add(Round->button).add(Round->label);
    form.field(u"회차"_s, Round2->edit).add(Round2->button).add(Round2->label);
    addPeriodField(form, u"* 내장일자"_s).stretch();

    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    QList<widgets::GridColumn> columns{
        {.title = u"일자"_s, .fieldName = u"USE_DATE"_s, .width = 75, .displayFormat = u"####-##-##"_s},
        {.title = u"요일"_s, .fieldName = u"YOIL"_s, .width = 30, .alignment = Qt::AlignCenter},
        {.title = u"1부"_s, .fieldName = u"S1"_s, .width = 40, .alignment = right, .groupTitle = u"운영팀수"_s},
        {.title = u"2부"_s, .fieldName = u"S2"_s, .width = 40, .alignment = right, .groupTitle = u"운영팀수"_s},
        {.title = u"합계"_s, .fieldName = u"S_TOT"_s, .width = 40, .alignment = right, .groupTitle = u"운영팀수"_s},
        {.title = u"배정율"_s, .fieldName = u"S_RATE"_s, .width = 50, .alignment = right, .groupTitle = u"운영팀수"_s},
    };
    // After these loops the list holds the six fixed columns at 0 to 5, A1_TEL to A2_ETC at 6 to
    // 13, and F1_TEL to F2_ETC at 14 to 21.
    for (const auto &[kind, group] : {std::pair{"A", "신청현황"}, {"F", "배정현황"}})
        for (int part : {1, 2})
            for (const Channel &c : Channels)
                columns.append(
                    {.title = u"%1부 %2"_s.arg(part).arg(QString::fromUtf8(c.title)),
                     .fieldName = u"%1%2_%3"_s.arg(QLatin1String(kind)).arg(part).arg(QLatin1String(c.field)),
                     .width = 45,
                     .alignment = right,
                     .groupTitle = QString::fromUtf8(group),
                     .footer = widgets::FooterKind::Sum});
    // Inserting A_TOT at 14 pushes the F columns to 15 to 22.
    columns.insert(14, {.title = u"합계"_s,
                        .fieldName = u"A_TOT"_s,
                        .width = 45,
                        .alignment = right,
                        .groupTitle = u"신청현황"_s,
                        .footer = widgets::FooterKind::Sum});
    // F_TOT lands at 23, after the F columns.
    columns.append({.title = u"합계"_s,
                    .fieldName = u"F_TOT"_s,
                    .width = 45,
                    .alignment = right,
                    .groupTitle = u"배정현황"_s,
                    .footer = widgets::FooterKind::Sum});
    // A_RATE at 15 follows A_TOT and shifts the F columns to 16 to 23 and F_TOT to 24, which
    // matches the order of the select list. This column has no footer.
    columns.insert(
        15,
        {.title = u"배정율"_s, .fieldName = u"A_RATE"_s, .width = 50, .alignment = right, .groupTitle = u"신청현황"_s});
    rgrGrid->setColumns(columns);
    bbtPrint->hide();
    bbtPreview->hide();
    // force = true looks the round up even when the edit is empty. The period changes only when a
    // round is found.
    connect(Round->button, &QToolButton::clicked, this, [this] {
        framework::runAction([this] {
            if (Round->lookup(true)) roundFound(false);
        });
    });
    connect(Round2->button, &QToolButton::clicked, this, [this] {
        framework::runAction([this] {
            if (Round2->lookup(true)) roundFound(true);
        });
    });
}

// HeaderHeight is set before the base FormShow runs, and the 30-day default period is set after
// it.
void TfrmCCS063::FormShow()
{
    HeaderHeight = 45;
    TfrmCZS010::FormShow();
    setPeriodDays(30);
}

// The first round sets the whole period. The second overrides only the end and leaves any start
// set earlier.
void TfrmCCS063::roundFound(bool second)
{
    if (!second) wmeFrom->setText(Round->Round.AssignBgnDate);
    wmeTo->setText((second ? Round2 : Round)->Round.AssignEndDate);
}

// Each RoundField::exit returns true only for its own edit and then sets found, so found is read
// only after the call that set it.
void TfrmCCS063::edtExit(QWidget *control)
{
    TfrmCZS010::edtExit(control);
    bool found = false;
    if (Round->exit(control, &found) && found) roundFound(false);
    if (Round2->exit(control, &found) && found) roundFound(true);
}

// The dates are bound as unmasked text. sql() uses the same two names in both its subqueries, so
// one bind serves both.
void TfrmCCS063::bbtSearchClick()
{
    qryQuery.setSql(sql());
    qryQuery.setParam(u"BGN_DATE"_s, wmeFrom->unmaskedText());
    qryQuery.setParam(u"END_DATE"_s, wmeTo->unmaskedText());
    TfrmCZS010::bbtSearchClick();
}
