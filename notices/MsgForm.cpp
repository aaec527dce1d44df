/*
 * Builds the modal message dialog that shows one composed SMS before it is queued. The constructor
 * lays out the callback edit, the message memo with its byte label, the five template-type radio
 * buttons and the template box controls. It routes every signal through runAction to a handler,
 * and most handlers only forward to the TemplateBox member. On show, the dialog loads the callback
 * and text from the shared globals. ConfirmSmsMessage reads both edits back only when the dialog
 * ends with mrYes, the result bbt1Click gives.
 */
#include "notices/MsgForm.h"

#include "common/Globals.h"
#include "common/Messages.h"
#include "common/Shell.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "notices/SmsTran.h"
#include "platform/widgets/Edits.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

using framework::make;
using framework::runAction;

namespace
{

constexpr int MaxMessageBytes = 100;

} // namespace

Tfm_MsgForm::Tfm_MsgForm(db::Database &messagingDb, QWidget *owner)
    : TfrmZZH000(owner),
      msgBox([&messagingDb]() -> db::Database & { return messagingDb; }, nullptr, nullptr, nullptr, {})
{
    setObjectName(QStringLiteral("fm_MsgForm"));
    setWindowTitle(QStringLiteral("메시지창"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // Only the close button of the base is used, as 취소; 확인 is bbt1's.
    bbtOK->hide();
    bbtOK->setEnabled(false);
    bbtClose->setText(QStringLiteral("취소"));

    auto *grid = new QGridLayout(panMain);
    ed_cbNo = make<widgets::Edit>(panMain, "ed_cbNo");
    bbt1 = framework::makeCaptioned<QPushButton>(panMain, "bbt1", QStringLiteral("확인"));
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("회신번호"), panMain));
    top->addWidget(ed_cbNo, 1);
    top->addStretch();
    top->addWidget(bbt1);
    grid->addLayout(top, 0, 0, 1, 2);

    mm_msg = make<widgets::Memo>(panMain, "mm_msg");
    Label2 = make<QLabel>(panMain, "Label2");
    Label2->setText(QStringLiteral("Byte"));
    grid->addWidget(mm_msg, 1, 0);
    grid->addWidget(Label2, 1, 1, Qt::AlignBottom);
    // Label2 takes the limit here and is also rewritten by mm_msgChange on every text change.
    notices::limitTypedBytes(mm_msg, MaxMessageBytes, Label2);

    auto *types = new QGroupBox(QStringLiteral("Message 종류"), panMain);
    auto *typeLayout = new QHBoxLayout(types);
    // The returned type codes go to the TemplateBox below; the type buttons' callback reaches
    // msgBox.typeClick through rbtn_01Click.
    const auto typeCodes = notices::addTypeButtons(this, types, typeLayout,
                                                   {{&rbtn_01, "rbtn_01", "예약관련", "C01"},
                                                    {&rbtn_02, "rbtn_02", "입금관련", "C02"},
                                                    {&rbtn_03, "rbtn_03", "골프예정관련", "C03"},
                                                    {&rbtn_04, "rbtn_04", "호텔예정관련", "C04"},
                                                    {&rbtn_05, "rbtn_05", "곤도라예약", "C05"}},
                                                   [this] { runAction([this] { rbtn_01Click(); }); });
    grid->addWidget(types, 2, 0, 1, 2);

    CheckBox1 = framework::makeCaptioned<QCheckBox>(panMain, "CheckBox1", QStringLiteral("메시지관리함"));
    mm_msgbox = make<widgets::Memo>(panMain, "mm_msgbox");
    mm_msgbox->setReadOnly(true);
    Button4 = framework::makeCaptioned<QPushButton>(panMain, "Button4", QStringLiteral("메시지이동"));
    Button1 = framework::makeCaptioned<QPushButton>(panMain, "Button1", QStringLiteral("메시지사용"));
    Button5 = framework::makeCaptioned<QPushButton>(panMain, "Button5", QStringLiteral("삭제"));
    SpeedButton1 = make<QToolButton>(panMain, "SpeedButton1");
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    SpeedButton1->setToolTip(QStringLiteral("메시지 저장"));
    grid->addWidget(CheckBox1, 3, 0);
    grid->addWidget(mm_msgbox, 4, 0);
    auto *tools = new QHBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(Button4), static_cast<QWidget *>(Button1),
                       static_cast<QWidget *>(Button5), static_cast<QWidget *>(SpeedButton1)})
        tools->addWidget(w);
    tools->addStretch();
    grid->addLayout(tools, 5, 0, 1, 2);

    connect(mm_msg, &QPlainTextEdit::textChanged, this, [this] { runAction([this] { mm_msgChange(); }); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { runAction([this] { CheckBox1Click(); }); });
    connect(Button4, &QPushButton::clicked, this, [this] { runAction([this] { Button4Click(); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { runAction([this] { Button1Click(); }); });
    connect(Button5, &QPushButton::clicked, this, [this] { runAction([this] { Button5Click(); }); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { runAction([this] { SpeedButton1Click(); }); });
    connect(bbt1, &QPushButton::clicked, this, [this] { runAction([this] { bbt1Click(); }); });
    // The getter captures the database by reference, so the database given to the constructor must
    // outlive the dialog.
    msgBox = notices::TemplateBox([&messagingDb]() -> db::Database & { return messagingDb; }, CheckBox1, mm_msgbox,
                                  mm_msg, typeCodes);
    attachEdits(panMain);
}

Tfm_MsgForm::~Tfm_MsgForm() = default;

QString Tfm_MsgForm::templateType() const
{
    return msgBox.type();
}

void Tfm_MsgForm::FormShow()
{
    TfrmZZH000::FormShow();
    FormActivate();
}

// The caller's values are put in once, when the dialog first shows: coming
// back from one of its own message boxes must not undo the user's edits.
void Tfm_MsgForm::FormActivate()
{
    // The callback number comes from the facility name the sender set, and the text from the
    // composed message.
    ed_cbNo->setText(notices::CallbackForFacility(shared::SmsFacilityName));
    mm_msg->setPlainText(shared::SmsMessageText);
}

void Tfm_MsgForm::mm_msgChange()
{
    // This also runs after FormActivate's setPlainText, so the label shows the loaded text's count
    // before any typing.
    Label2->setText(QString::number(notices::SmsByteLength(mm_msg->toPlainText())));
}

void Tfm_MsgForm::CheckBox1Click()
{
    msgBox.showClick();
}

void Tfm_MsgForm::rbtn_01Click()
{
    msgBox.typeClick();
}

void Tfm_MsgForm::Button4Click()
{
    msgBox.nextClick();
}

void Tfm_MsgForm::Button1Click()
{
    msgBox.useClick();
}

void Tfm_MsgForm::SpeedButton1Click()
{
    msgBox.keepClick();
}

void Tfm_MsgForm::Button5Click()
{
    msgBox.deleteClick();
}

void Tfm_MsgForm::bbt1Click()
{
    // mrYes is 6, the value ConfirmSmsMessage tests.
    done(notices::mrYes);
}

namespace notices
{

bool ConfirmSmsMessage(QWidget *owner, QString &callback, QString &text)
{
    // The form lives on the stack, so its edits are read after ExecModal returns and before it is
    // destroyed; any other result leaves callback and text untouched.
    Tfm_MsgForm form(MessagingConnection(), owner);
    if (ExecModal(form) != mrYes) return false;
    callback = form.ed_cbNo->text();
    text = form.mm_msg->toPlainText();
    return true;
}

} // namespace notices
