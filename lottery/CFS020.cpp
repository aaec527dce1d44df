/*
 * Searches a round's applications and shows each one's wishes and contact details. A search first
 * copies the fields into m_params. The same stored values then feed the filter text from
 * conditions(), the bindings from bindParams, the internet count, the wish query on row change and
 * the print. Joins ends in a WHERE clause, so every query built on it appends AND lines after it.
 * printList does nothing until a search has stored a round number.
 */
#include "lottery/CFS020.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/GridColumns.h"
#include "lottery/CFP020.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Query.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QLabel>
#include <QLayout>

#include <memory>

using namespace Qt::StringLiterals;
using framework::make;
using lottery::RangeLookup;

namespace
{

// "yy/mm/dd hh24:mi, " and the employee's name, from the stored stamp.
QString changedBy(const char *row, const char *emp)
{
    // The row alias fills %1 and the employee alias fills %2, so any query using this must join
    // the employee table under that alias. Characters 3–4, 6–7, 9–10 and 12–16 of U_DATE are
    // taken. This assumes separators sit at positions 5, 8 and 11 of the stamp.
    return u"SUBSTR(%1.U_DATE, 3, 2) || '/' || SUBSTR(%1.U_DATE, 6, 2) || '/' || SUBSTR(%1.U_DATE, 9, 2) || ' ' || "
           "SUBSTR(%1.U_DATE, 12, 5) || ', ' || %2.EMP_NAME"_s.arg(QLatin1String(row), QLatin1String(emp));
}

QString applicationColumns()
{
    // RSV_WAY_NAME comes from the code-table join and U_INFO from changedBy. Both aliases match
    // field names used by the grid columns and detail labels.
    return u"SELECT C1.ACCEPT_NO, C1.ACCEPT_DATE, C1.MEMBER_NO, B1.MEMBER_NAME, C1.ACCEPT_NAME, C1.FAX_NO,\n"
           "       "_s +
           lottery::personalColumn("MOBILE_NO") + u", "_s + lottery::personalColumn("GUEST_TEL_NO") + u", "_s +
           lottery::personalColumn("E_MAIL") + u", C1.E_MAIL_YN, C1.ZIP_CODE,\n       "_s +
           lottery::personalColumn("ADDRESS1") + u", "_s + lottery::personalColumn("ADDRESS2") +
           u", Z1.DETAIL_NAME AS RSV_WAY_NAME, C1.REMARKS,\n       "_s + changedBy("C1", "A1") + u" AS U_INFO\n"_s;
}

// Inner joins drop any application whose member, updating employee or reservation-way code has no
// matching row. ACCEPT_NO > 0 leaves out numbers of zero or below.
const QString Joins = u"  FROM CF020MS C1\n"
                      "  JOIN BB010MS B1 ON B1.MEMBER_NO = C1.MEMBER_NO\n"
                      "  JOIN ZA010MS A1 ON A1.EMP_NO = C1.U_EMP_NO\n"
                      "  JOIN ZX010MS Z1 ON Z1.HEAD = :ghnRsvWay AND Z1.DETAIL = C1.RSV_WAY\n"
                      " WHERE C1.LOT_CNT = :lot_cnt AND C1.ACCEPT_NO > 0\n"_s;

// Parameter names in the order of m_params.
const char *const ParamNames[] = {"accept_no_from",   "accept_no_to",   "member_no_from", "member_no_to",
                                  "accept_date_from", "accept_date_to", "lot_cnt"};
// Filters[i] pairs with m_params[i] and ParamNames[i] for i below 6. lot_cnt has no filter entry
// because Joins already tests it.
const char *const Filters[] = {"C1.ACCEPT_NO >= :accept_no_from",     "C1.ACCEPT_NO <= :accept_no_to",
                               "C1.MEMBER_NO >= :member_no_from",     "C1.MEMBER_NO <= :member_no_to",
                               "C1.ACCEPT_DATE >= :accept_date_from", "C1.ACCEPT_DATE <= :accept_date_to"};

} // namespace

// The search panel holds the round field, the application date range and two lookup ranges. The
// button panel gets the internet count label.
TfrmCFS020::TfrmCFS020(QWidget *parent) : LotInquiry(parent, u"frmCFS020"_s, u"추첨 접수자 조회"_s)
{
    // The date fields and their labels are members because edtChange, the search and the print
    // read them directly.
    wmeAcceptDateFrom = make<widgets::MaskEdit>(panSearch, "wmeAcceptDateFrom");
    wlbAcceptDateFrom = make<widgets::Label>(panSearch, "wlbAcceptDateFrom");
    wmeAcceptDateTo = make<widgets::MaskEdit>(panSearch, "wmeAcceptDateTo");
    wlbAcceptDateTo = make<widgets::Label>(panSearch, "wlbAcceptDateTo");
    Accept = makeRange(RangeLookup::Kind::Applicant, "wedAcceptFrom", "wedAcceptTo", "sbtAcceptFrom", "sbtAcceptTo",
                       "wlbAcceptFrom", "wlbAcceptTo", 20);
    Member = makeRange(RangeLookup::Kind::Member, "wedMemberFrom", "wedMemberTo", "sbtMemberFrom", "sbtMemberTo",
                       "wlbMemberFrom", "wlbMemberTo", 10);
    Member.completeShort = true;
    Member.lookupEndOnChange = true;
    framework::FormBuilder form(searchFields);
    addRoundField(form, u"* 추첨회차"_s);
    form.field(u"신청일자"_s, wmeAcceptDateFrom)
        .add(wlbAcceptDateFrom)
        .add(new QLabel(u"~"_s, panSearch))
        .add(wmeAcceptDateTo)
        .add(wlbAcceptDateTo)
        .row();
    addRange(form, u"접수번호/명"_s, Accept);
    form.row();
    addRange(form, u"회원번호/명"_s, Member);
    form.stretch();

    auto *internet = new QLabel(u"인터넷접수"_s, panButtons);
    lbl_InCnt = new QLabel(panButtons);
    lbl_InCnt->setObjectName(u"lbl_InCnt"_s);
    lbl_InCnt->setMinimumWidth(50);
    // If the button panel has no layout, the count label is still created but is not placed
    // anywhere.
    if (panButtons->layout()) {
        panButtons->layout()->addWidget(internet);
        panButtons->layout()->addWidget(lbl_InCnt);
    }

    // Hidden columns keep fields that appear only in the detail panel below, such as FAX_NO, the
    // addresses and REMARKS.
    rgrGrid->setColumns({
        {.title = u"접수No"_s,
         .fieldName = u"ACCEPT_NO"_s,
         .width = 50,
         .alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.title = u"접수일자"_s, .fieldName = u"ACCEPT_DATE"_s, .width = 75, .displayFormat = u"####-##-##"_s},
        {.title = u"회원No"_s, .fieldName = u"MEMBER_NO"_s, .width = 80},
        {.title = u"회원명"_s, .fieldName = u"MEMBER_NAME"_s, .width = 80},
        framework::hiddenColumn("접수자명", "ACCEPT_NAME"),
        framework::hiddenColumn("팩스번호", "FAX_NO"),
        {.title = u"휴대폰"_s, .fieldName = u"MOBILE_NO"_s, .width = 100},
        framework::hiddenColumn("자택전화", "GUEST_TEL_NO"),
        framework::hiddenColumn("E_MAIL", "E_MAIL"),
        framework::hiddenColumn("추첨 결과 E-Mail 요청 여부", "E_MAIL_YN"),
        framework::hiddenColumn("우편번호", "ZIP_CODE"),
        framework::hiddenColumn("주소1", "ADDRESS1"),
        framework::hiddenColumn("주소2", "ADDRESS2"),
        framework::hiddenColumn("예약방법", "RSV_WAY_NAME"),
        framework::hiddenColumn("비고", "REMARKS"),
        {.title = u"입력일시"_s, .fieldName = u"U_INFO"_s, .width = 150},
    });
    // The hidden ACCEPT_NO keeps the key of each wish row in the sub grid.
    rgrSub->setColumns({
        framework::hiddenColumn("접수번호", "ACCEPT_NO"),
        {.title = u"차수"_s, .fieldName = u"WISH_CNT"_s, .width = 35, .alignment = Qt::AlignCenter},
        {.title = u"유형"_s, .fieldName = u"ROOM_TYPE"_s, .width = 35},
        {.title = u"입실일자"_s, .fieldName = u"CHECKIN_DATE"_s, .width = 75, .displayFormat = u"####-##-##"_s},
        {.title = u"박수"_s, .fieldName = u"NIGHTS"_s, .width = 35, .alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.title = u"퇴실일자"_s, .fieldName = u"CHECKOUT_DATE"_s, .width = 75, .displayFormat = u"####-##-##"_s},
        {.title = u"당첨"_s, .fieldName = u"WIN_YN"_s, .width = 35, .alignment = Qt::AlignCenter},
        {.title = u"라온동신청"_s, .fieldName = u"RAO_ACCEPT_YN"_s, .width = 60, .alignment = Qt::AlignCenter},
        {.title = u"라온동확정"_s, .fieldName = u"RAO_YN"_s, .width = 60, .alignment = Qt::AlignCenter},
        {.title = u"입력일시"_s, .fieldName = u"U_INFO"_s, .width = 150},
    });
    // Takes the wishes of one application, in wish order. Rows whose UPJANG_CODE has no JA010MS
    // match are dropped by the inner join. Its two parameters are set in rgrGridRowChange.
    qrySub.setSql(u"SELECT D1.ACCEPT_NO, D1.WISH_CNT, D1.ROOM_TYPE, D1.CHECKIN_DATE, D1.NIGHTS, D1.CHECKOUT_DATE,\n"
                  "       D1.WIN_YN, D1.RAO_ACCEPT_YN, D1.RAO_YN, "_s +
                  changedBy("D1", "A1") +
                  u" AS U_INFO\n"
                  "  FROM CF020DT D1\n"
                  "  JOIN JA010MS J1 ON J1.UPJANG_CODE = D1.UPJANG_CODE\n"
                  "  JOIN ZA010MS A1 ON A1.EMP_NO = D1.U_EMP_NO\n"
                  " WHERE D1.LOT_CNT = :lot_cnt AND D1.ACCEPT_NO = :accept_no\n"
                  " ORDER BY D1.WISH_CNT"_s);

    // 상세 내역: labels filled by hint from the current application.
    panInfo->show();
    // The three labels kept as members are set again in rgrGridRowChange after the base call.
    // Their formatted text, and the weekday from a label with no field, is therefore what stays.
    framework::FormBuilder detail(panInfo2);
    wlbAcceptDate = detailLabel("wlbAcceptDate", "ACCEPT_DATE");
    wlbAcceptYoil = detailLabel("wlbAcceptYoil", nullptr);
    wlbZipCode = detailLabel("wlbZipCode", "ZIP_CODE");
    detail.field(u"접수일자"_s, wlbAcceptDate).add(wlbAcceptYoil).row();
    detail.field(u"접수자명"_s, detailLabel("wlbAcceptName", "ACCEPT_NAME")).row();
    detail.field(u"자택전화"_s, detailLabel("wlbGuestTelNo", "GUEST_TEL_NO")).row();
    detail.field(u"휴대폰"_s, detailLabel("wlbMobileNo", "MOBILE_NO")).row();
    detail.field(u"Fax"_s, detailLabel("wlbFaxNo", "FAX_NO")).row();
    detail.field(u"E-Mail"_s, detailLabel("wlbEMail", "E_MAIL")).add(detailLabel("wlbEMailYn", "E_MAIL_YN")).row();
    detail.field(u"주 소"_s, wlbZipCode).row();
    addAddressLines(detail);
    detail.field(u"비 고"_s, detailLabel("wlbRemarks", "REMARKS")).row();
    detail.field(u"예약방법"_s, detailLabel("wlbRsvWay", "RSV_WAY_NAME")).stretch();
}

// Calls the base first. Then, once the start date is a valid eight-digit date, the end date is
// copied from it so that a single day is searched unless the user widens it.
void TfrmCFS020::edtChange(QWidget *control)
{
    LotInquiry::edtChange(control);
    if (control == wmeAcceptDateFrom && IsValidDate8(wmeAcceptDateFrom->unmaskedText()))
        wmeAcceptDateTo->setText(wmeAcceptDateFrom->unmaskedText());
}

// Adds one AND line for each non-empty stored value among the first six. For example, only a
// member start gives "AND C1.MEMBER_NO >= :member_no_from". This matches bindParams, which binds
// the same non-empty entries.
QString TfrmCFS020::conditions() const
{
    QString sql;
    for (int i = 0; i < 6; ++i)
        if (!m_params[i].isEmpty()) sql += u"   AND "_s + QLatin1String(Filters[i]) + u"\n"_s;
    return sql;
}

// Application numbers (indexes 0 and 1) and the round (index 6) are bound as 64-bit integers.
// Member numbers and dates stay text. Empty entries are skipped, just as conditions() leaves out
// their filter.
void TfrmCFS020::bindParams(db::Query &query) const
{
    query.setParam(u"ghnRsvWay"_s, u"C0017"_s);
    for (int i = 0; i < 7; ++i) {
        if (m_params[i].isEmpty()) continue;
        // Application numbers compare as numbers.
        const bool number = i < 2 || i == 6;
        query.setParam(QLatin1String(ParamNames[i]),
                       number ? QVariant(SafeStrToInt64(m_params[i])) : QVariant(m_params[i]));
    }
}

// Validates first, then stores the fields, and only then builds and binds the query, because
// conditions() and bindParams read m_params.
void TfrmCFS020::bbtSearchClick()
{
    clearDetailLabels();
    lookUpRoundField(false);
    if (wlbLotCnt->text().isEmpty()) fail(u"추첨회차을(를) 정확히 입력하십시오."_s, wedLotCnt);
    checkRange(Accept, u"접수번호을(를) 정확히 입력하십시오."_s);
    checkRange(Member, u"회원번호을(를) 정확히 입력하십시오."_s);

    m_params[0] = rangeText(Accept, false);
    m_params[1] = rangeText(Accept, true);
    m_params[2] = rangeText(Member, false);
    m_params[3] = rangeText(Member, true);
    // One membership: every suffix up to "90" of the number given twice.
    if (!m_params[2].isEmpty() && m_params[2] == m_params[3]) m_params[3] = m_params[3].left(8) + u"90"_s;
    m_params[4] = wmeAcceptDateFrom->unmaskedText();
    m_params[5] = wmeAcceptDateTo->unmaskedText();
    m_params[6] = wedLotCnt->text().trimmed();

    // The query must be set and bound before the base search runs it.
    qryQuery.setSql(wrapped(applicationColumns() + Joins + conditions()));
    bindParams(qryQuery);
    TfrmCZS010::bbtSearchClick();

    // Uses the same joins and filters as the list, limited to applications entered under the
    // employee number 'INTERNET'. In standard SQL, SUM(1) over no rows still returns one row,
    // holding NULL rather than 0.
    db::Query count(framework::screenDatabase(),
                    u"SELECT SUM(1) AS IN_CNT\n"_s + Joins + conditions() + u"   AND C1.U_EMP_NO = 'INTERNET'"_s);
    bindParams(count);
    count.open();
    lbl_InCnt->setText(count.eof() ? QString() : count.asString(0));
    // Refreshes the wishes and detail labels for whichever row is current after the new result.
    rgrGridRowChange();
}

// Loads the current application's wishes and fills the formatted detail labels. With no valid row,
// the sub dataset is closed and its grid cleared.
void TfrmCFS020::rgrGridRowChange()
{
    LotInquiry::rgrGridRowChange();
    const int row = rgrGrid->currentRow();
    if (row < 0 || row >= rgrGrid->rowCount()) {
        cdsSub->close();
        rgrSub->clear();
        return;
    }
    // The round comes from the last search, not from the field as edited since then.
    qrySub.setParam(u"lot_cnt"_s, SafeStrToInt64(m_params[6]));
    qrySub.setParam(u"accept_no"_s, rgrGrid->value(row, u"ACCEPT_NO"_s));
    OpenGridQuery(qrySub, *cdsSub, *rgrSub);
    const QString stored = db::variantText(rgrGrid->value(row, u"ACCEPT_DATE"_s));
    wlbAcceptDate->setText(FormatDate8(stored));
    wlbAcceptYoil->setText(GetWeekdayName(stored));
    const QString zip = db::variantText(rgrGrid->value(row, u"ZIP_CODE"_s));
    // A six-character zip is split 3+3, so "123456" shows as "123-456". Any other length is shown
    // as stored.
    wlbZipCode->setText(zip.size() == 6 ? zip.left(3) + u"-"_s + zip.mid(3) : zip);
}

// The print reuses the stored filters, so its rows match the last search.
void TfrmCFS020::printList(bool preview)
{
    // The print takes the last search's parameters.
    if (m_params[6].isEmpty()) return;
    // The deleter runs when the function returns, including an early exit from a failing call.
    std::unique_ptr<TfrmCFP020, ClosePrintForm> form(new TfrmCFP020(shared::EmpNo, &qryQuery.database()));
    form->qrlCondition->caption = u"* 추첨회차 : "_s + wlbStatusCode->text() + u", 접수번호/명 : "_s +
                                  rangeCondition(Accept) + u", 회원번호/명 : "_s + rangeCondition(Member) +
                                  u", 신청일자 : "_s +
                                  FormatPeriod(wmeAcceptDateFrom->unmaskedText(), wmeAcceptDateTo->unmaskedText());
    framework::WaitCursor wait;
    // ORDER BY is added outside wrapped, so the print lists applications by number.
    form->qryQuery->setSql(wrapped(applicationColumns() + Joins + conditions()) + u" ORDER BY ACCEPT_NO"_s);
    bindParams(*form->qryQuery);
    // Takes every wish of the round at once, sorted by ACCEPT_NO and then WISH_CNT. Both print
    // queries are therefore sorted on ACCEPT_NO, the key given twice to Run.
    form->qrySub->setSql(u"SELECT D1.ACCEPT_NO, D1.WISH_CNT, D1.ROOM_TYPE, D1.CHECKIN_DATE, D1.NIGHTS,\n"
                         "       D1.CHECKOUT_DATE, D1.WIN_YN\n"
                         "  FROM CF020DT D1\n"
                         "  JOIN JA010MS J1 ON J1.UPJANG_CODE = D1.UPJANG_CODE\n"
                         " WHERE D1.LOT_CNT = :lot_cnt\n"
                         " ORDER BY D1.ACCEPT_NO, D1.WISH_CNT"_s);
    form->qrySub->setParam(u"lot_cnt"_s, SafeStrToInt64(m_params[6]));
    form->Run(u"ACCEPT_NO"_s, u"ACCEPT_NO"_s, PdfPath, preview);
}
