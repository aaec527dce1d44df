/*
 * Builds a report screen on the TfrmCZS020 base. It asks for a date range whose two ends both
 * start at today. On search, it passes that range and two hidden code choices as the report's
 * parameters, then opens a server report file.
 */
#include "payment/CBS022.h"

#include "common/Utils.h"
#include "framework/kit/Builders.h"
#include "framework/popups/Report.h"
#include "platform/widgets/Edits.h"

#include <QLabel>

using framework::make;

TfrmCBS022::TfrmCBS022(QWidget *parent) : TfrmCZS020(parent)
{
    setObjectName(QStringLiteral("frmCBS022"));
    setWindowTitle(QStringLiteral("예약환불내역조회"));
    wmeDateFrom = make<widgets::MaskEdit>(Panel1, "wmeDateFrom");
    wmeDateTo = make<widgets::MaskEdit>(Panel1, "wmeDateTo");
    wcbUpjangCode = make<widgets::CodeCombo>(Panel1, "wcbUpjangCode");
    wcbGuestType = make<widgets::CodeCombo>(Panel1, "wcbGuestType");
    wcbUpjangCode->hide();
    wcbGuestType->hide();
    addCondition(new QLabel(QStringLiteral("조회기간"), Panel1));
    addCondition(wmeDateFrom);
    addCondition(new QLabel(QStringLiteral("~"), Panel1));
    addCondition(wmeDateTo);
    QString today;
    today = GetToday();
    wmeDateFrom->setText(today);
    wmeDateTo->setText(today);
}

void TfrmCBS022::bbSearchClick()
{
    TfrmCZS020::bbSearchClick();
    // The parameter order is fixed: from-date, to-date, then the two hidden codes, with the dates
    // given as unmasked text.
    ReportParams = ReportParamString(
        {wmeDateFrom->unmaskedText(), wmeDateTo->unmaskedText(), wcbUpjangCode->code(), wcbGuestType->code()});
    openServerReport(QStringLiteral("/REPORT/예약관리/예약환불내역조회.mrd"));
}
