/*
 * Builds the daily refund screen over CB020MS as two boxes: records registered on the day and not
 * yet refunded, and records refunded on the day. Each DayBox gets its SQL and three amount totals
 * before BuildDayBox creates its grid and labels. Only then are the pointers copied out.
 */
#include "payment/CBS020.h"

#include "common/Utils.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QGroupBox>
#include <QHBoxLayout>

namespace
{

// Totals come in the order reservation, penalty, refund; the constructor reads the labels by index
// 0 to 2 in that order.
QList<payment::DayTotal> amountTotals(const char *rsv, const char *penalty, const char *refund)
{
    return {{QStringLiteral("예약금"), rsv, QStringLiteral("RSV_AMT")},
            {QStringLiteral("위약금"), penalty, QStringLiteral("PENALTY_AMT")},
            {QStringLiteral("환불금"), refund, QStringLiteral("REFUND_AMT")}};
}

} // namespace

TfrmCBS020::TfrmCBS020(QWidget *parent)
    : DaySheet(parent, QStringLiteral("frmCBS020"), QStringLiteral("일일 환불 현황"))
{
    Accept.sql = QStringLiteral(
        "SELECT APP_DATE, RSV_AMT, PENALTY_AMT, REFUND_AMT, SUBSTR(RSV_NO, 3, 8) AS RSV_NO, ACCEPT_DATE\n"
        "  FROM CB020MS\n WHERE APP_DATE = :SEARCH_DATE AND REFUND_YN = 'N'\n");
    Accept.totals = amountTotals("wnlARsvAmt", "wnlAPenaltyAmt", "wnlARefundAmt");
    Refund.sql = QStringLiteral("SELECT REFUND_DATE, RSV_AMT, PENALTY_AMT, REFUND_AMT, SUBSTR(RSV_NO, 3, 8) AS RSV_NO\n"
                                "  FROM CB020MS\n WHERE REFUND_DATE = :SEARCH_DATE AND REFUND_YN = 'Y'\n");
    Refund.totals = amountTotals("wnlRRsvAmt", "wnlRPenaltyAmt", "wnlRRefundAmt");

    // Six columns for the Accept box; the Refund box reuses the list after changing it below.
    QList<payment::DayColumn> columns = {{QStringLiteral("등록일자"), QStringLiteral("APP_DATE"), 80},
                                         {QStringLiteral("예약금"), QStringLiteral("RSV_AMT"), 80},
                                         {QStringLiteral("위약금"), QStringLiteral("PENALTY_AMT"), 80},
                                         {QStringLiteral("환불금"), QStringLiteral("REFUND_AMT"), 80},
                                         {QStringLiteral("예약번호"), QStringLiteral("RSV_NO"), 70},
                                         {QStringLiteral("신청일자"), QStringLiteral("ACCEPT_DATE"), 80}};
    auto *layout = new QHBoxLayout(panMain);
    // DayColumns is taken before the list is changed, so Accept keeps all six columns.
    payment::BuildDayBox(panMain, Accept, QStringLiteral("환불 등록"), "rgrAccept", payment::DayColumns(columns));
    // Refund selects no ACCEPT_DATE and has REFUND_DATE first, so the last column goes and the
    // first is replaced to match its SELECT.
    columns.removeLast();
    columns[0] = {QStringLiteral("환불일자"), QStringLiteral("REFUND_DATE"), 80};
    payment::BuildDayBox(panMain, Refund, QStringLiteral("환불 내역"), "rgrRefund", payment::DayColumns(columns));
    layout->addWidget(Accept.box);
    layout->addWidget(Refund.box);
    Boxes = {&Accept, &Refund};

    rgrAccept = Accept.grid;
    rgrRefund = Refund.grid;
    wnlARsvAmt = Accept.totals[0].label;
    wnlAPenaltyAmt = Accept.totals[1].label;
    wnlARefundAmt = Accept.totals[2].label;
    wnlRRsvAmt = Refund.totals[0].label;
    wnlRPenaltyAmt = Refund.totals[1].label;
    wnlRRefundAmt = Refund.totals[2].label;
}
