/*
 * Lists the hotel reservations checking in within a date range that have status R or U, for
 * sending notices and checking deposits. One FROM clause, CAS013Source, serves both the list and
 * the room totals, so the footers always count the rows that the filter selects. The constructor
 * adds this list's own conditions, the deposit check box and a rate-change button that stays
 * disabled until the first search. When the box is ticked, loadDeposits fills the side grid for
 * the current row, and each row change reloads it. currentStoredRsvNo turns the eight shown digits
 * back into the stored number that the deposit query, the rate popup and the LMS sender need.
 */
#include "inquiry/CAS013.h"

#include "common/Globals.h"
#include "framework/kit/ListPrint.h"
#include "framework/lookups/CodeLists.h"
#include "inquiry/CAP013.h"

#include "common/Formats.h"
#include "common/Jumps.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Alignments.h"
#include "framework/kit/GridColumns.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QCheckBox>
#include <QHBoxLayout>

using framework::make;
using widgets::FooterKind;
using widgets::GridColumn;

namespace
{

using framework::align::Centre;
using framework::align::Right;

const QList<GridColumn> &cas013Columns()
{
    // The footer indexes in the header, 17 and 21, are these columns' zero-based positions 14 and
    // 18 plus three leading columns. Inserting, removing or moving a column here or among the
    // leading columns shifts them.
    static const QList<GridColumn> own{
        {.title = QStringLiteral("객실유형"),
         .fieldName = QStringLiteral("ROOM_TYPE"),
         .width = 50,
         .alignment = Centre},
        {.title = QStringLiteral("객실전망"),
         .fieldName = QStringLiteral("ROOM_VIEW"),
         .width = 50,
         .alignment = Centre},
        {.title = QStringLiteral("고객구분"), .fieldName = QStringLiteral("MEMBER_CODE_NAME"), .width = 70},
        {.title = QStringLiteral("회원번호"), .fieldName = QStringLiteral("MEMBER_NO"), .width = 80},
        {.title = QStringLiteral("회원명"), .fieldName = QStringLiteral("MEMBER_NAME"), .width = 70},
        {.title = QStringLiteral("투숙자"), .fieldName = QStringLiteral("GUEST_NAME"), .width = 70},
        {.title = QStringLiteral("투숙자휴대폰"), .fieldName = QStringLiteral("MOBILE_NO"), .width = 95},
        {.title = QStringLiteral("신청자"), .fieldName = QStringLiteral("ACCEPT_NAME"), .width = 70},
        {.title = QStringLiteral("신청자연락처"), .fieldName = QStringLiteral("ACCEPT_TEL_NO"), .width = 95},
        {.title = QStringLiteral("우대구분"), .fieldName = QStringLiteral("GUEST_TYPE_NAME"), .width = 70},
        {.title = QStringLiteral("Vip"), .fieldName = QStringLiteral("VIP_YN"), .width = 30, .alignment = Centre},
        {.title = QStringLiteral("입실일자"),
         .fieldName = QStringLiteral("CHECKIN_DATE"),
         .width = 75,
         .alignment = Centre,
         .displayFormat = QStringLiteral("####-##-##")},
        {.title = QStringLiteral("박수"), .fieldName = QStringLiteral("NIGHTS"), .width = 35, .alignment = Right},
        {.title = QStringLiteral("퇴실일자"),
         .fieldName = QStringLiteral("CHECKOUT_DATE"),
         .width = 75,
         .alignment = Centre,
         .displayFormat = QStringLiteral("####-##-##")},
        {.title = QStringLiteral("객실수"),
         .fieldName = QStringLiteral("ROOM_CNT"),
         .width = 45,
         .alignment = Right,
         .footer = FooterKind::Sum},
        {.title = QStringLiteral("실입금액"),
         .fieldName = QStringLiteral("IPGUM_AMT"),
         .width = 80,
         .alignment = Right,
         .displayFormat = QStringLiteral("#,##0")},
        {.title = QStringLiteral("총요금"),
         .fieldName = QStringLiteral("TOT_AMT"),
         .width = 80,
         .alignment = Right,
         .displayFormat = QStringLiteral("#,##0")},
        {.title = QStringLiteral("입실"), .fieldName = QStringLiteral("CHECKIN_YN"), .width = 35, .alignment = Centre},
        {.title = QStringLiteral(" 입실 객실수"),
         .fieldName = QStringLiteral("CHECKIN_ROOM_CNT"),
         .width = 60,
         .alignment = Right,
         .footer = FooterKind::Sum},
        {.title = QStringLiteral("라온채 확정"), .fieldName = QStringLiteral("RAO_YN"), .width = 60},
        {.title = QStringLiteral("참고사항"), .fieldName = QStringLiteral("REMARKS"), .width = 200},
        {.title = QStringLiteral("포인트"),
         .fieldName = QStringLiteral("MOM_OVER_YN"),
         .width = 40,
         .alignment = Centre},
    };
    // The leading columns are joined on once, when this function is first called.
    static const QList<GridColumn> list = inquiry::NoticeList::leadingColumns() + own;
    return list;
}

// The inner query keeps check-ins between both bounds inclusive, with status R or U and a
// non-blank number. The inner JOIN on Z0006 drops a reservation whose guest type has no entry
// there. A missing member group becomes '99', and the outer JOIN on B0001 drops any row whose
// resulting code has no entry. The search clauses name A1, so they fit both the list and the
// totals.
const QString CAS013Source = QStringLiteral(
    "  FROM (SELECT C1.*, B1.MEMBER_NAME, B1.MAIN_MEMBER_NO, COALESCE(B1.MEMBER_GROUP_CODE, '99') AS MEMBER_CODE,\n"
    "               G1.DETAIL_NAME AS GUEST_TYPE_NAME\n"
    "          FROM CA010MS C1\n"
    "          JOIN ZX010MS G1 ON G1.HEAD = 'Z0006' AND G1.DETAIL = C1.GUEST_TYPE\n"
    "          LEFT JOIN BB010MS B1 ON B1.MEMBER_NO = C1.MEMBER_NO\n"
    "         WHERE C1.CHECKIN_DATE BETWEEN :DATE_FROM AND :DATE_TO\n"
    "           AND C1.STATUS_CODE IN ('R', 'U') AND C1.RSV_NO > ' ') A1\n"
    "  JOIN ZX010MS M1 ON M1.HEAD = 'B0001' AND M1.DETAIL = A1.MEMBER_CODE");

} // namespace

TfrmCAS013::TfrmCAS013(QWidget *parent) : NoticeList(parent)
{
    setObjectName(QStringLiteral("frmCAS013"));
    setWindowTitle(QStringLiteral("도착 예정자 조회"));
    addMember(QStringLiteral("회원명/No"));
    addGuestName(QStringLiteral("투숙/신청자명"));
    addRsvNo(QStringLiteral("예약번호"));
    nextSearchRow();
    addPeriod(QStringLiteral("* 입실일자"));
    addHotel(QStringLiteral("호텔구분"));
    nextSearchRow();
    wcbMemberCode = make<widgets::CodeCombo>(panSearch, "wcbMemberCode");
    wcbGuestType = make<widgets::CodeCombo>(panSearch, "wcbGuestType");
    // The member code and guest type combos share one labelled field.
    form()->field(QStringLiteral("고객구분"), wcbMemberCode).add(wcbGuestType);
    wcbCheckInYn = make<widgets::CodeCombo>(panSearch, "wcbCheckInYn");
    // The first item has an empty code, so choosing it adds no condition.
    wcbCheckInYn->setItems({QStringLiteral("전체"), QStringLiteral("Y"), QStringLiteral("N")},
                           {QString(), QStringLiteral("Y"), QStringLiteral("N")});
    wcbExclusiveCode = make<widgets::CodeCombo>(panSearch, "wcbExclusiveCode");
    wcbExclusiveCode->setItems({QStringLiteral("전체"), QStringLiteral("일반"), QStringLiteral("전용")},
                               {QString(), QStringLiteral("01"), QStringLiteral("02")});
    form()->field(QStringLiteral("입실"), wcbCheckInYn).field(QStringLiteral("전용"), wcbExclusiveCode);
    rgrGrid->setColumns(cas013Columns());
    FixedColumns = true;

    // The notice row holds, in order, the LMS button, the deposit check box and the recipient
    // boxes.
    QHBoxLayout *row = openNoticePanel();
    addLmsButton(row);
    ckbRsvAmtYn = make<QCheckBox>(panSms, "ckbRsvAmtYn");
    ckbRsvAmtYn->setText(QStringLiteral("예약금 확인"));
    row->addWidget(ckbRsvAmtYn);
    addRecipientBoxes(row);
    // Kept disabled until bbtSearchClick enables it, so the popup cannot be asked for before any
    // list exists.
    bbtCharge = addButton(QStringLiteral("bbtCharge"), QStringLiteral("요금변경"), [this] { bbtChargeClick(); });
    bbtCharge->setEnabled(false);
    // SORT_KEY stays hidden. It only orders the deposit lines ahead of the total line.
    rgrSub->setColumns({
        {.title = QStringLiteral("입금일자"),
         .fieldName = QStringLiteral("APP_DATE"),
         .width = 75,
         .alignment = Centre,
         .displayFormat = QStringLiteral("####-##-##")},
        {.title = QStringLiteral("입금방법"), .fieldName = QStringLiteral("PAY_NAME"), .width = 110},
        {.title = QStringLiteral("입금액"),
         .fieldName = QStringLiteral("RSV_AMT"),
         .width = 80,
         .alignment = Right,
         .displayFormat = QStringLiteral("#,##0")},
        {.title = QStringLiteral("입금"), .fieldName = QStringLiteral("IPGUM_YN"), .width = 35, .alignment = Centre},
        framework::hiddenColumn("순서", "SORT_KEY"),
    });
    // The click goes through framework::runAction rather than straight to the handler.
    connect(ckbRsvAmtYn, &QCheckBox::clicked, this, [this] { framework::runAction([this] { ckbRsvAmtYnClick(); }); });
    // The deposit panel starts hidden and is shown only while the check box is ticked.
    panInfo->hide();
}

void TfrmCAS013::FormShow()
{
    NoticeList::FormShow();
    FillHotels(QString(""));
    // Both combos start on their first item, whose empty code leaves the status and exclusive
    // conditions out.
    wcbCheckInYn->selectFirst();
    wcbExclusiveCode->selectFirst();
}

void TfrmCAS013::bbtSearchClick()
{
    // Enabled before the checks run, so the button stays usable once any search has been tried.
    bbtCharge->setEnabled(true);
    CheckPeriod();
    CheckMemberAndRsvNo();
    Filter f;
    f.params = {{QStringLiteral("DATE_FROM"), wmeCheckDateFrom->unmaskedText()},
                {QStringLiteral("DATE_TO"), wmeCheckDateTo->unmaskedText()},
                {QStringLiteral("CRLF"), QStringLiteral("\r\n")}};
    // The fixed "1 = 1" lets each optional clause below begin with AND, whichever of them are
    // added.
    f.add(QStringLiteral(" WHERE 1 = 1"));
    f.addIf(wcbUpjangCode->code(), QStringLiteral("   AND A1.UPJANG_CODE = :UPJANG_CODE"),
            QStringLiteral("UPJANG_CODE"));
    f.addIf(wcbRoomType->code(), QStringLiteral("   AND A1.ROOM_TYPE = :ROOM_TYPE"), QStringLiteral("ROOM_TYPE"));
    f.addIf(wedRsvNo->text().isEmpty() ? QString() : ExpandRsvNo(wedRsvNo->text()),
            QStringLiteral("   AND A1.RSV_NO = :RSV_NO"), QStringLiteral("RSV_NO"));
    // One pattern is matched against both the guest and the applicant name.
    f.addIf(LikePattern(wedGuestName->text()),
            QStringLiteral("   AND (A1.GUEST_NAME LIKE :GUEST_NAME OR A1.ACCEPT_NAME LIKE :GUEST_NAME)"),
            QStringLiteral("GUEST_NAME"));
    f.addIf(wcbCheckInYn->code(), QStringLiteral("   AND A1.CHECKIN_YN = :CHECKIN_YN"), QStringLiteral("CHECKIN_YN"));
    f.addIf(wcbExclusiveCode->code(), QStringLiteral("   AND A1.EXCLUSIVE_CODE = :EXCLUSIVE_CODE"),
            QStringLiteral("EXCLUSIVE_CODE"));
    f.addIf(wcbGuestType->code(), QStringLiteral("   AND A1.GUEST_TYPE = :GUEST_TYPE"), QStringLiteral("GUEST_TYPE"));
    // MainMemberNo comes from the member lookup, and family members share it, so a member's whole
    // family is listed.
    f.addIf(MainMemberNo, QStringLiteral("   AND A1.MAIN_MEMBER_NO = :MAIN_MEMBER_NO"),
            QStringLiteral("MAIN_MEMBER_NO"));
    f.addIf(wcbMemberCode->code(), QStringLiteral("   AND A1.MEMBER_CODE = :MEMBER_CODE"),
            QStringLiteral("MEMBER_CODE"));
    // SMS starts as 'N' for every row, so no row is ticked for a notice after a search. RSV_NO
    // shows only the eight digits starting at the third character. IPGUM_AMT adds only deposits
    // marked 'Y'. Remark line breaks are removed without leaving a space.
    SetListQuery(
        QStringLiteral(
            "SELECT 'N' AS SMS, A1.SMS_GUBUN, SUBSTR(A1.RSV_NO, 3, 8) AS RSV_NO, A1.ROOM_TYPE, A1.ROOM_VIEW,\n"
            "       M1.DETAIL_NAME AS MEMBER_CODE_NAME, A1.MEMBER_NO, A1.MEMBER_NAME, A1.GUEST_NAME,\n"
            "       FN_ZA010MS_04(A1.MOBILE_NO) AS MOBILE_NO, A1.ACCEPT_NAME,\n"
            "       FN_ZA010MS_04(A1.ACCEPT_TEL_NO) AS ACCEPT_TEL_NO,\n"
            "       A1.GUEST_TYPE_NAME, A1.VIP_YN, A1.CHECKIN_DATE, A1.NIGHTS, A1.CHECKOUT_DATE, A1.ROOM_CNT,\n"
            "       (SELECT COALESCE(SUM(D1.RSV_AMT), 0) FROM CB010MS D1 WHERE D1.RSV_NO = A1.RSV_NO\n"
            "           AND D1.IPGUM_YN = 'Y') AS IPGUM_AMT,\n"
            "       FN_CAI010_04(A1.RSV_NO, A1.ROOM_CNT) AS TOT_AMT, A1.CHECKIN_YN, A1.CHECKIN_ROOM_CNT,\n"
            "       CASE WHEN A1.RAO_YN = 'Y' THEN '확정' ELSE '비확정' END AS RAO_YN,\n"
            "       REPLACE(A1.REMARKS, :CRLF, '') AS REMARKS, A1.MOM_OVER_YN,\n"
            "       A1.GUEST_TYPE, A1.UPJANG_CODE\n") +
            CAS013Source,
        f);
    // The base search runs the list first. The totals then run as a separate statement over the
    // same source and filter.
    NoticeList::bbtSearchClick();
    const auto totals = Totals(QStringLiteral("SELECT COALESCE(SUM(A1.ROOM_CNT), 0) AS ROOM_CNT,\n"
                                              "       COALESCE(SUM(A1.CHECKIN_ROOM_CNT), 0) AS CHECKIN_ROOM_CNT\n") +
                                   CAS013Source,
                               f);
    // For example, a room total of 1234 is shown in the footer as "1,234".
    rgrGridFooters.setFooterText(FooterCol::RoomCnt,
                                 widgets::formatThousands(totals.value(QStringLiteral("ROOM_CNT")).toLongLong()));
    rgrGridFooters.setFooterText(
        FooterCol::CheckinRoomCnt,
        widgets::formatThousands(totals.value(QStringLiteral("CHECKIN_ROOM_CNT")).toLongLong()));
}

QString TfrmCAS013::currentStoredRsvNo() const
{
    // Returns empty when no query is open or no row is loaded. bbtChargeClick relies on this to
    // refuse.
    if (!cdsQuery->isActive() || cdsQuery->isEmpty()) return QString();
    // The list shows the 8 digits; the popup and the notices take the stored form.
    return ExpandRsvNo(
        cdsQuery->value(cdsQuery->currentRow(), cdsQuery->fieldIndex(QStringLiteral("RSV_NO"))).toString());
}

QString TfrmCAS013::CurrentRsvNo() const
{
    // Expands the shown number and shortens it again, so the inherited code gets the short form
    // whichever way the row holds it.
    return ShortRsvNo(currentStoredRsvNo());
}

void TfrmCAS013::rgrGridRowChange()
{
    NoticeList::rgrGridRowChange();
    // The deposit grid is reloaded only while it is visible, so moving through rows costs no query
    // when the box is unticked.
    if (ckbRsvAmtYn->isChecked()) loadDeposits();
}

void TfrmCAS013::ckbRsvAmtYnClick()
{
    // Unticking hides the panel but keeps its last rows. Ticking it again reloads them for the
    // current row.
    panInfo->setVisible(ckbRsvAmtYn->isChecked());
    if (ckbRsvAmtYn->isChecked()) loadDeposits();
}

void TfrmCAS013::loadDeposits()
{
    // The query is closed first so that new SQL and parameters can be set on it.
    qrySub.close();
    // The first part lists deposits that have an APP_DATE. The second part adds one total line
    // with SORT_KEY 999999, and ORDER BY 5 places it after the deposits while every KEY_SEQ stays
    // below that. The total counts only confirmed deposits, including undated ones. With 100,000
    // marked Y and 50,000 marked N, it shows 100,000.
    qrySub.setSql(QStringLiteral(
        "SELECT D1.APP_DATE, P1.DETAIL_NAME AS PAY_NAME, D1.RSV_AMT, D1.IPGUM_YN, D1.KEY_SEQ AS SORT_KEY\n"
        "  FROM CB010MS D1 LEFT JOIN ZX010MS P1 ON P1.HEAD = 'Z0016' AND P1.DETAIL = D1.PAY_CODE\n"
        " WHERE D1.RSV_NO = :RSV_NO AND D1.APP_DATE > ' '\n"
        "UNION ALL\n"
        "SELECT NULL, '총입금액(확정) : ', COALESCE(SUM(CASE WHEN D2.IPGUM_YN = 'Y' THEN D2.RSV_AMT "
        "ELSE 0 END), 0), NULL,\n"
        "       999999\n"
        "  FROM CB010MS D2 WHERE D2.RSV_NO = :RSV_NO\n"
        " ORDER BY 5"));
    qrySub.setParam(QStringLiteral("RSV_NO"), currentStoredRsvNo());
    // Fills cdsSub and shows it in rgrSub.
    OpenGridQuery(qrySub, *cdsSub, *rgrSub);
}

void TfrmCAS013::bbtChargeClick()
{
    // The popup opens on the row the user has chosen, whatever the deposit
    // panel showed last.
    const QString rsvNo = currentStoredRsvNo();
    if (rsvNo.isEmpty()) {
        ShowErrorBox(QStringLiteral("선택된 예약번호가 없습니다."));
        return;
    }
    // The popup hook can be unset. In that case only a status message appears and nothing opens.
    if (!RateChangePopup()) {
        ShowStatusMessage(QStringLiteral("요금변경 화면을 열 수 없습니다."));
        return;
    }
    RateChangePopup()(rsvNo);
}

void TfrmCAS013::SpeedButton2Click()
{
    // The lambda turns each ticked row's shown number back into the stored form before the message
    // is sent.
    SendLms(QStringLiteral(" 예약확정[NuveKorvel리조트]"), [](const QString &rowNo) { return ExpandRsvNo(rowNo); });
}

void TfrmCAS013::bbtPrintClick()
{
    TfrmZZS010::bbtPrintClick();
    std::unique_ptr<TfrmCAP013, ClosePrintForm> print(new TfrmCAP013(shared::EmpNo, &qryQuery.database()));
    // qrlCondition2 carries the period, hotel, customer and member conditions. qrlCondition
    // carries the name, number, check-in and exclusive conditions.
    print->qrlCondition2->caption = PeriodCondition(QStringLiteral("* 입실일자")) + QStringLiteral(", 호텔구분 : ") +
                                    comboText(wcbUpjangCode) + QStringLiteral(", ") + comboText(wcbRoomType) +
                                    QStringLiteral(", 고객구분 : ") + comboText(wcbMemberCode) + QStringLiteral(", ") +
                                    comboText(wcbGuestType) + QStringLiteral(", 회원명/No : ") + wedMember->text() +
                                    QStringLiteral(", ") + wlbMember->text();
    print->qrlCondition->caption = QStringLiteral("투숙/신청자명 : ") + wedGuestName->text() +
                                   QStringLiteral(", 예약번호 : ") + wedRsvNo->text() + QStringLiteral(", 입실 : ") +
                                   comboText(wcbCheckInYn) + QStringLiteral(", 전용 : ") + comboText(wcbExclusiveCode);
    // The summary copies the footer texts, so it shows the totals of the last search rather than
    // the current panel.
    framework::listprint::addSummary(*print, QStringLiteral("Tot : ") + rgrGridFooters.footerText(FooterCol::RoomCnt) +
                                                 QStringLiteral("   ") +
                                                 rgrGridFooters.footerText(FooterCol::CheckinRoomCnt));
    PrintList(*print);
}
