/*
 * Deposit register over CB010MS. It searches the deposits of hotel and golf reservations in a date
 * range and lets the user edit them in a grid that the base screen saves row by row. It also sends
 * deposit notices, exports to Excel, imports the card sheet and moves a checked-in deposit onto a
 * room. The Register value given to the constructor picks the caption, pay codes, date filter,
 * order, extra columns and which controls show, so one class serves more than one register.
 * Searching builds its SQL from the filled filters and binds only the parameters it contains.
 * Saving checks each posted row and may queue a room move that runs after the base save, then
 * cancels and searches again.
 */
#include "payment/CBI010.h"

#include "common/ExportXls.h"
#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/GridColumns.h"
#include "framework/kit/GridExport.h"
#include "framework/kit/GridSave.h"
#include "framework/lookups/CodeLists.h"
#include "framework/lookups/Lookups.h"
#include "notices/ConfirmedNotice.h"
#include "payment/CBH001.h"
#include "payment/CBH010.h"
#include "platform/db/DbError.h"
#include "platform/widgets/CodeList.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>

namespace
{

const QString Yes = QStringLiteral("Y");
const QString No = QStringLiteral("N");
const QString AllItems = QStringLiteral("전  체");
const QString InHouseQuestion = QStringLiteral("입실된 예약번호 입니다. 객실번호를 지정하시겠습니까?");
const QString SaveFirst = QStringLiteral("현자료를 저장 후 객실번호를 지정하십시오.");
// The characters CB010MS.REMARKS holds.
constexpr qsizetype RemarksLength = 300;

// These columns come first in grid order; build appends the register's tail columns and the hidden
// change count after them.
QList<widgets::GridColumn> sharedColumns(const QString &defaultPayCode, const QStringList &payCodes)
{
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    return {
        {.title = QStringLiteral("SMS"),
         .fieldName = QStringLiteral("sms_yn"),
         .width = 40,
         .checkColumn = true,
         .defaultValue = No},
        {.title = QStringLiteral("발송여부"), .fieldName = QStringLiteral("sms_gubun"), .width = 55, .readOnly = true},
        framework::hiddenColumn("순번", "key_seq"),
        {.title = QStringLiteral("입금일자"),
         .fieldName = QStringLiteral("app_date"),
         .width = 80,
         .displayFormat = QStringLiteral("####-##-##"),
         .maxLength = 10,
         .kind = widgets::CellKind::Date},
        {.title = QStringLiteral("입금방법"),
         .fieldName = QStringLiteral("pay_code"),
         .width = 80,
         .defaultValue = defaultPayCode,
         .kind = widgets::CellKind::Code,
         .codes = payCodes},
        {.title = QStringLiteral("입금자"), .fieldName = QStringLiteral("ipgum_name"), .width = 80, .maxLength = 30},
        {.title = QStringLiteral("전화번호"),
         .fieldName = QStringLiteral("ipgum_phone"),
         .width = 100,
         .maxLength = 20},
        {.title = QStringLiteral("입금여부"),
         .fieldName = QStringLiteral("ipgum_yn"),
         .width = 55,
         .checkColumn = true,
         .defaultValue = No},
        framework::hiddenColumn("입금자사번", "ipgum_emp_no", true),
        {.title = QStringLiteral("입금확인자"),
         .fieldName = QStringLiteral("ipgum_emp_name"),
         .width = 70,
         .readOnly = true},
        // Not cut as typed: the row check refuses what the column cannot hold.
        {.title = QStringLiteral("입금참고사항"), .fieldName = QStringLiteral("remarks"), .width = 160},
        {.title = QStringLiteral("예약금"),
         .fieldName = QStringLiteral("rsv_amt"),
         .width = 80,
         .alignment = right,
         .displayFormat = QStringLiteral("#,##0"),
         .defaultValue = QStringLiteral("0"),
         .maxLength = 12,
         .kind = widgets::CellKind::Number},
        {.title = QStringLiteral("예약번호"),
         .fieldName = QStringLiteral("rsv_no_view"),
         .width = 70,
         .maxLength = 8,
         .kind = widgets::CellKind::Key,
         // the shown number is the stored one without its leading "99"
         .lookup = QStringLiteral("SELECT RSV_NO FROM CA010MS WHERE RSV_NO = '99' || CAST(:key AS VARCHAR(8))\n"
                                  "UNION ALL\n"
                                  "SELECT RSV_NO FROM CA020MS WHERE RSV_NO = '99' || CAST(:key AS VARCHAR(8))")},
        {.title = QStringLiteral("예약사항"), .fieldName = QStringLiteral("rsv_info"), .width = 220, .readOnly = true},
        {.title = QStringLiteral("사용여부"),
         .fieldName = QStringLiteral("use_yn"),
         .width = 55,
         .readOnly = true,
         .defaultValue = No},
        framework::hiddenColumn("실예약번호", "rsv_no"),
        framework::hiddenColumn("예약상태코드", "status_code"),
        framework::hiddenColumn("입실여부", "checkin_yn"),
        framework::hiddenColumn("결제여부", "agree_yn"),
        {.title = QStringLiteral("가상계좌번호"),
         .fieldName = QStringLiteral("acct_no"),
         .width = 110,
         .readOnly = true},
    };
}

// Deposits of hotel and golf reservations, each with its reservation's
// summary, cancellation flag and check-in; the filters are added per search.
// A number is a hotel's or a golf reservation's, never both (one allocator),
// so each deposit meets at most one of the two: joined straight, each is read
// by its key for the period's deposits alone, not summed up for every
// reservation ever made before the join.
const QString SearchHead = QStringLiteral(
    "SELECT 'N' AS sms_yn, c1.SMS_GUBUN AS sms_gubun, c1.KEY_SEQ AS key_seq, c1.APP_DATE AS app_date,\n"
    "       c1.PAY_CODE AS pay_code, c1.IPGUM_NAME AS ipgum_name, FN_ZA010MS_04(c1.IPGUM_PHONE) AS ipgum_phone,\n"
    "       c1.IPGUM_YN AS ipgum_yn, c1.IPGUM_EMP_NO AS ipgum_emp_no, z.EMP_NAME AS ipgum_emp_name,\n"
    "       c1.REMARKS AS remarks, c1.RSV_AMT AS rsv_amt, SUBSTR(c1.RSV_NO, 3, 8) AS rsv_no_view,\n"
    "       CASE WHEN h.RSV_NO IS NOT NULL THEN\n"
    "                 SUBSTR(h.CHECKIN_DATE, 5, 2) || '/' || SUBSTR(h.CHECKIN_DATE, 7, 2) || ' '\n"
    "                 || CAST(h.NIGHTS AS VARCHAR(5)) || '박' || CAST(h.ROOM_CNT AS VARCHAR(5)) || '실 ' || ' '\n"
    "                 || COALESCE(h.ROOM_TYPE, '') || ' ' || COALESCE(h.MEMBER_NO, '') || ' '\n"
    "                 || COALESCE(FN_CBI010_01((SELECT SUM(d.USE_AMT) FROM CA011DT d WHERE d.RSV_NO = h.RSV_NO)), "
    "'')\n"
    "            WHEN g.RSV_NO IS NOT NULL THEN\n"
    "                 SUBSTR(g.COME_DATE, 5, 2) || '/' || SUBSTR(g.COME_DATE, 7, 2) || ' ' || SUBSTR(g.COME_TIME, 1, "
    "2)\n"
    "                 || ':' || SUBSTR(g.COME_TIME, 3, 2) || ' ' || g.COURSE_CODE || ' ' || COALESCE(g.MEMBER_NO, "
    "'')\n"
    "       END AS rsv_info, c1.USE_YN AS use_yn,\n"
    "       c1.RSV_NO AS rsv_no, %3 AS status_code, COALESCE(h.CHECKIN_YN, g.CHECKIN_YN) AS checkin_yn,\n"
    "       c1.AGREE_YN AS agree_yn, c1.ACCT_NO AS acct_no%1, c1.CHANGE_SEQ AS change_seq\n"
    "FROM CB010MS c1\n"
    "LEFT JOIN CA010MS h ON h.RSV_NO = c1.RSV_NO\n"
    "      AND h.STATUS_CODE IN (SELECT DETAIL FROM ZX010MS WHERE HEAD = :ghnStatusCode) AND h.CHECKIN_DATE >= ' '\n"
    "LEFT JOIN CA020MS g ON g.RSV_NO = c1.RSV_NO\n"
    "      AND g.STATUS_CODE IN (SELECT DETAIL FROM ZX010MS WHERE HEAD = :ghnStatusCodeG) AND g.COME_DATE >= ' '\n"
    "LEFT JOIN ZA010MS z ON z.EMP_NO = c1.IPGUM_EMP_NO\n"
    "WHERE NOT (COALESCE(%3, 'YY') = 'XX' AND c1.IPGUM_YN = 'N')\n"
    "  AND %2");

// The reservation's cancellation flag: 'XX' cancelled or no-show, 'YY' not, none without a reservation.
const QString Flag = QStringLiteral(
    "CASE WHEN h.RSV_NO IS NOT NULL THEN CASE WHEN h.STATUS_CODE IN ('C', 'N') THEN 'XX' ELSE 'YY' END\n"
    "            WHEN g.RSV_NO IS NOT NULL THEN CASE WHEN g.STATUS_CODE IN ('RC', 'NS') THEN 'XX' ELSE 'YY' END END");

// One reservation, hotel or golf, as the lookup of a typed number shows it.
const QString RsvInfoStatement = QStringLiteral(
    "SELECT SUBSTR(CHECKIN_DATE, 5, 2) || '/' || SUBSTR(CHECKIN_DATE, 7, 2) || ' ' || CAST(NIGHTS AS VARCHAR(5))\n"
    "       || '박 ' || CAST(ROOM_CNT AS VARCHAR(5)) || '실 ' || ' ' || COALESCE(ROOM_TYPE, '') AS rsv_info,\n"
    "       STATUS_CODE AS status_code, CHECKIN_YN AS checkin_yn\n"
    "FROM CA010MS WHERE RSV_NO = :rsv_no\n"
    "UNION ALL\n"
    "SELECT SUBSTR(COME_DATE, 5, 2) || '/' || SUBSTR(COME_DATE, 7, 2) || ' ' || SUBSTR(COME_TIME, 1, 2) || ':'\n"
    "       || SUBSTR(COME_TIME, 3, 2) || ' ' || COURSE_CODE, STATUS_CODE, CHECKIN_YN\n"
    "FROM CA020MS WHERE RSV_NO = :rsv_no");

// Keeps only the digits, so a masked "####-##-##" entry yields its eight digits.
QString digitsOf(const QString &text)
{
    QString out;
    for (const QChar c : text)
        if (c.isDigit()) out += c;
    return out;
}

// The grid as the export reads it: every column as the user sees it.
class RegisterRows : public framework::GridColumnsTable
{
public:
    using GridColumnsTable::GridColumnsTable;
    int rowCount() const override { return grid()->rowCount(); }
    // Each export column is mapped through gridColumn to its grid column.
    QVariant value(int row, int column) const override { return grid()->value(row, gridColumn(column)); }
};

} // namespace

// The deposit register: its own pay codes, an APP_DATE range filter, ordering by amount, and the
// penalty columns as tail columns.
TfrmCBI010::TfrmCBI010(QWidget *parent)
    : TfrmCBI010(
          parent,
          Register{
              .objectName = QStringLiteral("frmCBI010"),
              .caption = QStringLiteral("예약금 입금 관리"),
              .dateCaption = QStringLiteral("* 입금일자"),
              .payCodes = {QStringLiteral("110"), QStringLiteral("115"), QStringLiteral("120"), QStringLiteral("125"),
                           QStringLiteral("127"), QStringLiteral("213")},
              .defaultPayCode = QStringLiteral("115"),
              .dateFilter = QStringLiteral("c1.APP_DATE BETWEEN :bgn_date AND :end_date"),
              .order = QStringLiteral("c1.RSV_AMT, c1.KEY_SEQ"),
              // The penalty register's own columns ride along unseen: a changed row goes back with them as read.
              .tailSelect = QStringLiteral(
                  ", c1.AGREE_NO AS agree_no,\n"
                  "       SUBSTR(c1.U_DATE, 1, 4) || SUBSTR(c1.U_DATE, 6, 2) || SUBSTR(c1.U_DATE, 9, 2) AS task_date,\n"
                  "       c1.PAY_GUBUN AS pay_gubun, c1.PENULTY_GUBUN AS penulty_gubun"),
              .tailColumns = {{.title = QStringLiteral("신용카드승인번호"),
                               .fieldName = QStringLiteral("agree_no"),
                               .width = 100,
                               .readOnly = true},
                              {.title = QStringLiteral("최종수정일자"),
                               .fieldName = QStringLiteral("task_date"),
                               .width = 80,
                               .displayFormat = QStringLiteral("####-##-##"),
                               .readOnly = true},
                              framework::hiddenColumn("결재구분", "pay_gubun", true),
                              framework::hiddenColumn("위약금종류", "penulty_gubun", true)},
          })
{
}

// qryRsvInfo is registered with the base screen before build() lays out the screen from m_kind.
TfrmCBI010::TfrmCBI010(QWidget *parent, const Register &kind)
    : TfrmCZI010(parent), qryRsvInfo(framework::screenDatabase()), m_kind(kind)
{
    registerQuery(qryRsvInfo);
    build();
}

void TfrmCBI010::build()
{
    setObjectName(m_kind.objectName);
    setWindowTitle(m_kind.caption);
    QList<widgets::GridColumn> columns = sharedColumns(m_kind.defaultPayCode, m_kind.payCodes);
    // The row's count of changes as read goes with its save, which refuses a row changed since.
    columns << m_kind.tailColumns << framework::hiddenColumn("변경횟수", "change_seq", true);
    rgrGrid->setColumns(columns);
    // Deleting is switched off for the button and the hotkey alike; popHotkeyDelete may be absent,
    // hence the check.
    bbtDelete->hide();
    if (popHotkeyDelete) popHotkeyDelete->setEnabled(false);
    buildSearchPanel();
    buildButtonBar();
    qryRsvInfo.setSql(RsvInfoStatement);

    // A change of the reservation number or of the paid tick fills dependent cells through
    // cellChanged.
    connect(rgrGrid, &widgets::Grid::valueChanged, this,
            [this](int row, int column) { framework::runAction([&] { cellChanged(row, column); }); });
    connect(rgrGrid, &widgets::Grid::currentRowChanged, this,
            [this] { framework::runAction([this] { rgrGridRowEnter(); }); });
}

void TfrmCBI010::buildSearchPanel()
{
    using framework::make;
    wmeAppDateFrom = make<widgets::MaskEdit>(panSearch, "wmeAppDateFrom");
    wlbAppDateFrom = make<widgets::Label>(panSearch, "wlbAppDateFrom");
    wmeAppDateTo = make<widgets::MaskEdit>(panSearch, "wmeAppDateTo");
    wlbAppDateTo = make<widgets::Label>(panSearch, "wlbAppDateTo");
    wedRsvNo = make<widgets::Edit>(panSearch, "wedRsvNo");
    wedRsvNo->setMaxLength(10);
    wcbIpGumYn = make<widgets::CodeCombo>(panSearch, "wcbIpGumYn");
    // The first item has an empty code, which searchStatement takes as no filter on IPGUM_YN.
    wcbIpGumYn->setItems({QStringLiteral("전 체"), Yes, No}, {QString(), Yes, No});
    wedGuestName = make<widgets::Edit>(panSearch, "wedGuestName");
    wedGuestName->setMaxLength(8);
    wedIpgumName = make<widgets::Edit>(panSearch, "wedIpgumName");
    wedIpgumName->setMaxLength(8);
    wcbIpGumWay = make<widgets::CodeCombo>(panSearch, "wcbIpGumWay");
    edtdiller = make<widgets::Edit>(panSearch, "edtdiller");
    edtdiller->setReadOnly(true);
    bbtdiller = make<QToolButton>(panSearch, "bbtdiller");
    bbtdiller->setText(QStringLiteral("..."));
    wlbdiller = make<widgets::Label>(panSearch, "wlbdiller");

    framework::FormBuilder form(searchFields);
    form.field(m_kind.dateCaption, wmeAppDateFrom)
        .add(wlbAppDateFrom)
        .field(QStringLiteral("~"), wmeAppDateTo)
        .add(wlbAppDateTo)
        .field(QStringLiteral("예약번호"), wedRsvNo)
        .field(QStringLiteral("입금여부"), wcbIpGumYn)
        .row()
        .field(QStringLiteral("투숙/신청자"), wedGuestName)
        .field(QStringLiteral("입금자"), wedIpgumName)
        .field(QStringLiteral("입금방법"), wcbIpGumWay);
    // Taken right after its field, so the caption can be hidden together with the combo below.
    lblIpGumWay = form.lastCaption();
    // The dealer controls join the form only for registers with dealerAndVcn; otherwise they are
    // hidden below.
    if (m_kind.dealerAndVcn) form.field(QStringLiteral("딜러번호"), edtdiller).add(bbtdiller).add(wlbdiller);
    form.stretch();
    if (!m_kind.payWayFilter) {
        wcbIpGumWay->hide();
        lblIpGumWay->hide();
    }
    if (!m_kind.dealerAndVcn) {
        edtdiller->hide();
        bbtdiller->hide();
        wlbdiller->hide();
    }
    connect(bbtdiller, &QToolButton::clicked, this, [this] { framework::runAction([this] { bbtdillerClick(); }); });
}

void TfrmCBI010::buildButtonBar()
{
    using framework::make;
    // Straight on the bar: its controls work in edit mode, as the grid does.
    SpeedButton1 = make<QToolButton>(panButtons, "SpeedButton1");
    SpeedButton1->setText(QStringLiteral("문자전송"));
    CheckBox1 = make<QCheckBox>(panButtons, "CheckBox1");
    CheckBox1->setText(QStringLiteral("전체 선택/해제"));
    ck_rsv = make<QCheckBox>(panButtons, "ck_rsv");
    ck_rsv->setText(QStringLiteral("예약발송"));
    dtp_rsv = make<QDateEdit>(panButtons, "dtp_rsv");
    dtp_rsv->setCalendarPopup(true);
    dtp_rsv->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    dtp_rsv->hide();
    auto *notes = new QLabel(QStringLiteral("* 입금 확정시 입금일자에는 실제 은행 예금일자를 입력하십시오.\n"
                                            "* 입금 여부가 'N'인 경우의 입금일자는 입금예정일자입니다."),
                             panButtons);
    notes->setObjectName(QStringLiteral("lblNotes"));
    for (QWidget *w : std::initializer_list<QWidget *>{SpeedButton1, CheckBox1, ck_rsv, dtp_rsv, notes})
        addToButtonBar(w);

    bbtExcel = addButton(QStringLiteral("bbtExcel"), QStringLiteral("Excel"), [this] { bbtExcelClick(); });
    bbtVcnUpdate =
        addButton(QStringLiteral("bbtVcnUpdate"), QStringLiteral("인터파크 VCN"), [this] { bbtVcnUpdateClick(); });
    // The VCN import is offered only where the dealer controls are.
    if (!m_kind.dealerAndVcn) bbtVcnUpdate->hide();

    connect(SpeedButton1, &QToolButton::clicked, this,
            [this] { framework::runAction([this] { SpeedButton1Click(); }); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { framework::runAction([this] { CheckBox1Click(); }); });
    connect(ck_rsv, &QCheckBox::clicked, this, [this] { framework::runAction([this] { ck_rsvClick(); }); });
}

void TfrmCBI010::FormShow()
{
    TfrmCZI010::FormShow();
    // ExecuteRow clears this procedure's ATASK_DATE for registers without sendsTaskDate.
    prcProc.setProcName(QStringLiteral("PR_CBI010_01"));
    QString today, from, to;
    today = GetToday();
    // The search range defaults to 30 days on either side of today.
    from = AddDaysToDate(today, -30);
    to = AddDaysToDate(today, 30);
    wmeAppDateFrom->setText(from);
    wmeAppDateTo->setText(to);
    wcbIpGumYn->selectFirst();
    loadPayCodes();
}

void TfrmCBI010::loadPayCodes()
{
    // Only codes that are also in the register's payCodes are offered, in readCodes' order, after
    // an empty-code "전  체" entry.
    const framework::CodeList payCodes = framework::readCodes({.head = QStringLiteral("Z0016"), .inUse = 4});
    QStringList names{AllItems}, codes{QString()};
    for (int i = 0; i < payCodes.size(); ++i) {
        if (!m_kind.payCodes.contains(payCodes.codes.at(i))) continue;
        codes << payCodes.codes.at(i);
        names << payCodes.names.at(i);
    }
    wcbIpGumWay->setItems(names, codes);
    // The grid's pay code cells get the same names and codes, including the empty first entry.
    widgets::setCodeList(rgrGrid, rgrGridCols.index(Col::PayCode), names, codes);
}

QString TfrmCBI010::searchStatement() const
{
    // The Flag expression fills both %3 places, in the select list and in the WHERE.
    QString sql = SearchHead.arg(m_kind.tailSelect, m_kind.dateFilter, Flag);
    // Only the filters that have a value; every value is bound.
    const auto filter = [&sql](bool has, const char *condition) {
        if (has) sql += QStringLiteral("\n  AND ") + QString::fromUtf8(condition);
    };
    filter(!wedIpgumName->text().trimmed().isEmpty(), "c1.IPGUM_NAME LIKE :ipgum_name");
    filter(!wcbIpGumYn->code().isEmpty(), "c1.IPGUM_YN = :ipgum_yn");
    // A register with a fixedPayCode always filters on it; otherwise the combo's code is used,
    // when one is chosen.
    filter(!(m_kind.fixedPayCode.isEmpty() ? wcbIpGumWay->code() : m_kind.fixedPayCode).isEmpty(),
           "c1.PAY_CODE = :pay_code");
    filter(!wedRsvNo->text().trimmed().isEmpty(), "c1.RSV_NO = :rsv_no");
    filter(!wedGuestName->text().trimmed().isEmpty(),
           "(COALESCE(h.GUEST_NAME, g.GUEST_NAME) LIKE :guest_name OR COALESCE(h.ACCEPT_NAME, g.ACCEPT_NAME) LIKE "
           ":guest_name)");
    // Filters by dealer only on registers that show the dealer field.
    filter(m_kind.dealerAndVcn && !edtdiller->text().trimmed().isEmpty(),
           "COALESCE(h.MEMBER_NO, g.MEMBER_NO) = :member_no");
    return sql + QStringLiteral("\nORDER BY ") + m_kind.order;
}

void TfrmCBI010::checkSearch()
{
    const auto fail = [this](QWidget *control, const QString &message) {
        ShowErrorBox(message);
        ErrFocus(control);
    };
    const QString dateCheck = QStringLiteral("입금일자") + EnterCorrectlyText;
    if (!IsValidDate8(wmeAppDateFrom->unmaskedText())) fail(wmeAppDateFrom, dateCheck);
    if (!IsValidDate8(wmeAppDateTo->unmaskedText())) fail(wmeAppDateTo, dateCheck);
    // Compares the two texts as strings; for equal-length digit strings ordered year, month, day,
    // this matches date order.
    if (wmeAppDateFrom->unmaskedText() > wmeAppDateTo->unmaskedText())
        fail(wmeAppDateFrom, QStringLiteral("일자 기간을 정확히 입력하십시오."));
    const QString rsvNo = wedRsvNo->text().trimmed();
    if (!rsvNo.isEmpty() && !IsAllDigits(rsvNo)) fail(wedRsvNo, QStringLiteral("예약번호") + EnterCorrectlyText);
}

void TfrmCBI010::bindSearch()
{
    // Closed before its SQL changes. bind skips names the built statement lacks, so a filter left
    // out never gets a value.
    qryQuery.close();
    qryQuery.setSql(searchStatement());
    const auto bind = [this](const char *name, const QVariant &value) {
        const QString param = QString::fromLatin1(name);
        if (qryQuery.hasParam(param)) qryQuery.setParam(param, value);
    };
    bind("bgn_date", wmeAppDateFrom->unmaskedText());
    bind("end_date", wmeAppDateTo->unmaskedText());
    bind("rsv_no", ExpandRsvNo(wedRsvNo->text().trimmed()));
    bind("guest_name", LikePattern(wedGuestName->text().trimmed()));
    bind("ipgum_name", LikePattern(wedIpgumName->text().trimmed()));
    bind("ipgum_yn", wcbIpGumYn->code());
    bind("pay_code", m_kind.fixedPayCode.isEmpty() ? wcbIpGumWay->code() : m_kind.fixedPayCode);
    // The two joins read their status lists from ZX010MS under these heads.
    bind("ghnStatusCode", QStringLiteral("C0001"));
    bind("ghnStatusCodeG", QStringLiteral("C0103"));
    bind("member_no", edtdiller->text().trimmed());
}

void TfrmCBI010::bbtSearchClick()
{
    // Checks run before the statement is built and bound, and the base search runs last.
    checkSearch();
    bindSearch();
    TfrmCZI010::bbtSearchClick();
    // An empty result starts a new row at once.
    if (rgrGrid->rowCount() == 0) bbtAddClick();
}

void TfrmCBI010::bbtdillerClick()
{
    // Once chosen, the dealer stays for as long as the screen is open.
    if (!wlbdiller->text().isEmpty()) return;
    QString memberNo, memberName;
    // Fills memberNo and memberName; an empty name means nothing was chosen, and both fields stay
    // as they were.
    LookupValidMember(edtdiller->text(), QStringLiteral("23"), memberNo, memberName, true);
    if (memberName.isEmpty()) return;
    edtdiller->setText(memberNo);
    wlbdiller->setText(memberName);
}

void TfrmCBI010::rgrGridRowEnter()
{
    ShowStatusMessage(QString());
    rgrGrid->setRowSelect(false);
}

void TfrmCBI010::cellChanged(int row, int column)
{
    // Ignores signals for rows the grid does not have.
    if (row < 0 || row >= rgrGrid->rowCount()) return;
    if (rgrGridCols.columnAt(column) == Col::RsvNoView) lookupReservation(row);
    if (rgrGridCols.columnAt(column) == Col::IpgumYn) stamp(row);
}

void TfrmCBI010::stamp(int row)
{
    // A used deposit keeps its confirmer. Otherwise ticking paid stamps the current employee and
    // unticking clears it, and the cursor then moves to the remarks.
    if (rgrGridCols.text(row, Col::UseYn) == Yes) return;
    const bool ticked = rgrGridCols.text(row, Col::IpgumYn) == Yes;
    rgrGridCols.setValue(row, Col::IpgumEmpNo, ticked ? shared::EmpNo : QString());
    rgrGridCols.setValue(row, Col::IpgumEmpName, ticked ? shared::UserName : QString());
    rgrGridCols.setCurrentCell(row, Col::Remarks);
}

void TfrmCBI010::lookupReservation(int row)
{
    // If writing RsvNoView below raises valueChanged again, the flag keeps the lookup from running
    // a second time.
    if (m_inLookup) return;
    m_inLookup = true;
    const auto done = qScopeGuard([this] { m_inLookup = false; });
    // ShortRsvNo normalises the typed number for display, and RsvNo gets ExpandRsvNo's form for
    // the query.
    const QString entry = ShortRsvNo(rgrGridCols.text(row, Col::RsvNoView).trimmed());
    const QString rsvNo = ExpandRsvNo(entry);
    rgrGridCols.setValue(row, Col::RsvNoView, entry);
    rgrGridCols.setValue(row, Col::RsvNo, rsvNo);
    QString info, status, checkin;
    // A number that is not all digits skips the query and leaves the info, status and check-in
    // empty; checkRow then rejects the row when the number is filled.
    if (IsAllDigits(rsvNo)) {
        try {
            qryRsvInfo.close();
            qryRsvInfo.setParam(QStringLiteral("rsv_no"), rsvNo);
            qryRsvInfo.open();
            if (!qryRsvInfo.eof()) {
                info = qryRsvInfo.asString(QStringLiteral("rsv_info"));
                status = qryRsvInfo.asString(QStringLiteral("status_code"));
                checkin = qryRsvInfo.asString(QStringLiteral("checkin_yn"));
            }
            qryRsvInfo.close();
        } catch (const db::DbError &e) {
            ShowErrorBox(CodesReadFailedText + e.text());
        }
    }
    // Written even when nothing was found, so details of an earlier number never remain.
    rgrGridCols.setValue(row, Col::RsvInfo, info);
    rgrGridCols.setValue(row, Col::StatusCode, status);
    rgrGridCols.setValue(row, Col::CheckinYn, checkin);
}

void TfrmCBI010::checkRow(int row, bool askInHouseRoom)
{
    const auto fail = [this, row](Col column) {
        ShowErrorBox(rgrGridCols.column(column).title + EnterCorrectlyText);
        rgrGridCols.setCurrentCell(row, column);
        ErrFocus(rgrGrid, rgrGridCols.index(column));
    };
    const QString appDate = digitsOf(rgrGridCols.text(row, Col::AppDate));
    // Separators typed into the date are dropped before the check, and the row keeps the digits.
    if (!IsValidDate8(appDate) || appDate.size() != 8) fail(Col::AppDate);
    if (appDate != rgrGridCols.text(row, Col::AppDate)) rgrGridCols.setValue(row, Col::AppDate, appDate);
    if (rgrGridCols.text(row, Col::IpgumName).trimmed().isEmpty()) fail(Col::IpgumName);
    // Counted in code points through toUcs4, so a surrogate pair counts once against
    // RemarksLength.
    if (rgrGridCols.text(row, Col::Remarks).toUcs4().size() > RemarksLength) fail(Col::Remarks);
    // An empty amount becomes 0 and ends the checks here, so the reservation check and the room
    // question below are skipped for such a row.
    if (rgrGridCols.text(row, Col::RsvAmt).trimmed().isEmpty()) {
        rgrGridCols.setValue(row, Col::RsvAmt, QStringLiteral("0"));
        return;
    }
    // An amount typed grouped ("45,000") is kept as its digits, as the column holds them.
    const QString amount = rgrGridCols.text(row, Col::RsvAmt).trimmed().remove(u',');
    if (amount != rgrGridCols.text(row, Col::RsvAmt)) rgrGridCols.setValue(row, Col::RsvAmt, amount);
    // A typed number that found no reservation leaves RsvInfo empty and fails here.
    if (!rgrGridCols.text(row, Col::RsvNoView).trimmed().isEmpty() &&
        rgrGridCols.text(row, Col::RsvInfo).trimmed().isEmpty())
        fail(Col::RsvNoView);
    // The room move is offered only for paid, checked-in and unused deposits.
    if (askInHouseRoom && rgrGridCols.text(row, Col::IpgumYn) == Yes && rgrGridCols.text(row, Col::CheckinYn) == Yes &&
        rgrGridCols.text(row, Col::UseYn) == No)
        askInHouse(row);
}

void TfrmCBI010::askInHouse(int row)
{
    if (!AskYesNo(InHouseQuestion)) return;
    // An unsaved row has no KEY_SEQ for the popup, so the number is cleared and the user is told
    // to save first.
    if (rgrGridCols.text(row, Col::KeySeq).trimmed().isEmpty()) {
        ShowInfoBox(SaveFirst);
        rgrGridCols.setValue(row, Col::RsvNoView, QString());
        return;
    }
    // The room is chosen once the tick and the remarks are stored, in the same 저장.
    m_move = InHouseMove{rgrGridCols.text(row, Col::RsvNo), rgrGridCols.text(row, Col::KeySeq),
                         rgrGridCols.text(row, Col::RsvAmt)};
    // A save under way moves it itself.
    if (!m_saving) QTimer::singleShot(0, this, [this] { refreshAfterTransfer(); });
}

void TfrmCBI010::refreshAfterTransfer()
{
    // Runs a full save, which in turn runs the queued move after the base save.
    framework::runAction([this] { bbtSaveClick(); });
}

void TfrmCBI010::moveOntoRoom()
{
    // Copied and reset before the modal popup, so the queued move is used once.
    const InHouseMove move = *m_move;
    m_move.reset();
    TfrmCBH001 popup(this);
    popup.RsvNo = move.rsvNo;
    popup.KeySeq = move.keySeq;
    popup.RsvAmt = move.amount;
    ExecModal(popup);
}

void TfrmCBI010::GridAfterPost(widgets::Grid *grid, int row)
{
    // Every posted row of this grid is checked, with the in-house question allowed.
    if (grid == rgrGrid && row >= 0 && row < grid->rowCount()) checkRow(row, true);
    TfrmCZI010::GridAfterPost(grid, row);
}

void TfrmCBI010::bbtSaveClick()
{
    // m_saving tells askInHouse not to schedule a save of its own; the guard clears it and any
    // unused move even when the base save throws.
    m_saving = true;
    const auto done = qScopeGuard([this] {
        m_saving = false;
        m_move.reset();
    });
    TfrmCZI010::bbtSaveClick();
    // The move runs only after the base save has stored the row's tick and remarks.
    if (m_move) moveOntoRoom();
    // Cancel, then search, reloads the grid, so every row shows its change count and values as now
    // stored.
    bbtCancelClick();
    bbtSearchClick();
}

void TfrmCBI010::ExecuteRow()
{
    // The last-change day this register shows is not a registration day.
    if (!m_kind.sendsTaskDate) prcProc.setParam(QStringLiteral("ATASK_DATE"), QString());
    TfrmCZI010::ExecuteRow();
}

void TfrmCBI010::CheckBox1Click()
{
    // The notice mark is no change of a deposit: no row is posted or sent for it.
    const QString value = CheckBox1->isChecked() ? Yes : No;
    for (int row = 0; row < rgrGrid->rowCount(); ++row)
        framework::gridsave::setCellQuietly(rgrGridCols, row, Col::Sms, value);
}

void TfrmCBI010::ck_rsvClick()
{
    // Checking resets the scheduled date to today; unchecking hides it, and the notices then go
    // out without a schedule.
    if (ck_rsv->isChecked()) dtp_rsv->setDate(QDate::currentDate());
    dtp_rsv->setVisible(ck_rsv->isChecked());
}

void TfrmCBI010::SpeedButton1Click()
{
    // Posts the edit in progress, so the row being typed is read with its current values.
    rgrGrid->post();
    QList<notices::DepositNotice> rows;
    for (int row = 0; row < rgrGrid->rowCount(); ++row) {
        // Only rows whose SMS box is ticked become notices.
        if (rgrGridCols.text(row, Col::Sms) != Yes) continue;
        rows << notices::DepositNotice{rgrGridCols.text(row, Col::IpgumName), rgrGridCols.text(row, Col::IpgumPhone),
                                       rgrGridCols.text(row, Col::IpgumYn),   rgrGridCols.text(row, Col::AppDate),
                                       rgrGridCols.text(row, Col::RsvNoView), rgrGridCols.text(row, Col::RsvInfo),
                                       rgrGridCols.text(row, Col::RsvAmt)};
    }
    std::optional<QDate> scheduled;
    if (ck_rsv->isChecked() && !dtp_rsv->isHidden()) scheduled = dtp_rsv->date();
    notices::SendDepositNotices(this, rows, scheduled);
}

void TfrmCBI010::bbtExcelClick()
{
    framework::WaitCursor wait;
    rgrGrid->post();
    const RegisterRows table(rgrGrid);
    QString result;
    ExportGridToXls(table, windowTitle(), true, QString(), result);
    // result holds either the written file's path or an error text behind a leading '^'.
    if (result.startsWith(u'^')) {
        ShowErrorMsg(result.mid(1));
        return;
    }
    if (AskYesNo(QStringLiteral("저장한 Excel 파일을 불러올까요?"))) ShellOpen(result);
}

void TfrmCBI010::bbtVcnUpdateClick()
{
    // Runs modally; the grid is not searched again afterwards, so notes written by the import
    // appear with the next search.
    TfrmCBH010 popup;
    ExecModal(popup);
}
