#include "payment/CAH001.h"
#include "framework/kit/SaveRun.h"
#include "framework/lookups/CodeLists.h"
#include "platform/db/SavepointGuard.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Member.h"
#include "common/Messages.h"
#include "common/Progress.h"
#include "common/Queries.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/HostedPopup.h"
#include "notices/LmsNotice.h"
#include "payment/CAR001.h"
#include "payment/DepositPopup.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Scale.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

using namespace framework;

namespace
{

const QString PayBank = QStringLiteral("115");
const QString PayCard = QStringLiteral("120");
const QString Saved = QStringLiteral("자료를 저장했습니다.");
// 19 characters and the edit's frame, as designed.
constexpr int CardNoWidth = 130;

const QString DepositSql = QStringLiteral(
    "SELECT KEY_SEQ, PAY_CODE, APP_DATE, IPGUM_NAME, RSV_AMT, IPGUM_YN, RSV_NO, USE_YN,\n"
    "       COALESCE(FN_ZA010MS_04(CARD_NO), ' ') AS CARD_NO, FN_ZA010MS_04(VALID_THRU) AS VALID_THRU, HALBU_MONTH,\n"
    "       AGREE_YN, AGREE_NO, ORG_AGREE_NO, CARD_COMPANY_CODE, CARD_COMPANY_NAME, ISSUE_COMPANY_CODE,\n"
    "       ISSUE_COMPANY_NAME, CARD_JOIN_NO, AGREE_DATE, AGREE_TIME, EASY_YN, TERMINAL_ID, SEQUENCE_NO,\n"
    "       STATUS_FLAG, FN_ZA010MS_04(IPGUM_PHONE) AS IPGUM_PHONE, ACCT_NO\n"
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

const QString PostpaidSql =
    QStringLiteral("SELECT COUNT(*) AS N FROM (SELECT REMARKS, MEMBER_NO FROM CA010MS WHERE RSV_NO = :RSV_NO UNION ALL "
                   "SELECT REMARKS, MEMBER_NO FROM CA020MS WHERE RSV_NO = :RSV_NO) R "
                   "WHERE R.REMARKS LIKE '%후불%' OR R.MEMBER_NO LIKE '23%'");

const QString HotelSql =
    QStringLiteral("SELECT MEMBER_NO, RSV_NO, GUEST_NAME, ROOM_TYPE, ROOM_CNT, NIGHTS, CHECKIN_DATE "
                   "FROM CA010MS WHERE RSV_NO = :RSV_NO");
const QString GolfSql =
    QStringLiteral("SELECT MEMBER_NO, GUEST_NAME, COME_DATE, COME_TIME FROM CA020MS WHERE RSV_NO = :RSV_NO");

// One table of the grid's columns, in the query's order (the last two have no field).
const QList<widgets::GridColumn> &cah001GridColumns()
{
    using widgets::GridColumn;
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    const auto centre = Qt::AlignHCenter | Qt::AlignVCenter;
    static const QList<GridColumn> columns = {
        {.title = QStringLiteral("순번"), .fieldName = QStringLiteral("KEY_SEQ"), .visible = false},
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
        {.title = QStringLiteral("예약번호"), .fieldName = QStringLiteral("RSV_NO"), .visible = false},
        {.title = QStringLiteral("사용여부"), .fieldName = QStringLiteral("USE_YN"), .visible = false},
        {.title = QStringLiteral("카드번호"), .fieldName = QStringLiteral("CARD_NO"), .visible = false},
        {.title = QStringLiteral("유효기간"), .fieldName = QStringLiteral("VALID_THRU"), .visible = false},
        {.title = QStringLiteral("할부개월"),
         .fieldName = QStringLiteral("HALBU_MONTH"),
         .width = 60,
         .alignment = centre},
        {.title = QStringLiteral("승인여부"), .fieldName = QStringLiteral("AGREE_YN"), .visible = false},
        {.title = QStringLiteral("승인번호"), .fieldName = QStringLiteral("AGREE_NO"), .visible = false},
        {.title = QStringLiteral("원승인번호"), .fieldName = QStringLiteral("ORG_AGREE_NO"), .visible = false},
        {.title = QStringLiteral("카드사(매입사코드)"),
         .fieldName = QStringLiteral("CARD_COMPANY_CODE"),
         .visible = false},
        {.title = QStringLiteral("카드사(매입사)명"), .fieldName = QStringLiteral("CARD_COMPANY_NAME"), .width = 110},
        {.title = QStringLiteral("카드발급사코드"),
         .fieldName = QStringLiteral("ISSUE_COMPANY_CODE"),
         .visible = false},
        {.title = QStringLiteral("카드발급사명"), .fieldName = QStringLiteral("ISSUE_COMPANY_NAME"), .visible = false},
        {.title = QStringLiteral("카드가맹번호"), .fieldName = QStringLiteral("CARD_JOIN_NO"), .visible = false},
        {.title = QStringLiteral("승인일자"), .fieldName = QStringLiteral("AGREE_DATE"), .visible = false},
        {.title = QStringLiteral("승인일시"), .fieldName = QStringLiteral("AGREE_TIME"), .visible = false},
        {.title = QStringLiteral("이지체크여부"), .fieldName = QStringLiteral("EASY_YN"), .visible = false},
        {.title = QStringLiteral("터미널ID"), .fieldName = QStringLiteral("TERMINAL_ID"), .visible = false},
        {.title = QStringLiteral("결제일련번호"), .fieldName = QStringLiteral("SEQUENCE_NO"), .visible = false},
        {.title = QStringLiteral("결제상태"), .fieldName = QStringLiteral("STATUS_FLAG"), .visible = false},
        {.title = QStringLiteral("입금자전화번호"), .fieldName = QStringLiteral("IPGUM_PHONE"), .visible = false},
        {.title = QStringLiteral("가상계좌번호"), .fieldName = QStringLiteral("ACCT_NO"), .width = 140},
        {.title = QStringLiteral("NET"), .visible = false},
        {.title = QStringLiteral("VAT"), .visible = false},
    };
    return columns;
}

QString addDays(const QString &date8, int days)
{
    QString out;
    out = AddDaysToDate(date8, days);
    return out;
}

// A date field counts as filled when its weekday can be named.
bool dateFilled(const widgets::MaskEdit *edit)
{
    return !GetWeekdayName(edit->unmaskedText()).isEmpty();
}

// Net of a VAT-inclusive amount, rounded to the nearest won (half away from zero).
qint64 netOf(qint64 amount)
{
    return amount >= 0 ? (amount * 20 + 11) / 22 : -((-amount * 20 + 11) / 22);
}

} // namespace

TfrmCAH001::TfrmCAH001(QWidget *parent) : TfrmCZI010(parent), qryRsv(screenDatabase())
{
    setObjectName(QStringLiteral("frmCAH001"));
    setWindowTitle(QStringLiteral("예약금 등록"));
    registerQuery(qryRsv);

    wedRsvNo = make<widgets::Edit>(panSearch, "wedRsvNo");
    FormBuilder(searchFields).field(QStringLiteral("예약번호"), wedRsvNo).stretch();

    rgrGrid->setColumns(cah001GridColumns());
    rgrGrid->setEditable(false);
    rgrGrid->setRowSelect(true);
    rgrGrid->setInsertOnDown(false);
    rgrGrid->setFooterVisible(false);
    qryQuery.setSql(DepositSql);

    auto *bottom = new QWidget(panMain);
    auto *row = new QHBoxLayout(bottom);
    row->setContentsMargins(0, 4, 0, 0);
    auto *input = new QWidget(bottom);
    auto *notice = new QWidget(bottom);
    row->addWidget(input, 3);
    row->addWidget(notice, 2);
    mainLayout()->addWidget(bottom);
    buildInput(input);
    buildNotice(notice);

    bbtAgreeCancel =
        addButton(QStringLiteral("bbtAgreeCancel"), QStringLiteral("승인취소(F2)"), [this] { bbtAgreeCancelClick(); });
    bbtAgreeCancel->hide();
    bbtReceipt = addButton(QStringLiteral("bbtReceipt"), QStringLiteral("신용카드"), [this] { bbtReceiptClick(); });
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
    wire();
}

TfrmCAH001::~TfrmCAH001() = default;

void TfrmCAH001::buildInput(QWidget *panel)
{
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    pgcInput = make<QTabWidget>(panel, "pgcInput");
    layout->addWidget(pgcInput);

    tabBank = make<QWidget>(pgcInput, "tabBank");
    wmeBankDate = make<widgets::MaskEdit>(tabBank, "wmeBankDate");
    wlbBankDate = make<widgets::Label>(tabBank, "wlbBankDate");
    wedBankName = make<widgets::Edit>(tabBank, "wedBankName");
    wneBankAmt = make<widgets::NumberEdit>(tabBank, "wneBankAmt");
    wedBankPhone = make<widgets::Edit>(tabBank, "wedBankPhone");
    auto *bankWho = new QGroupBox(QStringLiteral("가상계좌 문자수신자"), tabBank);
    rbtBankAccept = make<QRadioButton>(bankWho, "rbtBankAccept");
    rbtBankAccept->setText(QStringLiteral("신청자"));
    rbtBankGuest = make<QRadioButton>(bankWho, "rbtBankGuest");
    rbtBankGuest->setText(QStringLiteral("투숙자"));
    rbtBankGuest->setChecked(true);
    auto *whoRow = new QHBoxLayout(bankWho);
    whoRow->addWidget(rbtBankAccept);
    whoRow->addWidget(rbtBankGuest);
    auto *bankSend = new QGroupBox(QStringLiteral("가상계좌 발송여부"), tabBank);
    rbtSend = make<QRadioButton>(bankSend, "rbtSend");
    rbtSend->setText(QStringLiteral("발송"));
    rbtSend->setChecked(true);
    rbtNoSend = make<QRadioButton>(bankSend, "rbtNoSend");
    rbtNoSend->setText(QStringLiteral("미발송"));
    auto *sendRow = new QHBoxLayout(bankSend);
    sendRow->addWidget(rbtSend);
    sendRow->addWidget(rbtNoSend);
    bbtBankSave = framework::makeCaptioned<QPushButton>(tabBank, "bbtBankSave", QStringLiteral("저장(F2)"));
    FormBuilder(tabBank)
        .field(QStringLiteral("입금일자"), wmeBankDate)
        .add(wlbBankDate)
        .row()
        .field(QStringLiteral("입금자명"), wedBankName)
        .row()
        .field(QStringLiteral("예약금"), wneBankAmt)
        .row()
        .field(QStringLiteral("핸드폰"), wedBankPhone)
        .row()
        .add(bankWho, 2)
        .add(bankSend, 2)
        .row()
        .add(new QLabel(QStringLiteral("가상계좌 미발송 대상자 : 예약 비고란 후불"), tabBank), 3)
        .row()
        .add(new QLabel(QStringLiteral("여행사 번호 23시작"), tabBank), 2)
        .add(new QLabel(QStringLiteral("핸드폰번호가 없을시"), tabBank), 2)
        .row()
        .add(bbtBankSave);
    pgcInput->addTab(tabBank, QStringLiteral("예 금(&B)"));

    tabCard = make<QWidget>(pgcInput, "tabCard");
    wedCardNo = make<widgets::Edit>(tabCard, "wedCardNo");
    // Sixteen digits in the terminal's four groups ("9410-12**-****-3456") stay whole.
    widgets::setDesignedWidth(wedCardNo, CardNoWidth);
    wmeValidThru = new widgets::MaskEdit(QStringLiteral("99/99"), tabCard);
    wmeValidThru->setObjectName(QStringLiteral("wmeValidThru"));
    wedHalbu = make<widgets::Edit>(tabCard, "wedHalbu");
    wedHalbu->setMaxLength(2);
    wneCardAmt = make<widgets::NumberEdit>(tabCard, "wneCardAmt");
    wneCardAmt->setMaxLength(10);
    wlbAgreeNo = make<widgets::Label>(tabCard, "wlbAgreeNo");
    wmeCardDate = make<widgets::MaskEdit>(tabCard, "wmeCardDate");
    wlbCardDate = make<widgets::Label>(tabCard, "wlbCardDate");
    wedCardName = make<widgets::Edit>(tabCard, "wedCardName");
    ckbCardPaid = make<widgets::CheckBox>(tabCard, "ckbCardPaid");
    ckbCardPaid->setText(QStringLiteral("카드결제"));
    bbtCardSave = framework::makeCaptioned<QPushButton>(tabCard, "bbtCardSave", QStringLiteral("저장(F2)"));
    FormBuilder(tabCard)
        .field(QStringLiteral("카드번호"), wedCardNo)
        .row()
        .field(QStringLiteral("유효기간(년/월)"), wmeValidThru)
        .field(QStringLiteral("할부개월"), wedHalbu)
        .row()
        .field(QStringLiteral("입금금액"), wneCardAmt)
        .field(QStringLiteral("승인번호"), wlbAgreeNo)
        .row()
        .field(QStringLiteral("입금일자"), wmeCardDate)
        .add(wlbCardDate)
        .row()
        .field(QStringLiteral("입금자명"), wedCardName)
        .add(ckbCardPaid)
        .row()
        .add(bbtCardSave);
    pgcInput->addTab(tabCard, QStringLiteral("신용카드(&C)"));

    tabEasy = make<QWidget>(pgcInput, "tabEasy");
    wedEasyCardNo = make<widgets::Edit>(tabEasy, "wedEasyCardNo");
    widgets::setDesignedWidth(wedEasyCardNo, CardNoWidth);
    wmeEasyValidThru = new widgets::MaskEdit(QStringLiteral("99/99"), tabEasy);
    wmeEasyValidThru->setObjectName(QStringLiteral("wmeEasyValidThru"));
    wedEasyHalbu = make<widgets::Edit>(tabEasy, "wedEasyHalbu");
    wedEasyHalbu->setMaxLength(2);
    wneEasyAmt = make<widgets::NumberEdit>(tabEasy, "wneEasyAmt");
    wedEasyAgreeNo = make<widgets::Edit>(tabEasy, "wedEasyAgreeNo");
    wedEasyOrgAgreeNo = make<widgets::Edit>(tabEasy, "wedEasyOrgAgreeNo");
    wmeEasyAgreeDate = make<widgets::MaskEdit>(tabEasy, "wmeEasyAgreeDate");
    wlbEasyAgreeDate = make<widgets::Label>(tabEasy, "wlbEasyAgreeDate");
    wmeEasyDate = make<widgets::MaskEdit>(tabEasy, "wmeEasyDate");
    wlbEasyDate = make<widgets::Label>(tabEasy, "wlbEasyDate");
    wedEasyName = make<widgets::Edit>(tabEasy, "wedEasyName");
    bbtEasySave = framework::makeCaptioned<QPushButton>(tabEasy, "bbtEasySave", QStringLiteral("저장(F2)"));
    FormBuilder(tabEasy)
        .field(QStringLiteral("카드번호"), wedEasyCardNo)
        .field(QStringLiteral("유효기간"), wmeEasyValidThru)
        .row()
        .field(QStringLiteral("할부개월"), wedEasyHalbu)
        .field(QStringLiteral("입금금액"), wneEasyAmt)
        .row()
        .field(QStringLiteral("승인번호"), wedEasyAgreeNo)
        .field(QStringLiteral("원승인번호"), wedEasyOrgAgreeNo)
        .row()
        .field(QStringLiteral("승인일자"), wmeEasyAgreeDate)
        .add(wlbEasyAgreeDate)
        .row()
        .field(QStringLiteral("입금일자"), wmeEasyDate)
        .add(wlbEasyDate)
        .row()
        .field(QStringLiteral("입금자명"), wedEasyName)
        .row()
        .add(new QLabel(QStringLiteral("이지체크 승인 취소시에는 입금금액에 마이너스 금액을 "), tabEasy), 4)
        .row()
        .add(new QLabel(QStringLiteral("입력하십시오..."), tabEasy), 4)
        .row()
        .add(bbtEasySave);
    pgcInput->addTab(tabEasy, QStringLiteral("이지체크(&E)"));

    wneNet = make<widgets::NumberEdit>(panel, "wneNet");
    wneVat = make<widgets::NumberEdit>(panel, "wneVat");
    wneNet->hide();
    wneVat->hide();
}

void TfrmCAH001::buildNotice(QWidget *panel)
{
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *modes = new QHBoxLayout;
    sms_rsv = make<QRadioButton>(panel, "sms_rsv");
    sms_rsv->setText(QStringLiteral("예약"));
    sms_rsv->setChecked(true);
    sms_change = make<QRadioButton>(panel, "sms_change");
    sms_change->setText(QStringLiteral("변경"));
    sms_cancel = make<QRadioButton>(panel, "sms_cancel");
    sms_cancel->setText(QStringLiteral("취소"));
    modes->addWidget(sms_rsv);
    modes->addWidget(sms_change);
    modes->addWidget(sms_cancel);
    layout->addLayout(modes);

    auto *ticks = new QGridLayout;
    const auto tick = [panel](const char *name, const QString &caption) {
        auto *c = make<widgets::CheckBox>(panel, name);
        c->setText(caption);
        c->setChecked(true);
        return c;
    };
    sms_ipgum = tick("sms_ipgum", QStringLiteral("입금문자 여부"));
    sms_penalty = tick("sms_penalty", QStringLiteral("위약안내_성수기"));
    sms_penalty_b = tick("sms_penalty_b", QStringLiteral("위약안내_비수기"));
    sms_gondora = tick("sms_gondora", QStringLiteral("관광곤도라안내"));
    sms_Ggroup = tick("sms_Ggroup", QStringLiteral("골프단체관련"));
    sms_Gnotice2 = tick("sms_Gnotice2", QStringLiteral("골프공지"));
    ticks->addWidget(sms_ipgum, 0, 0);
    ticks->addWidget(sms_penalty, 0, 1);
    ticks->addWidget(sms_penalty_b, 0, 2);
    ticks->addWidget(sms_gondora, 1, 0);
    ticks->addWidget(sms_Ggroup, 1, 1);
    ticks->addWidget(sms_Gnotice2, 1, 2);
    layout->addLayout(ticks);

    sms_text = make<widgets::Memo>(panel, "sms_text");
    layout->addWidget(sms_text, 1);
    wlbByte = make<widgets::Label>(panel, "wlbByte");
    auto *bytes = new QHBoxLayout;
    bytes->addStretch();
    bytes->addWidget(wlbByte);
    bytes->addWidget(new QLabel(QStringLiteral("Byte"), panel));
    layout->addLayout(bytes);

    grbCardLms = make<QGroupBox>(panel, "grbCardLms");
    grbCardLms->setTitle(QStringLiteral("문자수신자"));
    sms_accept = make<QRadioButton>(grbCardLms, "sms_accept");
    sms_accept->setText(QStringLiteral("신청자"));
    sms_guest = make<QRadioButton>(grbCardLms, "sms_guest");
    sms_guest->setText(QStringLiteral("투숙자"));
    sms_guest->setChecked(true);
    card_lms_phone = make<widgets::Edit>(grbCardLms, "card_lms_phone");
    auto *who = new QHBoxLayout(grbCardLms);
    who->addWidget(sms_accept);
    who->addWidget(sms_guest);
    who->addWidget(card_lms_phone);
    grbCardLms->hide();
    layout->addWidget(grbCardLms);

    sms_send = make<QPushButton>(panel, "sms_send");
    sms_send->setText(QStringLiteral("문자발송"));
    layout->addWidget(sms_send);
}

void TfrmCAH001::wire()
{
    const auto act = [this](auto handler) { return [this, handler] { runAction([&] { (this->*handler)(); }); }; };
    connect(bbtBankSave, &QPushButton::clicked, this, act(&TfrmCAH001::bbtBankSaveClick));
    connect(bbtCardSave, &QPushButton::clicked, this, act(&TfrmCAH001::bbtCardSaveClick));
    connect(bbtEasySave, &QPushButton::clicked, this, act(&TfrmCAH001::bbtEasySaveClick));
    connect(sms_send, &QPushButton::clicked, this, act(&TfrmCAH001::sms_sendClick));
    connect(pgcInput, &QTabWidget::currentChanged, this, act(&TfrmCAH001::pgcInputChange));
    connect(rgrGrid, &widgets::Grid::currentRowChanged, this, act(&TfrmCAH001::rgrGridRowEnter));
    connect(rgrGrid, &QAbstractItemView::doubleClicked, this, act(&TfrmCAH001::rgrGridDblClick));
    for (QRadioButton *r : {rbtBankAccept, rbtBankGuest, sms_accept, sms_guest})
        connect(r, &QRadioButton::clicked, this, act(&TfrmCAH001::RecipientClick));
    for (QRadioButton *r : {sms_rsv, sms_change, sms_cancel})
        connect(r, &QRadioButton::clicked, this, act(&TfrmCAH001::BuildNoticeText));
    for (widgets::CheckBox *c : {sms_ipgum, sms_penalty, sms_penalty_b, sms_gondora, sms_Ggroup, sms_Gnotice2})
        connect(c, &QCheckBox::clicked, this, act(&TfrmCAH001::BuildNoticeText));
    connect(wmeBankDate, &QLineEdit::textChanged, this, act(&TfrmCAH001::BuildNoticeText));
    connect(wedBankName, &QLineEdit::textChanged, this, act(&TfrmCAH001::BuildNoticeText));
    connect(wneBankAmt, &QLineEdit::textChanged, this, act(&TfrmCAH001::BuildNoticeText));
    connect(sms_text, &QPlainTextEdit::textChanged, this, [this] { updateByteCount(); });
    connect(wedRsvNo, &QLineEdit::editingFinished, this, [this] { wedRsvNo->setText(ShortRsvNo(wedRsvNo->text())); });
    connect(wedBankName, &QLineEdit::editingFinished, this,
            [this] { wedBankName->setText(wedBankName->text().trimmed()); });
    connect(wedCardName, &QLineEdit::editingFinished, this,
            [this] { wedCardName->setText(wedCardName->text().trimmed()); });
}

void TfrmCAH001::FormShow()
{
    TfrmCZI010::FormShow();
    prcProc.setProcName(QStringLiteral("PR_CAI010_05"));
    CardRequest = payment::TCardClass();
    // The grid keeps the pay codes and shows their names; an unreadable list is reported as the popup opens.
    framework::showNames(rgrGrid, QStringLiteral("PAY_CODE"),
                         framework::readCodes({.head = QStringLiteral("Z0016"), .inUse = 4}));
    pgcInput->setCurrentWidget(tabBank);
    wedRsvNo->setText(ShortRsvNo(RsvNo));
    runAction([this] { bbtSearchClick(); });
    BuildNoticeText();
    grbCardLms->setVisible(pgcInput->currentWidget() == tabCard);
    const QString mode = shared::SmsMode;
    if (mode == QLatin1String("RG")) {
        sms_rsv->setChecked(true);
        sms_ipgum->setChecked(false);
    } else if (mode == QLatin1String("U")) {
        sms_change->setChecked(true);
    } else if (mode == QLatin1String("C")) {
        sms_cancel->setChecked(true);
    } else {
        sms_rsv->setChecked(true);
        sms_ipgum->setChecked(true);
    }
    BuildNoticeText();
}

int TfrmCAH001::currentRow() const
{
    return rgrGrid->currentRow();
}

QString TfrmCAH001::cell(const QString &field) const
{
    const int row = currentRow();
    return row < 0 ? QString() : rgrGrid->text(row, field).trimmed();
}

void TfrmCAH001::setCell(const QString &field, const QString &value)
{
    const int row = currentRow();
    if (row >= 0) gridsave::setCellQuietly(rgrGrid, row, rgrGrid->columnIndex(field), value);
}

void TfrmCAH001::bbtSearchClick()
{
    ShowStatusMessage(QString());
    if (!canPress(bbtSearch)) Abort();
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
    const QString shown = wedRsvNo->text().trimmed();
    qryQuery.setParam(QStringLiteral("RSV_NO"), ExpandRsvNo(shown));
    m_building = true;
    struct Done {
        bool &flag;
        ~Done() { flag = false; }
    } done{m_building};
    EnterEditMode();
    grdShadow.clear();
    gridsave::searchGrid(qryQuery, QStringLiteral("qryQuery"), FieldNames, grdShadow, rgrGrid, RowCounter,
                         widgets::RowState::Unchanged);
    qryQuery.close();
    if (rgrGrid->rowCount() == 0) ShowStatusMessage(QStringLiteral("조회할 내용이 없습니다."));
    IsModified = false;

    // The reservation itself: hotel first, else golf (the notice's template).
    qryRsv.setSql(HotelSql);
    qryRsv.setParam(QStringLiteral("RSV_NO"), ExpandRsvNo(shown));
    qryRsv.open();
    m_isGolf = qryRsv.eof();
    qryRsv.close();
    sms_Ggroup->setVisible(m_isGolf);
    sms_Gnotice2->setVisible(m_isGolf);
    sms_penalty->setVisible(!m_isGolf);
    sms_penalty_b->setVisible(!m_isGolf);
    sms_gondora->setVisible(!m_isGolf);

    if (rgrGrid->rowCount() == 0) {
        rgrGrid->appendRow();
        rgrGrid->setCurrentRow(0);
        loadRecipients();
    }
    for (int row = 0; row < rgrGrid->rowCount(); ++row)
        if (!LastDepositKeySeq.isEmpty() && rgrGrid->text(row, QStringLiteral("KEY_SEQ")) == LastDepositKeySeq)
            rgrGrid->setCurrentRow(row);
    if (rgrGrid->currentRow() < 0) rgrGrid->setCurrentRow(0);
    m_building = false;
    rgrGridRowEnter();
    if (!cell(QStringLiteral("APP_DATE")).isEmpty()) {
        wmeBankDate->setText(cell(QStringLiteral("APP_DATE")));
        wedBankName->setText(cell(QStringLiteral("IPGUM_NAME")));
        wneBankAmt->setValue(cell(QStringLiteral("RSV_AMT")).toLongLong());
    } else {
        wmeBankDate->setText(ruleA());
    }
    presetSendChoice();
    BuildNoticeText();
}

QString TfrmCAH001::ruleA() const
{
    const QString now = GetToday();
    QString in5 = addDays(now, 5);
    if (CheckInDate == now) return CheckInDate;
    if (in5 < CheckInDate) return in5;
    return addDays(CheckInDate, -1);
}

QString TfrmCAH001::ruleB() const
{
    const QString now = GetToday();
    QString in5 = addDays(now, 5);
    if (in5 <= CheckInDate) return in5;
    if (CheckInDate == now) return CheckInDate;
    return addDays(CheckInDate, -1);
}

void TfrmCAH001::loadRecipients()
{
    qryRsv.setSql(RecipientSql);
    qryRsv.setParam(QStringLiteral("RSV_NO"), ExpandRsvNo(wedRsvNo->text().trimmed()));
    qryRsv.open();
    m_acceptName = m_acceptPhone = m_guestName = m_guestPhone = QString();
    if (!qryRsv.eof()) {
        m_acceptName = qryRsv.asString(QStringLiteral("ACCEPT_NAME"));
        m_acceptPhone = qryRsv.asString(QStringLiteral("ACCEPT_TEL_NO"));
        m_guestName = qryRsv.asString(QStringLiteral("GUEST_NAME"));
        m_guestPhone = qryRsv.asString(QStringLiteral("MOBILE_NO"));
    }
    qryRsv.close();
    const bool bankAccept = rbtBankAccept->isChecked();
    wedBankName->setText(bankAccept ? m_acceptName : m_guestName);
    wedBankPhone->setText(bankAccept ? m_acceptPhone : m_guestPhone);
    card_lms_phone->setText(sms_accept->isChecked() ? m_acceptPhone : m_guestPhone);
}

void TfrmCAH001::RecipientClick()
{
    loadRecipients();
}

void TfrmCAH001::presetSendChoice()
{
    qryRsv.setSql(PostpaidSql);
    qryRsv.setParam(QStringLiteral("RSV_NO"), ExpandRsvNo(wedRsvNo->text().trimmed()));
    qryRsv.open();
    const bool postpaid = qryRsv.asInt(QStringLiteral("N")) > 0;
    qryRsv.close();
    (postpaid ? rbtNoSend : rbtSend)->setChecked(true);
}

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
    const QString easy = cell(QStringLiteral("EASY_YN"));
    if (pay == PayCard && easy == QLatin1String("N"))
        pgcInput->setCurrentWidget(tabCard);
    else if (pay == PayCard && easy == QLatin1String("Y"))
        pgcInput->setCurrentWidget(tabEasy);
    else if (pay != PayCard)
        pgcInput->setCurrentWidget(tabBank);
    for (QWidget *tab : {tabBank, tabCard, tabEasy})
        EnablePanel(tab, {.enabled = false});
    const bool paid = cell(QStringLiteral("IPGUM_YN")) == QLatin1String("Y");
    if (!paid) {
        EnablePanel(pgcInput->currentWidget(), {.enabled = true});
        ShowStatusMessage(QString());
    } else {
        ShowStatusMessage(QStringLiteral("입금확인된 자료는 변경하실수 없습니다."));
    }
    fillActiveTab(row);
    grbCardLms->setVisible(pgcInput->currentWidget() == tabCard);
    if (!cell(QStringLiteral("APP_DATE")).isEmpty()) wmeBankDate->setText(cell(QStringLiteral("APP_DATE")));
}

void TfrmCAH001::fillActiveTab(int row)
{
    const auto text = [this, row](const char *field) { return rgrGrid->text(row, QLatin1String(field)).trimmed(); };
    const QString pay = text("PAY_CODE");
    bbtAgreeCancel->hide();
    if (pay.isEmpty()) {
        newRowDefaults();
        return;
    }
    if (pay == PayBank) {
        wmeBankDate->setText(text("APP_DATE"));
        wedBankName->setText(text("IPGUM_NAME"));
        wneBankAmt->setValue(text("RSV_AMT").toLongLong());
        wedBankPhone->setText(text("IPGUM_PHONE"));
    } else if (pay == PayCard && text("EASY_YN") == QLatin1String("N")) {
        wmeCardDate->setText(text("APP_DATE"));
        wedCardName->setText(text("IPGUM_NAME"));
        wedCardNo->setText(text("CARD_NO"));
        wmeValidThru->setText(text("VALID_THRU"));
        wedHalbu->setText(text("HALBU_MONTH"));
        wneCardAmt->setValue(text("RSV_AMT").toLongLong());
        wlbAgreeNo->setText(text("AGREE_NO"));
        ckbCardPaid->setChecked(text("IPGUM_YN") == QLatin1String("Y"));
        // Cancellable while no row points back at this approval.
        bool cancelled = false;
        for (int r = 0; r < rgrGrid->rowCount(); ++r)
            if (!text("AGREE_NO").isEmpty() &&
                rgrGrid->text(r, QStringLiteral("ORG_AGREE_NO")).trimmed() == text("AGREE_NO"))
                cancelled = true;
        bbtAgreeCancel->setVisible(text("AGREE_YN") == QLatin1String("Y") && !cancelled);
    } else if (pay == PayCard && text("EASY_YN") == QLatin1String("Y")) {
        wmeEasyDate->setText(text("APP_DATE"));
        wedEasyName->setText(text("IPGUM_NAME"));
        wedEasyCardNo->setText(text("CARD_NO"));
        wmeEasyValidThru->setText(text("VALID_THRU"));
        wedEasyHalbu->setText(text("HALBU_MONTH"));
        wneEasyAmt->setValue(text("RSV_AMT").toLongLong());
        wedEasyAgreeNo->setText(text("AGREE_NO"));
        wedEasyOrgAgreeNo->setText(text("ORG_AGREE_NO"));
    }
}

void TfrmCAH001::newRowDefaults()
{
    const QString date = ruleB();
    QWidget *tab = pgcInput->currentWidget();
    if (tab == tabBank) {
        wmeBankDate->setText(date);
        wedBankName->setText(GuestName);
        wneBankAmt->setValue(RsvAmt);
    } else if (tab == tabCard) {
        wmeCardDate->setText(date);
        wedCardName->setText(GuestName);
        wneCardAmt->setValue(RsvAmt);
        wlbAgreeNo->clear();
    } else {
        wmeEasyDate->setText(date);
        wedEasyName->setText(GuestName);
        wneEasyAmt->setValue(RsvAmt);
    }
}

void TfrmCAH001::pgcInputChange()
{
    if (m_building) return;
    const int row = currentRow();
    const bool paid = cell(QStringLiteral("IPGUM_YN")) == QLatin1String("Y");
    for (QWidget *tab : {tabBank, tabCard, tabEasy})
        EnablePanel(tab, {.enabled = false});
    if (row >= 0 && !paid) EnablePanel(pgcInput->currentWidget(), {.enabled = true});
    if (row >= 0 && cell(QStringLiteral("PAY_CODE")).isEmpty()) newRowDefaults();
    grbCardLms->setVisible(pgcInput->currentWidget() == tabCard);
    if (pgcInput->currentWidget() == tabCard) loadRecipients();
}

void TfrmCAH001::bbtAddClick()
{
    ShowStatusMessage(QString());
    if (!canPress(bbtAdd)) Abort();
    if (rgrGrid->rowCount() > 1 && cell(QStringLiteral("PAY_CODE")).isEmpty()) {
        ShowInfoBox(QStringLiteral("먼저 자료를 저장하십시오."));
        Abort();
    }
    rgrGrid->appendRow();
    rgrGrid->setCurrentRow(rgrGrid->rowCount() - 1);
    rgrGridRowEnter();
}

void TfrmCAH001::bbtCloseClick()
{
    if (!canPress(bbtClose)) Abort();
    if (rgrGrid->rowCount() > 0 && cell(QStringLiteral("KEY_SEQ")).isEmpty())
        ShowInfoBox(QStringLiteral("입금관련자료가 등록되지 않았습니다. 꼭 확인하시기 바랍니다."));
    finish(QDialog::Rejected);
}

// Ends the popup with its result: the host dialog when it is shown in one.
void TfrmCAH001::finish(int result)
{
    ModalResult = result;
    if (auto *dialog = qobject_cast<QDialog *>(window()))
        dialog->done(result);
    else
        close();
}

void TfrmCAH001::ExecuteRow()
{
    prcProc.execProc();
    LastDepositKeySeq = prcProc.asString(QStringLiteral("AKEY_SEQ"));
}

// Records the current row for the next save: a row without a key is inserted.
void TfrmCAH001::recordCurrentRow(bool asNew)
{
    const int row = currentRow();
    rgrGrid->setRowState(row, asNew || cell(QStringLiteral("KEY_SEQ")).isEmpty() ? widgets::RowState::Inserted
                                                                                 : widgets::RowState::Changed);
    gridsave::recordPostedRow(rgrGrid, row, grdShadow, RowCounter);
    IsModified = true;
}

// The recorded rows in one transaction; false (after the save-error box) when
// it failed, with nothing of it kept and the grid row as it was before.
void TfrmCAH001::saveRows()
{
    if (!prcProc.database().isOpen()) prcProc.database().open();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct CursorBack {
        ~CursorBack() { QApplication::restoreOverrideCursor(); }
    } back;
    prcProc.setParam(QStringLiteral("AMSG_TXT"), sms_text->toPlainText());
    framework::SaveSnapshot kept;
    kept.keep(rgrGrid);
    kept.keep(prcProc);
    kept.keep(LastDepositKeySeq);
    db::runTransaction(
        prcProc.database(), [this] { SaveGridRows(rgrGrid, grdShadow, prcProc); }, [&kept] { kept.restore(); });
    ChangesSaved();
    IsModified = false;
    IsSaved = true;
    ShowStatusMessage(Saved);
}

namespace
{
// Runs a save; on failure shows the save-error box and drops what was
// recorded (the save has put the grid back). True when it was saved.
bool trySave(TfrmCAH001 &popup, const std::function<void()> &save)
{
    try {
        save();
        return true;
    } catch (const db::DbError &e) {
        ShowErrorBox(framework::saveFailedText(e.text()));
    } catch (const std::exception &e) {
        ShowErrorBox(framework::saveFailedText(QString::fromUtf8(e.what())));
    }
    popup.grdShadow.clear();
    popup.IsModified = false;
    return false;
}
} // namespace

void TfrmCAH001::bbtBankSaveClick()
{
    ShowStatusMessage(QString());
    if (!canPress(bbtBankSave)) Abort();
    const QString date = wmeBankDate->unmaskedText();
    if (!dateFilled(wmeBankDate)) {
        ShowErrorBox(QStringLiteral("입금일자을(를) 정확히 입력하십시오."));
        ErrFocus(wmeBankDate);
    }
    if (date < GetToday()) {
        ShowErrorBox(QStringLiteral("현일자의 이전일자는 입력할 수 없습니다."));
        ErrFocus(wmeBankDate);
    }
    if (date > CheckInDate) {
        ShowErrorBox(QStringLiteral("입실일자 이후일자는 입력할 수 없습니다."));
        ErrFocus(wmeBankDate);
    }
    const QString payer = wedBankName->text().trimmed();
    if (payer.isEmpty() || IsAllDigits(payer)) {
        ShowErrorBox(QStringLiteral("입금자을(를) 정확히 입력하십시오."));
        ErrFocus(wedBankName);
    }
    if (wedBankPhone->text().trimmed().size() < 10 && rbtSend->isChecked()) {
        ShowErrorBox(QStringLiteral("핸드폰 번호가 없는 경우 가상계좌발송여부의 미발송 체크 후 저장 하십시오."));
        ErrFocus(rbtNoSend);
    }
    if (!AskYesNo(QStringLiteral("저장 하시겠습니까?"))) return;
    setCell(QStringLiteral("PAY_CODE"), PayBank);
    setCell(QStringLiteral("APP_DATE"), date);
    setCell(QStringLiteral("IPGUM_NAME"), payer);
    setCell(QStringLiteral("RSV_AMT"), QString::number(wneBankAmt->value()));
    setCell(QStringLiteral("RSV_NO"), ExpandRsvNo(wedRsvNo->text().trimmed()));
    for (const char *field : {"CARD_NO", "VALID_THRU", "HALBU_MONTH", "TERMINAL_ID"})
        setCell(QLatin1String(field), QString());
    setCell(QStringLiteral("IPGUM_PHONE"), wedBankPhone->text().trimmed());
    setCell(QStringLiteral("STATUS_FLAG"), rbtSend->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"));
    recordCurrentRow(false);
    if (!trySave(*this, [this] { saveRows(); })) return;
    finish(QDialog::Accepted);
}

bool TfrmCAH001::requestCard(bool approve, const QString &orgNo, const QString &orgDate, double installments,
                             double amount)
{
    CardRequest = payment::TCardClass();
    CardRequest.UpjangCode = UpjangCode;
    CardRequest.CardData = wedCardNo->text().trimmed() + u'=' + wmeValidThru->unmaskedText();
    CardRequest.OrgApprovalNo = orgNo;
    CardRequest.OrgApprovalDate = orgDate;
    CardRequest.Installments = installments;
    CardRequest.Amount = amount;
    CardRequest.Approve = approve;
    CardRequest.Keyed = true;
    bool ok = false;
    {
        ProgressScope progress(approve ? QStringLiteral("카드 승인을 요청 중입니다...")
                                       : QStringLiteral("카드 승인을 취소 중입니다..."));
        ok = payment::ApproveCardPayment(CardRequest.UpjangCode, CardRequest.OrgApprovalNo, CardRequest.OrgApprovalDate,
                                         CardRequest.Installments, CardRequest.Amount, CardRequest.Approve,
                                         CardRequest.Keyed, CardRequest.Result);
    }
    if (!ok) {
        rgrGrid->setFocus(Qt::OtherFocusReason);
        ShowErrorBox(CardRequest.Result.Message);
    }
    return ok;
}

void TfrmCAH001::fillCardRow(bool approve, double amount)
{
    const payment::CardPaymentResult &r = CardRequest.Result;
    setCell(QStringLiteral("PAY_CODE"), PayCard);
    setCell(QStringLiteral("APP_DATE"), GetToday());
    setCell(QStringLiteral("IPGUM_NAME"), wedCardName->text().trimmed());
    setCell(QStringLiteral("RSV_AMT"), QString::number(qint64(amount)));
    setCell(QStringLiteral("RSV_NO"), ExpandRsvNo(wedRsvNo->text().trimmed()));
    // The terminal reports the number masked; that is all a card row keeps.
    setCell(QStringLiteral("CARD_NO"), r.CardNo.trimmed());
    setCell(QStringLiteral("VALID_THRU"), wmeValidThru->unmaskedText());
    setCell(QStringLiteral("HALBU_MONTH"), wedHalbu->text().trimmed());
    setCell(QStringLiteral("AGREE_YN"), approve ? QStringLiteral("Y") : QStringLiteral("N"));
    setCell(QStringLiteral("AGREE_NO"), r.ApprovalNo.trimmed());
    setCell(QStringLiteral("ORG_AGREE_NO"), approve ? QString() : CardRequest.OrgApprovalNo);
    setCell(QStringLiteral("CARD_COMPANY_CODE"), r.CompanyCode.trimmed());
    setCell(QStringLiteral("CARD_COMPANY_NAME"), r.CompanyName.trimmed());
    setCell(QStringLiteral("ISSUE_COMPANY_CODE"), r.IssueCode.trimmed());
    setCell(QStringLiteral("ISSUE_COMPANY_NAME"), r.IssueName.trimmed());
    setCell(QStringLiteral("CARD_JOIN_NO"), r.JoinNo.trimmed());
    setCell(QStringLiteral("AGREE_DATE"), r.ApprovalDate.trimmed());
    setCell(QStringLiteral("EASY_YN"), QStringLiteral("N"));
    setCell(QStringLiteral("TERMINAL_ID"), shared::CardTerminalId);
}

void TfrmCAH001::bbtCardSaveClick()
{
    ShowStatusMessage(QString());
    if (!canPress(bbtCardSave)) Abort();
    const qint64 amount = wneCardAmt->value();
    // A card request for nothing (or less) is refused before it reaches the terminal.
    if (amount <= 0) {
        ShowErrorBox(QStringLiteral("입금금액을(를) 정확히 입력하십시오."));
        ErrFocus(wneCardAmt);
    }
    if (!AskYesNo(QStringLiteral("신용카드 결제를 하시겠습니까?"))) return;
    const double installments = wedHalbu->text().trimmed().toDouble();
    if (!requestCard(true, QString(), GetToday(), installments, double(amount))) return;
    fillCardRow(true, double(amount));
    recordCurrentRow(false);
    if (!trySave(*this, [this] { saveRows(); })) {
        // No approval may stay at the card network without its deposit row.
        const QString no = CardRequest.Result.ApprovalNo;
        const QString date = CardRequest.Result.ApprovalDate;
        payment::CardPaymentResult back;
        bool cancelled = false;
        {
            ProgressScope progress(QStringLiteral("카드 승인을 취소 중입니다..."));
            cancelled =
                payment::ApproveCardPayment(UpjangCode, no, date, installments, double(amount), false, true, back);
        }
        if (cancelled) {
            ShowErrorBox(QStringLiteral("입금 자료를 저장하지 못해 카드 승인을 취소했습니다.\r승인번호 : %1\r금액 : %2")
                             .arg(no, FormatThousands(QString::number(amount))));
        } else {
            ShowErrorBox(
                QStringLiteral("입금 자료를 저장하지 못했고 카드 승인 취소도 실패했습니다.\r"
                               "카드 단말기에서 직접 취소하십시오.\r승인번호 : %1\r승인일자 : %2\r금액 : %3\r\r%4")
                    .arg(no, FormatDate8(date), FormatThousands(QString::number(amount)), back.Message));
        }
        return;
    }
    loadDeposits();
    RsvAmt = double(amount);
    wneNet->setValue(netOf(amount));
    wneVat->setValue(amount - netOf(amount));
}

void TfrmCAH001::bbtAgreeCancelClick()
{
    ShowStatusMessage(QString());
    if (!canPress(bbtAgreeCancel)) Abort();
    if (!AskYesNo(QStringLiteral("승인 취소를 하시겠습니까?"))) return;
    const QString orgNo = cell(QStringLiteral("AGREE_NO"));
    // The date of the approval being cancelled, not today's.
    QString orgDate = cell(QStringLiteral("AGREE_DATE"));
    if (orgDate.isEmpty()) orgDate = cell(QStringLiteral("APP_DATE"));
    const qint64 amount = cell(QStringLiteral("RSV_AMT")).toLongLong();
    const double installments = cell(QStringLiteral("HALBU_MONTH")).toDouble();
    if (!requestCard(false, orgNo, orgDate, installments, double(amount))) return;
    fillCardRow(false, double(amount));
    setCell(QStringLiteral("KEY_SEQ"), QString());
    setCell(QStringLiteral("RSV_AMT"), QString::number(-amount));
    setCell(QStringLiteral("CARD_NO"), wedCardNo->text().trimmed());
    setCell(QStringLiteral("IPGUM_YN"), QStringLiteral("N"));
    recordCurrentRow(true);
    if (!trySave(*this, [this] { saveRows(); })) {
        ShowErrorBox(
            QStringLiteral(
                "카드 승인은 취소되었으나 취소 자료를 저장하지 못했습니다.\r원승인번호 : %1\r취소승인번호 : %2")
                .arg(orgNo, CardRequest.Result.ApprovalNo));
        return;
    }
    loadDeposits();
}

void TfrmCAH001::bbtEasySaveClick()
{
    ShowStatusMessage(QString());
    if (!canPress(bbtEasySave)) Abort();
    wedEasyCardNo->setText(wedEasyCardNo->text().trimmed());
    wedEasyOrgAgreeNo->setText(wedEasyOrgAgreeNo->text().trimmed());
    const QString date = wmeEasyDate->unmaskedText();
    const auto refuse = [this](const QString &message, QWidget *control) {
        ShowErrorBox(message);
        ErrFocus(control);
    };
    if (!dateFilled(wmeEasyDate)) refuse(QStringLiteral("입금일자을(를) 정확히 입력하십시오."), wmeEasyDate);
    if (date < GetToday()) refuse(QStringLiteral("현일자의 이전일자는 입력할 수 없습니다."), wmeEasyDate);
    if (date > CheckInDate) refuse(QStringLiteral("입실일자 이후일자는 입력할 수 없습니다."), wmeEasyDate);
    const QString payer = wedEasyName->text().trimmed();
    if (payer.isEmpty() || IsAllDigits(payer)) refuse(QStringLiteral("입금자을(를) 정확히 입력하십시오."), wedEasyName);
    if (!IsAllDigits(wedEasyCardNo->text()))
        refuse(QStringLiteral("카드번호을(를) 정확히 입력하십시오."), wedEasyCardNo);
    // The typed digits alone would pass a half-typed "28/1".
    if (!wmeEasyValidThru->isComplete())
        refuse(QStringLiteral("유효기간을(를) 정확히 입력하십시오."), wmeEasyValidThru);
    if (!dateFilled(wmeEasyAgreeDate)) refuse(QStringLiteral("입금일자을(를) 정확히 입력하십시오."), wmeEasyAgreeDate);
    if (!IsAllDigits(wedEasyAgreeNo->text().trimmed()))
        refuse(QStringLiteral("승인번호을(를) 정확히 입력하십시오."), wedEasyAgreeNo);
    const QString org = wedEasyOrgAgreeNo->text();
    const qint64 amount = wneEasyAmt->value();
    if ((amount < 0 && org.isEmpty()) || (!org.isEmpty() && !IsAllDigits(org)))
        refuse(QStringLiteral("원승인번호을(를) 정확히 입력하십시오."), wedEasyOrgAgreeNo);
    if (!AskYesNo(QStringLiteral("이지체크 결제를 하시겠습니까?"))) return;
    // On an error the lookup has shown it already.
    const std::optional<CardCompany> company = GetCardCompany(wedEasyCardNo->text());
    if (!company) {
        wedEasyCardNo->setFocus();
        Abort();
    }
    setCell(QStringLiteral("PAY_CODE"), PayCard);
    setCell(QStringLiteral("APP_DATE"), date);
    setCell(QStringLiteral("IPGUM_NAME"), payer);
    setCell(QStringLiteral("RSV_AMT"), QString::number(amount));
    setCell(QStringLiteral("RSV_NO"), ExpandRsvNo(wedRsvNo->text().trimmed()));
    setCell(QStringLiteral("CARD_NO"), wedEasyCardNo->text());
    setCell(QStringLiteral("VALID_THRU"), wmeEasyValidThru->unmaskedText());
    setCell(QStringLiteral("HALBU_MONTH"), wedEasyHalbu->text().trimmed());
    setCell(QStringLiteral("AGREE_YN"), org.isEmpty() ? QStringLiteral("Y") : QStringLiteral("N"));
    setCell(QStringLiteral("AGREE_NO"), wedEasyAgreeNo->text().trimmed());
    setCell(QStringLiteral("ORG_AGREE_NO"), org);
    setCell(QStringLiteral("CARD_COMPANY_CODE"), company->CardCompanyCode);
    setCell(QStringLiteral("CARD_COMPANY_NAME"), company->CardCompanyName);
    setCell(QStringLiteral("ISSUE_COMPANY_CODE"), company->IssueCompanyCode);
    setCell(QStringLiteral("ISSUE_COMPANY_NAME"), company->IssueCompanyName);
    setCell(QStringLiteral("CARD_JOIN_NO"), company->CardJoinNo);
    setCell(QStringLiteral("AGREE_DATE"), wmeEasyAgreeDate->unmaskedText());
    setCell(QStringLiteral("EASY_YN"), QStringLiteral("Y"));
    setCell(QStringLiteral("TERMINAL_ID"), shared::CardTerminalId);
    recordCurrentRow(false);
    if (!trySave(*this, [this] { saveRows(); })) return;
    loadDeposits();
}

void TfrmCAH001::bbtSaveClick()
{
    SaveKeyPress();
}

void TfrmCAH001::SaveKeyPress()
{
    for (QPushButton *b : {bbtBankSave, bbtCardSave, bbtEasySave})
        if (canPress(b)) {
            b->click();
            return;
        }
}

void TfrmCAH001::rgrGridDblClick()
{
    const QString account = cell(QStringLiteral("ACCT_NO"));
    if (account.size() != 16) {
        ShowInfoBox(QStringLiteral("가상계좌번호가 발송되지 않은 예약번호입니다."));
        return;
    }
    if (cell(QStringLiteral("APP_DATE")) < GetToday()) {
        ShowInfoBox(QStringLiteral("이미 입금기한일자가 지난 가상계좌입입니다."));
        return;
    }
    if (!AskYesNo(QStringLiteral("가상계좌번호를 문자로 재발송하시겠습니까?"))) return;
    notices::SendLmsByProcedure(prcProc.database(),
                                {{cell(QStringLiteral("IPGUM_PHONE")), notices::LmsMemoText(sms_text->toPlainText()),
                                  cell(QStringLiteral("RSV_NO")), cell(QStringLiteral("KEY_SEQ")), account}});
    ShowStatusMessage(Saved);
}

void TfrmCAH001::bbtReceiptClick()
{
    ShowStatusMessage(QString());
    if (!canPress(bbtReceipt)) Abort();
    const qint64 amount = wneCardAmt->value();
    wneNet->setValue(netOf(amount));
    wneVat->setValue(amount - netOf(amount));
    OpenCardReceipt({ShortRsvNo(wedRsvNo->text().trimmed()), wedCardNo->text().trimmed(), wmeCardDate->unmaskedText(),
                     QString::number(wneNet->value()), QString::number(wneVat->value()), QString::number(amount),
                     wlbAgreeNo->text().trimmed(), QString::number(wedHalbu->text().trimmed().toInt())});
}

void TfrmCAH001::sms_sendClick()
{
    ShowStatusMessage(QString());
    if (!canPress(sms_send)) Abort();
    QString phone;
    if (pgcInput->currentWidget() == tabBank) {
        phone = wedBankPhone->text();
    } else if (pgcInput->currentWidget() == tabCard) {
        phone = card_lms_phone->text();
    } else {
        // Nothing goes out from here, so nothing may be reported as sent.
        ShowInfoBox(QStringLiteral("이지체크 탭에서는 문자를 보내지 않습니다. 예금 또는 신용카드 탭에서 보내십시오."));
        return;
    }
    const bool stored = !cell(QStringLiteral("KEY_SEQ")).isEmpty();
    notices::SendLmsByProcedure(prcProc.database(), {{phone, notices::LmsMemoText(sms_text->toPlainText()),
                                                      QStringLiteral("99") + ShortRsvNo(wedRsvNo->text().trimmed()),
                                                      stored ? cell(QStringLiteral("KEY_SEQ")) : QString(),
                                                      stored ? cell(QStringLiteral("ACCT_NO")) : QString()}});
    ShowStatusMessage(Saved);
    ShowInfoBox(QStringLiteral("문자전송이 완료되었습니다"));
}

notices::NoticeTicks TfrmCAH001::ticks() const
{
    notices::NoticeTicks t;
    t.ipgum = sms_ipgum->isChecked();
    t.penalty = sms_penalty->isChecked();
    t.penaltyB = sms_penalty_b->isChecked();
    t.gondora = sms_gondora->isChecked();
    t.golfGroup = sms_Ggroup->isChecked();
    t.golfNotice = sms_Gnotice2->isChecked();
    return t;
}

void TfrmCAH001::BuildNoticeText()
{
    if (rgrGrid->rowCount() == 0) return;
    const notices::NoticeMode mode = sms_cancel->isChecked()   ? notices::NoticeMode::Cancel
                                     : sms_change->isChecked() ? notices::NoticeMode::Change
                                                               : notices::NoticeMode::Reserve;
    const QString rsvNo = QStringLiteral("99") + ShortRsvNo(wedRsvNo->text().trimmed());
    const notices::DepositRequest deposit{QString::number(wneBankAmt->value()), wmeBankDate->unmaskedText()};
    const notices::NoticeSettings settings = notices::ReadNoticeSettings();
    QStringList lines;
    qryRsv.setSql(HotelSql);
    qryRsv.setParam(QStringLiteral("RSV_NO"), rsvNo);
    qryRsv.open();
    if (!qryRsv.eof() && !qryRsv.asString(QStringLiteral("RSV_NO")).isEmpty()) {
        const notices::HotelNoticeData h{
            qryRsv.asString(QStringLiteral("MEMBER_NO")),   qryRsv.asString(QStringLiteral("RSV_NO")).mid(2),
            qryRsv.asString(QStringLiteral("GUEST_NAME")),  qryRsv.asString(QStringLiteral("ROOM_TYPE")),
            qryRsv.asString(QStringLiteral("ROOM_CNT")),    qryRsv.asString(QStringLiteral("NIGHTS")),
            qryRsv.asString(QStringLiteral("CHECKIN_DATE"))};
        qryRsv.close();
        lines = notices::HotelNotice(h, mode, ticks(), deposit, settings);
    } else {
        qryRsv.close();
        qryRsv.setSql(GolfSql);
        qryRsv.setParam(QStringLiteral("RSV_NO"), rsvNo);
        qryRsv.open();
        notices::GolfNoticeData g;
        if (!qryRsv.eof())
            g = {qryRsv.asString(QStringLiteral("MEMBER_NO")), qryRsv.asString(QStringLiteral("GUEST_NAME")),
                 qryRsv.asString(QStringLiteral("COME_DATE")), qryRsv.asString(QStringLiteral("COME_TIME"))};
        qryRsv.close();
        lines = notices::GolfNotice(g, mode, ticks(), deposit, settings);
    }
    sms_text->setPlainText(lines.join(u'\n'));
    if (mode == notices::NoticeMode::Cancel) {
        // The cancellation text carries none of these blocks; clearing them rebuilds the same text.
        const QList<widgets::CheckBox *> cleared =
            m_isGolf ? QList<widgets::CheckBox *>{sms_ipgum, sms_Ggroup, sms_Gnotice2}
                     : QList<widgets::CheckBox *>{sms_ipgum, sms_penalty, sms_gondora};
        for (widgets::CheckBox *c : cleared)
            c->setChecked(false);
    }
}

void TfrmCAH001::updateByteCount()
{
    wlbByte->setText(QString::number(notices::NoticeByteCount(sms_text->toPlainText())));
}

int OpenDepositPopup(const QString &rsvNo, const QString &guestName, const QString &checkInDate,
                     const QString &upjangCode, double rsvAmt)
{
    TfrmCAH001 popup;
    popup.RsvNo = rsvNo;
    popup.GuestName = guestName;
    popup.CheckInDate = checkInDate;
    popup.UpjangCode = upjangCode;
    popup.RsvAmt = rsvAmt;
    return framework::execHosted(popup, QStringLiteral("예약금 등록"), QSize(1100, 760));
}
