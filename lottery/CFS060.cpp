/*
 * Sets up four lottery result screens on LotResult, which differ in the options passed, the letter
 * each prints and their columns. TfrmCFS060 adds an SMS check column, an all/none box and a
 * read-only memo beside the list. Its send button builds one LMS text for each checked row from
 * the round's result notice and then sends them all in one call. The internet and non-internet
 * screens use only read-only columns, and the two internet ones also show the reservation way and
 * carry a hidden internet box.
 */
#include "lottery/CFS060.h"

#include "common/Messages.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/GridColumns.h"
#include "framework/kit/SaveRun.h"
#include "lottery/ResultNotice.h"
#include "notices/LmsNotice.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/widgets/Grid.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QToolButton>

using framework::make;
using widgets::GridColumn;

namespace
{

const auto Centre = Qt::AlignCenter;

// These are the columns shared by every result screen: member, product and the result text.
QList<GridColumn> resultColumns()
{
    return {
        {.title = QStringLiteral("회원번호"),
         .fieldName = QStringLiteral("MEMBER_NO"),
         .width = 80,
         .alignment = Centre},
        {.title = QStringLiteral("회원명"), .fieldName = QStringLiteral("MEMBER_NAME"), .width = 80},
        {.title = QStringLiteral("상품구분"),
         .fieldName = QStringLiteral("COMMODITY_TYPE"),
         .width = 55,
         .alignment = Centre},
        {.title = QStringLiteral("결과내역"), .fieldName = QStringLiteral("WISH_INFO"), .width = 420},
    };
}

// The SMS check column comes first, followed by the shared columns, the application number, a
// hidden address and the mobile number. Only SMS remains editable.
QList<GridColumn> cfs060Columns()
{
    QList<GridColumn> out{{.title = QStringLiteral("SMS"),
                           .fieldName = QStringLiteral("SMS"),
                           .width = 35,
                           .alignment = Centre,
                           .checkColumn = true}};
    out << resultColumns();
    out << GridColumn{.title = QStringLiteral("접수번호"), .fieldName = QStringLiteral("ACCEPT_NO"), .width = 60}
        << framework::hiddenColumn("주소", "ADDRESS", false, 200)
        << GridColumn{.title = QStringLiteral("핸드폰번호"), .fieldName = QStringLiteral("MOBILE_NO"), .width = 100};
    for (GridColumn &c : out)
        if (c.fieldName != QLatin1String("SMS")) c.readOnly = true;
    return out;
}

// Every column is read-only, and withChannel adds the reservation way after the hidden application
// number.
QList<GridColumn> channelColumns(bool withChannel)
{
    QList<GridColumn> out = resultColumns();
    out << framework::hiddenColumn("접수번호", "ACCEPT_NO", false, 60);
    if (withChannel)
        out << GridColumn{.title = QStringLiteral("예약방법"), .fieldName = QStringLiteral("RSV_WAY"), .width = 80};
    for (GridColumn &c : out)
        c.readOnly = true;
    return out;
}

// Returns a factory for LotResult that makes a new letter of the given type on each call.
template <class Letter> std::function<std::unique_ptr<lottery::LotLetter>()> letter()
{
    return [] { return std::unique_ptr<lottery::LotLetter>(new Letter); };
}

// The box is created checked and hidden.
QCheckBox *internetBox(QWidget *parent)
{
    auto *box = make<QCheckBox>(parent, "ckbInternet");
    box->setText(QStringLiteral("인터넷접수"));
    box->setChecked(true);
    box->hide();
    return box;
}

} // namespace

TfrmCFS060::TfrmCFS060(QWidget *parent)
    : LotResult(parent,
                {.name = QStringLiteral("frmCFS060"),
                 .caption = QStringLiteral("추첨 결과 조회 및 LMS 발송"),
                 .radio1 = QStringLiteral("(일반회원,EX,H 법인) 출력"),
                 .radio2 = QStringLiteral("(EX,H) 개인 출력"),
                 .sms = true,
                 .letter = letter<TfrmCFP060>()},
                cfs060Columns())
{
    // The LMS send button shows text only.
    SpeedButton2 =
        addSpeedButton(QStringLiteral("SpeedButton2"), QStringLiteral("LMS문자전송"), [this] { SpeedButton2Click(); });
    SpeedButton2->setText(QStringLiteral("LMS문자전송"));
    SpeedButton2->setToolButtonStyle(Qt::ToolButtonTextOnly);
    CheckBox1 = make<QCheckBox>(panButtons, "CheckBox1");
    CheckBox1->setText(QStringLiteral("전체 선택/해제"));
    // Beside the notice button, in whichever row of the bar holds it.
    for (QBoxLayout *bar : panButtons->findChildren<QBoxLayout *>())
        if (const int at = bar->indexOf(SpeedButton2); at >= 0) {
            bar->insertWidget(at + 1, CheckBox1);
            break;
        }
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { framework::runAction([this] { CheckBox1Click(); }); });

    // The memo stands to the right of the list.
    auto *side = new QSplitter(Qt::Horizontal, splSplitter);
    side->setObjectName(QStringLiteral("splNotice"));
    side->setChildrenCollapsible(false);
    // The splitter takes the grid's place in splSplitter and then adopts the grid, so the list
    // keeps its position.
    splSplitter->insertWidget(splSplitter->indexOf(rgrGrid), side);
    side->addWidget(rgrGrid);
    lms_text = make<QPlainTextEdit>(side, "lms_text");
    lms_text->setReadOnly(true);
    lms_text->setMinimumWidth(220);
    lms_text->setMaximumWidth(360);
    side->addWidget(lms_text);
    // Extra width goes to the list, and the memo's width stays between 220 and 360.
    side->setStretchFactor(0, 1);
    side->setStretchFactor(1, 0);
}

void TfrmCFS060::CheckBox1Click()
{
    // Without an open result there is nothing to mark.
    if (!cdsQuery->isActive()) return;
    const QString mark = CheckBox1->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    const data::Field sms = cdsQuery->fieldByName(QStringLiteral("SMS"));
    // The current record is remembered and controls are disabled, so the pass does not repaint on
    // every row and the cursor returns afterwards. A record number of 0 or less is not restored.
    const int keep = cdsQuery->recNo();
    cdsQuery->disableControls();
    // Every row gets Y when the box is checked and N otherwise.
    for (cdsQuery->first(); !cdsQuery->eof(); cdsQuery->next()) {
        cdsQuery->edit();
        data::Field(sms).setValue(mark);
        cdsQuery->post();
    }
    if (keep > 0) cdsQuery->setRecNo(keep);
    cdsQuery->enableControls();
}

void TfrmCFS060::SpeedButton2Click()
{
    if (!cdsQuery->isActive()) return;
    // A pending edit of the check column is posted first, so the SMS values read below are
    // current.
    rgrGrid->post();
    db::Database &database = qryQuery.database();
    // The settings are read once for all rows, and BANK_NAME is required among the site texts
    // before any row is processed.
    const notices::NoticeSettings settings = notices::ReadNoticeSettings(database);
    notices::RequireSiteTexts(settings, {QStringLiteral("BANK_NAME")});
    const int sms = cdsQuery->fieldIndex(QStringLiteral("SMS"));
    const int name = cdsQuery->fieldIndex(QStringLiteral("MEMBER_NAME"));
    const int mobile = cdsQuery->fieldIndex(QStringLiteral("MOBILE_NO"));
    const int accept = cdsQuery->fieldIndex(QStringLiteral("ACCEPT_NO"));

    // Every text is built before any is sent: a row that stops the pass
    // leaves nothing half sent.
    QList<notices::LmsText> texts;
    try {
        framework::WaitCursor wait;
        for (int row = 0; row < cdsQuery->recordCount(); ++row) {
            if (db::variantText(cdsQuery->value(row, sms)) != QLatin1String("Y")) continue;
            QString phone = db::variantText(cdsQuery->value(row, mobile)).trimmed();
            // A checked row without a name or phone moves the cursor to that row and returns
            // before anything is sent.
            if (db::variantText(cdsQuery->value(row, name)).trimmed().isEmpty() || phone.isEmpty()) {
                cdsQuery->moveTo(row);
                ShowInfoBox(QStringLiteral("성명과 전화번호를 확인해주세요"));
                return;
            }
            const QList<lottery::NoticeWish> wishes =
                lottery::ReadNoticeWishes(database, SearchedLotCnt, db::variantText(cdsQuery->value(row, accept)));
            // The notice is written into the memo and read back as the LMS body, so the memo ends
            // up showing the last text built.
            lms_text->setPlainText(lottery::ResultNoticeLines(SearchedLotName, wishes, settings).join(u'\n'));
            // Dashes and dots are dropped, so 12-34.56 becomes 123456.
            phone.remove(u'-').remove(u'.');
            texts << notices::LmsText{.phone = phone,
                                      .text = notices::LmsMemoText(lms_text->toPlainText()),
                                      .rsvNo = lottery::HighestRsvNo(wishes)};
        }
    } catch (const db::DbError &e) {
        // A database error while reading wishes is reported, and nothing is sent.
        ShowErrorBox(framework::saveFailedText(e.text()));
        return;
    }
    // When no row is checked, the user is asked to select rows instead of an empty send.
    if (texts.isEmpty()) {
        ShowInfoBox(QStringLiteral("전송할 자료를 선택하십시오."));
        return;
    }
    // All built texts go out in one call, after the pass has finished.
    notices::SendLmsByProcedure(database, texts);
    ShowInfoBox(QStringLiteral("문자 전송이 완료되었습니다"));
}

TfrmCFS160::TfrmCFS160(QWidget *parent)
    : LotResult(parent,
                {.name = QStringLiteral("frmCFS160"),
                 .caption = QStringLiteral("추첨 결과 조회(인터넷 접수)"),
                 .radio1 = QStringLiteral("(일반회원,EX,H 법인) 출력"),
                 .radio2 = QStringLiteral("(EX,H 개인) 출력"),
                 .channel = lottery::LotLetter::Channel::Internet,
                 .channelName = true,
                 .ordered2 = true,
                 .channelLabel = QStringLiteral("인터넷 접수"),
                 .letter = letter<TfrmCFP160>()},
                channelColumns(true))
{
    // The internet screen lists the reservation way and carries the hidden internet box.
    ckbInternet = internetBox(panSearch);
}

TfrmCFS170::TfrmCFS170(QWidget *parent)
    : LotResult(parent,
                {.name = QStringLiteral("frmCFS170"),
                 .caption = QStringLiteral("추첨 결과 조회(인터넷 접수, 우편번호 없음)"),
                 .radio1 = QStringLiteral("EX,H 개인 제외(국민)"),
                 .radio2 = QStringLiteral("EX,H 개인 출력"),
                 .channel = lottery::LotLetter::Channel::Internet,
                 .channelName = true,
                 .ordered1 = true,
                 .ordered2 = true,
                 .channelLabel = QStringLiteral("인터넷 접수"),
                 .letter = letter<TfrmCFP170>()},
                channelColumns(true))
{
    // This variant also passes ordered1, and its radio captions differ from the one above.
    ckbInternet = internetBox(panSearch);
}

// The non-internet channel has no reservation-way column and no internet box.
TfrmCFS260::TfrmCFS260(QWidget *parent)
    : LotResult(parent,
                {.name = QStringLiteral("frmCFS260"),
                 .caption = QStringLiteral("추첨 결과 조회(인터넷 외 접수)"),
                 .radio1 = QStringLiteral("(일반회원,EX,H 법인) 출력"),
                 .radio2 = QStringLiteral("(EX,H) 개인 출력"),
                 .channel = lottery::LotLetter::Channel::NotInternet,
                 .letter = letter<TfrmCFP260>()},
                channelColumns(false))
{
}
