/*
 * Runs the deposit popup for one reservation. A search by reservation number fills the deposit
 * grid from CB010MS, and the current row picks and fills one of the bank, card and EasyCheck tabs.
 * Each tab saves through saveRow, which writes its fields into the grid row and stores the row
 * with PR_CAI010_05 in one transaction. The tabs and the notice panel reach the grid, the save and
 * the caller's fields only through the payment::DepositDesk overrides defined here. While
 * m_building is set, the row-enter and tab-change handlers ignore the signals that a rebuild or a
 * tab switch by code would fire.
 */
#include "payment/CAH001.h"
#include "framework/kit/GridColumns.h"
#include "framework/kit/SaveRun.h"
#include "framework/lookups/CodeLists.h"
#include "platform/db/SavepointGuard.h"

#include "common/Formats.h"
#include "common/Messages.h"
#include "common/Queries.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/Controls.h"
#include "framework/kit/HostedPopup.h"
#include "notices/LmsNotice.h"
#include "payment/DepositBank.h"
#include "payment/DepositCard.h"
#include "payment/DepositEasy.h"
#include "payment/DepositNotice.h"
#include "payment/DepositPopup.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace framework;

namespace
{

// Compared against PAY_CODE. A PayBank row fills the bank tab, and a PayCard row fills the card or
// EasyCheck tab according to EASY_YN.
const QString PayBank = QStringLiteral("115");
const QString PayCard = QStringLiteral("120");
// Shown after a successful save and after a virtual-account resend.
const QString Saved = QStringLiteral("자료를 저장했습니다.");

// Reads every deposit row of the reservation that has an APP_DATE, in KEY_SEQ order. Its columns
// follow cah001GridColumns up to CHANGE_SEQ. A null card number reads as a single space, not as
// empty.
const QString DepositSql = QStringLiteral(
    "SELECT KEY_SEQ, PAY_CODE, APP_DATE, IPGUM_NAME, RSV_AMT, IPGUM_YN, RSV_NO, USE_YN,\n"
    "       COALESCE(FN_ZA010MS_04(CARD_NO), ' ') AS CARD_NO, FN_ZA010MS_04(VALID_THRU) AS VALID_THRU, HALBU_MONTH,\n"
    "       AGREE_YN, AGREE_NO, ORG_AGREE_NO, CARD_COMPANY_CODE, CARD_COMPANY_NAME, ISSUE_COMPANY_CODE,\n"
    "       ISSUE_COMPANY_NAME, CARD_JOIN_NO, AGREE_DATE, AGREE_TIME, EASY_YN, TERMINAL_ID, SEQUENCE_NO,\n"
    "       STATUS_FLAG, FN_ZA010MS_04(IPGUM_PHONE) AS IPGUM_PHONE, ACCT_NO, CHANGE_SEQ\n"
    "  FROM CB010MS\n"
    " WHERE APP_DATE > ' ' AND RSV_NO = :RSV_NO\n"
    " ORDER BY KEY_SEQ\n");

// Applicant and guest of the reservation: hotel first, then golf.
const QString RecipientSql = QStringLiteral(
    "SELECT ACCEPT_NAME, FN_ZA010MS_04(ACCEPT_TEL_NO) AS ACCEPT_TEL_NO, GUEST_NAME, FN_ZA010MS_04(MOBILE_NO) AS "
    "MOBILE_NO, 1 AS K FROM CA010MS "
    "WHERE RSV_NO = :RSV_NO UNION ALL "
    "SELECT ACCEPT_NAME, FN_ZA010MS_04(ACCEPT_TEL_NO), GUEST_NAME, FN_ZA010MS_04(MOBILE_NO), 2 FROM CA020MS "
    "WHERE RSV_NO = :RSV_NO "
    "ORDER BY K");

// presetSendChoice treats any count above zero as postpaid. A hotel or golf row counts when its
// REMARKS contain 후불 or its MEMBER_NO starts with 23.
const QString PostpaidSql =
    QStringLiteral("SELECT COUNT(*) AS N FROM (SELECT REMARKS, MEMBER_NO FROM CA010MS WHERE RSV_NO = :RSV_NO UNION ALL "
                   "SELECT REMARKS, MEMBER_NO FROM CA020MS WHERE RSV_NO = :RSV_NO) R "
                   "WHERE R.REMARKS LIKE '%후불%' OR R.MEMBER_NO LIKE '23%'");

// Only eof() of this query is used. A reservation with no hotel row is treated as golf by the
// notice.
const QString HotelSql =
    QStringLiteral("SELECT MEMBER_NO, RSV_NO, GUEST_NAME, ROOM_TYPE, ROOM_CNT, NIGHTS, CHECKIN_DATE "
                   "FROM CA010MS WHERE RSV_NO = :RSV_NO");

// The fields a tab stores: a save stores those it does not fill empty.
const QStringList &storedFields()
{
    // Built once and split on spaces into 22 names. On a stored row, saveRow blanks only these, so
    // KEY_SEQ, IPGUM_YN, USE_YN, SEQUENCE_NO, ACCT_NO and CHANGE_SEQ keep the values as read.
    static const QStringList fields =
        QStringLiteral("PAY_CODE APP_DATE IPGUM_NAME RSV_AMT RSV_NO CARD_NO VALID_THRU HALBU_MONTH AGREE_YN AGREE_NO "
                       "ORG_AGREE_NO CARD_COMPANY_CODE CARD_COMPANY_NAME ISSUE_COMPANY_CODE ISSUE_COMPANY_NAME "
                       "CARD_JOIN_NO AGREE_DATE AGREE_TIME EASY_YN TERMINAL_ID IPGUM_PHONE STATUS_FLAG")
            .split(u' ');
    return fields;
}

// One table of the grid's columns, in the query's order (the last two have no field).
const QList<widgets::GridColumn> &cah001GridColumns()
{
    using widgets::GridColumn;
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    const auto centre = Qt::AlignHCenter | Qt::AlignVCenter;
    // Built once on first call. saveRow walks this list to snapshot every named field of the
    // current row, so a column added here is also snapshotted and restored.
    static const QList<GridColumn> columns = {
        hiddenColumn("순번", "KEY_SEQ"),
        {.title = QStringLiteral("입금방법"),
         .fieldName = QStringLiteral("PAY_CODE"),
         .width = 70,
         .alignment = centre},
        {.title = QStringLiteral("입금일자"),
         .fieldName = QStringLiteral("APP_DATE"),
         .width = 85,
         .alignment = centre,
         .displayFormat = QStringLiteral("####-##-##")},
        {.title = QStringLiteral("입금자명"), .fieldName = QStringLiteral("IPGUM_NAME"), .width = 90},
        {.title = QStringLiteral("예약금"),
         .fieldName = QStringLiteral("RSV_AMT"),
         .width = 90,
         .alignment = right,
         .displayFormat = QStringLiteral("#,##0")},
        {.title = QStringLiteral("입금여부"),
         .fieldName = QStringLiteral("IPGUM_YN"),
         .width = 60,
         .alignment = centre,
         .defaultValue = QStringLiteral("N")},
        hiddenColumn("예약번호", "RSV_NO"),
        hiddenColumn("사용여부", "USE_YN"),
        hiddenColumn("카드번호", "CARD_NO"),
        hiddenColumn("유효기간", "VALID_THRU"),
        {.title = QStringLiteral("할부개월"),
         .fieldName = QStringLiteral("HALBU_MONTH"),
         .width = 60,
         .alignment = centre},
        hiddenColumn("승인여부", "AGREE_YN"),
        hiddenColumn("승인번호", "AGREE_NO"),
        hiddenColumn("원승인번호", "ORG_AGREE_NO"),
        hiddenColumn("카드사(매입사코드)", "CARD_COMPANY_CODE"),
        {.title = QStringLiteral("카드사(매입사)명"), .fieldName = QStringLiteral("CARD_COMPANY_NAME"), .width = 110},
        hiddenColumn("카드발급사코드", "ISSUE_COMPANY_CODE"),
        hiddenColumn("카드발급사명", "ISSUE_COMPANY_NAME"),
        hiddenColumn("카드가맹번호", "CARD_JOIN_NO"),
        hiddenColumn("승인일자", "AGREE_DATE"),
        hiddenColumn("승인일시", "AGREE_TIME"),
        hiddenColumn("이지체크여부", "EASY_YN"),
        hiddenColumn("터미널ID", "TERMINAL_ID"),
        hiddenColumn("결제일련번호", "SEQUENCE_NO"),
        hiddenColumn("결제상태", "STATUS_FLAG"),
        hiddenColumn("입금자전화번호", "IPGUM_PHONE"),
        {.title = QStringLiteral("가상계좌번호"), .fieldName = QStringLiteral("ACCT_NO"), .width = 140},
        // The row's last change as read: its save refuses a row changed since.
        hiddenColumn("변경횟수", "CHANGE_SEQ", true),
        {.title = QStringLiteral("NET"), .visible = false},
        {.title = QStringLiteral("VAT"), .visible = false},
    };
    return columns;
}

// The date rules compare its results as plain strings, which orders dates correctly only while
// every value has the same eight-character form.
QString addDays(const QString &date8, int days)
{
    QString out;
    out = AddDaysToDate(date8, days);
    return out;
}

} // namespace

// qryRsv is registered with the base and reused in turn for the hotel, recipient and postpaid
// lookups.
TfrmCAH001::TfrmCAH001(QWidget *parent) : TfrmCZI010(parent), qryRsv(screenDatabase())
{
    setObjectName(QStringLiteral("frmCAH001"));
    setWindowTitle(QStringLiteral("예약금 등록"));
    registerQuery(qryRsv);
    // The parts receive this popup as their DepositDesk. They must exist before any build call
    // below, because the builds and the notice callbacks use them.
    payment::DepositDesk &desk = *this;
    bank = std::make_unique<payment::BankTab>(desk);
    card = std::make_unique<payment::CardTab>(desk);
    easy = std::make_unique<payment::EasyTab>(desk);
    notice = std::make_unique<payment::DepositNotice>(desk);

    wedRsvNo = make<widgets::Edit>(panSearch, "wedRsvNo");
    FormBuilder(searchFields).field(QStringLiteral("예약번호"), wedRsvNo).stretch();

    rgrGrid->setColumns(cah001GridColumns());
    rgrGrid->setEditable(false);
    rgrGrid->setRowSelect(true);
    rgrGrid->setInsertOnDown(false);
    rgrGrid->setFooterVisible(false);
    qryQuery.setSql(DepositSql);

    // The bottom panel is split 3 to 2 between the input tabs and the notice panel.
    auto *bottom = new QWidget(panMain);
    auto *row = new QHBoxLayout(bottom);
    row->setContentsMargins(0, 4, 0, 0);
    auto *input = new QWidget(bottom);
    auto *noticePanel = new QWidget(bottom);
    row->addWidget(input, 3);
    row->addWidget(noticePanel, 2);
    mainLayout()->addWidget(bottom);
    auto *inputLayout = new QVBoxLayout(input);
    inputLayout->setContentsMargins(0, 0, 0, 0);
    pgcInput = make<QTabWidget>(input, "pgcInput");
    inputLayout->addWidget(pgcInput);
    bank->build(pgcInput);
    card->build(pgcInput);
    easy->build(pgcInput);
    notice->build(noticePanel);
    // The notice asks the popup for the amount and due date it requests, and for the phone to send
    // to. That phone is the bank tab's phone on the bank tab, the card LMS phone on the card tab,
    // and no phone on the EasyCheck tab.
    notice->deposit = [this] { return askedDeposit(); };
    notice->sendPhone = [this]() -> std::optional<QString> {
        if (pgcInput->currentWidget() == bank->tabBank) return bank->wedBankPhone->text();
        if (pgcInput->currentWidget() == card->tabCard) return notice->card_lms_phone->text();
        return std::nullopt;
    };

    // Each tab has its own save button, so the base's save and delete buttons and the delete
    // hotkey are turned off.
    card->buildButtons();
    bbtSave->hide();
    bbtDelete->hide();
    if (popHotkeyDelete) popHotkeyDelete->setEnabled(false);
    // The base's F2 presses its 저장, hidden here: F2 saves on a tab instead.
    for (QAction *key : popHotkey->actions()) {
        if (key->shortcut() != QKeySequence(Qt::Key_F2)) continue;
        QObject::disconnect(key, &QAction::triggered, nullptr, nullptr);
        framework::onSignal(key, &QAction::triggered, this, [this] {
            clearStatusMessage();
            bbtSaveClick();
        });
    }
    // Connected last, once all parts and their widgets exist.
    wire();
}

TfrmCAH001::~TfrmCAH001() = default;

void TfrmCAH001::wire()
{
    // Wraps a member handler so that each connected signal runs it inside runAction, as the bar
    // buttons run theirs.
    const auto act = [this](auto handler) { return [this, handler] { runAction([&] { (this->*handler)(); }); }; };
    connect(pgcInput, &QTabWidget::currentChanged, this, act(&TfrmCAH001::pgcInputChange));
    connect(rgrGrid, &widgets::Grid::currentRowChanged, this, act(&TfrmCAH001::rgrGridRowEnter));
    connect(rgrGrid, &QAbstractItemView::doubleClicked, this, act(&TfrmCAH001::rgrGridDblClick));
    for (QRadioButton *r : {bank->rbtBankAccept, bank->rbtBankGuest, notice->sms_accept, notice->sms_guest})
        connect(r, &QRadioButton::clicked, this, act(&TfrmCAH001::RecipientClick));
    // Any change on the bank tab rebuilds the notice text, so the notice follows the amount and
    // date being typed.
    bank->whenChanged([this] { notice->BuildNoticeText(); });
    // The field's own connection: it also finishes editing as the popup closes, when the popup is half destroyed.
    connect(wedRsvNo, &QLineEdit::editingFinished, wedRsvNo,
            [edit = wedRsvNo] { edit->setText(ShortRsvNo(edit->text())); });
}

// The order matters. The procedure name and the card request are set, and the code names are
// shown, before the first search fills the grid. The notice text is rebuilt once after the search
// and again after presetFromSmsMode, because the preset changes what the text is built from.
void TfrmCAH001::FormShow()
{
    TfrmCZI010::FormShow();
    prcProc.setProcName(QStringLiteral("PR_CAI010_05"));
    card->CardRequest = payment::TCardClass();
    // The grid keeps the pay codes and shows their names; an unreadable list is reported as the popup opens.
    framework::showNames(rgrGrid, QStringLiteral("PAY_CODE"),
                         framework::readCodes({.head = QStringLiteral("Z0016"), .inUse = 4}));
    pgcInput->setCurrentWidget(bank->tabBank);
    wedRsvNo->setText(ShortRsvNo(RsvNo));
    runAction([this] { bbtSearchClick(); });
    notice->BuildNoticeText();
    notice->showCardRecipient(pgcInput->currentWidget() == card->tabCard);
    notice->presetFromSmsMode();
    notice->BuildNoticeText();
}

int TfrmCAH001::currentRow() const
{
    return rgrGrid->currentRow();
}

QString TfrmCAH001::shownRsvNo() const
{
    return ShortRsvNo(wedRsvNo->text().trimmed());
}

QString TfrmCAH001::storedRsvNo() const
{
    return ExpandRsvNo(wedRsvNo->text().trimmed());
}

bool TfrmCAH001::hasRows() const
{
    return rgrGrid->rowCount() > 0;
}

QString TfrmCAH001::cell(const QString &field) const
{
    // Returns trimmed text, or empty when no row is current, so tabs can test isEmpty() without
    // checking the row.
    const int row = currentRow();
    return row < 0 ? QString() : rgrGrid->text(row, field).trimmed();
}

void TfrmCAH001::setCell(const QString &field, const QString &value)
{
    const int row = currentRow();
    // Does nothing when no row is current.
    if (row >= 0) gridsave::setCellQuietly(rgrGrid, row, rgrGrid->columnIndex(field), value);
}

bool TfrmCAH001::anyRowHolds(const QString &field, const QString &value) const
{
    for (int r = 0; r < rgrGrid->rowCount(); ++r)
        if (rgrGrid->text(r, field).trimmed() == value) return true;
    return false;
}

void TfrmCAH001::focusGrid()
{
    rgrGrid->setFocus(Qt::OtherFocusReason);
}

QPushButton *TfrmCAH001::addBarButton(const QString &name, const QString &caption, std::function<void()> handler)
{
    return addButton(name, caption, std::move(handler));
}

db::Database &TfrmCAH001::database()
{
    return prcProc.database();
}

void TfrmCAH001::bbtSearchClick()
{
    ShowStatusMessage(QString());
    if (!canPress(bbtSearch)) Abort();
    // The short form is written back into the field, so the user sees the number the search used.
    const QString shown = ShortRsvNo(wedRsvNo->text().trimmed());
    wedRsvNo->setText(shown);
    if (!IsAllDigits(shown) || !RsvNoExists(shown)) {
        ShowErrorBox(QStringLiteral("예약번호을(를) 정확히 입력하십시오."));
        ErrFocus(wedRsvNo);
    }
    loadDeposits();
}

// The search itself, also after each card and EasyCheck save (when the
// search panel is already disabled by edit mode).
void TfrmCAH001::loadDeposits()
{
    // m_building is set, and the Done guard clears it on every exit, including a throw from the
    // search. This keeps rgrGridRowEnter and pgcInputChange from reacting to the current-row and
    // tab signals while the grid is rebuilt.
    const QString shown = wedRsvNo->text().trimmed();
    qryQuery.setParam(QStringLiteral("RSV_NO"), ExpandRsvNo(shown));
    m_building = true;
    struct Done {
        bool &flag;
        ~Done() { flag = false; }
    } done{m_building};
    EnterEditMode();
    // Clears recorded changes from an earlier search, so they cannot reach the next save.
    grdShadow.clear();
    gridsave::searchGrid(qryQuery, QStringLiteral("qryQuery"), FieldNames, grdShadow, rgrGrid, RowCounter,
                         widgets::RowState::Unchanged);
    qryQuery.close();
    if (rgrGrid->rowCount() == 0) ShowStatusMessage(QStringLiteral("조회할 내용이 없습니다."));
    // The grid now matches what is stored, so nothing counts as modified.
    IsModified = false;

    // The reservation itself: hotel first, else golf (the notice's template).
    qryRsv.setSql(HotelSql);
    qryRsv.setParam(QStringLiteral("RSV_NO"), ExpandRsvNo(shown));
    qryRsv.open();
    // No hotel row for the reservation means golf.
    const bool golf = qryRsv.eof();
    qryRsv.close();
    notice->showBlocksFor(golf);

    // A reservation with no deposits gets one blank current row, ready for a tab to fill. Its
    // recipients are loaded because a new row needs them.
    if (rgrGrid->rowCount() == 0) {
        rgrGrid->appendRow();
        rgrGrid->setCurrentRow(0);
        loadRecipients();
    }
    // Selects the row whose KEY_SEQ the last save returned, so that row stays current after a save
    // searches again. If several rows match, the last one wins; with no match, the current row is
    // left as it is.
    for (int row = 0; row < rgrGrid->rowCount(); ++row)
        if (!LastDepositKeySeq.isEmpty() && rgrGrid->text(row, QStringLiteral("KEY_SEQ")) == LastDepositKeySeq)
            rgrGrid->setCurrentRow(row);
    if (rgrGrid->currentRow() < 0) rgrGrid->setCurrentRow(0);
    // Cleared here, before the Done guard, so the rgrGridRowEnter call below runs once on the
    // finished grid.
    m_building = false;
    rgrGridRowEnter();
    // Only a row without APP_DATE, such as the blank row added above, gets the bank date from
    // ruleA.
    if (cell(QStringLiteral("APP_DATE")).isEmpty()) bank->setDate(ruleA());
    presetSendChoice();
    notice->BuildNoticeText();
}

// Returns check-in itself when check-in is today, and today plus five when check-in is later than
// that. Otherwise it returns the day before check-in. For example, check-in three days away gives
// the day two days away, and check-in exactly five days away gives day four.
QString TfrmCAH001::ruleA() const
{
    const QString now = GetToday();
    QString in5 = addDays(now, 5);
    if (CheckInDate == now) return CheckInDate;
    if (in5 < CheckInDate) return in5;
    return addDays(CheckInDate, -1);
}

// Differs from ruleA only when check-in is exactly five days away. There ruleB returns day five,
// because the test is <=, where ruleA returns day four. Check-in today still returns today, since
// today plus five is then later than check-in.
QString TfrmCAH001::ruleB() const
{
    const QString now = GetToday();
    QString in5 = addDays(now, 5);
    if (in5 <= CheckInDate) return in5;
    if (CheckInDate == now) return CheckInDate;
    return addDays(CheckInDate, -1);
}

// Takes only the first row, which is the hotel one when both exist because of the K ordering. With
// no row at all, the recipients stay empty. The bank tab and the notice receive the same values.
void TfrmCAH001::loadRecipients()
{
    qryRsv.setSql(RecipientSql);
    qryRsv.setParam(QStringLiteral("RSV_NO"), ExpandRsvNo(wedRsvNo->text().trimmed()));
    qryRsv.open();
    payment::DepositRecipients who;
    if (!qryRsv.eof()) {
        who.acceptName = qryRsv.asString(QStringLiteral("ACCEPT_NAME"));
        who.acceptPhone = qryRsv.asString(QStringLiteral("ACCEPT_TEL_NO"));
        who.guestName = qryRsv.asString(QStringLiteral("GUEST_NAME"));
        who.guestMobile = qryRsv.asString(QStringLiteral("MOBILE_NO"));
    }
    qryRsv.close();
    bank->showRecipients(who);
    notice->showRecipients(who);
}

void TfrmCAH001::RecipientClick()
{
    loadRecipients();
}

// COUNT(*) always returns one row, so asInt reads a value even for an unknown reservation.
void TfrmCAH001::presetSendChoice()
{
    qryRsv.setSql(PostpaidSql);
    qryRsv.setParam(QStringLiteral("RSV_NO"), ExpandRsvNo(wedRsvNo->text().trimmed()));
    qryRsv.open();
    const bool postpaid = qryRsv.asInt(QStringLiteral("N")) > 0;
    qryRsv.close();
    bank->presetSend(postpaid);
}

// The guard stops re-entry. Switching tabs below fires currentChanged, and pgcInputChange returns
// early while m_building is set, so a tab chosen here does not reset the row's defaults.
void TfrmCAH001::rgrGridRowEnter()
{
    if (m_building) return;
    const int row = currentRow();
    if (row < 0) return;
    m_building = true;
    struct Done {
        bool &flag;
        ~Done() { flag = false; }
    } done{m_building};
    const QString pay = cell(QStringLiteral("PAY_CODE"));
    const QString easyYn = cell(QStringLiteral("EASY_YN"));
    // A card row whose EASY_YN is neither N nor Y leaves the tab as it was. Any pay code other
    // than PayCard, including blank, selects the bank tab.
    if (pay == PayCard && easyYn == QLatin1String("N"))
        pgcInput->setCurrentWidget(card->tabCard);
    else if (pay == PayCard && easyYn == QLatin1String("Y"))
        pgcInput->setCurrentWidget(easy->tabEasy);
    else if (pay != PayCard)
        pgcInput->setCurrentWidget(bank->tabBank);
    // Every tab is disabled first. Only the current tab is enabled again, and only when IPGUM_YN
    // is not Y, so a received deposit cannot be edited.
    for (QWidget *tab : {bank->tabBank, card->tabCard, easy->tabEasy})
        EnablePanel(tab, {.enabled = false});
    const bool paid = cell(QStringLiteral("IPGUM_YN")) == QLatin1String("Y");
    if (!paid) {
        EnablePanel(pgcInput->currentWidget(), {.enabled = true});
        ShowStatusMessage(QString());
    } else {
        ShowStatusMessage(QStringLiteral("입금확인된 자료는 변경하실수 없습니다."));
    }
    fillActiveTab();
    notice->showCardRecipient(pgcInput->currentWidget() == card->tabCard);
    notice->BuildNoticeText();
}

// A transfer request not yet received asks for money; so does the bank tab of a new row.
bool TfrmCAH001::asksForMoney(int row) const
{
    // A row with a blank pay code asks for money only while it is current on the bank tab. For
    // example, a PayBank row with IPGUM_YN N and RSV_AMT 50000 asks for money, but the same row
    // with RSV_AMT 0 or IPGUM_YN Y does not.
    const QString pay = rgrGrid->text(row, QStringLiteral("PAY_CODE")).trimmed();
    if (pay.isEmpty()) return row == currentRow() && pgcInput->currentWidget() == bank->tabBank;
    return pay == PayBank && rgrGrid->text(row, QStringLiteral("IPGUM_YN")).trimmed() != QLatin1String("Y") &&
           rgrGrid->text(row, QStringLiteral("RSV_AMT")).toLongLong() > 0;
}

// The bank tab's request while the row it is made or changed on is current;
// else the last request of the list not yet received; none without one.
notices::DepositRequest TfrmCAH001::askedDeposit() const
{
    const int row = currentRow();
    // The bank tab's values are used while they are being entered. Otherwise the list is scanned
    // from its last row backwards, skipping the current row, and the first row found supplies its
    // amount and date.
    if (row >= 0 && pgcInput->currentWidget() == bank->tabBank && asksForMoney(row)) return bank->deposit();
    for (int r = rgrGrid->rowCount() - 1; r >= 0; --r)
        if (r != row && asksForMoney(r))
            return {rgrGrid->text(r, QStringLiteral("RSV_AMT")).trimmed(),
                    rgrGrid->text(r, QStringLiteral("APP_DATE")).trimmed()};
    return {};
}

void TfrmCAH001::fillActiveTab()
{
    const QString pay = cell(QStringLiteral("PAY_CODE"));
    // The card tab's cancel control is hidden before any fill, so it shows only if card->fill
    // shows it again.
    card->hideCancel();
    if (pay.isEmpty()) {
        newRowDefaults();
        return;
    }
    const QString easyYn = cell(QStringLiteral("EASY_YN"));
    // A PayCard row whose EASY_YN is neither N nor Y fills no tab.
    if (pay == PayBank)
        bank->fill();
    else if (pay == PayCard && easyYn == QLatin1String("N"))
        card->fill();
    else if (pay == PayCard && easyYn == QLatin1String("Y"))
        easy->fill();
}

void TfrmCAH001::newRowDefaults()
{
    // A new row's date comes from ruleB. Any tab other than the bank and card tabs is taken to be
    // the EasyCheck tab.
    const QString date = ruleB();
    QWidget *tab = pgcInput->currentWidget();
    if (tab == bank->tabBank)
        bank->newRowDefaults(date);
    else if (tab == card->tabCard)
        card->newRowDefaults(date);
    else
        easy->newRowDefaults(date);
}

void TfrmCAH001::pgcInputChange()
{
    // Runs only for tab changes the user makes. It leaves PAY_CODE alone; only a blank row gets
    // the new tab's defaults.
    if (m_building) return;
    const int row = currentRow();
    const bool paid = cell(QStringLiteral("IPGUM_YN")) == QLatin1String("Y");
    for (QWidget *tab : {bank->tabBank, card->tabCard, easy->tabEasy})
        EnablePanel(tab, {.enabled = false});
    if (row >= 0 && !paid) EnablePanel(pgcInput->currentWidget(), {.enabled = true});
    if (row >= 0 && cell(QStringLiteral("PAY_CODE")).isEmpty()) newRowDefaults();
    notice->showCardRecipient(pgcInput->currentWidget() == card->tabCard);
    // The card tab shows its own recipient, so the recipients are read again.
    if (pgcInput->currentWidget() == card->tabCard) loadRecipients();
}

void TfrmCAH001::bbtAddClick()
{
    ShowStatusMessage(QString());
    if (!canPress(bbtAdd)) Abort();
    // The check applies only when there are two or more rows and the current one has no pay code.
    if (rgrGrid->rowCount() > 1 && cell(QStringLiteral("PAY_CODE")).isEmpty()) {
        ShowInfoBox(QStringLiteral("먼저 자료를 저장하십시오."));
        Abort();
    }
    rgrGrid->appendRow();
    rgrGrid->setCurrentRow(rgrGrid->rowCount() - 1);
    // Called directly so the new row gets its tab and defaults at once.
    rgrGridRowEnter();
}

void TfrmCAH001::bbtCloseClick()
{
    if (!canPress(bbtClose)) Abort();
    // Only warns; the popup closes with Rejected even when the current row has no KEY_SEQ.
    if (rgrGrid->rowCount() > 0 && cell(QStringLiteral("KEY_SEQ")).isEmpty())
        ShowInfoBox(QStringLiteral("입금관련자료가 등록되지 않았습니다. 꼭 확인하시기 바랍니다."));
    finish(QDialog::Rejected);
}

// Ends the popup with its result: the host dialog when it is shown in one.
void TfrmCAH001::finish(int result)
{
    ModalResult = result;
    // Under execHosted the window is a QDialog, and done() ends its exec with this result.
    if (auto *dialog = qobject_cast<QDialog *>(window()))
        dialog->done(result);
    else
        close();
}

void TfrmCAH001::ExecuteRow()
{
    prcProc.execProc();
    // Keeps the key the procedure returns, so the next search makes that row current.
    LastDepositKeySeq = prcProc.asString(QStringLiteral("AKEY_SEQ"));
}

// Records the current row for the next save: a row without a key is inserted.
void TfrmCAH001::recordCurrentRow(bool asNew)
{
    const int row = currentRow();
    // A row without KEY_SEQ is always recorded as Inserted, even when asNew is false.
    rgrGrid->setRowState(row, asNew || cell(QStringLiteral("KEY_SEQ")).isEmpty() ? widgets::RowState::Inserted
                                                                                 : widgets::RowState::Changed);
    gridsave::recordPostedRow(rgrGrid, row, grdShadow, RowCounter);
    IsModified = true;
}

// The recorded rows in one transaction; on failure nothing of it is kept and
// the grid row is as it was before.
void TfrmCAH001::saveRows()
{
    // The database is opened if it is closed. The wait cursor is restored on any exit, including a
    // throw, by the CursorBack guard.
    if (!prcProc.database().isOpen()) prcProc.database().open();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct CursorBack {
        ~CursorBack() { QApplication::restoreOverrideCursor(); }
    } back;
    // The notice memo goes to the procedure with the row, as AMSG_TXT.
    prcProc.setParam(QStringLiteral("AMSG_TXT"), notice->memoText());
    // The grid, the procedure and LastDepositKeySeq are snapshotted before the transaction. If the
    // transaction fails, the second callback restores them, so a failed save leaves them as they
    // were.
    framework::SaveSnapshot kept;
    kept.keep(rgrGrid);
    kept.keep(prcProc);
    kept.keep(LastDepositKeySeq);
    db::runTransaction(
        prcProc.database(), [this] { SaveGridRows(rgrGrid, grdShadow, prcProc); }, [&kept] { kept.restore(); });
    // These steps count as success. saveCurrentRow expects a failure to arrive as an exception
    // from the transaction, so these lines are not reached then.
    ChangesSaved();
    IsModified = false;
    IsSaved = true;
    ShowStatusMessage(Saved);
}

bool TfrmCAH001::saveRow(const payment::DepositFields &fields, bool asNew)
{
    if (currentRow() < 0) return false;
    // Takes a snapshot of every named grid field of the current row before the tab's values are
    // written over it.
    payment::DepositFields before;
    for (const widgets::GridColumn &column : cah001GridColumns())
        if (!column.fieldName.isEmpty()) before.append({column.fieldName, cell(column.fieldName)});
    // A fresh row has all fields blanked, including KEY_SEQ and CHANGE_SEQ, and starts as not
    // received. A stored row has only storedFields blanked, so its KEY_SEQ and CHANGE_SEQ stay as
    // read and the save can refuse a row changed since it was read.
    const bool fresh = asNew || cell(QStringLiteral("KEY_SEQ")).isEmpty();
    for (const auto &[field, value] : before)
        if (fresh || storedFields().contains(field)) setCell(field, QString());
    if (fresh) setCell(QStringLiteral("IPGUM_YN"), QStringLiteral("N"));
    for (const auto &[field, value] : fields)
        setCell(field, value);
    if (saveCurrentRow(fresh)) return true;
    // A stored row changed is read again; a row that was to be added gets back what it held.
    if (fresh)
        for (const auto &[field, value] : before)
            setCell(field, value);
    return false;
}

// On failure the save-error box is shown and what was recorded is dropped
// (the save has put the grid back). A stored row whose change was refused
// is read again, so the grid shows what is stored and not what was refused.
bool TfrmCAH001::saveCurrentRow(bool asNew)
{
    // The key is taken before recording. It is empty for asNew, so a failed insert is not read
    // again.
    const QString key = asNew ? QString() : cell(QStringLiteral("KEY_SEQ"));
    recordCurrentRow(asNew);
    try {
        saveRows();
        return true;
    } catch (const db::DbError &e) {
        ShowErrorBox(framework::saveFailedText(e.text()));
    } catch (const std::exception &e) {
        ShowErrorBox(framework::saveFailedText(QString::fromUtf8(e.what())));
    }
    // Drops what was recorded, so a failed row is not saved again by the next save.
    grdShadow.clear();
    IsModified = false;
    // For a stored row, the list is read again and the row is found by its KEY_SEQ. That replaces
    // the row loadDeposits picked from LastDepositKeySeq.
    if (!key.isEmpty()) {
        loadDeposits();
        for (int row = 0; row < rgrGrid->rowCount(); ++row)
            if (rgrGrid->text(row, QStringLiteral("KEY_SEQ")) == key) rgrGrid->setCurrentRow(row);
    }
    return false;
}

void TfrmCAH001::bbtSaveClick()
{
    SaveKeyPress();
}

void TfrmCAH001::SaveKeyPress()
{
    // Clicks the first save button that can be pressed, in the order bank, card, EasyCheck. When
    // none can be pressed, F2 does nothing.
    for (QPushButton *b : {bank->bbtBankSave, card->bbtCardSave, easy->bbtEasySave})
        if (canPress(b)) {
            b->click();
            return;
        }
}

void TfrmCAH001::rgrGridDblClick()
{
    // Only an ACCT_NO exactly 16 characters long counts as a sent virtual account.
    const QString account = cell(QStringLiteral("ACCT_NO"));
    if (account.size() != 16) {
        ShowInfoBox(QStringLiteral("가상계좌번호가 발송되지 않은 예약번호입니다."));
        return;
    }
    // The dates are compared as strings. A due date before today means the account is expired,
    // while a due date of today still passes.
    if (cell(QStringLiteral("APP_DATE")) < GetToday()) {
        ShowInfoBox(QStringLiteral("이미 입금기한일자가 지난 가상계좌입입니다."));
        return;
    }
    // Runs before the yes/no question, so the notice checks its request before asking.
    notice->refuseUnsoundRequest();
    if (!AskYesNo(QStringLiteral("가상계좌번호를 문자로 재발송하시겠습니까?"))) return;
    // Sends the row's phone, the notice memo, the reservation number, KEY_SEQ and the account
    // number through the LMS procedure.
    notices::SendLmsByProcedure(prcProc.database(),
                                {{cell(QStringLiteral("IPGUM_PHONE")), notices::LmsMemoText(notice->memoText()),
                                  cell(QStringLiteral("RSV_NO")), cell(QStringLiteral("KEY_SEQ")), account}});
    ShowStatusMessage(Saved);
}

int OpenDepositPopup(const QString &rsvNo, const QString &guestName, const QString &checkInDate,
                     const QString &upjangCode, double rsvAmt)
{
    // The caller's fields are set before execHosted shows the popup, because FormShow reads RsvNo
    // and the date rules read CheckInDate. The return value is whatever execHosted returns.
    TfrmCAH001 popup;
    popup.RsvNo = rsvNo;
    popup.GuestName = guestName;
    popup.CheckInDate = checkInDate;
    popup.UpjangCode = upjangCode;
    popup.RsvAmt = rsvAmt;
    return framework::execHosted(popup, QStringLiteral("예약금 등록"), QSize(1100, 760));
}
