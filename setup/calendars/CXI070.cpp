/*
 * Generates the next calendar span for hotel seasons, hotel forecasting and golf tee-off days.
 * Ticking a box fills its start from the day after the latest USE_DATE in its table, proposes an
 * end one year later and locks the start. The save checks every ticked range, then runs the stored
 * procedures inside one transaction, the two hotel procedures once per hotel code, while a label
 * reports progress. After success every box is unticked and its fields cleared through the same
 * click handler.
 */
#include "setup/calendars/CXI070.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/SaveRun.h"
#include "platform/widgets/Edits.h"
#include "setup/calendars/CalendarKit.h"

#include <QApplication>
#include <QDate>
#include <QGroupBox>
#include <QScopeGuard>

using namespace framework;
using namespace Qt::StringLiterals;

namespace
{

struct CXI070Hotel {
    const char *code, *name;
};
// Hotel codes the season and forecasting procedures run for, in this order, once each per save;
// the name only feeds the progress text.
const CXI070Hotel CXI070Hotels[] = {
    {"1001", "Helvo호텔"}, {"1002", "가족호텔"}, {"1003", "국민호텔"}, {"1004", "유스호텔"}};

} // namespace

TfrmCXI070::TfrmCXI070(QWidget *parent)
    : TfrmCZI000(parent), prcSeason(screenDatabase()), prcForeCast(screenDatabase()), prcTeeOff(screenDatabase())
{
    setObjectName(u"frmCXI070"_s);
    setWindowTitle(u"차년도 달력 생성"_s);
    grpSelect = setup::calendars::selectionGroup(panMain);
    const auto box = [this](const char *name, const QString &caption) {
        auto *b = make<widgets::CheckBox>(grpSelect, name);
        b->setText(caption);
        return b;
    };
    ckbSeason = box("ckbSeason", u"호텔 시즌"_s);
    wmeSeasonFrom = make<widgets::MaskEdit>(grpSelect, "wmeSeasonFrom");
    wmeSeasonTo = make<widgets::MaskEdit>(grpSelect, "wmeSeasonTo");
    ckbForeCast = box("ckbForeCast", u"호텔 포캐스팅"_s);
    wmeForeCastFrom = make<widgets::MaskEdit>(grpSelect, "wmeForeCastFrom");
    wmeForeCastTo = make<widgets::MaskEdit>(grpSelect, "wmeForeCastTo");
    ckbTeeOff = box("ckbTeeOff", u"골프 티오프"_s);
    wmeTeeOffFrom = make<widgets::MaskEdit>(grpSelect, "wmeTeeOffFrom");
    wmeTeeOffTo = make<widgets::MaskEdit>(grpSelect, "wmeTeeOffTo");
    wlbMsg = make<widgets::Label>(grpSelect, "wlbMsg");
    wlbMsg->setMinimumWidth(260);
    FormBuilder form(grpSelect);
    for (const Range &r : ranges()) {
        form.add(r.box).add(r.from).field(u"~"_s, r.to).row();
        onClick(r.box, [this, b = r.box] { ckbClick(b); });
    }
    form.add(wlbMsg, 3);
    prcSeason.setProcName(u"PR_CXI070_01"_s);
    prcForeCast.setProcName(u"PR_CXI070_02"_s);
    prcTeeOff.setProcName(u"PR_CXI070_03"_s);
}

QList<TfrmCXI070::Range> TfrmCXI070::ranges() const
{
    // The order is relied on: bbtSaveClick reads the season, forecasting and tee-off ranges by
    // index 0, 1 and 2, and each table's latest USE_DATE sets that range's start.
    return {{ckbSeason, wmeSeasonFrom, wmeSeasonTo, "CX011MS"},
            {ckbForeCast, wmeForeCastFrom, wmeForeCastTo, "CX020MS"},
            {ckbTeeOff, wmeTeeOffFrom, wmeTeeOffTo, "CX030MS"}};
}

void TfrmCXI070::bbtSearchClick()
{
    TfrmCZI000::bbtSearchClick();
    // A filled start stays fixed after the modes enabled everything.
    for (const Range &r : ranges())
        r.from->setEnabled(r.from->unmaskedText().isEmpty());
    wmeSeasonTo->setFocus(Qt::OtherFocusReason);
}

void TfrmCXI070::ckbClick(widgets::CheckBox *box)
{
    for (const Range &r : ranges()) {
        if (r.box != box) continue;
        r.from->setEnabled(true);
        // Both dates are cleared on every click, so unticking empties the range and leaves its
        // start editable.
        r.from->clear();
        r.to->clear();
        if (!box->isChecked()) return;
        db::Query q(screenDatabase(), u"SELECT MAX(USE_DATE) AS D FROM "_s + QString::fromLatin1(r.table));
        q.open();
        const QString last = q.asString(u"D"_s).trimmed();
        q.close();
        // Example: a table whose latest day is 20241231 gives the start 20250101 and the proposed
        // end 20251231.
        const QString from = AddDaysToDate(last, 1);
        // An empty or invalid latest date leaves the start empty and enabled, so it has to be
        // typed.
        if (!IsValidDate8(last) || from.isEmpty()) return;
        r.from->setText(from);
        // A year whole, its 29 February and last day included.
        const QDate first = QDate::fromString(from, u"yyyyMMdd"_s);
        r.to->setText(first.addYears(1).addDays(-1).toString(u"yyyyMMdd"_s));
        // Only a computed start is locked; bbtSearchClick keeps it locked as long as it is filled.
        r.from->setEnabled(false);
    }
}

void TfrmCXI070::showProgress(const QString &text)
{
    wlbMsg->setText(text);
    // repaint paints at once instead of waiting for the event loop, which the running procedures
    // keep busy.
    wlbMsg->repaint();
}

void TfrmCXI070::checkRanges()
{
    bool any = false;
    for (const Range &r : ranges()) {
        if (!r.box->isChecked()) continue;
        any = true;
        const QString caption = r.box->text();
        const QString from = r.from->unmaskedText(), to = r.to->unmaskedText();
        if (!IsValidDate8(from)) {
            ShowErrorBox(caption + u" 시작일자을(를) 정확히 입력하십시오."_s);
            r.from->setEnabled(true);
            ErrFocus(r.from);
        }
        if (!IsValidDate8(to)) {
            ShowErrorBox(caption + u" 종료일자을(를) 정확히 입력하십시오."_s);
            ErrFocus(r.to);
        }
        // Both are eight-digit yyyyMMdd strings, so text order matches date order.
        if (from > to) {
            ShowErrorBox(u"일자 기간을 정확히 입력하십시오."_s);
            ErrFocus(r.to);
        }
        // One generation makes one year; a mistyped year would run for an hour in one transaction.
        const QDate first = QDate::fromString(from, u"yyyyMMdd"_s);
        // Example: a start of 20250101 allows an end up to 20251231, while 20260101 equals the
        // start plus one year and is refused, so the longest span is the one ckbClick proposes.
        if (QDate::fromString(to, u"yyyyMMdd"_s) >= first.addYears(1)) {
            ShowErrorBox(caption + u" 종료일자는 시작일자로부터 1년을 넘을 수 없습니다."_s);
            ErrFocus(r.to);
        }
    }
    if (!any) {
        ShowErrorBox(u"생성할 항목을 선택하십시오."_s);
        ErrFocus(ckbSeason);
    }
}

void TfrmCXI070::bbtSaveClick()
{
    TfrmCZI000::bbtSaveClick();
    checkRanges();
    if (!AskYesNo(u"저장 하시겠습니까?"_s)) return;
    // IsSaved stays false unless the whole transaction block completes.
    IsSaved = false;
    {
        WaitCursor wait;
        // Clears the progress label when the block is left, whether the transaction returns or an
        // exception passes through.
        const auto clearProgress = qScopeGuard([this] { showProgress(QString()); });
        saveInTransaction(screenDatabase(), [this] {
            const auto run = [](db::StoredProc &proc, const QString &upjang, const Range &r) {
                // Parameters are cleared first because each procedure object is reused for every
                // hotel.
                proc.clearParams();
                // The tee-off run passes an empty code, so it gets no AUpjang_Code parameter.
                if (!upjang.isEmpty()) proc.setParam(u"AUpjang_Code"_s, upjang);
                proc.setParam(u"AFrom_Date"_s, r.from->unmaskedText());
                proc.setParam(u"ATo_Date"_s, r.to->unmaskedText());
                proc.setParam(u"AU_Emp_No"_s, shared::EmpNo);
                proc.setParam(u"AU_Ip"_s, shared::LocalIP);
                proc.execProc();
            };
            const QList<Range> all = ranges();
            if (ckbSeason->isChecked())
                for (const CXI070Hotel &h : CXI070Hotels) {
                    showProgress(u"   "_s + QString::fromUtf8(h.name) + u" 시즌 생성 중..."_s);
                    run(prcSeason, QString::fromLatin1(h.code), all.at(0));
                }
            if (ckbForeCast->isChecked())
                for (const CXI070Hotel &h : CXI070Hotels) {
                    showProgress(u"   "_s + QString::fromUtf8(h.name) + u" 포캐스팅 생성 중..."_s);
                    run(prcForeCast, QString::fromLatin1(h.code), all.at(1));
                }
            if (ckbTeeOff->isChecked()) {
                showProgress(u"   골프 티업 월력 생성 중..."_s);
                run(prcTeeOff, QString(), all.at(2));
            }
        });
    }
    IsSaved = true;
    ShowStatusMessage(u"자료를 저장했습니다."_s);
    ShowInfoBox(u"월력 생성이 완료되었습니다..."_s);
    // Unticking and rerunning ckbClick empties every range and re-enables its start for the next
    // generation.
    for (const Range &r : ranges()) {
        r.box->setChecked(false);
        ckbClick(r.box);
    }
}
