/*
 * Lists the logged history rows of one group member's room blocks in a date period, optionally for
 * one hotel. The constructor builds the search panel and wires the member button and the hotel
 * combo. It also wires double-click on a row, which opens the reservation entry for that row's
 * EVENT_NO. FormShow sets the default period and fills the hotel and room-type combos, and edtExit
 * and sbtMemberClick resolve the member field. bbtSearchClick checks the conditions and binds the
 * member number as the query's event number before the TfrmCZS010 search runs it.
 */
#include "inquiry/CAS051.h"

#include "common/Formats.h"
#include "common/Jumps.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/lookups/CodeLists.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QPushButton>
#include <QToolButton>

namespace
{

// Display mask shared by every date column of the grid.
const QString CAS051Date = QStringLiteral("####-##-##");
// Whole amounts with thousands separators, used for the three fare columns.
const QString Money = QStringLiteral("#,##0");

const QList<widgets::GridColumn> CAS051Columns{
    {.title = QStringLiteral("EVENT_NO"), .fieldName = QStringLiteral("EVENT_NO"), .width = 70},
    {.title = QStringLiteral("SEQ_NO"), .fieldName = QStringLiteral("SEQ_NO"), .width = 50},
    {.title = QStringLiteral("KEY_SEQ"), .fieldName = QStringLiteral("KEY_SEQ"), .width = 50},
    {.title = QStringLiteral("STATUS_CODE"), .fieldName = QStringLiteral("STATUS_CODE"), .width = 50},
    {.title = QStringLiteral("EVENT_NAME"), .fieldName = QStringLiteral("EVENT_NAME"), .width = 140},
    {.title = QStringLiteral("룸타입"), .fieldName = QStringLiteral("ROOM_TYPE"), .width = 50},
    {.title = QStringLiteral("DATE_FROM"),
     .fieldName = QStringLiteral("DATE_FROM"),
     .width = 80,
     .displayFormat = CAS051Date},
    {.title = QStringLiteral("DATE_TO"),
     .fieldName = QStringLiteral("DATE_TO"),
     .width = 80,
     .displayFormat = CAS051Date},
    {.title = QStringLiteral("적용일자"),
     .fieldName = QStringLiteral("TASK_DATE"),
     .width = 80,
     .displayFormat = CAS051Date},
    // A date: shown as one, not with thousands separators.
    {.title = QStringLiteral("자동취소일자"),
     .fieldName = QStringLiteral("APP_DATE"),
     .width = 90,
     .displayFormat = CAS051Date},
    {.title = QStringLiteral("CANCEL_DATE"),
     .fieldName = QStringLiteral("CANCEL_DATE"),
     .width = 80,
     .displayFormat = CAS051Date},
    {.title = QStringLiteral("CANCEL_YN"), .fieldName = QStringLiteral("CANCEL_YN"), .width = 50},
    {.title = QStringLiteral("주중요금"),
     .fieldName = QStringLiteral("SALE_AMT_WEEKDAYS"),
     .width = 80,
     .alignment = Qt::AlignRight | Qt::AlignVCenter,
     .displayFormat = Money},
    {.title = QStringLiteral("주말요금"),
     .fieldName = QStringLiteral("SALE_AMT_WEEKEND"),
     .width = 80,
     .alignment = Qt::AlignRight | Qt::AlignVCenter,
     .displayFormat = Money},
    {.title = QStringLiteral("총요금"),
     .fieldName = QStringLiteral("SALE_AMT_TOT"),
     .width = 90,
     .alignment = Qt::AlignRight | Qt::AlignVCenter,
     .displayFormat = Money},
    {.title = QStringLiteral("참고사항"), .fieldName = QStringLiteral("REMARKS"), .width = 200},
    {.title = QStringLiteral("입력일"), .fieldName = QStringLiteral("U_DATE"), .width = 130},
    {.title = QStringLiteral("입력자"), .fieldName = QStringLiteral("U_EMP_NO"), .width = 60},
};

// EVENT_NO is cut to eight characters starting at the third. Each CRLF in REMARKS becomes a space,
// so a row stays on one line. Rows with KEY_SEQ 0 or below are left out, and a block is kept only
// when it starts after date_from and ends on or before date_to.
const QString CAS051Select = QStringLiteral(
    "SELECT SUBSTR(h.EVENT_NO, 3, 8) AS EVENT_NO, h.SEQ_NO, h.KEY_SEQ, h.STATUS_CODE, h.EVENT_NAME, h.ROOM_TYPE,\n"
    "       h.DATE_FROM, h.DATE_TO, h.TASK_DATE, h.APP_DATE, h.CANCEL_DATE, h.CANCEL_YN, h.SALE_AMT_WEEKDAYS,\n"
    "       h.SALE_AMT_WEEKEND, h.SALE_AMT_TOT, REPLACE(h.REMARKS, :crlf, ' ') AS REMARKS, h.U_DATE, h.U_EMP_NO\n"
    "FROM CA080MH h\n"
    "WHERE h.EVENT_NO = :event_no AND h.KEY_SEQ > 0 AND h.DATE_FROM > :date_from AND h.DATE_TO <= :date_to");

} // namespace

TfrmCAS051::TfrmCAS051(QWidget *parent) : TfrmCZS010(parent)
{
    using framework::make;
    setObjectName(QStringLiteral("frmCAS051"));
    setWindowTitle(QStringLiteral("단체별 블럭 HISTORY"));
    buildPeriodField(panSearch);
    wcbUpjang = make<widgets::CodeCombo>(panSearch, "wcbUpjang");
    wcbRoomType = make<widgets::CodeCombo>(panSearch, "wcbRoomType");
    buildMemberField(panSearch);
    wedRsvNo = make<widgets::Edit>(panSearch, "wedRsvNo");
    wedGuestName = make<widgets::Edit>(panSearch, "wedGuestName");
    framework::FormBuilder form(searchFields);
    // addPeriodField returns the builder, so the hotel and room-type combos follow the period on
    // its line until row() starts the member line.
    addPeriodField(form, QStringLiteral("* 입실/유숙"))
        .field(QStringLiteral("호텔구분"), wcbUpjang)
        .add(wcbRoomType)
        .row()
        .field(QStringLiteral("회원명/No"), wedMember)
        .add(sbtMember)
        .add(wlbMember)
        .field(QStringLiteral("예약번호"), wedRsvNo)
        .field(QStringLiteral("투숙객"), wedGuestName)
        .stretch();
    rgrGrid->setColumns(CAS051Columns);
    // The print form this list could hand its rows to has other columns: no print here.
    bbtPrint->hide();
    bbtPreview->hide();
    connect(sbtMember, &QToolButton::clicked, this, [this] { framework::runAction([this] { sbtMemberClick(); }); });
    // QComboBox emits activated only on a user's choice, not when fillHotels refills the combo.
    connect(wcbUpjang, &QComboBox::activated, this, [this] { framework::runAction([this] { wcbUpjangChange(); }); });
    connect(rgrGrid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        // The value passed on is the shortened EVENT_NO produced by the select.
        framework::runAction([&] { OpenRsvEntry(rgrGrid->text(index.row(), QStringLiteral("EVENT_NO"))); });
    });
}

void TfrmCAS051::FormShow()
{
    TfrmCZS010::FormShow();
    setPeriodDays(30);
    framework::fillHotels(wcbUpjang, {.withAll = true, .byCode = true});
    // Called directly so that the room types match the hotel list just filled, because no
    // activated signal fires for that fill.
    wcbUpjangChange();
}

void TfrmCAS051::wcbUpjangChange()
{
    // Room types are reloaded for the chosen hotel code, with the all entry included.
    framework::fillRoomTypes(wcbRoomType, {.upjangCode = wcbUpjang->code(), .withAll = true});
}

void TfrmCAS051::edtExit(QWidget *control)
{
    TfrmCZS010::edtExit(control);
    if (control != wedMember) return;
    // The typed number is expanded first, and it is looked up only while the name label is still
    // empty, so a member already resolved is not looked up again.
    wedMember->setText(ExpandMemberNo(wedMember->text()));
    if (wlbMember->text().isEmpty() && !wedMember->text().trimmed().isEmpty()) lookupMember(wedMember->text(), false);
}

void TfrmCAS051::sbtMemberClick()
{
    lookupMember(wedMember->text(), true);
}

void TfrmCAS051::bbtSearchClick()
{
    // The period is read before the checks and bound as read, without mask characters.
    const QString from = wmeFrom->unmaskedText(), to = wmeTo->unmaskedText();
    const auto fail = [this](QWidget *control, const QString &message) {
        ShowErrorBox(message);
        ErrFocus(control);
    };
    // checkPeriod takes one message for each end of the period; both messages here name the
    // check-in date.
    checkPeriod(QStringLiteral("입실일자을(를) 정확히 입력하십시오."),
                QStringLiteral("입실일자을(를) 정확히 입력하십시오."));
    const QString memberMessage = QStringLiteral("회원번호을(를) 정확히 입력하십시오.");
    // A member number whose name label is still empty was typed but never resolved.
    if (!wedMember->text().trimmed().isEmpty() && wlbMember->text().isEmpty()) fail(wedMember, memberMessage);
    const QString rsvNo = wedRsvNo->text().trimmed();
    // A reservation number, when one is given, must be all digits.
    if (!rsvNo.isEmpty() && !IsAllDigits(rsvNo)) fail(wedRsvNo, QStringLiteral("예약번호을(를) 정확히 입력하십시오."));
    // The list is one group member's: without one there is nothing to ask for.
    if (wedMember->text().trimmed().isEmpty()) fail(wedMember, memberMessage);

    const QString upjang = wcbUpjang->code();
    QString sql = CAS051Select;
    // The hotel filter and its parameter are added only for a non-empty hotel code.
    if (!upjang.isEmpty()) sql += QStringLiteral("\n  AND h.UPJANG_CODE = :upjang_code");
    sql += u'\n'; // the spare line the inquiry base keeps for the title sort
    qryQuery.setSql(sql);
    // The CRLF that REMARKS has stripped is bound as a parameter rather than written into the SQL
    // text.
    qryQuery.setParam(QStringLiteral("crlf"), QStringLiteral("\r\n"));
    // MainMemberNo fills :event_no, not the edit's text.
    qryQuery.setParam(QStringLiteral("event_no"), MainMemberNo);
    qryQuery.setParam(QStringLiteral("date_from"), from);
    qryQuery.setParam(QStringLiteral("date_to"), to);
    if (!upjang.isEmpty()) qryQuery.setParam(QStringLiteral("upjang_code"), upjang);
    TfrmCZS010::bbtSearchClick();
}
