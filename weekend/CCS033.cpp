/*
 * Drives the member weekend score screen. For a chosen play date, qryQuery lists each membership
 * key of AA010MS rows with hotel code C, full payment Y and no cancel date, together with its
 * score from the start of that year up to the day before. Moving to a row lists the events behind
 * that key's score, with their total in the footer. The date searched is kept in m_date, so later
 * row changes use it even if the field is edited afterwards.
 */
#include "weekend/CCS033.h"

#include "common/Formats.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/GridColumns.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace
{

// A member number's membership key: its first eight characters and its
// class, "00" and "10" counting as "00", "20" and "30" as "20"; `other` for
// any other class.
QString keyOf(const QString &column, const QString &other)
{
    // For example, 1234567810 gives 1234567800 and 1234567830 gives 1234567820. A class of 40
    // gives just 12345678 when other is '', and 1234567820 when other is '20'.
    return u"SUBSTR(%1, 1, 8) || CASE SUBSTR(%1, 9, 2) WHEN '00' THEN '00' WHEN '10' THEN '00' WHEN '20' THEN "
           "'20' WHEN '30' THEN '20' ELSE %2 END"_s.arg(column, other);
}

QString ccs033ListSql(bool byMember)
{
    // The score is 300 plus the ITEM2 values of events whose code has ITEM9 Y, dated from
    // :YEAR_START up to but not including :APP_DATE. A key with no such events scores 300, and
    // events worth 10 and -5 give 305. ORDER BY 5 sorts by this score, lowest first.
    return u"SELECT K.MEMBER_KEY AS MEMBER_NO, B.MEMBER_NAME, FN_ZA010MS_04(B.HOME_TEL) AS HOME_TEL,\n"
           "       FN_ZA010MS_04(B.MOBILE_TEL) AS MOBILE_TEL, 300 + COALESCE(E.SCORE, 0) AS LOT_SCORE,\n"
           "       ' ' AS GUEST_NAME, ' ' AS STATUS_NAME, ' ' AS WAIT_DATE, ' ' AS REMARKS, ' ' AS GOLF_WISHES,\n"
           "       ' ' AS HOTEL_WISHES, ' ' AS WAIT_SEQ\n"
           "  FROM (SELECT DISTINCT "_s +
           keyOf(u"A.MEMBER_NO"_s, u"''"_s) +
           u" AS MEMBER_KEY\n"
           "          FROM AA010MS A\n"
           "         WHERE A.HOTEL_CODE = 'C' AND A.FULL_PAYMENT_CODE = 'Y' AND A.CANCEL_DATE IS NULL) K\n"
           "  LEFT JOIN BB010MS B ON B.MEMBER_NO = K.MEMBER_KEY\n"
           "  LEFT JOIN (SELECT "_s +
           keyOf(u"E.MEMBER_NO"_s, u"'20'"_s) +
           u" AS MEMBER_KEY, SUM(CAST(Z.ITEM2 AS NUMERIC)) AS SCORE\n"
           "               FROM CC050MS E\n"
           "               JOIN ZX010MS Z ON Z.HEAD = 'C0105' AND Z.DETAIL = E.LOT_CODE AND Z.ITEM9 = 'Y'\n"
           "              WHERE E.APP_DATE >= :YEAR_START AND E.APP_DATE < :APP_DATE\n"
           "              GROUP BY "_s +
           keyOf(u"E.MEMBER_NO"_s, u"'20'"_s) + u") E ON E.MEMBER_KEY = K.MEMBER_KEY\n"_s +
           (byMember ? u" WHERE K.MEMBER_KEY = :MEMBER_NO\n"_s : QString()) + u" ORDER BY 5\n"_s;
}

} // namespace

TfrmCCS033::TfrmCCS033(QWidget *parent) : TfrmCZS010(parent), Member(panSearch, weekend::WeekendMember)
{
    setObjectName(u"frmCCS033"_s);
    setWindowTitle(u"회원 주말 점수 조회"_s);
    wmeBgnDate = framework::make<widgets::MaskEdit>(panSearch, "wmeBgnDate");
    wlbBgnDate = framework::make<widgets::Label>(panSearch, "wlbBgnDate");
    framework::FormBuilder form(searchFields);
    weekend::addMemberField(form, Member).field(u"* 내장일자"_s, wmeBgnDate).add(wlbBgnDate).stretch();
    rgrGrid->setColumns({
        {.title = u"회원번호"_s, .fieldName = u"MEMBER_NO"_s, .width = 80},
        {.title = u"회원명"_s, .fieldName = u"MEMBER_NAME"_s, .width = 80},
        {.title = u"연락처"_s, .fieldName = u"HOME_TEL"_s, .width = 100},
        {.title = u"휴대폰"_s, .fieldName = u"MOBILE_TEL"_s, .width = 100},
        {.title = u"점수"_s, .fieldName = u"LOT_SCORE"_s, .width = 60, .alignment = Qt::AlignRight | Qt::AlignVCenter},
        framework::hiddenColumn("내장객명", "GUEST_NAME"),
        framework::hiddenColumn("상태", "STATUS_NAME"),
        framework::hiddenColumn("신청일자", "WAIT_DATE"),
        framework::hiddenColumn("비고", "REMARKS"),
        framework::hiddenColumn("골프예약사항", "GOLF_WISHES"),
        framework::hiddenColumn("호텔예약사항", "HOTEL_WISHES"),
        framework::hiddenColumn("대기순번", "WAIT_SEQ"),
    });
    rgrSub->setColumns({
        {.title = u"발생일자"_s, .fieldName = u"APP_DATE"_s, .width = 75, .displayFormat = u"####-##-##"_s},
        {.title = u"회원번호"_s, .fieldName = u"MEMBER_KEY"_s, .width = 80},
        {.title = u"회원명"_s, .fieldName = u"MEMBER_NAME"_s, .width = 80},
        {.title = u"추첨기준명"_s, .fieldName = u"LOT_CODE_NAME"_s, .width = 120},
        {.title = u"점수"_s, .fieldName = u"LOT_SCORE"_s, .width = 60, .alignment = Qt::AlignRight | Qt::AlignVCenter},
    });
    // The sub-grid footer carries the score total that refillEvents writes.
    rgrSub->setFooterVisible(true);
    rgrSub->setFooterTitle(u"점수 합계"_s);
    panInfo->show();
    bbtPrint->hide();
    bbtPreview->hide();
    // The first condition narrows the events to the key's eight-character prefix before the full
    // membership key is compared.
    qrySub.setSql(u"SELECT E.APP_DATE, "_s + keyOf(u"E.MEMBER_NO"_s, u"'20'"_s) +
                  u" AS MEMBER_KEY, B.MEMBER_NAME, Z.DETAIL_NAME AS LOT_CODE_NAME,\n"
                  "       CAST(Z.ITEM2 AS NUMERIC) AS LOT_SCORE\n"
                  "  FROM CC050MS E\n"
                  "  LEFT JOIN BB010MS B ON B.MEMBER_NO = E.MEMBER_NO\n"
                  "  LEFT JOIN ZX010MS Z ON Z.HEAD = 'C0105' AND Z.DETAIL = E.LOT_CODE\n"
                  " WHERE SUBSTR(E.MEMBER_NO, 1, 8) = SUBSTR(:MEMBER_KEY, 1, 8)\n"
                  "   AND "_s +
                  keyOf(u"E.MEMBER_NO"_s, u"'20'"_s) +
                  u" = :MEMBER_KEY\n"
                  "   AND E.APP_DATE >= :YEAR_START AND E.APP_DATE < :APP_DATE\n"
                  " ORDER BY E.APP_DATE"_s);
    weekend::hookMemberButton(Member);
}

void TfrmCCS033::FormShow()
{
    HeaderHeight = 30;
    TfrmCZS010::FormShow();
    wmeBgnDate->setText(GetToday());
}

bool TfrmCCS033::edtKeyPress(QWidget *control)
{
    // Enter in the member field opens the member popup unless a member is named.
    if (control == Member.wedMember && Member.wlbMember->text().isEmpty()) {
        Member.lookupMember(true);
        return true;
    }
    return TfrmCZS010::edtKeyPress(control);
}

void TfrmCCS033::bbtSearchClick()
{
    if (!wmeBgnDate->isValidDate()) {
        ShowErrorBox(u"시작일자을(를) 정확히 입력하십시오."_s);
        ErrFocus(wmeBgnDate);
    }
    // The date is stored in m_date so that refillEvents uses the searched date, not whatever is
    // typed later.
    m_date = wmeBgnDate->unmaskedText();
    const QString member = Member.wedMember->text();
    // Without a member every key is listed; with a member, only the key equal to the typed text is
    // listed.
    qryQuery.setSql(ccs033ListSql(!member.isEmpty()));
    qryQuery.setParam(u"APP_DATE"_s, m_date);
    // The year start is the date's first four characters followed by 0101, so 20240615 searches
    // from 20240101 up to, but not including, 20240615.
    qryQuery.setParam(u"YEAR_START"_s, m_date.left(4) + u"0101"_s);
    if (!member.isEmpty()) qryQuery.setParam(u"MEMBER_NO"_s, member);
    TfrmCZS010::bbtSearchClick();
    // Refilled after the base search so that the events match the new current row.
    refillEvents();
}

void TfrmCCS033::rgrGridRowChange()
{
    TfrmCZS010::rgrGridRowChange();
    refillEvents();
}

void TfrmCCS033::refillEvents()
{
    const int row = rgrGrid->currentRow();
    // With no current row, or before any search has run, the events and the footer total are
    // cleared.
    if (row < 0 || row >= rgrGrid->rowCount() || m_date.isEmpty()) {
        cdsSub->close();
        rgrSub->clear();
        rgrSub->setFooterText(rgrSub->columnIndex(u"LOT_SCORE"_s), QString());
        return;
    }
    qrySub.setParam(u"MEMBER_KEY"_s, rgrGrid->text(row, rgrGrid->columnIndex(u"MEMBER_NO"_s)));
    qrySub.setParam(u"APP_DATE"_s, m_date);
    qrySub.setParam(u"YEAR_START"_s, m_date.left(4) + u"0101"_s);
    OpenGridQuery(qrySub, *cdsSub, *rgrSub);
    // Each score is rounded to a whole number before summing, so 12.4 and 3.6 add up to 16, shown
    // with thousands separators.
    qint64 sum = 0;
    const int col = rgrSub->columnIndex(u"LOT_SCORE"_s);
    for (int r = 0; r < rgrSub->rowCount(); ++r)
        sum += qRound64(rgrSub->value(r, col).toDouble());
    rgrSub->setFooterText(col, FormatThousands(QString::number(sum)));
}
