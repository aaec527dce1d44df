/*
 * Keeps the penalty and refund records of CB020MS, one grid record over two lines (the request
 * above, the refund below), edited through a panel under the grid and saved row by row through
 * PR_CBI020_01. Choosing a row copies its cells into the panel and takes a snapshot of the panel.
 * 확인 (or F3 outside search) checks the panel and writes it back into the row as an insert or a
 * change. Save posts any panel edits not yet written back before the base save runs. The user's
 * project level decides which side is editable: the request panel for most users, the confirmation
 * panel for the refund desk. An SMS notice can be sent once the refund is confirmed.
 */
#include "payment/CBI020.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Messages.h"
#include "common/Shell.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/GridColumns.h"
#include "framework/kit/GridSave.h"
#include "notices/ConfirmedNotice.h"
#include "notices/SmsTran.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QScopeGuard>

using namespace framework;

namespace
{

const QString RefundDeskLevel = QStringLiteral("55");
const QString NegativeRefundText = QStringLiteral("환불금이 0원보다 적습니다. 금액을 확인하십시오.");

// The reservation's one-line summary; the hotel's with member number and guest name.
const QString HotelSummary = QStringLiteral(
    "SUBSTR(CHECKIN_DATE, 5, 2) || '/' || SUBSTR(CHECKIN_DATE, 7, 2) || ' ' || CAST(NIGHTS AS VARCHAR(5)) || '박 ' "
    "|| CAST(ROOM_CNT AS VARCHAR(5)) || '실 ' || ' ' || COALESCE(ROOM_TYPE, '')");
const QString GolfSummary =
    QStringLiteral("SUBSTR(COME_DATE, 5, 2) || '/' || SUBSTR(COME_DATE, 7, 2) || ' ' || SUBSTR(COME_TIME, 1, 2) || "
                   "':' || SUBSTR(COME_TIME, 3, 2) || ' ' || COURSE_CODE");
const QString WhoSuffix = QStringLiteral(" || ' ' || COALESCE(MEMBER_NO, '') || ' ' || COALESCE(GUEST_NAME, '')");

// Builds the search statement. The reservation-number and guest-name conditions are appended only
// when their edits hold text, so the caller must bind :rsv_no and :guest_name under the same
// conditions. Reservation summaries come from a union of the two reservation tables, so a record
// can be joined to either kind. c1.RSV_NO > ' ' drops records with an empty or blank reservation
// number.
QString searchSql(bool byRsvNo, bool byName)
{
    QString sql =
        QStringLiteral(
            "SELECT c1.KEY_SEQ AS key_seq, SUBSTR(c1.RSV_NO, 3, 8) AS rsv_no_view,\n"
            "       c2.RSV_INFO || ' ' || CASE WHEN c2.CHECKIN_YN = 'Y' THEN '투숙' ELSE COALESCE(s.DETAIL_NAME, '') "
            "END "
            "AS rsv_info,\n"
            "       c1.IPGUM_INFO AS ipgum_info, c1.APP_DATE AS app_date, c1.RSV_AMT AS rsv_amt,\n"
            "       c1.PENALTY_AMT AS penalty_amt, c1.ACCEPT_YN AS accept_yn, c1.ACCEPT_DATE AS accept_date,\n"
            "       c1.ACCEPT_EMP_NO AS accept_emp_no, z1.EMP_NAME AS penalty_emp_name,\n"
            "       c1.ACCEPT_REMARKS AS accept_remarks, c1.BANK_CODE AS bank_code, c1.ACCT_NO AS acct_no,\n"
            "       c1.DEPOSITOR AS depositor, FN_ZA010MS_04(c1.IPGUM_PHONE) AS ipgum_phone,\n"
            "       c1.REFUND_AMT AS refund_amt, c1.REFUND_YN AS refund_yn, c1.REFUND_DATE AS refund_date,\n"
            "       c1.REFUND_EMP_NO AS refund_emp_no, z2.EMP_NAME AS refund_emp_name,\n"
            "       c1.REFUND_REMARKS AS refund_remarks, c1.RSV_NO AS rsv_no, c2.REMARKS AS remarks,\n"
            "       c1.SMS_GUBUN AS sms_gubun, c1.USE_AMT AS use_amt\n"
            "  FROM CB020MS c1\n"
            "  LEFT JOIN (SELECT RSV_NO, STATUS_CODE, CHECKIN_YN, GUEST_NAME, ACCEPT_NAME, REMARKS, ") +
        HotelSummary + WhoSuffix +
        QStringLiteral(" AS RSV_INFO\n"
                       "               FROM CA010MS\n"
                       "             UNION ALL\n"
                       "             SELECT RSV_NO, STATUS_CODE, CHECKIN_YN, GUEST_NAME, ACCEPT_NAME, "
                       "REMARKS, ") +
        GolfSummary + WhoSuffix +
        QStringLiteral(" AS RSV_INFO\n"
                       "               FROM CA020MS) c2 ON c2.RSV_NO = c1.RSV_NO\n"
                       "  LEFT JOIN ZX010MS s ON s.HEAD = 'C0001' AND s.DETAIL = c2.STATUS_CODE\n"
                       "  LEFT JOIN ZA010MS z1 ON z1.EMP_NO = c1.ACCEPT_EMP_NO\n"
                       "  LEFT JOIN ZA010MS z2 ON z2.EMP_NO = c1.REFUND_EMP_NO\n"
                       " WHERE c1.APP_DATE BETWEEN :app_date_from AND :app_date_to\n"
                       "   AND c1.RSV_NO > ' '\n");
    // Binds the full reservation number; the caller normalises whatever was typed before binding.
    if (byRsvNo) sql += QStringLiteral("   AND c1.RSV_NO = :rsv_no\n");
    // One pattern parameter is matched against both the guest name and the name of the person who
    // filed the request.
    if (byName) sql += QStringLiteral("   AND (c2.GUEST_NAME LIKE :guest_name OR c2.ACCEPT_NAME LIKE :guest_name)\n");
    // The Y/N sort puts records not yet requested (N) ahead of requested ones (Y); within each
    // group, records run by raised day, then by reservation number.
    sql += QStringLiteral(" ORDER BY c1.ACCEPT_YN, c1.APP_DATE, c1.RSV_NO\n");
    return sql;
}

// The summary of the reservation being entered, without member and guest.
const QString RsvInfoSql = QStringLiteral("SELECT ") + HotelSummary +
                           QStringLiteral(" || ' ' || CASE WHEN c.CHECKIN_YN = 'Y' THEN '투숙' ELSE "
                                          "COALESCE(s.DETAIL_NAME, '') END AS RSV_INFO, c.REMARKS\n"
                                          "  FROM CA010MS c\n"
                                          "  LEFT JOIN ZX010MS s ON s.HEAD = 'C0001' AND s.DETAIL = c.STATUS_CODE\n"
                                          " WHERE c.RSV_NO = :RSV_NO\n"
                                          "UNION ALL\n"
                                          "SELECT ") +
                           GolfSummary +
                           QStringLiteral(" || ' ' || CASE WHEN g.CHECKIN_YN = 'Y' THEN '투숙' ELSE "
                                          "COALESCE(s.DETAIL_NAME, '') END, g.REMARKS\n"
                                          "  FROM CA020MS g\n"
                                          "  LEFT JOIN ZX010MS s ON s.HEAD = 'C0103' AND s.DETAIL = g.STATUS_CODE\n"
                                          " WHERE g.RSV_NO = :RSV_NO\n");

// Lists the confirmed deposits (IPGUM_YN = 'Y') taken for a reservation, in key order, each with
// its pay-code name. depositList turns this into the panel's 입금내역 text.
const QString IpgumInfoSql =
    QStringLiteral("SELECT b.APP_DATE, b.IPGUM_NAME, b.RSV_AMT, z.DETAIL_NAME AS PAY_CODE_NAME\n"
                   "  FROM CB010MS b\n"
                   "  LEFT JOIN ZX010MS z ON z.HEAD = 'Z0016' AND z.DETAIL = b.PAY_CODE\n"
                   " WHERE b.RSV_NO = :RSV_NO AND b.IPGUM_YN = 'Y'\n"
                   " ORDER BY b.KEY_SEQ");

// The list is a function-local static, built on the first call and shared by every later call. The
// .line = 1 columns form the second line of each record, and .under names the first-line column
// each one sits beneath.
const QList<widgets::GridColumn> &cbi020GridColumns()
{
    using widgets::GridColumn;
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    const auto centre = Qt::AlignHCenter | Qt::AlignVCenter;
    const QString money = QStringLiteral("#,##0");
    const QString date = QStringLiteral("####-##-##");
    // Two lines a record: the request above, the refund under the matching request column.
    static const QList<GridColumn> columns = {
        hiddenColumn("순번", "key_seq", true),
        {.title = QStringLiteral("예약번호"),
         .fieldName = QStringLiteral("rsv_no_view"),
         .width = 70,
         .readOnly = true},
        {.title = QStringLiteral("예약사항"), .fieldName = QStringLiteral("rsv_info"), .width = 230, .readOnly = true},
        {.title = QStringLiteral("입금내역"),
         .fieldName = QStringLiteral("ipgum_info"),
         .width = 200,
         .readOnly = true},
        {.title = QStringLiteral("발생일자"),
         .fieldName = QStringLiteral("app_date"),
         .width = 80,
         .alignment = centre,
         .displayFormat = date,
         .readOnly = true},
        {.title = QStringLiteral("예약금"),
         .fieldName = QStringLiteral("rsv_amt"),
         .width = 75,
         .alignment = right,
         .displayFormat = money,
         .readOnly = true},
        {.title = QStringLiteral("위약금"),
         .fieldName = QStringLiteral("penalty_amt"),
         .width = 75,
         .alignment = right,
         .displayFormat = money,
         .readOnly = true},
        {.title = QStringLiteral("신청여부"),
         .fieldName = QStringLiteral("accept_yn"),
         .width = 55,
         .alignment = centre,
         .readOnly = true},
        {.title = QStringLiteral("신청일자"),
         .fieldName = QStringLiteral("accept_date"),
         .width = 80,
         .alignment = centre,
         .displayFormat = date,
         .readOnly = true},
        hiddenColumn("신청자", "accept_emp_no", true),
        {.title = QStringLiteral("신청자명"),
         .fieldName = QStringLiteral("penalty_emp_name"),
         .width = 60,
         .readOnly = true},
        {.title = QStringLiteral("신청참고사항"),
         .fieldName = QStringLiteral("accept_remarks"),
         .width = 150,
         .readOnly = true},
        {.title = QStringLiteral("환불은행"),
         .fieldName = QStringLiteral("bank_code"),
         .width = 70,
         .readOnly = true,
         .line = 1,
         .under = QStringLiteral("rsv_no_view")},
        {.title = QStringLiteral("환불계좌"),
         .fieldName = QStringLiteral("acct_no"),
         .width = 110,
         .readOnly = true,
         .line = 1,
         .under = QStringLiteral("rsv_info")},
        {.title = QStringLiteral("예금주"),
         .fieldName = QStringLiteral("depositor"),
         .width = 60,
         .readOnly = true,
         .line = 1,
         .under = QStringLiteral("ipgum_info")},
        {.title = QStringLiteral("입금자핸드폰"),
         .fieldName = QStringLiteral("ipgum_phone"),
         .width = 100,
         .line = 1,
         .under = QStringLiteral("app_date")},
        {.title = QStringLiteral("환불금"),
         .fieldName = QStringLiteral("refund_amt"),
         .width = 75,
         .alignment = right,
         .displayFormat = money,
         .readOnly = true,
         .line = 1,
         .under = QStringLiteral("rsv_amt")},
        {.title = QStringLiteral("환불여부"),
         .fieldName = QStringLiteral("refund_yn"),
         .width = 55,
         .alignment = centre,
         .readOnly = true,
         .line = 1,
         .under = QStringLiteral("accept_yn")},
        {.title = QStringLiteral("환불일자"),
         .fieldName = QStringLiteral("refund_date"),
         .width = 80,
         .alignment = centre,
         .displayFormat = date,
         .readOnly = true,
         .line = 1,
         .under = QStringLiteral("accept_date")},
        hiddenColumn("확인자", "refund_emp_no", true),
        {.title = QStringLiteral("확인자명"),
         .fieldName = QStringLiteral("refund_emp_name"),
         .width = 60,
         .readOnly = true,
         .line = 1,
         .under = QStringLiteral("penalty_emp_name")},
        {.title = QStringLiteral("환불참고사항"),
         .fieldName = QStringLiteral("refund_remarks"),
         .width = 150,
         .readOnly = true,
         .line = 1,
         .under = QStringLiteral("accept_remarks")},
        hiddenColumn("실예약번호", "rsv_no", true),
        hiddenColumn("예약참고", "remarks"),
        hiddenColumn("SMS", "sms_gubun"),
        {.title = QStringLiteral("사용금액"),
         .fieldName = QStringLiteral("use_amt"),
         .width = 75,
         .alignment = right,
         .displayFormat = money,
         .readOnly = true,
         .line = 1,
         .under = QStringLiteral("penalty_amt")},
    };
    return columns;
}

// Accepts only an unmasked text that IsValidDate8 treats as a valid eight-digit date.
bool validDate(const widgets::MaskEdit *edit)
{
    return IsValidDate8(edit->unmaskedText());
}

// Amount edits take at most 8 digits.
widgets::NumberEdit *amountEdit(QWidget *parent, const char *name)
{
    auto *edit = make<widgets::NumberEdit>(parent, name);
    edit->setMaxLength(10);
    return edit;
}

widgets::Edit *textEdit(QWidget *parent, const char *name, int maxLength)
{
    auto *edit = make<widgets::Edit>(parent, name);
    edit->setMaxLength(maxLength);
    return edit;
}

} // namespace

// Both lookup queries are registered with the screen and given their SQL once here; later code
// only rebinds the parameters and reopens them. The grid never adds a row on cursor-down and shows
// no footer. Delete is hidden and its hotkey disabled, so records cannot be removed from this
// screen. buildPanels must run before wire, because wire connects the widgets that buildPanels
// creates.
TfrmCBI020::TfrmCBI020(QWidget *parent)
    : TfrmCZI010(parent), qryRsvInfo(screenDatabase()), qryIpgumInfo(screenDatabase())
{
    setObjectName(QStringLiteral("frmCBI020"));
    setWindowTitle(QStringLiteral("위약금 및 환불 관리"));
    registerQuery(qryRsvInfo);
    registerQuery(qryIpgumInfo);
    qryRsvInfo.setSql(RsvInfoSql);
    qryIpgumInfo.setSql(IpgumInfoSql);

    wmeAppDateFrom = make<widgets::MaskEdit>(panSearch, "wmeAppDateFrom");
    wlbAppDateFrom = make<widgets::Label>(panSearch, "wlbAppDateFrom");
    wmeAppDateTo = make<widgets::MaskEdit>(panSearch, "wmeAppDateTo");
    wlbAppDateTo = make<widgets::Label>(panSearch, "wlbAppDateTo");
    wedRsvNoS = textEdit(panSearch, "wedRsvNoS", 8);
    wedGuestNameS = textEdit(panSearch, "wedGuestNameS", 8);
    FormBuilder(searchFields)
        .field(QStringLiteral("* 위약등록일자"), wmeAppDateFrom)
        .add(wlbAppDateFrom)
        .field(QStringLiteral("~"), wmeAppDateTo)
        .add(wlbAppDateTo)
        .field(QStringLiteral("예약번호"), wedRsvNoS)
        .field(QStringLiteral("투숙/신청자"), wedGuestNameS)
        .stretch();

    rgrGrid->setColumns(cbi020GridColumns());
    rgrGrid->setInsertOnDown(false);
    rgrGrid->setFooterVisible(false);
    bbtDelete->hide();
    if (popHotkeyDelete) popHotkeyDelete->setEnabled(false);
    buildPanels();
    wire();
}

TfrmCBI020::~TfrmCBI020() = default;

// Places a row under the grid. The request panel takes three parts of the width; a right-hand
// column takes two and holds the confirmation panel above the bank and notice controls. The
// employee-number labels are hidden but keep the numbers that are copied into the grid. The
// scheduled-send date edit stays hidden until 예약전송 is ticked.
void TfrmCBI020::buildPanels()
{
    auto *bottom = new QWidget(panMain);
    auto *row = new QHBoxLayout(bottom);
    row->setContentsMargins(0, 4, 0, 0);
    mainLayout()->addWidget(bottom);

    panRsv = make<QWidget>(bottom, "panRsv");
    wedRsvNo = textEdit(panRsv, "wedRsvNo", 8);
    wlbRsvInfo = make<widgets::Label>(panRsv, "wlbRsvInfo");
    wedIpgumInfo = textEdit(panRsv, "wedIpgumInfo", 200);
    wlbAppDate = make<widgets::Label>(panRsv, "wlbAppDate");
    wlbAppYoil = make<widgets::Label>(panRsv, "wlbAppYoil");
    wneRsvAmt = amountEdit(panRsv, "wneRsvAmt");
    wnePenaltyAmt = amountEdit(panRsv, "wnePenaltyAmt");
    ckbAcceptYn = make<widgets::CheckBox>(panRsv, "ckbAcceptYn");
    ckbAcceptYn->setText(QStringLiteral("환불신청"));
    wmeAcceptDate = make<widgets::MaskEdit>(panRsv, "wmeAcceptDate");
    wlbAcceptEmpNo = make<widgets::Label>(panRsv, "wlbAcceptEmpNo");
    wlbAcceptEmpNo->hide();
    wlbAcceptEmpName = make<widgets::Label>(panRsv, "wlbAcceptEmpName");
    wmeAcceptRemarks = textEdit(panRsv, "wmeAcceptRemarks", 100);
    wneUseAmt = amountEdit(panRsv, "wneUseAmt");
    memRemarks = make<widgets::Memo>(panRsv, "memRemarks");
    memRemarks->setMaximumHeight(60);
    FormBuilder(panRsv)
        .field(QStringLiteral("예약번호"), wedRsvNo)
        .add(wlbRsvInfo, 3)
        .row()
        .field(QStringLiteral("입금내역"), wedIpgumInfo, 4)
        .row()
        .field(QStringLiteral("발생일자"), wlbAppDate)
        .add(wlbAppYoil)
        .row()
        .field(QStringLiteral("예약금"), wneRsvAmt)
        .field(QStringLiteral("위약금"), wnePenaltyAmt)
        .row()
        .add(ckbAcceptYn)
        .field(QStringLiteral("신청일자"), wmeAcceptDate)
        .add(wlbAcceptEmpName)
        .row()
        .field(QStringLiteral("참고사항"), wmeAcceptRemarks, 4)
        .row()
        .field(QStringLiteral("사용금"), wneUseAmt)
        .row()
        .field(QStringLiteral("예약참고"), memRemarks, 4);
    row->addWidget(panRsv, 3);

    auto *right = new QWidget(bottom);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    row->addWidget(right, 2);

    panFin = make<QWidget>(right, "panFin");
    ckbRefundYn = make<widgets::CheckBox>(panFin, "ckbRefundYn");
    ckbRefundYn->setText(QStringLiteral("환불확정"));
    wneRefundAmt = amountEdit(panFin, "wneRefundAmt");
    wmeRefundDate = make<widgets::MaskEdit>(panFin, "wmeRefundDate");
    wlbRefundEmpNo = make<widgets::Label>(panFin, "wlbRefundEmpNo");
    wlbRefundEmpNo->hide();
    wlbRefundEmpName = make<widgets::Label>(panFin, "wlbRefundEmpName");
    wmeRefundRemarks = textEdit(panFin, "wmeRefundRemarks", 100);
    FormBuilder(panFin)
        .add(ckbRefundYn)
        .field(QStringLiteral("환불금"), wneRefundAmt)
        .row()
        .field(QStringLiteral("환불일자"), wmeRefundDate)
        .add(wlbRefundEmpName)
        .row()
        .field(QStringLiteral("참고사항"), wmeRefundRemarks, 3);
    rightLayout->addWidget(panFin);

    panEtc = make<QWidget>(right, "panEtc");
    wedBankCode = textEdit(panEtc, "wedBankCode", 20);
    wedAcctNo = textEdit(panEtc, "wedAcctNo", 20);
    wedDepositor = textEdit(panEtc, "wedDepositor", 20);
    ed_depositorPhone = textEdit(panEtc, "ed_depositorPhone", 20);
    bbtCheck = make<QPushButton>(panEtc, "bbtCheck");
    bbtCheck->setText(QStringLiteral("확인(F3)"));
    ck_rsvdate = make<QCheckBox>(panEtc, "ck_rsvdate");
    ck_rsvdate->setText(QStringLiteral("예약전송"));
    dtp_rsvdate = make<QDateEdit>(panEtc, "dtp_rsvdate");
    dtp_rsvdate->setDate(QDate::currentDate());
    dtp_rsvdate->setCalendarPopup(true);
    dtp_rsvdate->hide();
    Button1 = make<QPushButton>(panEtc, "Button1");
    Button1->setText(QStringLiteral("문자전송"));
    ck_sendsms = make<QCheckBox>(panEtc, "ck_sendsms");
    ck_sendsms->setText(QStringLiteral("SMS 전송"));
    FormBuilder(panEtc)
        .field(QStringLiteral("환불은행"), wedBankCode)
        .field(QStringLiteral("계좌번호"), wedAcctNo)
        .row()
        .field(QStringLiteral("예금주"), wedDepositor)
        .field(QStringLiteral("핸드폰"), ed_depositorPhone)
        .row()
        .add(bbtCheck)
        .add(ck_rsvdate)
        .add(dtp_rsvdate)
        .add(Button1)
        .add(ck_sendsms);
    rightLayout->addWidget(panEtc);
    rightLayout->addStretch();
}

// The amount edits and the reservation-number edit are plain line edits, so their text changes are
// routed to edtChange here.
void TfrmCBI020::wire()
{
    onClick(bbtCheck, [this] { bbtCheckClick(); });
    onClick(Button1, [this] { Button1Click(); });
    onSignal(ckbAcceptYn, &QCheckBox::clicked, this, [this] { ckbAcceptYnClick(); });
    onSignal(ckbRefundYn, &QCheckBox::clicked, this, [this] { ckbRefundYnClick(); });
    onSignal(ck_rsvdate, &QCheckBox::clicked, this, [this] { ck_rsvdateClick(); });
    onSignal(rgrGrid, &widgets::Grid::currentRowChanged, this, [this](int) { rgrGridRowEnter(); });
    // The base hooks only the masked edits' changes.
    for (QLineEdit *edit : std::initializer_list<QLineEdit *>{wedRsvNo, wneRsvAmt, wnePenaltyAmt, wneUseAmt})
        onSignal(edit, &QLineEdit::textChanged, this, [this, edit] { edtChange(edit); });

    // F3 searches while 조회 can be pressed and confirms the panel otherwise.
    for (QAction *action : popHotkey->actions())
        if (action->shortcut() == QKeySequence(Qt::Key_F3)) m_searchKey = action;
    m_checkKey = addHotKey(
        QStringLiteral("확인"), QKeySequence(Qt::Key_F3), [this] { bbtCheckClick(); }, bbtCheck);
    // Starts disabled, matching the search mode the screen opens in; eventFilter enables it later.
    m_checkKey->setEnabled(false);
    bbtSearch->installEventFilter(this);
}

// Whenever 조회 is enabled or disabled, exactly one of the two F3 actions is left enabled: search
// while 조회 is usable, 확인 otherwise. Every event still goes on to the base filter.
bool TfrmCBI020::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == bbtSearch && event->type() == QEvent::EnabledChange) {
        if (m_searchKey) m_searchKey->setEnabled(bbtSearch->isEnabled());
        if (m_checkKey) m_checkKey->setEnabled(!bbtSearch->isEnabled());
    }
    return TfrmCZI010::eventFilter(watched, event);
}

// The procedure name is set after the base FormShow has run, and the project level is read before
// any search so that applySides can use it. The default period is the last 30 days up to today.
void TfrmCBI020::FormShow()
{
    TfrmCZI010::FormShow();
    prcProc.setProcName(QStringLiteral("PR_CBI020_01"));
    readLevel();
    const QString now = GetToday();
    wmeAppDateFrom->setText(AddDaysToDate(now, -30));
    wmeAppDateTo->setText(now);
    // A reservation number left by another screen is used once. It is cleared before the search
    // runs, so reopening this screen does not search for it again.
    if (!shared::PendingRsvNo.isEmpty()) {
        wedRsvNoS->setText(ShortRsvNo(shared::PendingRsvNo));
        shared::PendingRsvNo.clear();
        runAction([this] { bbtSearchClick(); });
    }
}

// A user with no row for this project gets an empty level.
void TfrmCBI020::readLevel()
{
    db::Query q(screenDatabase(), QStringLiteral("SELECT PROJECT_LEVEL FROM ZA130MS WHERE EMP_NO = :EMP_NO "
                                                 "AND PROJECT_ID = 'NUVE_C'"));
    q.setParam(QStringLiteral("EMP_NO"), shared::EmpNo);
    q.open();
    ProjectLevel = q.eof() ? QString() : q.asString(QStringLiteral("PROJECT_LEVEL")).trimmed();
}

// Shows the message and passes the offending field to ErrFocus.
void TfrmCBI020::refuse(const QString &message, QWidget *field)
{
    ShowErrorBox(message);
    ErrFocus(field);
}

// The period bounds are compared as eight-digit strings, which sort in the same order as the dates
// they hold. The reservation number may be typed short or in full; ShortRsvNo followed by
// ExpandRsvNo brings either form to the full number used in the table.
void TfrmCBI020::bbtSearchClick()
{
    if (!validDate(wmeAppDateFrom)) refuse(QStringLiteral("입금일자을(를) 정확히 입력하십시오."), wmeAppDateFrom);
    if (!validDate(wmeAppDateTo)) refuse(QStringLiteral("입금일자을(를) 정확히 입력하십시오."), wmeAppDateTo);
    if (wmeAppDateFrom->unmaskedText() > wmeAppDateTo->unmaskedText())
        refuse(QStringLiteral("일자 기간을 정확히 입력하십시오."), wmeAppDateFrom);
    const QString rsvNo = wedRsvNoS->text().trimmed();
    if (!rsvNo.isEmpty() && !IsAllDigits(rsvNo))
        refuse(QStringLiteral("예약번호을(를) 정확히 입력하십시오."), wedRsvNoS);
    const QString guest = wedGuestNameS->text().trimmed();

    qryQuery.close();
    qryQuery.setSql(searchSql(!rsvNo.isEmpty(), !guest.isEmpty()));
    qryQuery.setParam(QStringLiteral("app_date_from"), wmeAppDateFrom->unmaskedText());
    qryQuery.setParam(QStringLiteral("app_date_to"), wmeAppDateTo->unmaskedText());
    if (!rsvNo.isEmpty()) qryQuery.setParam(QStringLiteral("rsv_no"), ExpandRsvNo(ShortRsvNo(rsvNo)));
    if (!guest.isEmpty()) qryQuery.setParam(QStringLiteral("guest_name"), LikePattern(guest));
    TfrmCZI010::bbtSearchClick();

    // An empty result opens a new record so the panel is ready for input. Otherwise the first row
    // is loaded into the panel explicitly, whether or not the row change fires.
    applySides();
    if (rgrGrid->rowCount() == 0) {
        bbtAddClick();
    } else {
        rgrGrid->setCurrentRow(0);
        rgrGridRowEnter();
    }
    // The reservation remarks are display-only here; they are filled only from the row or from the
    // reservation lookup.
    memRemarks->setEnabled(false);
}

// The refund desk confirms; everybody else raises and requests.
void TfrmCBI020::applySides()
{
    EnablePanel(panRsv, {.enabled = !isRefundDesk()});
    EnablePanel(panFin, {.enabled = isRefundDesk()});
}

// Loads the panel from the newly added row, which clears it apart from today's date.
void TfrmCBI020::bbtAddClick()
{
    TfrmCZI010::bbtAddClick();
    rgrGridRowEnter();
}

// Rows out of range read as empty. So with no current row (-1), rgrGridRowEnter clears every panel
// field.
QString TfrmCBI020::cell(int row, const QString &field) const
{
    return row < 0 || row >= rgrGrid->rowCount() ? QString() : rgrGrid->text(row, field);
}

void TfrmCBI020::setCell(int row, const QString &field, const QString &value)
{
    rgrGrid->setValue(row, field, value);
}

// m_loading keeps edtChange and edtExit from reacting to the text set here. Without it, loading a
// row would recalculate the stored refund and clear the reservation summary. The scope guard
// clears the flag even if a setter throws.
void TfrmCBI020::rgrGridRowEnter()
{
    const int row = rgrGrid->currentRow();
    m_loading = true;
    const auto done = qScopeGuard([this] { m_loading = false; });
    // Commas are stripped before conversion, so "1,250,000" becomes 1250000.
    const auto amount = [&](const QString &field) { return SafeStrToInt64(cell(row, field).remove(u',')); };
    wedRsvNo->setText(cell(row, QStringLiteral("rsv_no_view")));
    wlbRsvInfo->setText(cell(row, QStringLiteral("rsv_info")));
    wedIpgumInfo->setText(cell(row, QStringLiteral("ipgum_info")));
    // A new record is raised today.
    QString appDate = cell(row, QStringLiteral("app_date"));
    // Only a row with neither a key nor a raised day counts as new and shows today.
    if (appDate.isEmpty() && cell(row, QStringLiteral("key_seq")).isEmpty()) appDate = GetToday();
    wlbAppDate->setText(FormatDate8(appDate));
    wlbAppYoil->setText(GetWeekdayName(appDate));
    wneRsvAmt->setValue(amount(QStringLiteral("rsv_amt")));
    wnePenaltyAmt->setValue(amount(QStringLiteral("penalty_amt")));
    ckbAcceptYn->setChecked(IsYes(cell(row, QStringLiteral("accept_yn"))));
    wmeAcceptDate->setText(cell(row, QStringLiteral("accept_date")));
    wlbAcceptEmpNo->setText(cell(row, QStringLiteral("accept_emp_no")));
    wlbAcceptEmpName->setText(cell(row, QStringLiteral("penalty_emp_name")));
    wmeAcceptRemarks->setText(cell(row, QStringLiteral("accept_remarks")));
    wedBankCode->setText(cell(row, QStringLiteral("bank_code")));
    // The bank is kept as it was loaded; the SMS notice uses this value, not what is currently
    // typed in the bank field.
    m_noticeBank = wedBankCode->text();
    wedAcctNo->setText(cell(row, QStringLiteral("acct_no")));
    wedDepositor->setText(cell(row, QStringLiteral("depositor")));
    ed_depositorPhone->setText(cell(row, QStringLiteral("ipgum_phone")));
    wneRefundAmt->setValue(amount(QStringLiteral("refund_amt")));
    ckbRefundYn->setChecked(IsYes(cell(row, QStringLiteral("refund_yn"))));
    wmeRefundDate->setText(cell(row, QStringLiteral("refund_date")));
    wlbRefundEmpNo->setText(cell(row, QStringLiteral("refund_emp_no")));
    wlbRefundEmpName->setText(cell(row, QStringLiteral("refund_emp_name")));
    wmeRefundRemarks->setText(cell(row, QStringLiteral("refund_remarks")));
    memRemarks->setPlainText(cell(row, QStringLiteral("remarks")));
    wneUseAmt->setValue(amount(QStringLiteral("use_amt")));
    // A confirmed record is the refund desk's alone.
    if (!inSearchMode()) bbtCheck->setEnabled(isRefundDesk() || !ckbRefundYn->isChecked());
    // This snapshot is the baseline that bbtSaveClick compares against to find edits not yet
    // written back.
    m_panelTaken = panelValues();
}

// The order is fixed so that two snapshots can be compared as whole lists: thirteen line edits,
// the two ticks as Y/N, then the memo. The phone field and the labels are not part of it, so
// changes there alone do not trigger the check before saving.
QStringList TfrmCBI020::panelValues() const
{
    QStringList values;
    for (const QLineEdit *edit : std::initializer_list<const QLineEdit *>{
             wedRsvNo, wedIpgumInfo, wneRsvAmt, wnePenaltyAmt, wmeAcceptDate, wmeAcceptRemarks, wedBankCode, wedAcctNo,
             wedDepositor, wneRefundAmt, wmeRefundDate, wmeRefundRemarks, wneUseAmt})
        values << edit->text();
    for (const QCheckBox *box : std::initializer_list<const QCheckBox *>{ckbAcceptYn, ckbRefundYn})
        values << BoolToYN(box->isChecked());
    values << memRemarks->toPlainText();
    return values;
}

void TfrmCBI020::bbtSaveClick()
{
    // A save never reports done while typing the clerk sees is left out of it.
    if (!inSearchMode() && panelValues() != m_panelTaken) {
        if (!bbtCheck->isEnabled()) {
            ShowErrorBox(QStringLiteral("환불확정된 자료는 변경할 수 없습니다. 입력한 내용은 저장하지 않았습니다."));
            Abort();
        }
        bbtCheckClick();
    }
    TfrmCZI010::bbtSaveClick();
}

// The refund follows every change to the deposit, penalty or used amount. A changed reservation
// number clears its summary, which makes edtExit read it again and makes 확인 refuse the record
// until that read succeeds.
void TfrmCBI020::edtChange(QWidget *control)
{
    TfrmCZI010::edtChange(control);
    if (m_loading) return;
    if (control == wneRsvAmt || control == wnePenaltyAmt || control == wneUseAmt) recalcRefund();
    // Another number: its summary is read again when the field is left.
    if (control == wedRsvNo) wlbRsvInfo->clear();
}

// The refund due is deposit minus penalty minus used amount. For example, 100000 - 30000 - 20000 =
// 50000. A negative result is refused in bbtCheckClick.
qint64 TfrmCBI020::refundDue() const
{
    return wneRsvAmt->value() - wnePenaltyAmt->value() - wneUseAmt->value();
}

void TfrmCBI020::recalcRefund()
{
    wneRefundAmt->setValue(refundDue());
}

// On leaving the reservation-number edit, the number is rewritten in short form, with m_loading
// set so this rewrite does not clear the summary. The reservation is read only when a number is
// present and its summary is still empty.
void TfrmCBI020::edtExit(QWidget *control)
{
    TfrmCZI010::edtExit(control);
    if (control != wedRsvNo || m_loading) return;
    const QString shortNo = ShortRsvNo(wedRsvNo->text().trimmed());
    if (shortNo != wedRsvNo->text()) {
        m_loading = true;
        wedRsvNo->setText(shortNo);
        m_loading = false;
    }
    if (!shortNo.isEmpty() && wlbRsvInfo->text().isEmpty()) readReservation();
}

// If no reservation matches, the summary stays empty and 확인 refuses the record. The deposit list
// is filled either way. A database error shows the message and aborts.
void TfrmCBI020::readReservation()
{
    const QString rsvNo = ExpandRsvNo(wedRsvNo->text());
    try {
        qryRsvInfo.close();
        qryRsvInfo.setParam(QStringLiteral("RSV_NO"), rsvNo);
        qryRsvInfo.open();
        if (!qryRsvInfo.eof()) {
            wlbRsvInfo->setText(qryRsvInfo.asString(QStringLiteral("RSV_INFO")));
            memRemarks->setPlainText(qryRsvInfo.asString(QStringLiteral("REMARKS")));
        }
        qryRsvInfo.close();
        wedIpgumInfo->setText(depositList(rsvNo));
    } catch (const db::DbError &e) {
        ShowErrorBox(CodesReadFailedText + e.text());
        Abort();
    }
}

// Uses at most ten deposits. Each item reads YY.MM.DD,name,amount,pay-code name: the date takes
// digits 3–8 of APP_DATE, and the depositor's name is cut to 6 bytes. Items are joined with ", ".
// Trailing commas and spaces are stripped only from the end of the whole list, for example when
// the last item has no pay-code name.
QString TfrmCBI020::depositList(const QString &rsvNo)
{
    qryIpgumInfo.close();
    qryIpgumInfo.setParam(QStringLiteral("RSV_NO"), rsvNo);
    qryIpgumInfo.open();
    QStringList items;
    for (; !qryIpgumInfo.eof() && items.size() < 10; qryIpgumInfo.next()) {
        const QString date = qryIpgumInfo.asString(QStringLiteral("APP_DATE"));
        const QString shortDate = date.mid(2, 2) + u'.' + date.mid(4, 2) + u'.' + date.mid(6, 2);
        items << shortDate + u',' + notices::CutToBytes(qryIpgumInfo.asString(QStringLiteral("IPGUM_NAME")), 6) + u',' +
                     qryIpgumInfo.asString(QStringLiteral("RSV_AMT")) + u',' +
                     qryIpgumInfo.asString(QStringLiteral("PAY_CODE_NAME"));
    }
    qryIpgumInfo.close();
    QString list = items.join(QStringLiteral(", "));
    while (list.endsWith(u',') || list.endsWith(u' '))
        list.chop(1);
    return list;
}

// Ticking the request stamps today, the user's employee number and the user's name; unticking
// clears all three. This keeps the rule that 확인 enforces: a request date exists exactly when the
// request is ticked.
void TfrmCBI020::ckbAcceptYnClick()
{
    const bool on = ckbAcceptYn->isChecked();
    wmeAcceptDate->setText(on ? GetToday() : QString());
    wlbAcceptEmpNo->setText(on ? shared::EmpNo : QString());
    wlbAcceptEmpName->setText(on ? shared::UserName : QString());
}

// Same stamping as the request tick, but for the refund confirmation's date and confirming
// employee.
void TfrmCBI020::ckbRefundYnClick()
{
    const bool on = ckbRefundYn->isChecked();
    wmeRefundDate->setText(on ? GetToday() : QString());
    wlbRefundEmpNo->setText(on ? shared::EmpNo : QString());
    wlbRefundEmpName->setText(on ? shared::UserName : QString());
}

void TfrmCBI020::ck_rsvdateClick()
{
    dtp_rsvdate->setVisible(ck_rsvdate->isChecked());
}

// The grid row the panel is copied into; a new one when the grid has none.
int TfrmCBI020::recordRow()
{
    int row = rgrGrid->currentRow();
    if (row < 0 || row >= rgrGrid->rowCount()) {
        row = rgrGrid->appendRow();
        rgrGrid->setCurrentRow(row);
    }
    return row;
}

// Only the enabled side's checks run and only its cells are copied. When neither panel is enabled,
// nothing happens and the row is left untouched.
void TfrmCBI020::bbtCheckClick()
{
    if (panRsv->isEnabled()) {
        if (wlbRsvInfo->text().trimmed().isEmpty())
            refuse(QStringLiteral("예약번호을(를) 정확히 입력하십시오."), wedRsvNo);
        if (wedIpgumInfo->text().trimmed().isEmpty())
            refuse(QStringLiteral("입금내역을(를) 정확히 입력하십시오."), wedIpgumInfo);
        // A request date is checked when the request is ticked, and also whenever a date has been
        // typed, ticked or not.
        if ((ckbAcceptYn->isChecked() && !validDate(wmeAcceptDate)) ||
            (!wmeAcceptDate->isEmpty() && !validDate(wmeAcceptDate)))
            refuse(QStringLiteral("신청일자을(를) 정확히 입력하십시오."), wmeAcceptDate);
        // A valid date without the tick is refused as well, so a date never goes to the grid
        // without its request.
        if (!ckbAcceptYn->isChecked() && validDate(wmeAcceptDate))
            refuse(QStringLiteral("환불신청을(를) 정확히 입력하십시오."), ckbAcceptYn);
        if (wneRsvAmt->value() < 1000) refuse(QStringLiteral("최소 1000원 이상은 입력하십시오."), wneRsvAmt);
        if (wneRsvAmt->value() < wnePenaltyAmt->value())
            refuse(QStringLiteral("위약금액을(를) 정확히 입력하십시오."), wnePenaltyAmt);
        if (refundDue() < 0) refuse(NegativeRefundText, wneUseAmt);
        if (wedBankCode->text().trimmed().isEmpty())
            refuse(QStringLiteral("환불은행을(를) 정확히 입력하십시오."), wedBankCode);
        if (!IsAllDigits(wedAcctNo->text().trimmed()))
            refuse(QStringLiteral("환불계좌번호을(를) 정확히 입력하십시오."), wedAcctNo);
        if (wedDepositor->text().trimmed().isEmpty())
            refuse(QStringLiteral("예금주을(를) 정확히 입력하십시오."), wedDepositor);
        // The request stores the refund its amounts give, also when none of them was typed.
        recalcRefund();
        copyRequestSide(recordRow());
    } else if (panFin->isEnabled()) {
        // The refund desk can confirm only a refund that has already been requested.
        if (!ckbAcceptYn->isChecked()) refuse(QStringLiteral("환불신청 후 환불확정을 하십시오."), ckbRefundYn);
        if (!ckbRefundYn->isChecked()) refuse(QStringLiteral("환불확정을(를) 정확히 입력하십시오."), ckbRefundYn);
        if (!validDate(wmeRefundDate)) refuse(QStringLiteral("환불일자을(를) 정확히 입력하십시오."), wmeRefundDate);
        if (wneRefundAmt->value() < 0) refuse(NegativeRefundText, wneRefundAmt);
        if (!IsAllDigits(wedAcctNo->text().trimmed()))
            refuse(QStringLiteral("환불계좌번호을(를) 정확히 입력하십시오."), wedAcctNo);
        copyConfirmSide(recordRow());
    } else {
        return;
    }
    const int row = rgrGrid->currentRow();
    // A row without a key has never been stored, so it is posted as an insert; a row with a key is
    // posted as a change. Resetting the snapshot afterwards stops bbtSaveClick from posting the
    // same panel a second time.
    rgrGrid->setRowState(row, cell(row, QStringLiteral("key_seq")).isEmpty() ? widgets::RowState::Inserted
                                                                             : widgets::RowState::Changed);
    IsModified = true;
    GridAfterPost(rgrGrid, row);
    m_panelTaken = panelValues();
}

// The raised day is stored as the digits of the formatted label, and the reservation number is
// stored in full next to its short display form. Refund date and confirming employee are not
// touched; they belong to the confirmation side.
void TfrmCBI020::copyRequestSide(int row)
{
    setCell(row, QStringLiteral("rsv_no_view"), wedRsvNo->text());
    setCell(row, QStringLiteral("rsv_info"), wlbRsvInfo->text());
    setCell(row, QStringLiteral("ipgum_info"), wedIpgumInfo->text());
    setCell(row, QStringLiteral("app_date"), KeepDigits(wlbAppDate->text()));
    setCell(row, QStringLiteral("rsv_amt"), QString::number(wneRsvAmt->value()));
    setCell(row, QStringLiteral("penalty_amt"), QString::number(wnePenaltyAmt->value()));
    setCell(row, QStringLiteral("accept_yn"), BoolToYN(ckbAcceptYn->isChecked()));
    setCell(row, QStringLiteral("accept_date"), wmeAcceptDate->unmaskedText());
    setCell(row, QStringLiteral("accept_emp_no"), wlbAcceptEmpNo->text());
    setCell(row, QStringLiteral("penalty_emp_name"), wlbAcceptEmpName->text());
    setCell(row, QStringLiteral("accept_remarks"), wmeAcceptRemarks->text());
    setCell(row, QStringLiteral("bank_code"), wedBankCode->text());
    setCell(row, QStringLiteral("acct_no"), wedAcctNo->text());
    setCell(row, QStringLiteral("depositor"), wedDepositor->text());
    setCell(row, QStringLiteral("refund_amt"), QString::number(wneRefundAmt->value()));
    setCell(row, QStringLiteral("refund_yn"), BoolToYN(ckbRefundYn->isChecked()));
    setCell(row, QStringLiteral("rsv_no"), ExpandRsvNo(wedRsvNo->text()));
    setCell(row, QStringLiteral("remarks"), memRemarks->toPlainText());
    setCell(row, QStringLiteral("use_amt"), QString::number(wneUseAmt->value()));
}

// Bank, account and depositor are copied on the confirmation side too, because the bank and notice
// controls are not switched by applySides.
void TfrmCBI020::copyConfirmSide(int row)
{
    setCell(row, QStringLiteral("bank_code"), wedBankCode->text());
    setCell(row, QStringLiteral("acct_no"), wedAcctNo->text());
    setCell(row, QStringLiteral("depositor"), wedDepositor->text());
    setCell(row, QStringLiteral("refund_amt"), QString::number(wneRefundAmt->value()));
    setCell(row, QStringLiteral("refund_yn"), BoolToYN(ckbRefundYn->isChecked()));
    setCell(row, QStringLiteral("refund_date"), wmeRefundDate->unmaskedText());
    setCell(row, QStringLiteral("refund_emp_no"), wlbRefundEmpNo->text());
    setCell(row, QStringLiteral("refund_emp_name"), wlbRefundEmpName->text());
    setCell(row, QStringLiteral("refund_remarks"), wmeRefundRemarks->text());
}

// After each row's procedure call, the returned key is written into that row's key_seq without
// marking the row changed. A later post of the same row then counts as a change rather than a
// second insert. A row that can no longer be found by its id is skipped.
void TfrmCBI020::ExecuteRow()
{
    prcProc.execProc();
    const int row = gridsave::rowOfRowId(rgrGrid, CurRowID);
    if (row >= 0)
        gridsave::setCellQuietly(rgrGrid, row, rgrGrid->columnIndex(QStringLiteral("key_seq")),
                                 prcProc.asString(QStringLiteral("AKey_Seq")));
}

void TfrmCBI020::Button1Click()
{
    // Does nothing unless SMS sending is ticked and the refund is confirmed. The bank comes from
    // the value taken when the row was loaded.
    if (!ck_sendsms->isChecked() || !ckbRefundYn->isChecked()) return;
    notices::RefundNotice refund;
    refund.holder = wedDepositor->text();
    refund.phone = ed_depositorPhone->text();
    refund.bank = m_noticeBank;
    refund.amount = wneRefundAmt->value();
    refund.rsvInfo = wlbRsvInfo->text();
    std::optional<QDate> scheduledDay;
    // A send day is passed only when 예약전송 is ticked; otherwise no day is given.
    if (ck_rsvdate->isChecked()) scheduledDay = dtp_rsvdate->date();
    notices::SendRefundNotice(this, refund, scheduledDay);
}
