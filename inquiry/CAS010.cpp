/*
 * Hotel reservation inquiry screen. The constructor adds the search fields and grid columns, and
 * ListSelect, ListFrom and ListFilter assemble the list statement with its parameters.
 * bbtSearchClick runs that statement plus a totals statement over the same source and conditions
 * to fill the footers. bbtPrintClick hands the shown list to a TfrmCAP010 print form, captioned
 * with the search conditions. The SMS panel sends ticked rows as a batch, optionally scheduled for
 * a chosen date.
 */
#include "inquiry/CAS010.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Alignments.h"
#include "framework/kit/ListPrint.h"
#include "framework/lookups/CodeLists.h"
#include "inquiry/CAP010.h"
#include "notices/BatchNotice.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

using framework::make;
using widgets::FooterKind;
using widgets::GridColumn;

namespace
{

using framework::align::Centre;
using framework::align::Right;

// Columns in the order of the statement's fields.
const QList<GridColumn> &cas010Columns()
{
    // Built once on first call. leadingColumns come first, so these columns start after the notice
    // list's own. bbtSearchClick sets the RoomCnt and BaseAmt footer texts from the totals
    // statement.
    static const QList<GridColumn> own{
        {.title = QStringLiteral("회원번호"), .fieldName = QStringLiteral("MEMBER_NO"), .width = 80},
        {.title = QStringLiteral("회원명"), .fieldName = QStringLiteral("MEMBER_NAME"), .width = 70},
        {.title = QStringLiteral("투숙객"), .fieldName = QStringLiteral("GUEST_NAME"), .width = 70},
        {.title = QStringLiteral("투숙객휴대폰"), .fieldName = QStringLiteral("MOBILE_NO"), .width = 95},
        {.title = QStringLiteral("신청자"), .fieldName = QStringLiteral("ACCEPT_NAME"), .width = 70},
        {.title = QStringLiteral("신청자전화번호"), .fieldName = QStringLiteral("ACCEPT_TEL_NO"), .width = 95},
        {.title = QStringLiteral("우대구분"),
         .fieldName = QStringLiteral("GUEST_TYPE"),
         .width = 50,
         .alignment = Centre},
        {.title = QStringLiteral("객실유형"),
         .fieldName = QStringLiteral("ROOM_TYPE"),
         .width = 50,
         .alignment = Centre},
        {.title = QStringLiteral("입실일자"),
         .fieldName = QStringLiteral("CHECKIN_DATE"),
         .width = 75,
         .alignment = Centre,
         .displayFormat = QStringLiteral("####-##-##")},
        {.title = QStringLiteral("박수"), .fieldName = QStringLiteral("NIGHTS"), .width = 35, .alignment = Right},
        {.title = QStringLiteral("객실수"),
         .fieldName = QStringLiteral("ROOM_CNT"),
         .width = 45,
         .alignment = Right,
         .footer = FooterKind::Sum},
        {.title = QStringLiteral("총요금"),
         .fieldName = QStringLiteral("TOT_AMT"),
         .width = 80,
         .alignment = Right,
         .displayFormat = QStringLiteral("#,##0")},
        {.title = QStringLiteral("객실번호"), .fieldName = QStringLiteral("ROOM_NO"), .width = 80},
        {.title = QStringLiteral("예약방법"), .fieldName = QStringLiteral("RSV_WAY"), .width = 60},
        {.title = QStringLiteral("상태"), .fieldName = QStringLiteral("STATUS_CODE"), .width = 50},
        {.title = QStringLiteral("라온채 확정"), .fieldName = QStringLiteral("RAO_YN"), .width = 60},
        {.title = QStringLiteral("세금여부"), .fieldName = QStringLiteral("TAX_YN"), .width = 55},
        {.title = QStringLiteral("참고사항"), .fieldName = QStringLiteral("REMARKS"), .width = 200},
        {.title = QStringLiteral("입력일, 입력자"), .fieldName = QStringLiteral("U_DATE"), .width = 150},
        {.title = QStringLiteral("입금일자"),
         .fieldName = QStringLiteral("APP_DATE"),
         .width = 75,
         .alignment = Centre,
         .displayFormat = QStringLiteral("####-##-##")},
        {.title = QStringLiteral("기준요금"),
         .fieldName = QStringLiteral("BASE_AMT"),
         .width = 80,
         .alignment = Right,
         .displayFormat = QStringLiteral("#,##0"),
         .footer = FooterKind::Sum},
    };
    static const QList<GridColumn> list = inquiry::NoticeList::leadingColumns() + own;
    return list;
}

} // namespace

// Search widgets are placed row by row. The hotel field comes first, then member group beside
// reservation way and the preferential type. The next row holds member and guest/applicant names,
// and the last holds period, reservation number and mobile number.
TfrmCAS010::TfrmCAS010(QWidget *parent) : NoticeList(parent)
{
    setObjectName(QStringLiteral("frmCAS010"));
    setWindowTitle(QStringLiteral("호텔 예약 현황"));
    addHotel(QStringLiteral("호텔구분"));
    wcbMemberCode = make<widgets::CodeCombo>(panSearch, "wcbMemberCode");
    wcbRsvWay = make<widgets::CodeCombo>(panSearch, "wcbRsvWay");
    form()->field(QStringLiteral("회원구분"), wcbMemberCode).add(wcbRsvWay);
    wcbGuestType = make<widgets::CodeCombo>(panSearch, "wcbGuestType");
    form()->field(QStringLiteral("우대구분"), wcbGuestType);
    nextSearchRow();
    addMember(QStringLiteral("회원명/No"));
    addGuestName(QStringLiteral("투숙/신청자명"));
    nextSearchRow();
    addPeriod(PeriodCaption());
    addRsvNo(QStringLiteral("예약번호"));
    // The number typed here is matched against the stored mobile number with hyphens removed, and
    // bbtSearchClick rejects non-digit input.
    wmeMobileNo = make<widgets::Edit>(panSearch, "wmeMobileNo");
    wmeMobileNo->setMaxLength(13);
    form()->field(QStringLiteral("투숙객 전화번호"), wmeMobileNo);
    rgrGrid->setColumns(cas010Columns());
    FixedColumns = true;
    // true selects the SMS variant with the scheduled-send controls.
    buildNoticePanel(true);
}

void TfrmCAS010::buildNoticePanel(bool sms)
{
    // Controls go in left to right: the send button, the recipient boxes, then for SMS the
    // scheduled-send check with its date, and the note last.
    QHBoxLayout *row = openNoticePanel();
    if (sms) {
        SpeedButton1 = make<QToolButton>(panSms, "SpeedButton1");
        SpeedButton1->setText(QStringLiteral("문자전송"));
        row->addWidget(SpeedButton1);
        connect(SpeedButton1, &QToolButton::clicked, this,
                [this] { framework::runAction([this] { SpeedButton1Click(); }); });
    } else {
        addLmsButton(row);
    }
    addRecipientBoxes(row);
    if (sms) {
        ck_rsv = make<QCheckBox>(panSms, "ck_rsv");
        ck_rsv->setText(QStringLiteral("예약발송"));
        dtp_rsv = make<QDateEdit>(panSms, "dtp_rsv");
        dtp_rsv->setCalendarPopup(true);
        dtp_rsv->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        // Stays hidden until ck_rsv is ticked; ck_rsvClick toggles it.
        dtp_rsv->hide();
        row->addWidget(ck_rsv);
        row->addWidget(dtp_rsv);
        connect(ck_rsv, &QCheckBox::clicked, this, [this] { framework::runAction([this] { ck_rsvClick(); }); });
    }
    lblNote = make<QLabel>(panSms, "lblNote");
    lblNote->setText(QStringLiteral("* 취소된 건은 예약 History에서 조회하십시오."));
    row->addWidget(lblNote);
}

void TfrmCAS010::FormShow()
{
    NoticeList::FormShow();
    FillHotels(QStringLiteral("1002"));
    // C0017 is the same head that ListFilter binds as HEAD_WAY, so a chosen code lines up with the
    // names the list shows under RSV_WAY.
    framework::fillCodes(wcbRsvWay, {.head = QStringLiteral("C0017"), .inUse = 1, .withAll = true});
}

QString TfrmCAS010::ListSelect()
{
    // RSV_NO is shown without its first two characters, while ListFilter matches the full number
    // through ExpandRsvNo. Checked-in rows show 투숙 whatever their status code. U_DATE joins
    // characters 3-4, 6-7, 9-10 and 12-16 of the entry timestamp and appends the employee's name,
    // or nothing when none is found. BASE_AMT is the rate on the period's last day times ROOM_CNT,
    // and stays null when CA011DT has no row for that day.
    return QStringLiteral(
        "SELECT 'N' AS SMS, C1.SMS_GUBUN, SUBSTR(C1.RSV_NO, 3, 8) AS RSV_NO, C1.MEMBER_NO, B1.MEMBER_NAME,\n"
        "       C1.GUEST_NAME, FN_ZA010MS_04(C1.MOBILE_NO) AS MOBILE_NO, C1.ACCEPT_NAME,\n"
        "       FN_ZA010MS_04(C1.ACCEPT_TEL_NO) AS ACCEPT_TEL_NO,\n"
        "       C1.GUEST_TYPE, C1.ROOM_TYPE, C1.CHECKIN_DATE, C1.NIGHTS, C1.ROOM_CNT,\n"
        "       FN_CAI010_04(C1.RSV_NO, C1.ROOM_CNT) AS TOT_AMT, FN_CAI010_05(C1.RSV_NO) AS ROOM_NO,\n"
        "       W1.DETAIL_NAME AS RSV_WAY,\n"
        "       CASE WHEN C1.CHECKIN_YN = 'Y' THEN '투숙' ELSE S1.DETAIL_NAME END AS STATUS_CODE,\n"
        "       CASE WHEN C1.RAO_YN = 'Y' THEN '확정' ELSE '비확정' END AS RAO_YN,\n"
        "       CASE C1.TAX_YN WHEN 'Y' THEN '과세' WHEN 'N' THEN '비과세' WHEN 'F' THEN '유스면세' END AS TAX_YN,\n"
        "       REPLACE(C1.REMARKS, :CRLF, ' ') AS REMARKS,\n"
        "       SUBSTR(C1.U_DATE, 3, 2) || '/' || SUBSTR(C1.U_DATE, 6, 2) || '/' || SUBSTR(C1.U_DATE, 9, 2) || ' '\n"
        "         || SUBSTR(C1.U_DATE, 12, 5) || ', ' || COALESCE(Z1.EMP_NAME, '') AS U_DATE,\n"
        "       (SELECT MAX(D1.APP_DATE) FROM CB010MS D1 WHERE D1.RSV_NO = C1.RSV_NO AND D1.IPGUM_YN = 'N') AS "
        "APP_DATE,\n"
        "       (SELECT N1.USE_AMT FROM CA011DT N1 WHERE N1.RSV_NO = C1.RSV_NO AND N1.USE_DATE = :DATE_TO) * "
        "C1.ROOM_CNT\n"
        "         AS BASE_AMT");
}

QString TfrmCAS010::TotalsSelect()
{
    // Repeats BASE_AMT's per-row expression so the footer equals the column's sum. SUM skips rows
    // with no rate, and COALESCE turns an empty result into 0.
    return QStringLiteral("SELECT COALESCE(SUM(C1.ROOM_CNT), 0) AS ROOM_CNT,\n"
                          "       COALESCE(SUM((SELECT N1.USE_AMT FROM CA011DT N1 WHERE N1.RSV_NO = C1.RSV_NO\n"
                          "                       AND N1.USE_DATE = :DATE_TO) * C1.ROOM_CNT), 0) AS BASE_AMT");
}

QString TfrmCAS010::ListFrom()
{
    // Shared by the list and totals statements. The joins are LEFT, so reservations lacking a
    // member, code or employee row stay in both.
    return QStringLiteral("  FROM CA010MS C1\n"
                          "  LEFT JOIN BB010MS B1 ON B1.MEMBER_NO = C1.MEMBER_NO\n"
                          "  LEFT JOIN ZX010MS W1 ON W1.HEAD = :HEAD_WAY AND W1.DETAIL = C1.RSV_WAY\n"
                          "  LEFT JOIN ZX010MS S1 ON S1.HEAD = :HEAD_STATUS AND S1.DETAIL = C1.STATUS_CODE\n"
                          "  LEFT JOIN ZA010MS Z1 ON Z1.EMP_NO = C1.U_EMP_NO");
}

inquiry::HotelList::Filter TfrmCAS010::ListFilter()
{
    // The CRLF parameter lets REPLACE turn stored line breaks in remarks into spaces, keeping each
    // grid row on one line.
    Filter f;
    f.params = {{QStringLiteral("DATE_FROM"), wmeCheckDateFrom->unmaskedText()},
                {QStringLiteral("DATE_TO"), wmeCheckDateTo->unmaskedText()},
                {QStringLiteral("HEAD_WAY"), QStringLiteral("C0017")},
                {QStringLiteral("HEAD_STATUS"), QStringLiteral("C0001")},
                {QStringLiteral("CRLF"), QStringLiteral("\r\n")}};
    // Every stay with a night in the period: the check-out day has none.
    f.add(QStringLiteral(" WHERE C1.STATUS_CODE IN ('R', 'U')\n"
                         "   AND C1.CHECKIN_DATE <= :DATE_TO AND C1.CHECKOUT_DATE > :DATE_FROM"));
    // Each optional condition below is paired with the value and the parameter name it binds.
    f.addIf(wcbUpjangCode->code(), QStringLiteral("   AND C1.UPJANG_CODE = :UPJANG_CODE"),
            QStringLiteral("UPJANG_CODE"));
    f.addIf(wcbRoomType->code(), QStringLiteral("   AND C1.ROOM_TYPE = :ROOM_TYPE"), QStringLiteral("ROOM_TYPE"));
    f.addIf(wcbMemberCode->code(), QStringLiteral("   AND B1.MEMBER_GROUP_CODE = :MEMBER_CODE"),
            QStringLiteral("MEMBER_CODE"));
    f.addIf(wcbRsvWay->code(), QStringLiteral("   AND C1.RSV_WAY = :RSV_WAY"), QStringLiteral("RSV_WAY"));
    f.addIf(wcbGuestType->code(), QStringLiteral("   AND C1.GUEST_TYPE = :GUEST_TYPE"), QStringLiteral("GUEST_TYPE"));
    // FN_ZA010MS_04's result is compared after hyphens are removed, so the entry must be typed
    // without hyphens.
    f.addIf(wmeMobileNo->text(), QStringLiteral("   AND REPLACE(FN_ZA010MS_04(C1.MOBILE_NO), '-', '') = :MOBILE_NO"),
            QStringLiteral("MOBILE_NO"));
    f.addIf(MainMemberNo, QStringLiteral("   AND B1.MAIN_MEMBER_NO = :MAIN_MEMBER_NO"),
            QStringLiteral("MAIN_MEMBER_NO"));
    // One GUEST_NAME pattern is tested against both the guest and the applicant name.
    f.addIf(LikePattern(wedGuestName->text()),
            QStringLiteral("   AND (C1.GUEST_NAME LIKE :GUEST_NAME OR C1.ACCEPT_NAME LIKE :GUEST_NAME)"),
            QStringLiteral("GUEST_NAME"));
    // ExpandRsvNo is called only on non-empty text; an empty edit passes an empty value.
    f.addIf(wedRsvNo->text().isEmpty() ? QString() : ExpandRsvNo(wedRsvNo->text()),
            QStringLiteral("   AND C1.RSV_NO LIKE :RSV_NO"), QStringLiteral("RSV_NO"));
    return f;
}

void TfrmCAS010::bbtSearchClick()
{
    // All input checks run before any statement is built.
    CheckPeriod();
    CheckMemberAndRsvNo();
    if (!wmeMobileNo->text().isEmpty() && !IsAllDigits(wmeMobileNo->text())) {
        ShowErrorBox(QStringLiteral("투숙객전화번호을(를) 정확히 입력하십시오."));
        ErrFocus(wmeMobileNo);
    }
    // Built once, so both statements bind the same parameter values read at this moment.
    const Filter filter = ListFilter();
    SetListQuery(ListSelect() + u'\n' + ListFrom(), filter);
    NoticeList::bbtSearchClick();

    // The totals count exactly the rows of the list: same source, same conditions.
    const auto totals = Totals(TotalsSelect() + u'\n' + ListFrom(), filter);
    rgrGridFooters.setFooterText(FooterCol::RoomCnt,
                                 widgets::formatThousands(totals.value(QStringLiteral("ROOM_CNT")).toLongLong()));
    // BaseAmt's footer is set only when its index lies inside the grid's current column count.
    if (rgrGridFooters.index(FooterCol::BaseAmt) < rgrGrid->columnCount())
        rgrGridFooters.setFooterText(FooterCol::BaseAmt,
                                     widgets::formatThousands(totals.value(QStringLiteral("BASE_AMT")).toLongLong()));
}

void TfrmCAS010::bbtPrintClick()
{
    TfrmZZS010::bbtPrintClick();
    // ClosePrintForm receives the form when print leaves scope, after PrintList has returned.
    std::unique_ptr<TfrmCAP010, ClosePrintForm> print(new TfrmCAP010(shared::EmpNo, &qryQuery.database()));
    // The caption lists each search field's current text, which can differ from the values of the
    // last search.
    print->qrlCondition->caption = PeriodCondition(PeriodCaption()) + QStringLiteral(", 호텔구분 : ") +
                                   comboText(wcbUpjangCode) + QStringLiteral(", ") + comboText(wcbRoomType) +
                                   QStringLiteral(", 회원구분 : ") + comboText(wcbMemberCode) + QStringLiteral(", ") +
                                   comboText(wcbRsvWay) + QStringLiteral(", 회원명/No : ") + wedMember->text() +
                                   QStringLiteral(", ") + wlbMember->text() + QStringLiteral(", 투숙/신청자명 : ") +
                                   wedGuestName->text() + QStringLiteral(", 예약번호 : ") + wedRsvNo->text();
    // The summary reads the room-count footer, so it shows the total of the last search.
    framework::listprint::addSummary(*print, QStringLiteral("Tot : ") + rgrGridFooters.footerText(FooterCol::RoomCnt));
    PrintList(*print);
}

void TfrmCAS010::ck_rsvClick()
{
    // Ticking shows the date and resets it to today. Unticking only hides it, and the send then
    // ignores the date.
    dtp_rsv->setVisible(ck_rsv->isChecked());
    if (ck_rsv->isChecked()) dtp_rsv->setDate(QDate::currentDate());
}

void TfrmCAS010::SpeedButton1Click()
{
    // Does nothing until a search has opened the result set.
    if (!cdsQuery->isActive()) return;
    notices::NoticeBatch batch = TickedNotice(QStringLiteral(" 예약되어있음"));
    // A scheduled date is passed only while ck_rsv is ticked; otherwise an invalid QDate is
    // passed.
    notices::SendSmsBatch(qryQuery.database(), batch, ck_rsv->isChecked() ? dtp_rsv->date() : QDate());
}
