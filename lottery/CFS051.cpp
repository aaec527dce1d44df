/*
 * Lists a lottery round's applications that have wishes at the chosen hotel, with how many of
 * those wishes won, limited to a won-count range and to optional applicant and member ranges. A
 * search checks the fields, stores them in m_p, and then builds the statement and its parameters
 * from that stored copy. The list, each row's wish grid and the printout therefore all use the
 * same conditions. Moving to another row reloads the wish grid from qrySub for that application
 * and fills the address labels. Printing reuses the list statement, ordered by application number,
 * with every wish of the round as its detail.
 */
#include "lottery/CFS051.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/GridColumns.h"
#include "lottery/CFP051.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Scale.h"

#include <QLabel>

#include <memory>

using namespace Qt::StringLiterals;
using framework::make;
using lottery::RangeLookup;

namespace
{

// Characters 3 to 10 of the stored reservation number: the number as shown.
const QString CFS051WishColumns =
    u"SELECT D1.ACCEPT_NO, D1.WISH_CNT, D1.COMMODITY_TYPE, D1.ROOM_TYPE, D1.CHECKIN_DATE,\n"
    "       D1.NIGHTS, D1.CHECKOUT_DATE, SUBSTR(D1.RSV_NO, 3, 8) AS RSV_NO, D1.WIN_YN"_s;

} // namespace

TfrmCFS051::TfrmCFS051(QWidget *parent) : LotInquiry(parent, u"frmCFS051"_s, u"추첨 접수자 결과 조회"_s)
{
    makeCombos(true, true);
    Accept = makeRange(RangeLookup::Kind::Applicant, "wedAcceptBgn", "wedAcceptEnd", "sbtAcceptBgn", "sbtAcceptEnd",
                       "wlbAcceptBgn", "wlbAcceptEnd", 20);
    Member = makeRange(RangeLookup::Kind::Member, "wedMemberBgn", "wedMemberEnd", "sbtMemberBgn", "sbtMemberEnd",
                       "wlbMemberBgn", "wlbMemberEnd", 10);
    wedWinCntBgn = make<widgets::Edit>(panSearch, "wedWinCntBgn");
    wedWinCntEnd = make<widgets::Edit>(panSearch, "wedWinCntEnd");
    // Each bound takes two characters at most, so once the search has checked that it holds only
    // digits it lies between 0 and 99.
    for (widgets::Edit *e : {wedWinCntBgn, wedWinCntEnd}) {
        e->setMaxLength(2);
        widgets::setDesignedWidth(e, 30);
    }
    // The default range of 0 to 4 includes applications that won nothing.
    wedWinCntBgn->setText(u"0"_s);
    wedWinCntEnd->setText(u"4"_s);
    framework::FormBuilder form(searchFields);
    addRoundField(form, u"* 추첨회차"_s);
    form.field(u"* 당첨수"_s, wedWinCntBgn).add(new QLabel(u"~"_s, panSearch)).add(wedWinCntEnd).row();
    addRange(form, u"접수번호/명"_s, Accept);
    form.row();
    addRange(form, u"회원번호/명"_s, Member);
    form.row();
    form.field(u"호텔구분"_s, wcbUpjangCode)
        .field(u"상품구분"_s, wcbCommodityType)
        .field(u"객실유형"_s, wcbRoomType)
        .stretch();

    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    // The contact and address columns are hidden but still fetched, so fields such as ZIP_CODE
    // stay in each row, where rgrGridRowChange reads them.
    rgrGrid->setColumns({
        {.title = u"접수번호"_s, .fieldName = u"ACCEPT_NO"_s, .width = 55, .alignment = right},
        {.title = u"회원번호"_s, .fieldName = u"MEMBER_NO"_s, .width = 80},
        {.title = u"회원명"_s, .fieldName = u"MEMBER_NAME"_s, .width = 80},
        {.title = u"전화번호"_s, .fieldName = u"GUEST_TEL_NO"_s, .width = 100},
        {.title = u"휴대폰"_s, .fieldName = u"MOBILE_NO"_s, .width = 100},
        {.title = u"예약방법"_s, .fieldName = u"RSV_WAY_NAME"_s, .width = 60},
        {.title = u"접수일자"_s, .fieldName = u"ACCEPT_DATE"_s, .width = 75, .displayFormat = u"####-##-##"_s},
        {.title = u"접수자명"_s, .fieldName = u"ACCEPT_NAME"_s, .width = 80},
        {.title = u"점수"_s, .fieldName = u"LOT_SCORE"_s, .width = 45, .alignment = right},
        {.title = u"등수"_s, .fieldName = u"LOT_RANK"_s, .width = 40, .alignment = right},
        framework::hiddenColumn("Fax", "FAX_NO"),
        framework::hiddenColumn("E-Mail", "E_MAIL"),
        framework::hiddenColumn("E-Mail_YN", "E_MAIL_YN"),
        framework::hiddenColumn("우편번호", "ZIP_CODE"),
        framework::hiddenColumn("주소1", "ADDRESS1"),
        framework::hiddenColumn("주소2", "ADDRESS2"),
        framework::hiddenColumn("비고", "REMARKS"),
    });
    // The wish grid shows one row per wish of the selected application, and the hidden ACCEPT_NO
    // keeps the application number in each row.
    rgrSub->setColumns({
        {.title = u"차수"_s, .fieldName = u"WISH_CNT"_s, .width = 35, .alignment = Qt::AlignCenter},
        {.title = u"상품구분"_s, .fieldName = u"COMMODITY_TYPE"_s, .width = 55, .alignment = Qt::AlignCenter},
        {.title = u"객실유형"_s, .fieldName = u"ROOM_TYPE"_s, .width = 55, .alignment = Qt::AlignCenter},
        {.title = u"입실일자"_s, .fieldName = u"CHECKIN_DATE"_s, .width = 75, .displayFormat = u"####-##-##"_s},
        {.title = u"박수"_s, .fieldName = u"NIGHTS"_s, .width = 35, .alignment = right},
        {.title = u"퇴실일자"_s, .fieldName = u"CHECKOUT_DATE"_s, .width = 75, .displayFormat = u"####-##-##"_s},
        {.title = u"예약번호"_s, .fieldName = u"RSV_NO"_s, .width = 65},
        {.title = u"당첨"_s, .fieldName = u"WIN_YN"_s, .width = 35, .alignment = Qt::AlignCenter},
        {.title = u"라온채신청"_s, .fieldName = u"RAO_ACCEPT_YN"_s, .width = 60, .alignment = Qt::AlignCenter},
        {.title = u"라온채확정"_s, .fieldName = u"RAO_YN"_s, .width = 60, .alignment = Qt::AlignCenter},
        {.title = u"리모델링객실신청여부"_s, .fieldName = u"REMODEL_YN"_s, .width = 110, .alignment = Qt::AlignCenter},
        framework::hiddenColumn("접수번호", "ACCEPT_NO"),
    });
    // The query is prepared once, and rgrGridRowChange binds the round and the application before
    // each opening. Wishes come in wish order, and the reservation number is cut the same way as
    // in CFS051WishColumns.
    qrySub.setSql(
        u"SELECT D1.WISH_CNT, D1.COMMODITY_TYPE, D1.ROOM_TYPE, D1.CHECKIN_DATE, D1.NIGHTS, D1.CHECKOUT_DATE,\n"
        "       SUBSTR(D1.RSV_NO, 3, 8) AS RSV_NO, D1.WIN_YN, D1.RAO_ACCEPT_YN, D1.RAO_YN, D1.REMODEL_YN,\n"
        "       D1.ACCEPT_NO\n"
        "  FROM CF020DT D1\n"
        " WHERE D1.LOT_CNT = :Lot_Cnt AND D1.ACCEPT_NO = :Accept_No\n"
        " ORDER BY D1.WISH_CNT"_s);

    panInfo->show();
    framework::FormBuilder detail(panInfo2);
    // The zip label is kept as a member so that each row change can write the zip in dashed form.
    wlbZipCode = detailLabel("wlbZipCode", "ZIP_CODE");
    detail.field(u"주소"_s, wlbZipCode).add(detailLabel("wlbAddress1", "ADDRESS1"), 2).row();
    detail.add(new QLabel(panInfo2)).add(detailLabel("wlbAddress2", "ADDRESS2"), 3).row();
    detail.field(u"E-Mail"_s, detailLabel("wlbEMail", "E_MAIL"), 3).row();
    detail.field(u"비고"_s, detailLabel("wlbRemarks", "REMARKS"), 3).stretch();
}

void TfrmCFS051::roundShown()
{
    // The applications belong to the round: look them up again in it.
    for (widgets::Edit *e : {Accept.from, Accept.to})
        edtExit(e);
}

QString TfrmCFS051::statement() const
{
    // For each application, this counts its wishes at the chosen hotel that are marked won; wishes
    // marked Y, N and Y count 2. The room type and product narrow the wishes counted only when
    // they are chosen.
    QString won = u"SELECT LOT_CNT, ACCEPT_NO, SUM(CASE WHEN WIN_YN = 'Y' THEN 1 ELSE 0 END) AS WIN_CNT\n"
                  "               FROM CF020DT\n"
                  "              WHERE LOT_CNT = :Lot_Cnt AND UPJANG_CODE = :Upjang_Code\n"_s;
    if (!m_p.roomType.isEmpty()) won += u"                AND ROOM_TYPE = :Room_Type\n"_s;
    if (!m_p.product.isEmpty()) won += u"                AND COMMODITY_TYPE = :Commodity_Type\n"_s;
    won += u"              GROUP BY LOT_CNT, ACCEPT_NO"_s;
    // The inner join on that count keeps only applications with at least one wish matching the
    // hotel and filters, so an application with no such wish is not listed even when the range
    // starts at 0. The won-count bounds are inclusive: 1 to 2 keeps counts 1 and 2.
    QString sql = u"SELECT C1.ACCEPT_NO, C1.MEMBER_NO, B1.MEMBER_NAME, "_s + lottery::personalColumn("GUEST_TEL_NO") +
                  u", "_s + lottery::personalColumn("MOBILE_NO") +
                  u",\n       Z1.DETAIL_NAME AS RSV_WAY_NAME, C1.ACCEPT_DATE, C1.ACCEPT_NAME, C1.LOT_SCORE, "
                  "C1.LOT_RANK, C1.FAX_NO,\n       "_s +
                  lottery::personalColumn("E_MAIL") + u", C1.E_MAIL_YN, C1.ZIP_CODE, "_s +
                  lottery::personalColumn("ADDRESS1") + u", "_s + lottery::personalColumn("ADDRESS2") +
                  u", C1.REMARKS\n"
                  "  FROM CF020MS C1\n"
                  "  JOIN ("_s +
                  won +
                  u") W ON W.LOT_CNT = C1.LOT_CNT AND W.ACCEPT_NO = C1.ACCEPT_NO\n"
                  "  JOIN BB010MS B1 ON B1.MEMBER_NO = C1.MEMBER_NO\n"
                  "  JOIN ZX010MS Z1 ON Z1.HEAD = :ghnRsvWay AND Z1.DETAIL = C1.RSV_WAY\n"
                  " WHERE C1.LOT_CNT = :Lot_Cnt AND C1.ACCEPT_NO > 0\n"
                  "   AND W.WIN_CNT >= :Win_Bgn AND W.WIN_CNT <= :Win_End\n"_s;
    // Each range bound adds its condition only when it is filled, so an empty side leaves that end
    // open. bindParams must set the same names under the same tests.
    if (!m_p.acceptBgn.isEmpty()) sql += u"   AND C1.ACCEPT_NO >= :Accept_Bgn\n"_s;
    if (!m_p.acceptEnd.isEmpty()) sql += u"   AND C1.ACCEPT_NO <= :Accept_End\n"_s;
    if (!m_p.memberBgn.isEmpty()) sql += u"   AND C1.MEMBER_NO >= :Member_Bgn\n"_s;
    if (!m_p.memberEnd.isEmpty()) sql += u"   AND C1.MEMBER_NO <= :Member_End\n"_s;
    return wrapped(sql);
}

void TfrmCFS051::bindParams(db::Query &query) const
{
    // This code picks the ZX010MS rows whose DETAIL_NAME becomes RSV_WAY_NAME for each
    // application's reservation way.
    query.setParam(u"ghnRsvWay"_s, u"C0017"_s);
    // The round and the won-count bounds go through SafeStrToInt64, while the member bounds below
    // are bound as text, unlike the numeric application bounds.
    query.setParam(u"Lot_Cnt"_s, SafeStrToInt64(m_p.lotCnt));
    query.setParam(u"Upjang_Code"_s, m_p.upjang);
    query.setParam(u"Win_Bgn"_s, SafeStrToInt64(m_p.winBgn));
    query.setParam(u"Win_End"_s, SafeStrToInt64(m_p.winEnd));
    // Each optional parameter is set under the same emptiness test that put its placeholder into
    // statement().
    if (!m_p.roomType.isEmpty()) query.setParam(u"Room_Type"_s, m_p.roomType);
    if (!m_p.product.isEmpty()) query.setParam(u"Commodity_Type"_s, m_p.product);
    if (!m_p.acceptBgn.isEmpty()) query.setParam(u"Accept_Bgn"_s, SafeStrToInt64(m_p.acceptBgn));
    if (!m_p.acceptEnd.isEmpty()) query.setParam(u"Accept_End"_s, SafeStrToInt64(m_p.acceptEnd));
    if (!m_p.memberBgn.isEmpty()) query.setParam(u"Member_Bgn"_s, m_p.memberBgn);
    if (!m_p.memberEnd.isEmpty()) query.setParam(u"Member_End"_s, m_p.memberEnd);
}

void TfrmCFS051::bbtSearchClick()
{
    clearDetailLabels();
    // The round field is looked up and refreshed before its label is tested below.
    lookUpRoundField(false);
    refreshRound();
    if (wlbLotCnt->text().isEmpty()) fail(u"추첨 회차을(를) 정확히 입력하십시오."_s, wedLotCnt);
    checkRange(Accept, u"접수번호을(를) 정확히 입력하십시오."_s);
    checkRange(Member, u"회원번호을(를) 정확히 입력하십시오."_s);
    const QString winBgn = wedWinCntBgn->text().trimmed(), winEnd = wedWinCntEnd->text().trimmed();
    // Both bounds must be non-empty and all digits. After that, the begin bound may not exceed the
    // end: 3 to 1 is refused, while 2 to 2 is accepted.
    for (widgets::Edit *e : {wedWinCntBgn, wedWinCntEnd})
        if (!IsAllDigits(e->text().trimmed()) || e->text().trimmed().isEmpty())
            fail(u"당첨수을(를) 정확히 입력하십시오."_s, e);
    if (SafeStrToInt64(winBgn) > SafeStrToInt64(winEnd)) fail(u"조회 범위를 정확히 입력하십시오."_s, wedWinCntBgn);
    // The checked fields are stored here, and statement(), bindParams(), the row change and
    // printing read only this copy. Editing the fields afterwards has no effect until the next
    // search.
    m_p = {wedLotCnt->text().trimmed(),
           rangeText(Accept, false),
           rangeText(Accept, true),
           rangeText(Member, false),
           rangeText(Member, true),
           wcbUpjangCode->code(),
           wcbRoomType->code(),
           wcbCommodityType->code(),
           winBgn,
           winEnd};
    qryQuery.setSql(statement());
    bindParams(qryQuery);
    // The list runs through TfrmCZS010's search, and then the wish grid is loaded for whichever
    // row is current.
    TfrmCZS010::bbtSearchClick();
    rgrGridRowChange();
}

void TfrmCFS051::rgrGridRowChange()
{
    LotInquiry::rgrGridRowChange();
    const int row = rgrGrid->currentRow();
    // With no row or no searched round, the wish grid is closed and cleared instead of queried.
    if (row < 0 || row >= rgrGrid->rowCount() || m_p.lotCnt.isEmpty()) {
        cdsSub->close();
        rgrSub->clear();
        return;
    }
    qrySub.setParam(u"Lot_Cnt"_s, SafeStrToInt64(m_p.lotCnt));
    qrySub.setParam(u"Accept_No"_s, rgrGrid->value(row, u"ACCEPT_NO"_s));
    OpenGridQuery(qrySub, *cdsSub, *rgrSub);
    const QString zip = db::variantText(rgrGrid->value(row, u"ZIP_CODE"_s));
    // A six-character zip is shown as three characters, a dash and three more, so 123456 becomes
    // 123-456. Any other length is shown as stored.
    wlbZipCode->setText(zip.size() == 6 ? zip.left(3) + u"-"_s + zip.mid(3) : zip);
}

void TfrmCFS051::printList(bool preview)
{
    // Nothing is printed until a search has set the round.
    if (m_p.lotCnt.isEmpty()) return;
    std::unique_ptr<TfrmCFP051, ClosePrintForm> form(new TfrmCFP051(shared::EmpNo, &qryQuery.database()));
    // The product shown and the won-count range searched, each under its own name.
    form->qrlCondition->caption =
        u"* 추첨회차 : "_s + wlbStatusCode->text() + u", 접수번호/명 : "_s + rangeCondition(Accept) +
        u", 회원번호/명 : "_s + rangeCondition(Member) + u", 호텔구분 : "_s + wcbUpjangCode->currentText() +
        u", 상품구분 : "_s + wcbCommodityType->currentText() + u", 당첨수 : "_s + FormatPeriod(m_p.winBgn, m_p.winEnd);
    framework::WaitCursor wait;
    // The printout uses the same conditions as the list, ordered by application so the detail can
    // follow each master row.
    form->qryQuery->setSql(statement() + u" ORDER BY ACCEPT_NO"_s);
    bindParams(*form->qryQuery);
    // The detail holds every wish of the round, not only those of the listed applications, ordered
    // by application and then wish. Run receives ACCEPT_NO as both key fields.
    form->qrySub->setSql(CFS051WishColumns + u"\n  FROM CF020DT D1\n WHERE D1.LOT_CNT = :Lot_Cnt\n"
                                             " ORDER BY D1.ACCEPT_NO, D1.WISH_CNT"_s);
    form->qrySub->setParam(u"Lot_Cnt"_s, SafeStrToInt64(m_p.lotCnt));
    form->Run(u"ACCEPT_NO"_s, u"ACCEPT_NO"_s, PdfPath, preview);
}
