/*
 * Builds the daily deposit screen over table CB010MS as four boxes, each pairing a query with its
 * grid columns and total labels. The constructor fills each DayBox's sql and totals first.
 * BuildDayBox then creates that box's group, grid and labels. Only after that are the grid and
 * label pointers copied out, so this order must stay.
 */
#include "payment/CBS010.h"

#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Builders.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace
{

// Shared column list; each box appends its own WHERE clause. RSV_NO shows characters 3 to 10,
// dropping the first two.
const QString Select =
    QStringLiteral("SELECT APP_DATE, RSV_AMT, IPGUM_NAME, SUBSTR(RSV_NO, 3, 8) AS RSV_NO, USE_YN\n  FROM CB010MS\n");

// withRsvNo adds the number and use columns; the RsvNoNot query selects neither, so it takes the
// short set.
QList<widgets::GridColumn> depositColumns(bool withRsvNo)
{
    QList<payment::DayColumn> columns = {{QStringLiteral("입금일자"), QStringLiteral("APP_DATE"), 80},
                                         {QStringLiteral("예약금"), QStringLiteral("RSV_AMT"), 80},
                                         {QStringLiteral("입급자명"), QStringLiteral("IPGUM_NAME"), 80}};
    if (withRsvNo) {
        columns << payment::DayColumn{QStringLiteral("예약번호"), QStringLiteral("RSV_NO"), 70}
                << payment::DayColumn{QStringLiteral("사용여부"), QStringLiteral("USE_YN"), 50};
    }
    return payment::DayColumns(columns);
}

// A total over RSV_AMT shown in the label named labelName; usedOnly picks the caption and is
// passed on as the last field.
payment::DayTotal total(const char *labelName, bool usedOnly = false)
{
    return {usedOnly ? QStringLiteral("사용금액") : QStringLiteral("총금액"), labelName, QStringLiteral("RSV_AMT"),
            usedOnly};
}

} // namespace

TfrmCBS010::TfrmCBS010(QWidget *parent)
    : DaySheet(parent, QStringLiteral("frmCBS010"), QStringLiteral("일일 입금 현황"))
{
    // Planned deposits are the day's rows not yet paid (IPGUM_YN 'N').
    Plan.sql = Select + QStringLiteral(" WHERE APP_DATE = :SEARCH_DATE AND IPGUM_YN = 'N'\n");
    Plan.totals = {total("wnlPlanTot")};
    // Paid rows with pay code 115 that carry a non-blank reservation number.
    Confirm.sql = Select + QStringLiteral(" WHERE APP_DATE = :SEARCH_DATE AND IPGUM_YN = 'Y' AND PAY_CODE = '115'\n"
                                          "   AND RSV_NO > ' '\n");
    Confirm.totals = {total("wnlConfirmTot"), total("wnlConfirmUse", true)};
    // Like Confirm but pay code 120, with no condition on the number.
    Card.sql = Select + QStringLiteral(" WHERE APP_DATE = :SEARCH_DATE AND IPGUM_YN = 'Y' AND PAY_CODE = '120'\n");
    Card.totals = {total("wnlCardTot"), total("wnlCardUse", true)};
    // Any day. An empty number is the missing one (the column holds no null).
    RsvNoNot.sql = QStringLiteral("SELECT APP_DATE, RSV_AMT, IPGUM_NAME\n  FROM CB010MS\n"
                                  " WHERE APP_DATE > ' ' AND IPGUM_YN = 'Y' AND COALESCE(TRIM(RSV_NO), '') = ''\n");
    // Its SQL has no :SEARCH_DATE, so the day must not be bound.
    RsvNoNot.bindsDay = false;
    RsvNoNot.totals = {total("wnlRsvNoNot")};

    auto *layout = new QGridLayout(panMain);
    payment::BuildDayBox(panMain, Plan, QStringLiteral("입금 예정자"), "rgrPlan", depositColumns(true));
    payment::BuildDayBox(panMain, Confirm, QStringLiteral("입금자 (예 금)"), "rgrConfirm", depositColumns(true));
    payment::BuildDayBox(panMain, Card, QStringLiteral("신용 카드"), "rgrCard", depositColumns(true));
    payment::BuildDayBox(panMain, RsvNoNot, QStringLiteral("입금자 (예약번호 미확인)"), "rgrRsvNoNot",
                         depositColumns(false));
    // Plan selects USE_YN like the others but hides it; the grid exists only after BuildDayBox, so
    // this must follow it.
    Plan.grid->setColumnVisible(Plan.grid->columnIndex(QStringLiteral("USE_YN")), false);
    layout->addWidget(Plan.box, 0, 0);
    layout->addWidget(Confirm.box, 0, 1);
    layout->addWidget(Card.box, 1, 0);
    layout->addWidget(RsvNoNot.box, 1, 1);
    Boxes = {&Plan, &Confirm, &Card, &RsvNoNot};

    // These pointers are valid only after BuildDayBox; each totals index follows the order of that
    // box's totals list above.
    rgrPlan = Plan.grid;
    rgrConfirm = Confirm.grid;
    rgrCard = Card.grid;
    rgrRsvNoNot = RsvNoNot.grid;
    wnlPlanTot = Plan.totals[0].label;
    wnlConfirmTot = Confirm.totals[0].label;
    wnlConfirmUse = Confirm.totals[1].label;
    wnlCardTot = Card.totals[0].label;
    wnlCardUse = Card.totals[1].label;
    wnlRsvNoNot = RsvNoNot.totals[0].label;
}
