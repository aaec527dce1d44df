/*
 * Lists a hotel's lottery rooms against one round's wishes, per stay day, product and room type,
 * in one of two forms chosen by the won flag. One form shows requests with their request rate. The
 * other shows requests, won nights and the win rate. The constructor builds the search rows and
 * grid columns; a found round fills the stay-period labels through roundShown, and editing the
 * round clears them. A search checks the round, builds the statement with only the chosen filters
 * and binds matching parameters. Only the request form prints, through the list print form.
 */
#include "lottery/LotDaily.h"

#include "common/Globals.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/ListPrint.h"
#include "lottery/CFP021.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QLabel>

#include <memory>

using namespace Qt::StringLiterals;
using framework::make;

namespace lottery
{

LotDailyStatus::LotDailyStatus(QWidget *parent, const QString &objectName, const QString &caption, bool won)
    : LotInquiry(parent, objectName, caption), m_won(won)
{
    // Creates the hotel, product and room-type combos that the second form row, the statement and
    // the parameters all use.
    makeCombos(true, true);
    wlbCheckDateFrom = make<widgets::Label>(panSearch, "wlbCheckDateFrom");
    wlbCheckYoilFrom = make<widgets::Label>(panSearch, "wlbCheckYoilFrom");
    wlbCheckDateTo = make<widgets::Label>(panSearch, "wlbCheckDateTo");
    wlbCheckYoilTo = make<widgets::Label>(panSearch, "wlbCheckYoilTo");
    for (widgets::Label *l : {wlbCheckDateFrom, wlbCheckDateTo})
        l->setMinimumWidth(75);
    framework::FormBuilder form(searchFields);
    addRoundField(form, u"* 추첨회차"_s);
    form.field(u"투숙기간"_s, wlbCheckDateFrom)
        .add(wlbCheckYoilFrom)
        .add(new QLabel(u"~"_s, panSearch))
        .add(wlbCheckDateTo)
        .add(wlbCheckYoilTo)
        .row();
    form.field(u"* 호텔구분"_s, wcbUpjangCode)
        .field(u"* 상품구분"_s, wcbCommodityType)
        .field(u"* 객실유형"_s, wcbRoomType)
        .stretch();

    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    // Columns bind by field name, so these names must match the aliases that statement() selects.
    QList<widgets::GridColumn> columns = {
        {.title = u"일자"_s, .fieldName = u"USE_DATE"_s, .width = 75, .displayFormat = u"####-##-##"_s},
        {.title = u"요일"_s, .fieldName = u"YOIL_NAME"_s, .width = 35, .alignment = Qt::AlignCenter},
        {.title = u"상품구분"_s, .fieldName = u"COMMODITY_TYPE"_s, .width = 55, .alignment = Qt::AlignCenter},
        {.title = won ? u"유형"_s : u"객실유형"_s,
         .fieldName = u"ROOM_TYPE"_s,
         .width = 55,
         .alignment = Qt::AlignCenter},
        {.title = won ? u"총객실수"_s : u"추첨객실수"_s,
         .fieldName = u"USE_CNT"_s,
         .width = 70,
         .alignment = right,
         .displayFormat = u"#,##0"_s},
        {.title = u"신청객실수"_s,
         .fieldName = u"REQU_CNT"_s,
         .width = 70,
         .alignment = right,
         .displayFormat = u"#,##0"_s},
    };
    // The won form adds won nights and the win rate. The other form adds only the request rate.
    // Each matches the rate columns its statement selects.
    if (won)
        columns << widgets::GridColumn{.title = u"당첨객실수"_s,
                                       .fieldName = u"WIN_CNT"_s,
                                       .width = 70,
                                       .alignment = right,
                                       .displayFormat = u"#,##0"_s}
                << widgets::GridColumn{.title = u"당첨률"_s,
                                       .fieldName = u"WIN_RATE"_s,
                                       .width = 60,
                                       .alignment = right,
                                       .displayFormat = u"#,##0.00"_s};
    else
        columns << widgets::GridColumn{.title = u"신청률"_s,
                                       .fieldName = u"REQU_RATE"_s,
                                       .width = 60,
                                       .alignment = right,
                                       .displayFormat = u"#,##0.00"_s};
    rgrGrid->setColumns(columns);
    // Sundays (and any longer day name) in red.
    rgrGrid->setCellTextColour(
        [this](int row, int col) { return col == rgrGrid->columnIndex(u"YOIL_NAME"_s) ? yoilColour(row) : QColor(); });
    SetDefaultOrder(u" order by USE_DATE, COMMODITY_TYPE, ROOM_TYPE"_s);
    // The won form cannot print: these buttons are hidden, and printList also returns early for
    // it.
    if (won) {
        bbtPrint->hide();
        bbtPreview->hide();
    }
}

QColor LotDailyStatus::yoilColour(int row) const
{
    return lottery::isRedWeekday(rgrGrid->text(row, u"YOIL_NAME"_s)) ? QColor(Qt::red) : QColor();
}

void LotDailyStatus::edtChange(QWidget *control)
{
    LotInquiry::edtChange(control);
    // Only a change to the round edit clears the stay period, because the period belongs to the
    // round the base has just dropped.
    if (control != wedLotCnt) return;
    for (widgets::Label *l : {wlbCheckDateFrom, wlbCheckYoilFrom, wlbCheckDateTo, wlbCheckYoilTo})
        l->clear();
}

void LotDailyStatus::roundShown()
{
    // Runs only after a valid round is found, and shows both bounds of its stay period with their
    // weekday names.
    wlbCheckDateFrom->setText(FormatDate8(Round.CheckDateFrom));
    wlbCheckYoilFrom->setText(GetWeekdayName(Round.CheckDateFrom));
    wlbCheckDateTo->setText(FormatDate8(Round.CheckDateTo));
    wlbCheckYoilTo->setText(GetWeekdayName(Round.CheckDateTo));
}

QString LotDailyStatus::statement() const
{
    // A night a wish needs: every calendar day from its check-in up to the
    // day before its check-out. A quota of no rooms has no rate (empty)
    // rather than failing the whole list.
    const QString counts = m_won ? u"COUNT(*) AS REQU_CNT, SUM(CASE WHEN D.WIN_YN = 'Y' THEN 1 ELSE 0 END) AS WIN_CNT"_s
                                 : u"COUNT(*) AS REQU_CNT"_s;
    // NULLIF turns a zero quota into NULL, so the division yields an empty rate instead of an
    // error. For example, 3 won of USE_CNT 4 gives 75.00, and 3 of 0 gives an empty rate.
    const QString rate = m_won
                             ? u"COALESCE(R.WIN_CNT, 0) AS WIN_CNT,\n"
                               "       ROUND(COALESCE(R.WIN_CNT, 0) * 100.0 / NULLIF(Q.USE_CNT, 0), 2) AS WIN_RATE\n"_s
                             : u"ROUND(COALESCE(R.REQU_CNT, 0) * 100.0 / NULLIF(Q.USE_CNT, 0), 2) AS REQU_RATE\n"_s;
    // Q gives the quota rows within the round's stay period, which CF010MS supplies for :Lot_Cnt.
    // R counts the round's wishes per night and is left-joined, so a day without wishes still
    // appears with 0 requests. EXISTS keeps only the product and room-type pairs that BX030MS
    // lists for the hotel.
    QString sql =
        u"SELECT Q.USE_DATE, Q.YOIL_NAME, Q.COMMODITY_TYPE, Q.ROOM_TYPE, Q.USE_CNT,\n"
        "       COALESCE(R.REQU_CNT, 0) AS REQU_CNT, "_s +
        rate +
        u"  FROM CF040VE Q\n"
        "  JOIN CF010MS L ON L.LOT_CNT = :Lot_Cnt\n"
        "  LEFT JOIN (SELECT X.USE_DATE, D.ROOM_TYPE, D.COMMODITY_TYPE, "_s +
        counts +
        u"\n"
        "               FROM CF020DT D\n"
        "               JOIN CX011MS X ON X.UPJANG_CODE = D.UPJANG_CODE AND X.USE_DATE >= D.CHECKIN_DATE\n"
        "                             AND X.USE_DATE < D.CHECKOUT_DATE\n"
        "              WHERE D.LOT_CNT = :Lot_Cnt AND D.UPJANG_CODE = :Upjang_Code\n"
        "              GROUP BY X.USE_DATE, D.ROOM_TYPE, D.COMMODITY_TYPE) R\n"
        "    ON R.USE_DATE = Q.USE_DATE AND R.ROOM_TYPE = Q.ROOM_TYPE AND R.COMMODITY_TYPE = Q.COMMODITY_TYPE\n"
        " WHERE Q.UPJANG_CODE = :Upjang_Code\n"
        "   AND Q.USE_DATE >= L.CHECK_DATE_FROM AND Q.USE_DATE <= L.CHECK_DATE_TO\n"
        "   AND EXISTS (SELECT 1 FROM BX030MS B WHERE B.UPJANG_CODE = Q.UPJANG_CODE\n"
        "                  AND B.ROOM_TYPE = Q.ROOM_TYPE AND B.COMMODITY_TYPE = Q.COMMODITY_TYPE)\n"_s;
    // The won form also drops rows whose day or product is blank.
    if (m_won) sql += u"   AND Q.USE_DATE > ' ' AND Q.COMMODITY_TYPE > ' '\n"_s;
    // Filters are appended only for chosen codes, and bbtSearchClick binds Room_Type and
    // Commodity_Type under the same tests, so placeholders and parameters always match.
    if (!wcbRoomType->code().isEmpty()) sql += u"   AND Q.ROOM_TYPE = :Room_Type\n"_s;
    if (!wcbCommodityType->code().isEmpty()) sql += u"   AND Q.COMMODITY_TYPE = :Commodity_Type\n"_s;
    return wrapped(sql);
}

void LotDailyStatus::bbtSearchClick()
{
    // A typed round that has no name yet is looked up first. If the name label is still empty, no
    // round was found and fail reports it at the round edit.
    lookUpRoundField(false);
    if (wlbLotCnt->text().isEmpty()) fail(u"추첨 회차을(를) 정확히 입력하십시오."_s, wedLotCnt);
    qryQuery.setSql(statement());
    // The round is bound as an integer converted from the trimmed text.
    qryQuery.setParam(u"Lot_Cnt"_s, SafeStrToInt64(wedLotCnt->text().trimmed()));
    qryQuery.setParam(u"Upjang_Code"_s, wcbUpjangCode->code());
    if (!wcbRoomType->code().isEmpty()) qryQuery.setParam(u"Room_Type"_s, wcbRoomType->code());
    if (!wcbCommodityType->code().isEmpty()) qryQuery.setParam(u"Commodity_Type"_s, wcbCommodityType->code());
    // The parent search runs only after the SQL and every parameter are set.
    TfrmCZS010::bbtSearchClick();
}

void LotDailyStatus::printList(bool preview)
{
    // Nothing prints for the won form, or before a search has set the statement.
    if (m_won || qryQuery.sql().isEmpty()) return;
    // The print form is released through ClosePrintForm when this function leaves, including when
    // printing fails.
    std::unique_ptr<TfrmCFP021, ClosePrintForm> form(new TfrmCFP021(shared::EmpNo, &qryQuery.database()));
    // The condition line shows the round number and name and the combos' texts as they appear.
    form->qrlCondition->caption = u"* 추첨회차 : "_s + wedLotCnt->text() + u", "_s + wlbLotCnt->text() +
                                  u", * 호텔구분 : "_s + wcbUpjangCode->currentText() + u", * 상품구분 : "_s +
                                  wcbCommodityType->currentText() + u", * 객실유형 : "_s + wcbRoomType->currentText();
    framework::WaitCursor wait;
    framework::listprint::runListPrint(*form, qryQuery, PdfPath, preview);
}

} // namespace lottery
