/*
 * Prints the daily request status list on the generic report base rather than the lottery list
 * base. That is why the constructor renames the form and sets the title caption itself. It then
 * lays out seven columns on the detail band, and three of them are numbers formatted by pattern.
 */
#include "lottery/CFP021.h"

#include "framework/kit/ListPrint.h"

using framework::listprint::Column;

TfrmCFP021::TfrmCFP021(const QString &empNo, db::Database *database) : TfrmCZP001(empNo, database)
{
    setObjectName(QStringLiteral("frmCFP021"));
    qrlTitle->caption = QStringLiteral("일자별 신청 현황");
    // Returns one formatter per column. Field and format are captured by value because the inner
    // lambda is kept by its column after this call has returned and its arguments are gone.
    const auto number = [](const QString &field, const QString &format) {
        return [field, format](const report::ReportRecord &r) { return report::formatNumber(r.value(field), format); };
    };
    // The two room counts use "#,##0" and the rate uses "#,##0.00", so only the rate keeps two
    // decimal places. The widths add up to 25+13+19+19+23+23+19 = 141.
    framework::listprint::layOutColumns(*ColumnHeaderBand1, *DetailBand1,
                                        {{QStringLiteral("일자"), QStringLiteral("USE_DATE"), 25,
                                          framework::listprint::dateOf(QStringLiteral("USE_DATE"))},
                                         {QStringLiteral("요일"), QStringLiteral("YOIL_NAME"), 13},
                                         {QStringLiteral("상품구분"), QStringLiteral("COMMODITY_TYPE"), 19},
                                         {QStringLiteral("객실유형"), QStringLiteral("ROOM_TYPE"), 19},
                                         {QStringLiteral("추첨객실수"), QStringLiteral("USE_CNT"), 23,
                                          number(QStringLiteral("USE_CNT"), QStringLiteral("#,##0"))},
                                         {QStringLiteral("신청객실수"), QStringLiteral("REQU_CNT"), 23,
                                          number(QStringLiteral("REQU_CNT"), QStringLiteral("#,##0"))},
                                         {QStringLiteral("신청률"), QStringLiteral("REQU_RATE"), 19,
                                          number(QStringLiteral("REQU_RATE"), QStringLiteral("#,##0.00"))}},
                                        {.titleTop = 1.5, .centreTitles = false, .nameTag = DetailBand1->objectName()});
}
