/*
 * Builds the lottery screens that open a report-server report. LotReport puts a round edit, its
 * lookup button and the round's name and status labels into the condition panel, and each subclass
 * adds a second condition that secondValue returns. A search runs the base search, packs the round
 * text and the second value into ReportParams, and opens the named report under the 예약관리 folder.
 * TfrmCFS071 adds a hotel code combo whose label follows the code, and TfrmCFS081 adds an
 * eight-character validity field that is filled on the first show and checked as a day before the
 * report opens.
 */
#include "lottery/CFS071.h"

#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/popups/Report.h"
#include "platform/widgets/Edits.h"

#include <QLabel>
#include <QToolButton>

using namespace Qt::StringLiterals;
using framework::make;

namespace lottery
{

// The name becomes the object name and the title is read as UTF-8. The report file name is kept
// for bbSearchClick.
LotReport::LotReport(QWidget *parent, const char *name, const char *title, QString report)
    : TfrmCZS020(parent), m_report(std::move(report))
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(QString::fromUtf8(title));
    wedLotCnt = make<widgets::Edit>(Panel1, "wedLotCnt");
    wedLotCnt->setMaxLength(15);
    wedLotCnt->setMaximumWidth(70);
    sbtLotCnt = make<QToolButton>(Panel1, "sbtLotCnt");
    sbtLotCnt->setText(u"..."_s);
    wlbLotCnt = make<widgets::Label>(Panel1, "wlbLotCnt");
    wlbLotCnt->setMinimumWidth(140);
    wlbStatusCode = make<widgets::Label>(Panel1, "wlbStatusCode");
    wlbStatusCode->setMinimumWidth(70);
    addCondition(new QLabel(u"* 추첨회차 :"_s, Panel1));
    for (QWidget *w : {static_cast<QWidget *>(wedLotCnt), static_cast<QWidget *>(sbtLotCnt),
                       static_cast<QWidget *>(wlbLotCnt), static_cast<QWidget *>(wlbStatusCode)})
        addCondition(w);
    connect(sbtLotCnt, &QToolButton::clicked, this, [this] { framework::runAction([this] { sbtLotCntClick(); }); });
}

void LotReport::sbtLotCntClick()
{
    const lottery::HeldRound found = lottery::lookUpRound(wedLotCnt->text(), true);
    // If the popup finds nothing while a round is already held, the held round and its labels
    // stay. With no round held, the empty result is stored and both labels are cleared.
    if (!found.valid() && Round.valid()) return;
    Round = found;
    if (found.valid()) wedLotCnt->setText(found.LotCnt);
    wlbLotCnt->setText(found.LotCntName);
    wlbStatusCode->setText(found.StatusCodeName);
}

void LotReport::bbSearchClick()
{
    // The base search runs before the parameters are built and the report is opened.
    TfrmCZS020::bbSearchClick();
    // The fields as typed: the report decides what an empty round shows.
    ReportParams = ReportParamString({wedLotCnt->text(), secondValue()});
    openServerReport(u"/REPORT/예약관리/"_s + m_report);
}

} // namespace lottery

TfrmCFS071::TfrmCFS071(QWidget *parent)
    : LotReport(parent, "frmCFS071", "희망차수별확정율현황", u"희망차수별확정율현황.mrd"_s)
{
    wcbUpjangCode = make<widgets::CodeCombo>(Panel1, "wcbUpjangCode");
    // The values and shown texts are the same three codes, with an empty first entry, so the empty
    // choice sends no hotel and its label shows 전체.
    wcbUpjangCode->setItems({QString(), u"1002"_s, u"1003"_s}, {QString(), u"1002"_s, u"1003"_s});
    wcbUpjangCode->setEditable(true);
    wlbUpjangName = make<widgets::Label>(Panel1, "wlbUpjangName");
    wlbUpjangName->setText(u"전체"_s);
    wlbUpjangName->setMinimumWidth(60);
    addCondition(new QLabel(u"호텔구분"_s, Panel1));
    addCondition(wcbUpjangCode);
    addCondition(wlbUpjangName);
    // The combo is editable, so currentTextChanged also fires while typing and the name label
    // follows each keystroke.
    connect(wcbUpjangCode, &QComboBox::currentTextChanged, this, [this] { wcbUpjangCodeChange(); });
}

void TfrmCFS071::wcbUpjangCodeChange()
{
    const QString code = wcbUpjangCode->currentText().trimmed();
    // Only the exact trimmed codes 1002 and 1003 have names. Any other text, whether typed or
    // empty, shows 전체.
    wlbUpjangName->setText(code == QLatin1String("1002")   ? u"가족호텔"_s
                           : code == QLatin1String("1003") ? u"국민호텔"_s
                                                           : u"전체"_s);
}

QString TfrmCFS071::secondValue() const
{
    // Trimmed, so " 1002" is sent as 1002.
    return wcbUpjangCode->currentText().trimmed();
}

TfrmCFS081::TfrmCFS081(QWidget *parent) : LotReport(parent, "frmCFS081", "특별회원추첨현황", u"특별회원추첨현황.mrd"_s)
{
    wcbUpjangCode = make<widgets::Edit>(Panel1, "wcbUpjangCode");
    wcbUpjangCode->setMaxLength(8);
    wcbUpjangCode->setMaximumWidth(80);
    addCondition(new QLabel(u"유효기간:"_s, Panel1));
    addCondition(wcbUpjangCode);
}

void TfrmCFS081::showEvent(QShowEvent *event)
{
    LotReport::showEvent(event);
    // m_shown makes the default validity appear only on the first show, so a value typed later
    // survives hiding and showing the form again.
    if (m_shown) return;
    m_shown = true;
    wcbUpjangCode->setText(u"99991231"_s);
}

void TfrmCFS081::bbSearchClick()
{
    // The report reads the validity as a day: one that is no real day is never sent.
    const QString validity = wcbUpjangCode->text().trimmed();
    // An empty validity skips the check and reaches the report empty. A bad day shows the error,
    // returns focus to the field and opens no report.
    if (!validity.isEmpty() && !IsValidDate8(validity)) {
        ShowErrorBox(u"유효기간"_s + EnterCorrectlyText);
        wcbUpjangCode->setFocus();
        return;
    }
    LotReport::bbSearchClick();
}

QString TfrmCFS081::secondValue() const
{
    // This value is not trimmed, unlike the one that was checked, so surrounding spaces reach the
    // report.
    return wcbUpjangCode->text();
}
