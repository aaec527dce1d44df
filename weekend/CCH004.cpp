/*
 * Asks the user to confirm or edit a begin and end date before a scoring run. The caller seeds
 * BgnDate and EndDate, and FormShow copies them into two masked edits. OK validates the dates and
 * writes the unmasked values back, while 종료 clears both so the caller sees an empty span.
 */
#include "weekend/CCH004.h"

#include "common/Messages.h"
#include "framework/kit/Builders.h"
#include "platform/widgets/Edits.h"

#include <QLabel>

using namespace Qt::StringLiterals;

TfrmCCH004::TfrmCCH004(QWidget *parent) : TfrmCZH004(parent)
{
    using framework::make;
    setObjectName(u"frmCCH004"_s);
    setWindowTitle(u"골프 점수 등록"_s);
    wmeBgnDate = make<widgets::MaskEdit>(panMain, "wmeBgnDate");
    wlbBgnDate = make<widgets::Label>(panMain, "wlbBgnDate");
    wmeEndDate = make<widgets::MaskEdit>(panMain, "wmeEndDate");
    wlbEndDate = make<widgets::Label>(panMain, "wlbEndDate");
    framework::FormBuilder(panMain)
        .field(u"점수 등록일자"_s, wmeBgnDate)
        .add(wlbBgnDate)
        .add(new QLabel(u"~"_s, panMain))
        .add(wmeEndDate)
        .add(wlbEndDate)
        .stretch();
    resize(420, 130);
}

void TfrmCCH004::FormShow()
{
    TfrmCZH004::FormShow();
    // Seeding happens after the base FormShow, so the edits show the caller's values.
    wmeBgnDate->setText(BgnDate);
    wmeEndDate->setText(EndDate);
    wmeBgnDate->setFocus(Qt::OtherFocusReason);
}

void TfrmCCH004::bbtOKClick()
{
    const QString bgn = wmeBgnDate->unmaskedText(), end = wmeEndDate->unmaskedText();
    if (!wmeBgnDate->isValidDate()) {
        ShowErrorBox(u"시작일자을(를) 정확히 입력하십시오."_s);
        ErrFocus(wmeBgnDate);
    }
    if (!wmeEndDate->isValidDate()) {
        ShowErrorBox(u"종료일자을(를) 정확히 입력하십시오."_s);
        ErrFocus(wmeEndDate);
    }
    // Unmasked dates are digit strings such as 20240301, so comparing them as integers orders them
    // by date. For example, end 20240229 against begin 20240301 takes the period message, focused
    // on the begin field.
    if (end.toLongLong() < bgn.toLongLong()) {
        ShowErrorBox(u"일자 기간을 정확히 입력하십시오."_s);
        ErrFocus(wmeBgnDate);
    }
    BgnDate = bgn;
    EndDate = end;
    TfrmCZH004::bbtOKClick();
}

void TfrmCCH004::bbtCloseClick()
{
    BgnDate.clear();
    EndDate.clear();
    TfrmCZH004::bbtCloseClick();
}
