/*
 * The daily form of BookingStatus, built with monthly set to false. It lays out a single period
 * field and presets it in FormShow from yesterday to 30 days ahead. range() checks the period and
 * returns the unmasked From and To edits as the first and last day.
 */
#include "setup/status/CXS021.h"

#include "common/Formats.h"
#include "common/Utils.h"
#include "framework/kit/Builders.h"
#include "platform/widgets/Edits.h"

TfrmCXS021::TfrmCXS021(QWidget *parent) : BookingStatus(parent, false)
{
    setObjectName(QStringLiteral("frmCXS021"));
    setWindowTitle(QStringLiteral("일자별 객실 예약 현황"));
    buildPeriodField(panSearch);
    framework::FormBuilder form(searchFields);
    addPeriodField(form, QStringLiteral("* 관리일자")).stretch();
}

void TfrmCXS021::FormShow()
{
    BookingStatus::FormShow();
    const QString today = GetToday();
    wmeFrom->setText(AddDaysToDate(today, -1));
    wmeTo->setText(AddDaysToDate(today, 30));
}

std::pair<QString, QString> TfrmCXS021::range()
{
    checkPeriod(QStringLiteral("관리일자을(를) 정확히 입력하십시오."),
                QStringLiteral("관리일자을(를) 정확히 입력하십시오."));
    return {wmeFrom->unmaskedText(), wmeTo->unmaskedText()};
}
