/*
 * The monthly form of BookingStatus, built with monthly set to true. It takes a start and an end
 * month in two yyyy-mm edits, both preset to the current month. range() widens them to yyyymmdd
 * days for the search.
 */
#include "setup/status/CXS022.h"

#include "common/Utils.h"
#include "framework/kit/Builders.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Scale.h"

TfrmCXS022::TfrmCXS022(QWidget *parent) : BookingStatus(parent, true)
{
    using framework::make;
    setObjectName(QStringLiteral("frmCXS022"));
    setWindowTitle(QStringLiteral("월별 객실 예약 현황"));
    wmeMonthFrom = make<widgets::MaskEdit>(panSearch, "wmeMonthFrom");
    wmeMonthTo = make<widgets::MaskEdit>(panSearch, "wmeMonthTo");
    for (widgets::MaskEdit *edit : {wmeMonthFrom, wmeMonthTo}) {
        edit->setMask(QStringLiteral("9999-99"));
        widgets::setDesignedWidth(edit, 60);
    }
    framework::FormBuilder(searchFields)
        .field(QStringLiteral("* 관리년월"), wmeMonthFrom)
        .field(QStringLiteral("~"), wmeMonthTo)
        .stretch();
}

void TfrmCXS022::FormShow()
{
    BookingStatus::FormShow();
    // The first six characters of GetToday's yyyymmdd text are the year and month, so both edits
    // start on the current month.
    const QString month = GetToday().left(6);
    wmeMonthFrom->setText(month);
    wmeMonthTo->setText(month);
}

std::pair<QString, QString> TfrmCXS022::range()
{
    // The months are taken as typed: the first month's day 01 to the last month's day 31.
    return {wmeMonthFrom->unmaskedText() + QStringLiteral("01"), wmeMonthTo->unmaskedText() + QStringLiteral("31")};
}
