/*
 * Shows one member's complimentary family-hotel nights for the current membership period against
 * the fixed allowance, with the nights still left in a label. The grid query and the
 * remaining-nights query share the Counted prefix and the same two parameters, MEMBER_NO and
 * TODAY. bbtSearchClick binds those parameters on both queries and lets the inherited search open
 * qryQuery into the grid. It then opens qryTemp itself for the label. FormShow runs that search
 * once, so MemberNo must be set before the screen is shown.
 */
#include "reservation/CAH022.h"

#include "framework/bases/ZZI000.h"
#include "framework/kit/Builders.h"
#include "platform/widgets/Grid.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace
{

// The allowance (weekday 0, weekend 14, summer 6, winter 0, 20 in all) and
// the nights of the member's comp reservations ('033', reserved or changed)
// checked in during the current membership period, each under the day kind
// of its check-in date: the family hotel's calendar, else the main hotel's.
const QString Counted =
    QStringLiteral("WITH P AS (SELECT ITEM1 AS P_FROM, ITEM2 AS P_TO FROM ZX010MS\n"
                   "            WHERE HEAD = 'C0018' AND DETAIL > ' ' AND ITEM1 <= :TODAY AND ITEM2 >= :TODAY\n"
                   "            ORDER BY DETAIL LIMIT 1),\n"
                   "     U AS (SELECT A.NIGHTS, COALESCE(C2.USE_CODE, C1.USE_CODE) AS USE_CODE\n"
                   "             FROM CA010MS A\n"
                   "             JOIN P ON A.CHECKIN_DATE BETWEEN P.P_FROM AND P.P_TO\n"
                   "             LEFT JOIN CX011MS C2 ON C2.UPJANG_CODE = '1002' AND C2.USE_DATE = A.CHECKIN_DATE\n"
                   "             LEFT JOIN CX011MS C1 ON C1.UPJANG_CODE = '1001' AND C1.USE_DATE = A.CHECKIN_DATE\n"
                   "            WHERE SUBSTR(A.MEMBER_NO, 1, 8) = :MEMBER_NO\n"
                   "              AND A.STATUS_CODE IN ('R', 'U')\n"
                   "              AND A.GUEST_TYPE = '033'),\n"
                   "     K AS (SELECT NIGHTS, USE_CODE FROM U WHERE USE_CODE IN ('01', '02', '03', '04'))\n");

} // namespace

TfrmCAH022::TfrmCAH022(QWidget *parent) : TfrmCZI010(parent)
{
    setObjectName(QStringLiteral("frmCAH022"));
    setWindowTitle(QStringLiteral("frmCAH022"));
    // The screen only reads, so the buttons and hotkeys that edit rows are hidden or disabled;
    // each action is checked for null before use.
    for (QPushButton *b : {bbtSave, bbtCancel, bbtAdd, bbtDelete})
        b->hide();
    for (QAction *a : {popHotkeyAdd, popHotkeyDelete})
        if (a) a->setEnabled(false);
    auto *title = new QLabel(QStringLiteral("골프 특별회원 가족호텔 Comp 사용내역"), panSearch);
    title->setObjectName(QStringLiteral("lblTitle"));
    lbl_remain = framework::make<QLabel>(panSearch, "lbl_remain");
    // The remaining-nights label sits in the search panel next to the title rather than in the
    // grid.
    framework::FormBuilder(searchFields).add(title).field(QStringLiteral("잔여일수"), lbl_remain).stretch();

    // Every count column shares width, right alignment and the read-only flag; only caption and
    // field name differ.
    auto number = [](const QString &caption, const QString &field) {
        return widgets::GridColumn{.title = caption,
                                   .fieldName = field,
                                   .width = 50,
                                   .alignment = Qt::AlignRight | Qt::AlignVCenter,
                                   .readOnly = true};
    };
    rgrGrid->setColumns({{.title = u"구  분"_s, .fieldName = u"GUBUN"_s, .width = 86, .readOnly = true},
                         number(u"주  중"_s, u"WEEK_CNT"_s),
                         number(u"주  말"_s, u"WEEKEND_CNT"_s),
                         number(u"하  계"_s, u"SUMMER_CNT"_s),
                         number(u"동  계"_s, u"WINTER_CNT"_s),
                         number(u"계"_s, u"TOT_CNT"_s)});
    rgrGrid->setEditable(false);
    rgrGrid->setInsertOnDown(false);
    // The first row is the constant allowance and the second sums NIGHTS per USE_CODE from K.
    // Because K keeps only codes '01' to '04', the total equals the four day columns added. With
    // no matching stay, SUM gives NULL, so the second row's cells come back empty rather than 0.
    qryQuery.setSql(Counted +
                    QStringLiteral("SELECT '규정일수' AS GUBUN, 0 AS WEEK_CNT, 14 AS WEEKEND_CNT, 6 AS SUMMER_CNT,\n"
                                   "       0 AS WINTER_CNT, 20 AS TOT_CNT\n"
                                   "UNION ALL\n"
                                   "SELECT '사용및예약',\n"
                                   "       SUM(CASE WHEN USE_CODE = '01' THEN NIGHTS ELSE 0 END),\n"
                                   "       SUM(CASE WHEN USE_CODE = '02' THEN NIGHTS ELSE 0 END),\n"
                                   "       SUM(CASE WHEN USE_CODE = '03' THEN NIGHTS ELSE 0 END),\n"
                                   "       SUM(CASE WHEN USE_CODE = '04' THEN NIGHTS ELSE 0 END),\n"
                                   "       SUM(NIGHTS)\n"
                                   "  FROM K"));
    // 20 matches the allowance row's total, and COALESCE turns an empty K's NULL sum into 0. A
    // member with no comp nights therefore shows 20; 3 weekend plus 2 summer nights give 20 - 5 =
    // 15.
    qryTemp.setSql(Counted + QStringLiteral("SELECT 20 - COALESCE(SUM(NIGHTS), 0) AS REMAIN FROM K"));
    resize(420, 260);
}

void TfrmCAH022::FormShow()
{
    TfrmCZI010::FormShow();
    // The search runs at once so grid and label are filled when the screen appears; focus then
    // goes to the close button.
    bbtSearch->click();
    bbtClose->setFocus(Qt::OtherFocusReason);
}

void TfrmCAH022::bbtSearchClick()
{
    // Only the first eight characters are bound, to match SUBSTR(A.MEMBER_NO, 1, 8), so
    // '1234567801' and '1234567802' both bind '12345678' and count together.
    const QString member8 = MemberNo.trimmed().left(8);
    // TODAY picks the membership period containing the server's date, not the client clock's.
    const QString today = framework::screenDatabase().serverToday();
    // Each query is closed before its parameters change, so its next open runs with the new
    // values.
    for (db::Query *q : {&qryQuery, &qryTemp}) {
        q->close();
        q->setParam(QStringLiteral("MEMBER_NO"), member8);
        q->setParam(QStringLiteral("TODAY"), today);
    }
    // The inherited search fills the grid from qryQuery; qryTemp is not tied to the grid and is
    // opened here.
    TfrmCZI010::bbtSearchClick();
    // The single REMAIN row goes to the label, and qryTemp is closed again so the next search can
    // rebind it.
    qryTemp.open();
    lbl_remain->setText(qryTemp.asString(QStringLiteral("REMAIN")));
    qryTemp.close();
}
