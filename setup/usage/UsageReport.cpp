/*
 * Base of the date-range reports. It lays out two date edits preset to today and turns Enter into
 * focus movement for the controls it is given. On search it joins the unmasked dates and the
 * subclass's moreValues into ReportParams, then opens reportPath on the report server.
 * onSecondHost switches both the server key and the base address, and afterOpen lets a subclass
 * act once the report is open.
 */
#include "setup/usage/UsageReport.h"

#include "common/Globals.h"
#include "common/Utils.h"
#include "framework/popups/Report.h"
#include "platform/viewer/ReportViewer.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Scale.h"

#include <QKeyEvent>
#include <QLabel>
#include <QSettings>

namespace setup::usage
{

QString ReportServer2Base()
{
    // Main.ini is read on every call, so a change there applies to the next report.
    const QSettings ini(shared::ExePath + QStringLiteral("Main.ini"), QSettings::IniFormat);
    QString base = ini.value(QStringLiteral("REPORT/SERVER2")).toString().trimmed();
    if (base.isEmpty()) base = QStringLiteral("http://localhost");
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

UsageReport::UsageReport(QWidget *parent, const QString &code, const QString &title) : TfrmCZS020(parent)
{
    // The object name is "frm" plus the code, for example frmCDS020.
    setObjectName(QStringLiteral("frm") + code);
    setWindowTitle(title);
    edt_Sale_Date_From = new widgets::MaskEdit(Panel1);
    edt_Sale_Date_From->setObjectName(QStringLiteral("edt_Sale_Date_From"));
    edt_Sale_Date_To = new widgets::MaskEdit(Panel1);
    edt_Sale_Date_To->setObjectName(QStringLiteral("edt_Sale_Date_To"));
    addCondition(new QLabel(QStringLiteral("* 조회기간"), Panel1));
    addCondition(edt_Sale_Date_From);
    addCondition(new QLabel(QStringLiteral("~"), Panel1));
    addCondition(edt_Sale_Date_To);
    for (widgets::MaskEdit *edit : {edt_Sale_Date_From, edt_Sale_Date_To})
        widgets::setDesignedWidth(edit, 80);
    const QString today = GetToday();
    edt_Sale_Date_From->setText(today);
    edt_Sale_Date_To->setText(today);
}

void UsageReport::moveOnEnter(QWidget *control)
{
    // The form filters the control's events itself, and only listed controls have Enter turned
    // into focus movement.
    m_enterMoves << control;
    control->installEventFilter(this);
}

bool UsageReport::eventFilter(QObject *watched, QEvent *event)
{
    // Events of unlisted controls, and other keys, go on to the base filter unchanged.
    if (event->type() == QEvent::KeyPress && m_enterMoves.contains(static_cast<QWidget *>(watched))) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Both Return and keypad Enter move the focus and are consumed, so the edit never receives
        // them.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return TfrmCZS020::eventFilter(watched, event);
}

void UsageReport::bbSearchClick()
{
    TfrmCZS020::bbSearchClick();
    // Dates go as typed: the reports take an empty or partial date as it is.
    QStringList values{edt_Sale_Date_From->unmaskedText(), edt_Sale_Date_To->unmaskedText()};
    // ReportParams keeps this order; for CDS023 it is from, to, hotel, customer.
    values << moreValues();
    ReportParams = ReportParamString(values);
    openServerReport(reportPath());
    // afterOpen runs only after openServerReport returns, so a subclass can adjust the viewer that
    // now holds the report.
    afterOpen();
}

QString UsageReport::reportServerKey() const
{
    // The key and the base share the same switch, so a screen cannot pair one host's key with the
    // other host's address.
    return onSecondHost() ? QStringLiteral("SERVER2") : TfrmCZS020::reportServerKey();
}

QString UsageReport::reportServer() const
{
    return onSecondHost() ? ReportServer2Base() : TfrmCZS020::reportServer();
}

} // namespace setup::usage
