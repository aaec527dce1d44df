/*
 * Lists the group events that overlap a date period together with their confirmed room lines,
 * optionally for one group and one event, and prints them through TfrmCAP100. The group and event
 * edits each have a lookup button and a name label. lookup resolves either one, passing "40" for
 * the group edit and "41" for the event edit, when the user leaves the edit or presses the button.
 * bbtSearchClick checks the period, builds the SQL with just the filters that have values and
 * binds their parameters before the TfrmCZS010 search runs it. Double-clicking a row opens the
 * reservation entry for its shortened RSV_NO.
 */
#include "inquiry/CAS100.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Jumps.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Alignments.h"
#include "framework/kit/Builders.h"
#include "framework/kit/ListPrint.h"
#include "framework/lookups/Lookups.h"
#include "inquiry/CAP100.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QToolButton>

#include <memory>

namespace
{

using framework::align::Right;

const QList<widgets::GridColumn> CAS100Columns{
    {.title = QStringLiteral("단체번호"), .fieldName = QStringLiteral("MEMBER_NO"), .width = 80},
    {.title = QStringLiteral("단체명"), .fieldName = QStringLiteral("MEMBER_NAME"), .width = 120},
    {.title = QStringLiteral("행사시작"), .fieldName = QStringLiteral("DATE_FROM"), .width = 80},
    {.title = QStringLiteral("행사종료"), .fieldName = QStringLiteral("DATE_TO"), .width = 80},
    {.title = QStringLiteral("접수일자"), .fieldName = QStringLiteral("ACCEPT_DATE"), .width = 80},
    {.title = QStringLiteral("확정일자"), .fieldName = QStringLiteral("CONFIRM_DATE"), .width = 80},
    {.title = QStringLiteral("취소일자"), .fieldName = QStringLiteral("CANCEL_DATE"), .width = 80},
    {.title = QStringLiteral("연회번호"), .fieldName = QStringLiteral("EVENT_NO"), .width = 80},
    {.title = QStringLiteral("연회명"), .fieldName = QStringLiteral("EVENT_NAME"), .width = 140},
    {.title = QStringLiteral("예약번호"), .fieldName = QStringLiteral("RSV_NO"), .width = 70},
    {.title = QStringLiteral("순번"), .fieldName = QStringLiteral("KEY_SEQ"), .width = 40},
    {.title = QStringLiteral("입실일자"),
     .fieldName = QStringLiteral("CHECKIN_DATE"),
     .width = 80,
     .displayFormat = QStringLiteral("####-##-##")},
    {.title = QStringLiteral("박수"), .fieldName = QStringLiteral("NIGHTS"), .width = 40, .alignment = Right},
    {.title = QStringLiteral("유형"), .fieldName = QStringLiteral("ROOM_TYPE"), .width = 40},
    {.title = QStringLiteral("객실수"), .fieldName = QStringLiteral("ROOM_CNT"), .width = 50, .alignment = Right},
    {.title = QStringLiteral("주중요금"),
     .fieldName = QStringLiteral("SALE_AMT"),
     .width = 80,
     .alignment = Right,
     .displayFormat = QStringLiteral("#,##0")},
    {.title = QStringLiteral("주말요금"),
     .fieldName = QStringLiteral("SALE_AMT_WEEKEND"),
     .width = 80,
     .alignment = Right,
     .displayFormat = QStringLiteral("#,##0")},
    {.title = QStringLiteral("담당자"), .fieldName = QStringLiteral("CUST_EMP_NAME"), .width = 70},
    {.title = QStringLiteral("비고"), .fieldName = QStringLiteral("REMARKS"), .width = 200},
};

// A stored yyyymmdd as yyyy-mm-dd (empty stays empty on both engines).
QString dashed(const char *column)
{
    const QString c = QString::fromLatin1(column);
    // %1 appears three times, and arg replaces each one with the same column name.
    return QStringLiteral("SUBSTR(%1, 1, 4) || '-' || SUBSTR(%1, 5, 2) || '-' || SUBSTR(%1, 7, 2)").arg(c);
}

QString select()
{
    // The five event dates are dashed in SQL, so they reach the grid already formatted, unlike
    // CHECKIN_DATE, which uses a display mask. Only room lines with STATUS_CODE 'Y' and a matching
    // BB010MS member are listed. RSV_NO is cut to eight characters starting at the third. The
    // WHERE keeps every event that overlaps the period, so an event starting before date_from
    // still counts when it ends on or after it.
    return QStringLiteral("SELECT f1.MEMBER_NO, b.MEMBER_NAME, ") + dashed("f1.DATE_FROM") +
           QStringLiteral(" AS DATE_FROM,\n       ") + dashed("f1.DATE_TO") + QStringLiteral(" AS DATE_TO, ") +
           dashed("f1.ACCEPT_DATE") + QStringLiteral(" AS ACCEPT_DATE,\n       ") + dashed("f1.CONFIRM_DATE") +
           QStringLiteral(" AS CONFIRM_DATE, ") + dashed("f1.CANCEL_DATE") +
           QStringLiteral(
               " AS CANCEL_DATE,\n"
               "       f2.EVENT_NO, f1.EVENT_NAME, SUBSTR(f2.RSV_NO, 3, 8) AS RSV_NO, f2.KEY_SEQ, f2.CHECKIN_DATE,\n"
               "       f2.NIGHTS, f2.ROOM_TYPE, f2.ROOM_CNT, f2.SALE_AMT, f2.SALE_AMT_WEEKEND, f1.CUST_EMP_NAME,\n"
               "       f1.REMARKS\n"
               "FROM FA010MS f1\n"
               "JOIN FA011MS f2 ON f2.EVENT_NO = f1.EVENT_NO AND f2.STATUS_CODE = 'Y'\n"
               "JOIN BB010MS b ON b.MEMBER_NO = f1.MEMBER_NO\n"
               "WHERE f1.DATE_FROM <= :date_to AND f1.DATE_TO >= :date_from");
}

} // namespace

TfrmCAS100::TfrmCAS100(QWidget *parent) : PrintedList(parent)
{
    using framework::make;
    setObjectName(QStringLiteral("frmCAS100"));
    setWindowTitle(QStringLiteral("단체 예약 현황"));
    buildPeriodField(panSearch);
    wedGroup = make<widgets::Edit>(panSearch, "wedGroup");
    sbtGroup = make<QToolButton>(panSearch, "sbtGroup");
    wlbGroup = make<widgets::Label>(panSearch, "wlbGroup");
    wedEvent = make<widgets::Edit>(panSearch, "wedEvent");
    sbtEvent = make<QToolButton>(panSearch, "sbtEvent");
    wlbEvent = make<widgets::Label>(panSearch, "wlbEvent");
    for (QToolButton *button : {sbtGroup, sbtEvent})
        button->setText(QStringLiteral("..."));
    framework::FormBuilder form(searchFields);
    addPeriodField(form, QStringLiteral("* 행사일자"))
        .field(QStringLiteral("단체"), wedGroup)
        .add(sbtGroup)
        .add(wlbGroup)
        .field(QStringLiteral("연회"), wedEvent)
        .add(sbtEvent)
        .add(wlbEvent)
        .stretch();
    rgrGrid->setColumns(CAS100Columns);
    connect(sbtGroup, &QToolButton::clicked, this, [this] { framework::runAction([this] { sbtGroupClick(); }); });
    connect(sbtEvent, &QToolButton::clicked, this, [this] { framework::runAction([this] { sbtEventClick(); }); });
    connect(rgrGrid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        // The RSV_NO column is found by name, so the double-click does not depend on the column
        // order.
        framework::runAction(
            [&] { OpenRsvEntry(rgrGrid->text(index.row(), rgrGrid->columnIndex(QStringLiteral("RSV_NO")))); });
    });
}

void TfrmCAS100::FormShow()
{
    TfrmCZS010::FormShow();
    setPeriodDays(30);
}

void TfrmCAS100::lookup(widgets::Edit *field, widgets::Label *name, const QString &group, bool force)
{
    // A filled name label marks the field as resolved, so neither leaving the edit nor pressing
    // the button looks it up again.
    if (!name->text().isEmpty()) return;
    QString memberNo, memberName;
    LookupGroupMember(field->text(), group, memberNo, memberName, force);
    // When no name comes back, the edit and the label are left as they were.
    if (memberName.isEmpty()) return;
    // On a match, the edit takes the number LookupGroupMember returned, which can differ from the
    // typed text, and the label takes the name.
    field->setText(memberNo);
    name->setText(memberName);
}

void TfrmCAS100::edtExit(QWidget *control)
{
    TfrmCZS010::edtExit(control);
    // force is false when the user leaves an edit and true when a button is pressed.
    if (control == wedGroup) lookup(wedGroup, wlbGroup, QStringLiteral("40"), false);
    if (control == wedEvent) lookup(wedEvent, wlbEvent, QStringLiteral("41"), false);
}

void TfrmCAS100::sbtGroupClick()
{
    lookup(wedGroup, wlbGroup, QStringLiteral("40"), true);
}

void TfrmCAS100::sbtEventClick()
{
    lookup(wedEvent, wlbEvent, QStringLiteral("41"), true);
}

void TfrmCAS100::bbtSearchClick()
{
    const QString from = wmeFrom->unmaskedText(), to = wmeTo->unmaskedText();
    // The dates are read before checkPeriod runs and are bound as read, without mask characters.
    checkPeriod(QStringLiteral("시작일자을(를) 정확히 입력하십시오."),
                QStringLiteral("종료일자을(를) 정확히 입력하십시오."));

    // Both filters use the trimmed edit text; after a successful lookup, that text is the number
    // the lookup wrote back.
    const QString group = wedGroup->text().trimmed(), event = wedEvent->text().trimmed();
    QString sql = select();
    // Each filter is added together with its parameter, and only for a non-empty edit, so the SQL
    // never names a parameter that is left unbound.
    if (!group.isEmpty()) sql += QStringLiteral("\n  AND f1.MEMBER_NO = :member_no");
    if (!event.isEmpty()) sql += QStringLiteral("\n  AND f1.EVENT_NO = :event_no");
    sql += u'\n'; // the spare line the inquiry base keeps for the title sort
    qryQuery.setSql(sql);
    qryQuery.setParam(QStringLiteral("date_from"), from);
    qryQuery.setParam(QStringLiteral("date_to"), to);
    if (!group.isEmpty()) qryQuery.setParam(QStringLiteral("member_no"), group);
    if (!event.isEmpty()) qryQuery.setParam(QStringLiteral("event_no"), event);
    TfrmCZS010::bbtSearchClick();
}

void TfrmCAS100::printList(bool preview)
{
    // The base print or preview action runs before the list print form is built.
    preview ? TfrmZZS010::bbtPreviewClick() : TfrmZZS010::bbtPrintClick();
    // ClosePrintForm closes the form when it leaves scope, also if runListPrint throws.
    // runListPrint is handed the current qryQuery, so the print follows the last search.
    std::unique_ptr<TfrmCAP100, ClosePrintForm> form(new TfrmCAP100(shared::EmpNo, &qryQuery.database()));
    framework::listprint::runListPrint(*form, qryQuery, PdfPath, preview);
}
