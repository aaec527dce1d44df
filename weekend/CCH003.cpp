/*
 * Lets a user pick a weekend (holiday) application round from CC040MS, either by searching in a
 * popup grid or through LookupWeekendLot. LookupWeekendLot fills a WeekendLot without a window
 * when the lookup runner resolves the typed round, and otherwise runs the popup modally. The popup
 * rebuilds its query from the 회차 field on every search. Confirming a row copies that row's columns
 * into the public result fields, which LookupWeekendLot then returns. REMARKS is shown in the grid
 * but is not carried into the result.
 */
#include "weekend/CCH003.h"

#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Builders.h"
#include "framework/lookups/LookupRun.h"
#include "platform/db/Query.h"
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
    // The query is closed and its parameters cleared first, so a :LOT_CNT bound by an earlier
    // search cannot linger when the field is now empty.
    qryQuery.close();
    qryQuery.clearParams();
    qryQuery.setSql(u"SELECT LOT_CNT, LOT_NAME, ASSIGN_BGN_DATE, ASSIGN_END_DATE, CALC_BGN_DATE, CALC_END_DATE,\n"
                    "       CALC_YN, REMARKS\n"
                    "  FROM CC040MS\n"
                    " WHERE LOT_CNT > 0"_s);
    const QString lot = wedLotCnt->text().trimmed();
    if (!lot.isEmpty()) {
        qryQuery.addLine(u"   AND LOT_CNT = :LOT_CNT"_s);
        // A round number is digits: anything else finds no round rather than failing the search.
        bool ok = false;
        // Example: "12" binds 12. "12a", or digits beyond the qint64 range, fail the parse and
        // bind -1, which the LOT_CNT > 0 condition can never match, so the grid comes back empty.
        const qint64 n = lot.toLongLong(&ok);
        qryQuery.setParam(u"LOT_CNT"_s, ok ? n : -1);
    }
    // Newest rounds come first. The ORDER BY must follow every filter line, so it is added after
    // the optional condition.
    qryQuery.addLine(u" ORDER BY LOT_CNT DESC"_s);
    TfrmCZH010::bbtSearchClick();
}

void TfrmCCH003::bbtOKClick()
{
    if (!hasRow()) return;
    // All seven result fields are read from the selected row before the base handler runs. With no
    // row nothing is set, and the fields keep their earlier values.
    LotCnt = rowText(u"LOT_CNT"_s);
    LotName = rowText(u"LOT_NAME"_s);
    AssignBgnDate = rowText(u"ASSIGN_BGN_DATE"_s);
    AssignEndDate = rowText(u"ASSIGN_END_DATE"_s);
    CalcBgnDate = rowText(u"CALC_BGN_DATE"_s);
    CalcEndDate = rowText(u"CALC_END_DATE"_s);
    CalcYn = rowText(u"CALC_YN"_s);
    TfrmCZH010::bbtOKClick();
}

namespace weekend
{

WeekendLot LookupWeekendLot(const QString &lotCnt, bool force)
{
    WeekendLot w;
    w.LotCnt = lotCnt;
    // Pairs each column of the lookup query with the WeekendLot field that receives it.
    const framework::lookups::Outputs outputs = {{QStringLiteral("LOT_NAME"), &w.LotName},
                                                 {QStringLiteral("ASSIGN_BGN_DATE"), &w.AssignBgnDate},
                                                 {QStringLiteral("ASSIGN_END_DATE"), &w.AssignEndDate},
                                                 {QStringLiteral("CALC_BGN_DATE"), &w.CalcBgnDate},
                                                 {QStringLiteral("CALC_END_DATE"), &w.CalcEndDate},
                                                 {QStringLiteral("CALC_YN"), &w.CalcYn}};
    // Unforced input containing any non-digit returns at once with only LotCnt filled, touching
    // neither the database nor the popup.
    if (!force && !IsAllDigits(lotCnt)) return w;
    // When needsPopup answers false, w is returned as the outputs left it; otherwise the popup
    // runs.
    if (!framework::lookups::needsPopup(
            force,
            [&](db::Query &q) {
                q.setSql(QStringLiteral("SELECT LOT_CNT, LOT_NAME, ASSIGN_BGN_DATE, ASSIGN_END_DATE, CALC_BGN_DATE,\n"
                                        "       CALC_END_DATE, CALC_YN, REMARKS\n"
                                        "  FROM CC040MS C1\n"
                                        " WHERE (C1.LOT_CNT = :LOT_CNT OR :LOT_CNT IS NULL)\n"
                                        " ORDER BY C1.LOT_CNT DESC"));
                q.setParam(QStringLiteral("LOT_CNT"), lotCnt);
            },
            outputs))
        return w;
    // The popup is seeded with the typed text. After the modal run, its result fields are returned
    // in WeekendLot's field order, whether or not a row was confirmed.
    TfrmCCH003 popup;
    popup.wedLotCnt->setText(lotCnt);
    ExecModal(popup);
    return {popup.LotCnt,      popup.LotName,     popup.AssignBgnDate, popup.AssignEndDate,
            popup.CalcBgnDate, popup.CalcEndDate, popup.CalcYn};
}

} // namespace weekend
