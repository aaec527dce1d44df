/*
 * Serves as the base of the waiting-list inquiries. The constructor builds the period, member and
 * name fields and colours cancelled status cells. FormShow lays out the search row with the
 * descendant's own fields between the period and the member. bbtSearchClick checks the inputs,
 * then binds the period, the member filter and the descendant's parameters to the descendant's
 * statement before the base runs it. A double click is passed on to rgrGridDblClick.
 */
#include "waitlist/WaitInquiry.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/lookups/Lookups.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "waitlist/WaitKit.h"

#include <QPushButton>
#include <QToolButton>

using framework::make;

namespace
{

const QString WaitInquiryStatusField = QStringLiteral("STATUS_CODE_NAME");
// $0053D2FF: red FF, green D2, blue 53.
const QColor WaitInquiryCancelledColour(0xFF, 0xD2, 0x53);

} // namespace

namespace waitlist
{

WaitInquiry::WaitInquiry(QWidget *parent, const Kind &kind) : TfrmCZS010(parent), m_kind(kind)
{
    setObjectName(kind.objectName);
    setWindowTitle(kind.title);
    if (bbtExcel) bbtExcel->hide();
    buildPeriodField(panSearch);
    carryStartToEnd();
    buildMemberField(panSearch, waitlist::WaitMember);
    wedName = make<widgets::Edit>(panSearch, "wedName");
    wedName->setMaxLength(30);
    connect(sbtMember, &QToolButton::clicked, this, [this] { framework::runAction([this] { sbtMemberClick(); }); });
    connect(rgrGrid, &QAbstractItemView::doubleClicked, this,
            [this] { framework::runAction([this] { rgrGridDblClick(); }); });
    // Only the status column is coloured, and only on rows whose status is the cancel name; every
    // other cell gets an invalid QColor.
    rgrGrid->setCellColour([this](int row, int col) {
        if (col != rgrGrid->columnIndex(WaitInquiryStatusField)) return QColor();
        return rgrGrid->text(row, col) == waitlist::CancelledName ? WaitInquiryCancelledColour : QColor();
    });
}

// The layout is built here rather than in the constructor because addOwnFields is virtual, and a
// call from the constructor would not reach the descendant's override.
void WaitInquiry::FormShow()
{
    framework::FormBuilder form(searchFields);
    addPeriodField(form, m_kind.search.periodCaption);
    addOwnFields(form);
    form.field(QStringLiteral("회원명/No"), wedMember)
        .add(sbtMember)
        .add(wlbMember)
        .field(m_kind.search.nameCaption, wedName)
        .stretch();
    TfrmCZS010::FormShow();
    setPeriodDays(30);
}

void WaitInquiry::bbtSearchClick()
{
    const QString from = wmeFrom->unmaskedText(), to = wmeTo->unmaskedText();
    const auto fail = [this](const QString &message, QWidget *control) {
        ShowErrorBox(message);
        ErrFocus(control);
    };
    // Empty dates pass: the search then finds nothing.
    if (!from.isEmpty() && !IsValidDate8(from)) fail(m_kind.search.startMessage, wmeFrom);
    if (!to.isEmpty() && !IsValidDate8(to)) fail(m_kind.search.endMessage, wmeTo);
    // Both dates are 8-digit texts, so comparing the strings orders them as dates.
    if (!from.isEmpty() && !to.isEmpty() && from > to)
        fail(QStringLiteral("일자 기간을 정확히 입력하십시오."), wmeFrom);
    // A typed member number must have resolved to a name.
    if (!wedMember->text().trimmed().isEmpty() && wlbMember->text().isEmpty())
        fail(QStringLiteral("회원번호을(를) 정확히 입력하십시오."), wedMember);
    qryQuery.setSql(statement());
    qryQuery.setParam(QStringLiteral("AFROM"), from);
    qryQuery.setParam(QStringLiteral("ATO"), to);
    MemberFilter(*this, wedName).bind(qryQuery);
    bindOwn();
    TfrmCZS010::bbtSearchClick();
}

QString WaitInquiry::memberCondition() const
{
    // The member and name lines for a descendant's statement, built the same way as the filter
    // bound in bbtSearchClick.
    return MemberFilter(*this, wedName).conditions();
}

void WaitInquiry::edtExit(QWidget *control)
{
    TfrmCZS010::edtExit(control);
    memberFieldExit(control);
}

void WaitInquiry::sbtMemberClick()
{
    // The pick list is forced when sbtMember is the sender.
    lookupMember(sender() == sbtMember);
}

} // namespace waitlist
