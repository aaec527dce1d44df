/*
 * Configures the shared deposit register as its penalty variant. The constructor hands TfrmCBI010
 * a Register that fixes every list and new row to pay code 213, filters and sorts on the row's
 * registration day, switches off the dealer, card-import and payment-way features, and adds three
 * tail columns. After the base is built, it gives the two text tail columns drop-down code lists.
 * It reaches those columns through rgrGridTail, so their positions follow the shared column count.
 */
#include "payment/CBI012.h"

#include "platform/widgets/CodeList.h"

namespace
{

const QString PenaltyPayCode = QStringLiteral("213");

// A list whose codes are its words, after an empty entry.
QStringList words(QStringList list)
{
    list.prepend(QString());
    return list;
}

} // namespace

// sendsTaskDate makes the shared save pass each row's registration day to the procedure. Rows with
// no registration day sort last and match every search period.
TfrmCBI012::TfrmCBI012(QWidget *parent)
    : TfrmCBI010(
          parent,
          Register{
              .objectName = QStringLiteral("frmCBI012"),
              .caption = QStringLiteral("위약금 입금 관리"),
              .dateCaption = QStringLiteral("* 등록일자"),
              .payCodes = {PenaltyPayCode},
              .fixedPayCode = PenaltyPayCode,
              .defaultPayCode = PenaltyPayCode,
              // A row without a registration day is always listed.
              .dateFilter = QStringLiteral("(c1.TASK_DATE BETWEEN :bgn_date AND :end_date OR c1.TASK_DATE IS NULL)"),
              .order = QStringLiteral(
                  "CASE WHEN c1.TASK_DATE IS NULL THEN 1 ELSE 0 END, c1.TASK_DATE, c1.RSV_AMT, c1.KEY_SEQ"),
              .tailSelect = QStringLiteral(", c1.PAY_GUBUN AS pay_gubun, c1.PENULTY_GUBUN AS penulty_gubun, "
                                           "c1.TASK_DATE AS task_date"),
              .tailColumns =
                  {{.title = QStringLiteral("결재구분"), .fieldName = QStringLiteral("pay_gubun"), .width = 70},
                   {.title = QStringLiteral("위약금종류"), .fieldName = QStringLiteral("penulty_gubun"), .width = 70},
                   {.title = QStringLiteral("등록일자"),
                    .fieldName = QStringLiteral("task_date"),
                    .width = 80,
                    .displayFormat = QStringLiteral("####-##-##"),
                    .maxLength = 10}},
              .dealerAndVcn = false,
              .payWayFilter = false,
              .sendsTaskDate = true,
          })
{
    // The lists are built after the base constructor has set up the grid's columns, so the tail
    // columns already exist when their lists are attached.
    const QStringList payKinds = words({QStringLiteral("예금"), QStringLiteral("현금"), QStringLiteral("신용카드")});
    const QStringList penaltyKinds = words({QStringLiteral("30%"), QStringLiteral("50%"), QStringLiteral("60%"),
                                            QStringLiteral("100%"), QStringLiteral("5일전"), QStringLiteral("4일전"),
                                            QStringLiteral("3일전"), QStringLiteral("2일전"), QStringLiteral("1일전")});
    // The same list is passed for codes and for names, so the grid stores exactly what the clerk
    // picks.
    widgets::setCodeList(rgrGrid, rgrGridTail.index(TailCol::PayGubun), payKinds, payKinds);
    widgets::setCodeList(rgrGrid, rgrGridTail.index(TailCol::PenultyGubun), penaltyKinds, penaltyKinds);
}
