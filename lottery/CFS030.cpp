/*
 * Ranks a round's applications and shows each one's criterion and score events. A search stores
 * the round, hotel and product codes, then statement() builds the SQL and bindParams binds it.
 * Both also read the range fields at call time, so they must be called without an edit in between.
 * Each row change refills two lower grids: the criterion tied to the application's rank, and its
 * score events from EventColumns. The print sends the same master query, plus all the round's
 * events, to the ranking print form.
 */
#include "lottery/CFS030.h"

#include "common/Globals.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/DataGrid.h"
#include "framework/kit/GridColumns.h"
#include "lottery/CFP030.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QBoxLayout>
#include <QLabel>

#include <memory>

using namespace Qt::StringLiterals;
using framework::make;
using lottery::RangeLookup;

namespace
{

// The score events of an application: the day of the scoring run, the
// applicant, the criterion's name and its points.
const QString EventColumns =
    u"SELECT E.ACCEPT_NO, SUBSTR(E.U_DATE, 1, 4) || SUBSTR(E.U_DATE, 6, 2) || SUBSTR(E.U_DATE, 9, 2) AS APP_DATE,\n"
    "       C1.MEMBER_NO AS APP_MEMBER_NO, B1.MEMBER_NAME, Z1.DETAIL_NAME AS LOT_CODE_NAME, E.LOT_SCORE\n"
    "  FROM CF030MS E\n"
    "  JOIN CF020MS C1 ON C1.LOT_CNT = E.LOT_CNT AND C1.ACCEPT_NO = E.ACCEPT_NO\n"
    "  JOIN BB010MS B1 ON B1.MEMBER_NO = C1.MEMBER_NO\n"
    "  JOIN ZX010MS Z1 ON Z1.HEAD = :ghnLotCode AND Z1.DETAIL = E.LOT_CODE\n"
    " WHERE E.LOT_CNT = :lot_cnt\n"_s;

} // namespace

// The detail query gets the screen's database and is registered alongside the base queries.
TfrmCFS030::TfrmCFS030(QWidget *parent)
    : LotInquiry(parent, u"frmCFS030"_s, u"추첨순위조회"_s), qryDetail(framework::screenDatabase())
{
    registerQuery(qryDetail);
    makeCombos(true, false);
    Accept = makeRange(RangeLookup::Kind::Applicant, "wedAcceptFrom", "wedAcceptTo", "sbtAcceptFrom", "sbtAcceptTo",
                       "wlbAcceptFrom", "wlbAcceptTo", 20);
    Member = makeRange(RangeLookup::Kind::Member, "wedMemberFrom", "wedMemberTo", "sbtMemberFrom", "sbtMemberTo",
                       "wlbMemberFrom", "wlbMemberTo", 10);
    framework::FormBuilder form(searchFields);
    addRoundField(form, u"* 추첨회차"_s);
    form.row();
    addRange(form, u"접수번호/명"_s, Accept);
    form.row();
    addRange(form, u"회원번호/명"_s, Member);
    form.row();
    // The hotel and product combos sit on the last search row. Their codes are stored at search
    // time and filter the master query.
    form.field(u"호텔구분"_s, wcbUpjangCode).field(u"상품구분"_s, wcbCommodityType).stretch();

    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    rgrGrid->setColumns({
        {.title = u"접수No"_s, .fieldName = u"ACCEPT_NO"_s, .width = 50, .alignment = right},
        {.title = u"회원No"_s, .fieldName = u"MEMBER_NO"_s, .width = 80},
        {.title = u"회원명"_s, .fieldName = u"MEMBER_NAME"_s, .width = 80},
        {.title = u"상품구분"_s, .fieldName = u"COMMODITY_TYPE"_s, .width = 55, .alignment = Qt::AlignCenter},
        {.title = u"순위"_s, .fieldName = u"LOT_RANK"_s, .width = 40, .alignment = right},
        {.title = u"점수"_s, .fieldName = u"LOT_SCORE"_s, .width = 50, .alignment = right},
        {.title = u"접수자명"_s, .fieldName = u"ACCEPT_NAME"_s, .width = 80},
        framework::hiddenColumn("전화번호", "GUEST_TEL_NO"),
        framework::hiddenColumn("휴대폰", "MOBILE_NO"),
        framework::hiddenColumn("E-Mail", "E_MAIL"),
        framework::hiddenColumn("우편번호", "ZIP_CODE"),
        framework::hiddenColumn("주소1", "ADDRESS1"),
        framework::hiddenColumn("주소2", "ADDRESS2"),
        framework::hiddenColumn("예약방법", "RSV_WAY_NAME"),
        framework::hiddenColumn("비고", "REMARKS"),
    });
    // The screen lists by rank, then by score from highest. The print orders by application number
    // instead.
    SetDefaultOrder(u" order by LOT_RANK, LOT_SCORE desc"_s);

    rgrSub->setColumns({
        {.title = u"발생일자"_s, .fieldName = u"APP_DATE"_s, .width = 75, .displayFormat = u"####-##-##"_s},
        {.title = u"회원번호"_s, .fieldName = u"MEMBER_NO"_s, .width = 80},
        {.title = u"회원명"_s, .fieldName = u"MEMBER_NAME"_s, .width = 80},
        {.title = u"추첨기준명"_s, .fieldName = u"LOT_CODE_NAME"_s, .width = 140},
        framework::hiddenColumn("점수", "LOT_SCORE"),
    });
    // APP_DATE is today's date, cast to eight characters like the other dates. The criterion is
    // found through the application's rank in CF010DT. The left joins keep an application with no
    // rank or no matching code, leaving LOT_CODE_NAME null.
    qrySub.setSql(u"SELECT CAST(:today AS VARCHAR(8)) AS APP_DATE, C1.MEMBER_NO, B1.MEMBER_NAME, Z1.DETAIL_NAME AS "
                  u"LOT_CODE_NAME,\n"
                  "       C1.LOT_SCORE\n"
                  "  FROM CF020MS C1\n"
                  "  JOIN BB010MS B1 ON B1.MEMBER_NO = C1.MEMBER_NO\n"
                  "  LEFT JOIN CF010DT T1 ON T1.LOT_CNT = C1.LOT_CNT AND T1.LOT_RANK = C1.LOT_RANK\n"
                  "  LEFT JOIN ZX010MS Z1 ON Z1.HEAD = 'C0205' AND Z1.DETAIL = T1.LOT_CODE\n"
                  " WHERE C1.LOT_CNT = :lot_cnt AND C1.ACCEPT_NO = :accept_no"_s);

    // The score event grid is built in code. It is placed only when panInfo has a box layout, and
    // otherwise it stays unplaced.
    rgrDetail = new widgets::Grid(panInfo);
    rgrDetail->setObjectName(u"rgrDetail"_s);
    rgrDetail->setRowSelect(true);
    rgrDetail->setColumns({
        framework::hiddenColumn("접수번호", "ACCEPT_NO"),
        {.title = u"사용일자"_s, .fieldName = u"APP_DATE"_s, .width = 75, .displayFormat = u"####-##-##"_s},
        {.title = u"회원번호"_s, .fieldName = u"APP_MEMBER_NO"_s, .width = 80},
        {.title = u"회원명"_s, .fieldName = u"MEMBER_NAME"_s, .width = 80},
        {.title = u"점수기준명"_s, .fieldName = u"LOT_CODE_NAME"_s, .width = 140},
        {.title = u"점수"_s, .fieldName = u"LOT_SCORE"_s, .width = 45, .alignment = right},
    });
    // Parented to the form, so Qt deletes it with the screen.
    cdsDetail = new data::ClientDataSet(this);
    cdsDetail->setObjectName(u"cdsDetail"_s);
    // The events of one application, in KEY_SEQ order.
    qryDetail.setSql(EventColumns + u"   AND E.ACCEPT_NO = :accept_no\n ORDER BY E.KEY_SEQ"_s);
    if (auto *box = qobject_cast<QBoxLayout *>(panInfo->layout())) {
        auto *caption = new QLabel(u"점수 세부 내역"_s, panInfo);
        // The caption goes at index 1 and the grid at index 2 with stretch 1, so the grid takes
        // the panel's spare height.
        box->insertWidget(1, caption);
        box->insertWidget(2, rgrDetail, 1);
    }

    panInfo->show();
    framework::FormBuilder detail(panInfo2);
    detail.field(u"예약방법"_s, detailLabel("wlbRsvWay", "RSV_WAY_NAME")).row();
    detail.field(u"전화번호"_s, detailLabel("wlbGuestTelNo", "GUEST_TEL_NO"))
        .add(detailLabel("wlbMobileNo", "MOBILE_NO"))
        .row();
    detail.field(u"E-Mail"_s, detailLabel("wlbEMail", "E_MAIL"), 2).row();
    detail.field(u"주소"_s, detailLabel("wlbZipCode", "ZIP_CODE")).row();
    addAddressLines(detail);
    detail.field(u"비고"_s, detailLabel("wlbRemarks", "REMARKS"), 2).stretch();
}

// Joining only wish number 1 means an application without that wish is left out. It also makes the
// hotel filter test the first wish's UPJANG_CODE. The range filters come from the live fields,
// while the round, hotel and product come from the values stored by the search.
QString TfrmCFS030::statement() const
{
    QString sql = u"SELECT C1.ACCEPT_NO, C1.MEMBER_NO, B1.MEMBER_NAME, B1.COMMODITY_TYPE, C1.LOT_RANK, C1.LOT_SCORE,\n"
                  "       C1.ACCEPT_NAME, "_s +
                  lottery::personalColumn("GUEST_TEL_NO") + u", "_s + lottery::personalColumn("MOBILE_NO") + u", "_s +
                  lottery::personalColumn("E_MAIL") + u", C1.ZIP_CODE,\n       "_s +
                  lottery::personalColumn("ADDRESS1") + u", "_s + lottery::personalColumn("ADDRESS2") +
                  u", Z1.DETAIL_NAME AS RSV_WAY_NAME, C1.REMARKS\n"
                  "  FROM CF020MS C1\n"
                  "  JOIN CF020DT D1 ON D1.LOT_CNT = C1.LOT_CNT AND D1.ACCEPT_NO = C1.ACCEPT_NO AND D1.WISH_CNT = 1\n"
                  "  JOIN BB010MS B1 ON B1.MEMBER_NO = C1.MEMBER_NO\n"
                  "  JOIN ZX010MS Z1 ON Z1.HEAD = :ghnRsvWay AND Z1.DETAIL = C1.RSV_WAY\n"
                  " WHERE C1.LOT_CNT = :lot_cnt AND C1.ACCEPT_NO > 0\n"_s;
    if (!rangeText(Accept, false).isEmpty()) sql += u"   AND C1.ACCEPT_NO >= :accept_from\n"_s;
    if (!rangeText(Accept, true).isEmpty()) sql += u"   AND C1.ACCEPT_NO <= :accept_to\n"_s;
    if (!rangeText(Member, false).isEmpty()) sql += u"   AND C1.MEMBER_NO >= :member_from\n"_s;
    if (!rangeText(Member, true).isEmpty()) sql += u"   AND C1.MEMBER_NO <= :member_to\n"_s;
    // The member's current product, not the one stored with the wishes.
    if (!m_product.isEmpty()) sql += u"   AND B1.COMMODITY_TYPE = :commodity_type\n"_s;
    if (!m_upjang.isEmpty()) sql += u"   AND D1.UPJANG_CODE = :Upjang_Code\n"_s;
    return wrapped(sql);
}

// Mirrors statement(): each optional placeholder is bound under the same emptiness test that added
// it. Application numbers are bound as integers, member numbers as text, and lot_cnt is always
// bound.
void TfrmCFS030::bindParams(db::Query &query) const
{
    query.setParam(u"ghnRsvWay"_s, u"C0017"_s);
    query.setParam(u"lot_cnt"_s, SafeStrToInt64(m_lotCnt));
    const QString af = rangeText(Accept, false), at = rangeText(Accept, true);
    const QString mf = rangeText(Member, false), mt = rangeText(Member, true);
    if (!af.isEmpty()) query.setParam(u"accept_from"_s, SafeStrToInt64(af));
    if (!at.isEmpty()) query.setParam(u"accept_to"_s, SafeStrToInt64(at));
    if (!mf.isEmpty()) query.setParam(u"member_from"_s, mf);
    if (!mt.isEmpty()) query.setParam(u"member_to"_s, mt);
    if (!m_product.isEmpty()) query.setParam(u"commodity_type"_s, m_product);
    if (!m_upjang.isEmpty()) query.setParam(u"Upjang_Code"_s, m_upjang);
}

// The round and codes are stored before statement() and bindParams, both of which read them.
void TfrmCFS030::bbtSearchClick()
{
    clearDetailLabels();
    lookUpRoundField(false);
    if (wlbLotCnt->text().isEmpty()) fail(u"추첨 회차을(를) 정확히 입력하십시오."_s, wedLotCnt);
    checkRange(Accept, u"입력번호을(를) 정확히 입력하십시오."_s);
    checkRange(Member, u"회원번호을(를) 정확히 입력하십시오."_s);
    m_lotCnt = wedLotCnt->text().trimmed();
    m_upjang = wcbUpjangCode->code();
    m_product = wcbCommodityType->code();
    qryQuery.setSql(statement());
    bindParams(qryQuery);
    TfrmCZS010::bbtSearchClick();
    rgrGridRowChange();
}

// Refills the criterion and event grids first, then lets the base handle the row change.
void TfrmCFS030::rgrGridRowChange()
{
    refillCriterion();
    LotInquiry::rgrGridRowChange();
}

// Clears both lower grids when there is no valid row or no search yet. Otherwise it reopens them
// for the current application. today is bound again on each call, so the date shown is the one at
// the time of the row change.
void TfrmCFS030::refillCriterion()
{
    const int row = rgrGrid->currentRow();
    if (row < 0 || row >= rgrGrid->rowCount() || m_lotCnt.isEmpty()) {
        cdsSub->close();
        rgrSub->clear();
        cdsDetail->close();
        rgrDetail->clear();
        return;
    }
    const QVariant acceptNo = rgrGrid->value(row, u"ACCEPT_NO"_s);
    qrySub.setParam(u"today"_s, GetToday());
    qrySub.setParam(u"lot_cnt"_s, SafeStrToInt64(m_lotCnt));
    qrySub.setParam(u"accept_no"_s, acceptNo);
    OpenGridQuery(qrySub, *cdsSub, *rgrSub);
    qryDetail.setParam(u"ghnLotCode"_s, u"C0205"_s);
    qryDetail.setParam(u"lot_cnt"_s, SafeStrToInt64(m_lotCnt));
    qryDetail.setParam(u"accept_no"_s, acceptNo);
    OpenGridQuery(qryDetail, *cdsDetail, *rgrDetail);
}

// Does nothing until a search has stored a round.
void TfrmCFS030::printList(bool preview)
{
    if (m_lotCnt.isEmpty()) return;
    // The deleter runs when the function returns, however it exits.
    std::unique_ptr<TfrmCFP030, ClosePrintForm> form(new TfrmCFP030(shared::EmpNo, &qryQuery.database()));
    form->qrlCondition->caption = u"* 추첨회차 : "_s + wlbStatusCode->text() + u", 접수번호/명 : "_s +
                                  rangeCondition(Accept) + u", 회원번호/명 : "_s + rangeCondition(Member) +
                                  u", 호텔구분 : "_s + wcbUpjangCode->currentText() + u", 상품구분 : "_s +
                                  wcbCommodityType->currentText();
    framework::WaitCursor wait;
    // On paper in application-number order, unlike the screen.
    form->qryQuery->setSql(statement() + u" ORDER BY ACCEPT_NO"_s);
    bindParams(*form->qryQuery);
    // All score events of the round, sorted by ACCEPT_NO first to match the master's order for the
    // print's ACCEPT_NO link.
    form->qrySub->setSql(EventColumns + u" ORDER BY E.ACCEPT_NO, E.KEY_SEQ"_s);
    form->qrySub->setParam(u"ghnLotCode"_s, u"C0205"_s);
    form->qrySub->setParam(u"lot_cnt"_s, SafeStrToInt64(m_lotCnt));
    form->Run(u"ACCEPT_NO"_s, u"ACCEPT_NO"_s, PdfPath, preview);
}
