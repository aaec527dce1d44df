/*
 * Builds a bulk SMS screen that sends one message to many recipients held in the editable grid
 * RealGrid1. Recipients reach that grid in three ways: typed in one at a time, loaded from the
 * first sheet of a spreadsheet, or produced by running a saved query picked in rgrSMS.
 * SpeedButton1Click reads every grid row and hands them to notices::SendSmsBatch, with the text,
 * the callback number and an optional reserved day. A notices::TemplateBox serves the template
 * handlers and can copy saved texts into the message. Every widget handler is wrapped in
 * framework::runAction.
 */
#include "messaging/CYS040.h"

#include "common/Messages.h"
#include "common/SheetDialog.h"
#include "common/Shell.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "messaging/RecipientQuery.h"
#include "messaging/SmsExport.h"
#include "notices/SmsTran.h"
#include "platform/sheets/Sheets.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using framework::make;
using framework::runAction;

namespace
{

// Passed to notices::limitTypedBytes, which caps mm_msg at this many bytes and reports to Label8.
constexpr int MaxMessageBytes = 80;
// Used twice: as the caption of the only send-kind radio button and as the batch's senderTag, so
// the shown kind and the sent tag cannot drift apart.
const QString SenderTag = QStringLiteral("즉시발송");
// Only rows marked USE_YN = 'Y' are listed, ordered by Q_CODE; the three selected columns fill
// rgrSMS's three columns in the same order.
const QString QueryList =
    QStringLiteral("SELECT Q_CODE, CODE_NAME, QRY FROM CY090MS WHERE USE_YN = 'Y' ORDER BY Q_CODE");

// The tick cell of the heading row a sheet load puts first.
const QString SheetHeadingTick = QStringLiteral("선택/해제");
// The recipient list's columns, by field.
const QString RecipientTick = QStringLiteral("SMS_YN");
const QString RecipientName = QStringLiteral("RCV_NAME");
const QString RecipientPhone = QStringLiteral("RCV_PHONE");

// Accepts the tick in either form a cell may hold: a real bool, or the text "Y"/"N" this screen
// writes. Any other text, including the sheet heading's tick text, counts as unticked.
bool ticked(const QVariant &value)
{
    return value.typeId() == QMetaType::Bool ? value.toBool() : value.toString() == QLatin1String("Y");
}

} // namespace

// qrySMS is bound to the screen database and registered with the base form before any widget is
// built.
TfrmCYS040::TfrmCYS040(QWidget *parent) : TfrmZZI000(parent), qrySMS(framework::screenDatabase())
{
    setObjectName(QStringLiteral("frmCYS040"));
    setWindowTitle(QStringLiteral("SMS 대량 발송"));
    registerQuery(qrySMS);
    SpeedButton3 = addButton(QStringLiteral("SpeedButton3"), QStringLiteral("취소"), [this] { SpeedButton3Click(); });

    // The recipients and saved queries take three parts of the width, and the text and options
    // take two.
    auto *main = new QHBoxLayout(panMain);

    // Left: the recipients and the saved queries.
    auto *left = new QVBoxLayout;
    main->addLayout(left, 3);
    CheckBox1 = framework::makeCaptioned<QCheckBox>(panMain, "CheckBox1", QStringLiteral("전체 선택/해제"));
    left->addWidget(CheckBox1);
    RealGrid1 = make<widgets::Grid>(panMain, "RealGrid1");
    // The tick column stores text and defaults to "N", which is why ticked() must also handle
    // strings.
    RealGrid1->setColumns({
        {.title = QStringLiteral("SMS"),
         .fieldName = QStringLiteral("SMS_YN"),
         .width = 40,
         .alignment = Qt::AlignCenter,
         .checkColumn = true,
         .defaultValue = QStringLiteral("N")},
        {.title = QStringLiteral("성명 (@a)"), .fieldName = QStringLiteral("RCV_NAME"), .width = 110},
        {.title = QStringLiteral("핸드폰"), .fieldName = QStringLiteral("RCV_PHONE"), .width = 120},
    });
    RealGrid1->setEditable(true);
    left->addWidget(RealGrid1, 1);

    auto *single = new QGroupBox(QStringLiteral("개별발송"), panMain);
    framework::FormBuilder(single)
        .field(QStringLiteral("성명"), ed_pname = make<widgets::Edit>(single, "ed_pname"))
        .field(QStringLiteral("전화번호"), ed_pphone = make<widgets::Edit>(single, "ed_pphone"))
        .add(Button4 = framework::makeCaptioned<QPushButton>(single, "Button4", QStringLiteral("추가")))
        .add(Button5 = framework::makeCaptioned<QPushButton>(single, "Button5", QStringLiteral("삭제")))
        .stretch();
    left->addWidget(single);

    auto *load = new QHBoxLayout;
    load->addWidget(Button2 = framework::makeCaptioned<QPushButton>(panMain, "Button2", QStringLiteral("Excel Load")));
    load->addWidget(ProgressBar1 = make<QProgressBar>(panMain, "ProgressBar1"), 1);
    load->addWidget(Label2 = make<QLabel>(panMain, "Label2"), 2);
    load->addWidget(bbtExcel =
                        framework::makeCaptioned<QPushButton>(panMain, "bbtExcel", QStringLiteral("Save Excel")));
    Label2->setText(QStringLiteral("조회건수"));
    left->addLayout(load);

    rgrSMS = make<widgets::Grid>(panMain, "rgrSMS");
    rgrSMS->setColumns({
        {.title = QStringLiteral("Q_CODE"), .fieldName = QStringLiteral("Q_CODE"), .width = 50},
        {.title = QStringLiteral("CODE_NAME"), .fieldName = QStringLiteral("CODE_NAME"), .width = 220},
        // The statement is long: its beginning shows, the rest by scrolling.
        {.title = QStringLiteral("QRY"), .fieldName = QStringLiteral("QRY"), .width = 400},
    });
    rgrSMS->setRowSelect(true);
    left->addWidget(rgrSMS);

    // Right: the text, the send options and the templates.
    auto *right = new QVBoxLayout;
    main->addLayout(right, 2);
    auto *text = new QHBoxLayout;
    text->addWidget(new QLabel(QStringLiteral("보낼메세지"), panMain));
    text->addStretch();
    text->addWidget(Label8 = make<QLabel>(panMain, "Label8"));
    Label8->setText(QStringLiteral("Byte"));
    right->addLayout(text);
    right->addWidget(mm_msg = make<widgets::Memo>(panMain, "mm_msg"));
    // Label8 is updated both here and by mm_msgChange, and both show the byte count of the current
    // text.
    notices::limitTypedBytes(mm_msg, MaxMessageBytes, Label8);
    right->addWidget(new QLabel(QStringLiteral("@a: 받는 사람 성명, @b: 회차 (문자에 그대로 보내집니다)"), panMain));

    auto *options = new QWidget(panMain);
    framework::FormBuilder(options)
        .field(QStringLiteral("회신번호"), ed_cbNo = make<widgets::Edit>(options, "ed_cbNo"), 2)
        .row()
        .add(ck_rsv = framework::makeCaptioned<QCheckBox>(options, "ck_rsv", QStringLiteral("예약발송")))
        .add(dtp_rsv = make<QDateEdit>(options, "dtp_rsv"))
        .stretch();
    dtp_rsv->setCalendarPopup(true);
    dtp_rsv->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    // The reserve date stays hidden until ck_rsv is ticked; ck_rsvClick toggles it.
    dtp_rsv->hide();
    right->addWidget(options);
    auto *kind = new QGroupBox(QStringLiteral("발송 종류"), panMain);
    (new QHBoxLayout(kind))
        ->addWidget(RadioButton1 = framework::makeCaptioned<QRadioButton>(kind, "RadioButton1", SenderTag));
    // Being the only button in its group, it stays checked, and the send does not read it.
    RadioButton1->setChecked(true);
    right->addWidget(kind);
    SpeedButton1 = framework::makeCaptioned<QToolButton>(panMain, "SpeedButton1", QStringLiteral("SMS 발송"));
    right->addWidget(SpeedButton1);

    auto *box = new QGroupBox(QStringLiteral("메시지 내용"), panMain);
    auto *boxLayout = new QVBoxLayout(box);
    auto *types = new QHBoxLayout;
    // The four type buttons share one handler, rbtn_01Click, so the TemplateBox works out the
    // chosen type itself. The returned codes are handed to the box below.
    const auto typeCodes = notices::addTypeButtons(this, box, types,
                                                   {{&rbtn_01, "rbtn_01", "긴급공지", "Q05"},
                                                    {&rbtn_02, "rbtn_02", "교육안내문", "Q06"},
                                                    {&rbtn_03, "rbtn_03", "채용관련", "Q07"},
                                                    {&rbtn_04, "rbtn_04", "기타", "Q08"}},
                                                   [this] { runAction([this] { rbtn_01Click(); }); });
    boxLayout->addLayout(types);
    boxLayout->addWidget(
        CheckBox2 = framework::makeCaptioned<QCheckBox>(box, "CheckBox2", QStringLiteral("메세지관리함 보기")));
    boxLayout->addWidget(mm_msgbox = make<widgets::Memo>(box, "mm_msgbox"));
    mm_msgbox->setReadOnly(true);
    auto *tools = new QHBoxLayout;
    tools->addWidget(SpeedButton5 = make<QToolButton>(box, "SpeedButton5"));
    SpeedButton5->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    SpeedButton5->setToolTip(QStringLiteral("메시지이동"));
    tools->addWidget(SpeedButton6 = framework::makeCaptioned<QToolButton>(box, "SpeedButton6", QStringLiteral("확인")));
    tools->addWidget(Button3 = framework::makeCaptioned<QPushButton>(box, "Button3", QStringLiteral("Msg 저장")));
    tools->addWidget(SpeedButton2 = framework::makeCaptioned<QToolButton>(box, "SpeedButton2", QStringLiteral("삭제")));
    tools->addStretch();
    boxLayout->addLayout(tools);
    right->addWidget(box);
    right->addStretch();

    // Each handler is reached as a member pointer inside runAction, so every click and text change
    // goes through the same action wrapper.
    auto wire = [this](auto *sender, auto signal, void (TfrmCYS040::*handler)()) {
        connect(sender, signal, this, [this, handler] { runAction([this, handler] { (this->*handler)(); }); });
    };
    wire(SpeedButton1, &QToolButton::clicked, &TfrmCYS040::SpeedButton1Click);
    wire(Button2, &QPushButton::clicked, &TfrmCYS040::Button2Click);
    wire(bbtExcel, &QPushButton::clicked, &TfrmCYS040::bbtExcelClick);
    wire(Button4, &QPushButton::clicked, &TfrmCYS040::Button4Click);
    wire(Button5, &QPushButton::clicked, &TfrmCYS040::Button5Click);
    wire(mm_msg, &QPlainTextEdit::textChanged, &TfrmCYS040::mm_msgChange);
    wire(ck_rsv, &QCheckBox::clicked, &TfrmCYS040::ck_rsvClick);
    wire(CheckBox1, &QCheckBox::clicked, &TfrmCYS040::CheckBox1Click);
    wire(CheckBox2, &QCheckBox::clicked, &TfrmCYS040::CheckBox2Click);
    wire(SpeedButton5, &QToolButton::clicked, &TfrmCYS040::SpeedButton5Click);
    wire(SpeedButton6, &QToolButton::clicked, &TfrmCYS040::SpeedButton6Click);
    wire(Button3, &QPushButton::clicked, &TfrmCYS040::Button3Click);
    wire(SpeedButton2, &QToolButton::clicked, &TfrmCYS040::SpeedButton2Click);
    // The box gets a function rather than a connection, so it asks for MessagingConnection each
    // time it needs one.
    m_templates = std::make_unique<notices::TemplateBox>([]() -> db::Database & { return MessagingConnection(); },
                                                         CheckBox2, mm_msgbox, mm_msg, typeCodes);
    connect(rgrSMS, &QAbstractItemView::doubleClicked, this, [this] { runAction([this] { rgrSMSDblClick(); }); });
}

TfrmCYS040::~TfrmCYS040() = default;

void TfrmCYS040::FormShow()
{
    TfrmZZI000::FormShow();
    // The callback number is reset from the bulk default setting on every show, discarding any
    // edit from an earlier visit.
    ed_cbNo->setText(notices::CallbackSetting(QStringLiteral("CallbackBulkDefault")));
    rgrSMS->clear();
    // The shared query is closed before its SQL is replaced and again after the loop, so it is
    // left closed between shows.
    qrySMS.close();
    qrySMS.setSql(QueryList);
    for (qrySMS.open(); !qrySMS.eof(); qrySMS.next())
        rgrSMS->appendRow({qrySMS.asString(0), qrySMS.asString(1), qrySMS.asString(2)});
    qrySMS.close();
}

void TfrmCYS040::SpeedButton1Click()
{
    // framework::Abort is called when canPress refuses the button, before anything is read or
    // sent.
    if (!framework::canPress(SpeedButton1)) framework::Abort();
    // The grid is posted before its cells are read.
    RealGrid1->post();
    QList<notices::SmsRecipient> recipients;
    // Every row is passed on, ticked or not, with its tick flag; choosing and checking which rows
    // go out is left to SendSmsBatch.
    for (int r = 0; r < RealGrid1->rowCount(); ++r)
        recipients.push_back({ticked(RealGrid1->value(r, RecipientTick)), RealGrid1->text(r, RecipientName),
                              RealGrid1->text(r, RecipientPhone)});
    notices::SmsBatch batch;
    // These texts begin with a space, ready to follow a count.
    batch.question = QStringLiteral(" 건 선택되었습니다\r발송하시겠습니까?");
    batch.checkMessage = QStringLiteral("전화번호와 성명을 확인해주세요");
    batch.summary = QStringLiteral(" 건이 발송되었습니다");
    batch.base.numbering = notices::Numbering::LinkMax;
    batch.base.phoneForm = notices::PhoneForm::DashesRemoved;
    batch.base.sendHour = notices::HotelSendHour;
    // The day is set only when reservation is ticked. Otherwise scheduledDay keeps its default in
    // the batch, and dtp_rsv is ignored even if it holds a date.
    if (ck_rsv->isChecked()) batch.base.scheduledDay = dtp_rsv->date().toString(QStringLiteral("yyyyMMdd"));
    batch.base.callback = ed_cbNo->text();
    batch.base.message = mm_msg->toPlainText();
    batch.base.senderTag = SenderTag;
    notices::SendSmsBatch(MessagingConnection(), recipients, batch);
}

void TfrmCYS040::rgrSMSDblClick()
{
    const int row = rgrSMS->currentRow();
    // Without a selected query row nothing happens, and the recipient grid is kept.
    if (row < 0) return;
    RealGrid1->clear();
    // The statement text comes straight from the row's QRY cell. Each returned row must carry at
    // least three values, since at() is used for the tick, name and phone.
    const QList<QStringList> rows =
        messaging::RunRecipientQuery(framework::screenDatabase(), rgrSMS->text(row, QStringLiteral("QRY")), 3);
    for (const QStringList &r : rows)
        RealGrid1->appendRow({r.at(0), r.at(1), r.at(2)});
}

void TfrmCYS040::Button2Click()
{
    const QString file = AskSheetFileName();
    // An empty name means no file was chosen; the grid is left untouched.
    if (file.isEmpty()) return;
    sheets::Rows rows;
    try {
        rows = sheets::readFirstSheet(file);
    } catch (const sheets::SheetError &e) {
        // A sheet that cannot be read is reported, and the current recipients stay as they were.
        ShowError(sheets::unreadableText(file, e));
        return;
    }
    RealGrid1->clear();
    // The bar counts only the sheet rows, not the heading row added below. For example, a
    // three-row sheet gives grid rows heading+3, bar values 1..3 and "… 3 Line".
    ProgressBar1->setMaximum(int(rows.size()));
    // A heading row, then every sheet row as it stands (column 1 the name,
    // column 2 the phone), blank ones included, so the list matches the sheet.
    RealGrid1->appendRow({SheetHeadingTick, QStringLiteral("성   명"), QStringLiteral("전화번호")});
    int line = 0;
    for (const QStringList &r : rows) {
        ProgressBar1->setValue(++line);
        // QStringList::value gives an empty string for a missing cell, so short rows still produce
        // a full grid row.
        RealGrid1->appendRow({QStringLiteral("N"), r.value(0), r.value(1)});
    }
    // Loaded rows all start at "N", so a ticked select-all box is cleared. Calling CheckBox1Click
    // then writes "N" to every row, matching the box to the grid.
    if (CheckBox1->isChecked()) {
        CheckBox1->setChecked(false);
        CheckBox1Click();
    }
    Label2->setText(QFileInfo(file).fileName() + QStringLiteral("을 읽어들였습니다 ") + QString::number(rows.size()) +
                    QStringLiteral(" Line"));
}

void TfrmCYS040::bbtExcelClick()
{
    // Posted before exporting, for the same reason as before a send.
    RealGrid1->post();
    messaging::ExportSmsGrid(*this, *RealGrid1, QStringLiteral("QMS020"));
}

bool TfrmCYS040::gridIsEditing() const
{
    // A cell editor lives on the grid's viewport while it is open.
    const auto editors = RealGrid1->viewport()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    // Only the viewport's direct children that are visible count, so hidden leftover editors do
    // not block adding or deleting.
    return std::any_of(editors.begin(), editors.end(), [](const QWidget *w) { return w->isVisible(); });
}

void TfrmCYS040::Button4Click()
{
    if (gridIsEditing()) {
        ShowInfo(QStringLiteral("수정중일 때에는 추가할 수 없습니다"));
        return;
    }
    // With no current row, currentRow is -1 and the new row goes in at index 0. The returned index
    // is used because rows below it shift.
    const int row = RealGrid1->insertRow(std::max(0, RealGrid1->currentRow()));
    // New recipients start unticked and must be ticked before they are sent.
    RealGrid1->setValue(row, RecipientTick, QStringLiteral("N"));
    RealGrid1->setValue(row, RecipientName, ed_pname->text());
    RealGrid1->setValue(row, RecipientPhone, ed_pphone->text());
}

void TfrmCYS040::Button5Click()
{
    // Nothing to delete on an empty grid or with no current row.
    if (RealGrid1->rowCount() == 0 || RealGrid1->currentRow() < 0) return;
    if (gridIsEditing()) {
        ShowInfo(QStringLiteral("수정중일때에는 삭제할 수 없습니다"));
        return;
    }
    RealGrid1->deleteRow(RealGrid1->currentRow());
}

void TfrmCYS040::mm_msgChange()
{
    Label8->setText(QString::number(notices::SmsByteLength(mm_msg->toPlainText())));
}

void TfrmCYS040::ck_rsvClick()
{
    dtp_rsv->setVisible(ck_rsv->isChecked());
    // Each time reservation is switched on, the date starts again at today.
    if (ck_rsv->isChecked()) dtp_rsv->setDate(QDate::currentDate());
}

void TfrmCYS040::CheckBox1Click()
{
    const QString tick = CheckBox1->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    // A loaded sheet's heading row is no recipient: ticking it would end
    // every send at its first row.
    for (int r = 0; r < RealGrid1->rowCount(); ++r)
        if (RealGrid1->value(r, RecipientTick).toString() != SheetHeadingTick)
            RealGrid1->setValue(r, RecipientTick, tick);
}

void TfrmCYS040::SpeedButton3Click()
{
    // Clears only the recipients; the message, options and query list stay.
    RealGrid1->clear();
}

QString TfrmCYS040::templateType() const
{
    // Forwards to the template box, like the handlers below; the box holds the template state.
    return m_templates->type();
}

void TfrmCYS040::CheckBox2Click()
{
    m_templates->showClick();
}

void TfrmCYS040::rbtn_01Click()
{
    m_templates->typeClick();
}

void TfrmCYS040::SpeedButton5Click()
{
    m_templates->nextClick();
}

void TfrmCYS040::SpeedButton6Click()
{
    m_templates->useClick();
}

void TfrmCYS040::Button3Click()
{
    // A blank template would be offered first under its type.
    if (mm_msg->toPlainText().trimmed().isEmpty()) {
        ShowErrorBox(QStringLiteral("보낼메세지") + EnterCorrectlyText);
        ErrFocus(mm_msg);
    }
    m_templates->keepClick();
}

void TfrmCYS040::SpeedButton2Click()
{
    m_templates->deleteClick();
}
