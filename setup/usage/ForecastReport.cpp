/*
 * Adds an application date, preset to today, after the date range; it is shown and sent only when
 * the subclass passes true. The member field is built here and hidden at once. moreValues returns
 * the unmasked date or nothing, and afterOpen fits the report to the page.
 */
#include "setup/usage/ForecastReport.h"

#include "common/Utils.h"
#include "platform/viewer/ReportViewer.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Scale.h"

#include <QLabel>
#include <QToolButton>

namespace setup::usage
{

ForecastReport::ForecastReport(QWidget *parent, const QString &code, const QString &title, bool sendsTaskDate)
    : MemberReport(parent, code, title), m_sendsTaskDate(sendsTaskDate)
{
    auto *caption = new QLabel(QStringLiteral("적용일자"), Panel1);
    edt_Task_Date = new widgets::MaskEdit(Panel1);
    edt_Task_Date->setObjectName(QStringLiteral("edt_Task_Date"));
    widgets::setDesignedWidth(edt_Task_Date, 80);
    edt_Task_Date->setText(GetToday());
    addCondition(caption);
    addCondition(edt_Task_Date);
    // Hidden controls are still created and added, so edt_Task_Date is valid for every subclass.
    caption->setVisible(sendsTaskDate);
    edt_Task_Date->setVisible(sendsTaskDate);
    // The member field is built but never added as a condition, and it is hidden straight away, so
    // it plays no part in the report.
    buildMemberField();
    for (QWidget *w :
         {static_cast<QWidget *>(wedMember), static_cast<QWidget *>(sbtMember), static_cast<QWidget *>(wlbMember)})
        w->hide();
    moveOnEnter(edt_Sale_Date_From);
    moveOnEnter(edt_Sale_Date_To);
    moveOnEnter(edt_Task_Date);
}

QStringList ForecastReport::moreValues()
{
    if (!m_sendsTaskDate) return {};
    return {edt_Task_Date->unmaskedText()};
}

void ForecastReport::afterOpen()
{
    Rdviewer401->setAutoAdjust(viewer::ReportViewer::AdjustPage);
}

} // namespace setup::usage
