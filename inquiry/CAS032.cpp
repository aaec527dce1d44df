/*
 * Opens the report server's group block status report for a date period. The constructor adds the
 * period and hotel conditions to Panel1 in display order. The first showEvent fills in the
 * defaults. bbSearchClick passes the two unmasked dates as ReportParams before openServerReport
 * names the report file.
 */
#include "inquiry/CAS032.h"

#include "common/Formats.h"
#include "common/Utils.h"
#include "framework/kit/Builders.h"
#include "framework/lookups/CodeLists.h"
#include "framework/popups/Report.h"
#include "platform/widgets/Edits.h"

#include <QKeyEvent>
#include <QLabel>

TfrmCAS032::TfrmCAS032(QWidget *parent) : TfrmCZS020(parent)
{
    using framework::make;
    setObjectName(QStringLiteral("frmCAS032"));
    setWindowTitle(QStringLiteral("단체예약블럭현황"));
    auto *caption = new QLabel(QStringLiteral("조회기간"), Panel1);
    wmeFrom = make<widgets::MaskEdit>(Panel1, "wmeFrom");
    auto *tilde = new QLabel(QStringLiteral("~"), Panel1);
    wmeTo = make<widgets::MaskEdit>(Panel1, "wmeTo");
    auto *hotel = new QLabel(QStringLiteral("호텔구분"), Panel1);
    wcbUpjang = make<widgets::CodeCombo>(Panel1, "wcbUpjang");
    for (QWidget *w : {static_cast<QWidget *>(caption), static_cast<QWidget *>(wmeFrom), static_cast<QWidget *>(tilde),
                       static_cast<QWidget *>(wmeTo), static_cast<QWidget *>(hotel), static_cast<QWidget *>(wcbUpjang)})
        addCondition(w);
}

void TfrmCAS032::showEvent(QShowEvent *event)
{
    TfrmCZS020::showEvent(event);
    // m_shown limits the defaults to the first show, so a form that is hidden and shown again
    // keeps the dates the user entered.
    if (m_shown) return;
    m_shown = true;
    QString today, later;
    today = GetToday();
    // The default period runs from today to 30 days after it.
    later = AddDaysToDate(today, 30);
    wmeFrom->setText(today);
    wmeTo->setText(later);
    // Shown for the user's orientation; the report takes only the period.
    framework::fillHotels(wcbUpjang, {.withAll = true, .byCode = true});
}

void TfrmCAS032::keyPressEvent(QKeyEvent *event)
{
    // Only a bare Return or Enter moves the focus; with any modifier, or for any other key, the
    // event goes to the base handler.
    if (event->modifiers() == Qt::NoModifier && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        focusNextChild();
        return;
    }
    TfrmCZS020::keyPressEvent(event);
}

void TfrmCAS032::bbSearchClick()
{
    TfrmCZS020::bbSearchClick();
    // ReportParams is set before openServerReport runs. The dates go in from/to order, without
    // mask characters.
    ReportParams = ReportParamString({wmeFrom->unmaskedText(), wmeTo->unmaskedText()});
    openServerReport(QStringLiteral("/REPORT/예약관리/단체예약블럭현황.mrd"));
}
