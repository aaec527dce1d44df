/*
 * Lists the reservation counts of each facility per day from CA060VE, for a chosen date range but
 * never before the server's today. The constructor builds the two date edits, hides the group and
 * event controls and gives the grid columns whose field names match the columns the query selects,
 * including eleven hidden placeholder columns. FormShow presets the range. bbtSearchClick checks
 * the input, sets the SQL with the default order and its parameters, then runs the base search. A
 * title click first strips that default order so the base sort can replace it.
 */
#include "setup/status/CXI066.h"

#include "common/Formats.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Alignments.h"
#include "framework/kit/Builders.h"
#include "framework/kit/PeriodField.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Scale.h"
#include "setup/usage/UsageKit.h"

#include <QToolButton>

namespace
{

using framework::align::Right;
// Appended after the WHERE clause on each search; rgrGridColumnTitleClick removes this exact text
// again, so both must use this one constant.
const QString CXI066DefaultOrder = QStringLiteral(" order by use_date ");

// A right-aligned, read-only count column; the width defaults to 90 and the wider captions pass
// 110 or 150.
widgets::GridColumn cxi066Count(const char *title, const char *field, int width = 90)
{
    return {.title = QString::fromUtf8(title),
            .fieldName = QString::fromLatin1(field),
            .width = width,
            .alignment = Right,
            .readOnly = true};
}

QList<widgets::GridColumn> cxi066Columns()
{
    // Each fieldName names a column selected by the query in bbtSearchClick.
    QList<widgets::GridColumn> out{
        {.title = QStringLiteral("일자"),
         .fieldName = QStringLiteral("USE_DATE"),
         .width = 80,
         .displayFormat = QStringLiteral("9999-99-99")},
        {.title = QStringLiteral("요일"), .fieldName = QStringLiteral("yoil_name"), .width = 40},
        cxi066Count("골프(80)", "golf_rsv"),
        cxi066Count("Helvo(118)", "helvo_rsv"),
        cxi066Count("가족호텔_일반(634)", "family_rsv", 110),
        cxi066Count("가족호텔_전용(340)", "familyex_rsv", 110),
        cxi066Count("국민호텔(418)", "nation_rsv"),
        cxi066Count("유스호텔(100)", "youth_rsv"),
        cxi066Count("가족호텔 골프패키지 객실수", "FAMILY_GOLF_PAKAGE_RSV", 150),
        cxi066Count("Helvo호텔 골프패키지 객실수", "HELVO_GOLF_PAKAGE_RSV", 150),
    };
    int i = 0;
    // Eleven hidden columns bound to EMPTY1 through EMPTY11: ++i numbers them from 1, so the first
    // title gets EMPTY1 and the eleventh EMPTY11, matching the eleven empty-text columns the query
    // selects.
    for (const char *title :
         {"연회번호", "연회명", "예약번호", "순번", "박수", "유형", "객실수", "주중요금", "주말요금", "담당자", "비고"})
        out.push_back(
            {.title = QString::fromUtf8(title), .fieldName = QStringLiteral("EMPTY%1").arg(++i), .visible = false});
    return out;
}

} // namespace

TfrmCXI066::TfrmCXI066(QWidget *parent) : TfrmCZS010(parent)
{
    using framework::make;
    setObjectName(QStringLiteral("frmCXI066"));
    setWindowTitle(QStringLiteral("시설별 일일 예약 건수"));
    wmeCheckDateFrom = make<widgets::MaskEdit>(panSearch, "wmeCheckDateFrom");
    wlbCheckDateFrom = make<widgets::Label>(panSearch, "wlbCheckDateFrom");
    wmeCheckDateTo = make<widgets::MaskEdit>(panSearch, "wmeCheckDateTo");
    wlbCheckDateTo = make<widgets::Label>(panSearch, "wlbCheckDateTo");
    framework::carryStartToEnd(wmeCheckDateFrom, wmeCheckDateTo);
    wedGroup = make<widgets::Edit>(panSearch, "wedGroup");
    sbtGroup = make<QToolButton>(panSearch, "sbtGroup");
    wedEvent = make<widgets::Edit>(panSearch, "wedEvent");
    sbtEvent = make<QToolButton>(panSearch, "sbtEvent");
    for (QWidget *w : {static_cast<QWidget *>(wedGroup), static_cast<QWidget *>(sbtGroup),
                       static_cast<QWidget *>(wedEvent), static_cast<QWidget *>(sbtEvent)})
        w->hide();
    for (widgets::Label *label : {wlbCheckDateFrom, wlbCheckDateTo})
        label->setMinimumWidth(50);
    framework::FormBuilder(searchFields)
        .field(QStringLiteral("* 행사일자"), wmeCheckDateFrom)
        .add(wlbCheckDateFrom)
        .field(QStringLiteral("∼"), wmeCheckDateTo)
        .add(wlbCheckDateTo)
        .stretch();
    FixedColumns = true;
    rgrGrid->setColumns(cxi066Columns());
    bbtPrint->hide();
    bbtPreview->hide();
}

void TfrmCXI066::FormShow()
{
    TfrmCZS010::FormShow();
    const QString today = GetToday();
    wmeCheckDateFrom->setText(today);
    // The range is preset from today to 30 days on.
    wmeCheckDateTo->setText(AddDaysToDate(today, 30));
}

void TfrmCXI066::bbtSearchClick()
{
    const auto fail = [this](QWidget *control, const QString &message) {
        ShowErrorBox(message);
        ErrFocus(control);
    };
    if (wlbCheckDateFrom->text().isEmpty())
        fail(wmeCheckDateFrom, QStringLiteral("시작일자을(를) 정확히 입력하십시오."));
    if (wlbCheckDateTo->text().isEmpty()) fail(wmeCheckDateTo, QStringLiteral("종료일자을(를) 정확히 입력하십시오."));
    const QString from = wmeCheckDateFrom->unmaskedText(), to = wmeCheckDateTo->unmaskedText();
    // The unmasked dates are yyyymmdd digits, so comparing them as integers compares them as
    // dates.
    if (SafeStrToInt64(from) > SafeStrToInt64(to))
        fail(wmeCheckDateFrom, QStringLiteral("일자 기간을 정확히 입력하십시오."));

    // Days before the server's today are not listed, whatever the range.
    qryQuery.setSql(QStringLiteral(
        "SELECT USE_DATE, YOIL_NAME, GOLF_RSV, HELVO_RSV, FAMILY_RSV, FAMILYEX_RSV, NATION_RSV, YOUTH_RSV,\n"
        "       FAMILY_GOLF_PAKAGE_RSV, HELVO_GOLF_PAKAGE_RSV, '' AS EMPTY1, '' AS EMPTY2, '' AS EMPTY3,\n"
        "       '' AS EMPTY4, '' AS EMPTY5, '' AS EMPTY6, '' AS EMPTY7, '' AS EMPTY8, '' AS EMPTY9,\n"
        "       '' AS EMPTY10, '' AS EMPTY11\n"
        "  FROM CA060VE\n"
        " WHERE USE_DATE >= :Date_From AND USE_DATE <= :Date_To AND USE_DATE >= :today\n"));
    // The default order goes last, after the WHERE clause, so it can be stripped off and replaced
    // by a title sort.
    qryQuery.setSql(qryQuery.sql() + CXI066DefaultOrder);
    qryQuery.setParam(QStringLiteral("Date_From"), from);
    qryQuery.setParam(QStringLiteral("Date_To"), to);
    // Today comes from the database's clock, and the three date conditions together make the real
    // start the later of Date_From and that day: with Date_From a week back the list starts at the
    // server's today, and with Date_To before it the list is empty.
    qryQuery.setParam(QStringLiteral("today"), qryQuery.database().serverToday());
    TfrmCZS010::bbtSearchClick();
}

void TfrmCXI066::rgrGridColumnTitleClick(int column)
{
    // Removes the default order that bbtSearchClick appended, so the base sort by the clicked
    // title stands alone in the statement.
    setup::usage::dropDefaultOrder(qryQuery, CXI066DefaultOrder);
    TfrmCZS010::rgrGridColumnTitleClick(column);
}
