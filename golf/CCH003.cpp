/*
 * A lookup popup that lists the weekend application rounds from CC040MS and hands the chosen row
 * back to its caller. The constructor adds a single search field, the round, and sets the grid
 * columns. bbtSearchClick rebuilds the statement from that field before the base search runs.
 * bbtOKClick copies the current row into the result strings before the base confirms.
 * registerRoundPopup links the class name to a function that seeds the round field, runs the popup
 * modally and returns the results as named fields, which stay empty unless a row was confirmed.
 */
#include "golf/CCH003.h"

#include "common/Messages.h"
#include "framework/kit/Builders.h"
#include "framework/lookups/Lookups.h"
#include "platform/widgets/Edits.h"

using namespace Qt::StringLiterals;

TfrmCCH003::TfrmCCH003(QWidget *parent) : TfrmCZH010(parent)
{
    setObjectName(u"frmCCH003"_s);
    setWindowTitle(u"주말(공휴일)신청 Help"_s);
    wedLotCnt = framework::make<widgets::Edit>(panSearch, "wedLotCnt", "LOT_CNT");
    addSearchField(u"회차"_s, wedLotCnt);
    setGridColumns({
        {.title = u"차수"_s, .fieldName = u"LOT_CNT"_s, .width = 40, .alignment = Qt::AlignCenter},
        {.title = u"차수명"_s, .fieldName = u"LOT_NAME"_s, .width = 140},
        {.title = u"배정시작"_s, .fieldName = u"ASSIGN_BGN_DATE"_s, .width = 75, .displayFormat = u"####-##-##"_s},
        {.title = u"배정종료"_s, .fieldName = u"ASSIGN_END_DATE"_s, .width = 75, .displayFormat = u"####-##-##"_s},
        {.title = u"산정시작"_s, .fieldName = u"CALC_BGN_DATE"_s, .width = 75, .displayFormat = u"####-##-##"_s},
        {.title = u"산정종료"_s, .fieldName = u"CALC_END_DATE"_s, .width = 75, .displayFormat = u"####-##-##"_s},
        {.title = u"산정여부"_s, .fieldName = u"CALC_YN"_s, .width = 50, .alignment = Qt::AlignCenter},
        {.title = u"참고사항"_s, .fieldName = u"REMARKS"_s, .width = 160},
    });
    resize(720, 420);
}

void TfrmCCH003::bbtSearchClick()
{
    // The statement and its parameters are rebuilt on every search, so a round filter from an
    // earlier search cannot stay bound.
    qryQuery.close();
    qryQuery.clearParams();
    qryQuery.setSql(u"SELECT LOT_CNT, LOT_NAME, ASSIGN_BGN_DATE, ASSIGN_END_DATE, CALC_BGN_DATE, CALC_END_DATE,\n"
                    "       CALC_YN, REMARKS\n"
                    "  FROM CC040MS\n"
                    " WHERE LOT_CNT > 0"_s);
    const QString lot = wedLotCnt->text().trimmed();
    // With an empty round field, every round above zero is listed. The filter line and its
    // parameter are added together, so the statement never names an unbound parameter.
    if (!lot.isEmpty()) {
        qryQuery.addLine(u"   AND LOT_CNT = :LOT_CNT"_s);
        // A round number is digits: anything else finds no round rather than failing the search.
        bool ok = false;
        const qint64 n = lot.toLongLong(&ok);
        // For example, typing "12a" fails the conversion and binds -1, which no row can match
        // because the statement keeps only LOT_CNT > 0.
        qryQuery.setParam(u"LOT_CNT"_s, ok ? n : -1);
    }
    qryQuery.addLine(u" ORDER BY LOT_CNT DESC"_s);
    TfrmCZH010::bbtSearchClick();
}

void TfrmCCH003::bbtOKClick()
{
    // Without a current row, the result strings stay empty and the base confirmation is not
    // reached.
    if (!hasRow()) return;
    LotCnt = rowText(u"LOT_CNT"_s);
    LotName = rowText(u"LOT_NAME"_s);
    AssignBgnDate = rowText(u"ASSIGN_BGN_DATE"_s);
    AssignEndDate = rowText(u"ASSIGN_END_DATE"_s);
    CalcBgnDate = rowText(u"CALC_BGN_DATE"_s);
    CalcEndDate = rowText(u"CALC_END_DATE"_s);
    CalcYn = rowText(u"CALC_YN"_s);
    TfrmCZH010::bbtOKClick();
}

namespace golf
{

void registerRoundPopup()
{
    lookups::registerPopup(u"TfrmCCH003"_s, [](const lookups::Fields &seed, lookups::Fields &results) {
        TfrmCCH003 popup;
        popup.wedLotCnt->setText(seed.value(u"wedLotCnt"_s));
        ExecModal(popup);
        results = {{u"LotCnt"_s, popup.LotCnt},
                   {u"LotName"_s, popup.LotName},
                   {u"AssignBgnDate"_s, popup.AssignBgnDate},
                   {u"AssignEndDate"_s, popup.AssignEndDate},
                   {u"CalcBgnDate"_s, popup.CalcBgnDate},
                   {u"CalcEndDate"_s, popup.CalcEndDate},
                   {u"CalcYn"_s, popup.CalcYn}};
    });
}

} // namespace golf
