/*
 * Lists golf reservations whose entry stamp U_DATE falls between two date-and-time points,
 * optionally narrowed by status and reservation way. It builds its own date and time edits and
 * checks all four on search. The two ends are turned into the stored stamp form, so they compare
 * with U_DATE as text. The statement joins CAS026Select to GolfSearch's golfListFrom and takes
 * that module's bindings. Printing hands the same query to the CAP026 form, and double-clicking a
 * row opens its reservation entry.
 */
#include "inquiry/CAS026.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Jumps.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/ListPrint.h"
#include "framework/lookups/CodeLists.h"
#include "inquiry/CAP026.h"
#include "inquiry/GolfSearch.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <memory>

namespace
{

const QList<widgets::GridColumn> CAS026Columns{
    {.title = QStringLiteral("입력일시"), .fieldName = QStringLiteral("U_DATE"), .width = 100},
    {.title = QStringLiteral("입력자"), .fieldName = QStringLiteral("EMP_NAME"), .width = 60},
    {.title = QStringLiteral("예약번호"), .fieldName = QStringLiteral("RSV_NO"), .width = 70},
    {.title = QStringLiteral("회원번호"), .fieldName = QStringLiteral("MEMBER_NO"), .width = 80},
    {.title = QStringLiteral("회원명"), .fieldName = QStringLiteral("MEMBER_NAME"), .width = 70},
    {.title = QStringLiteral("내장객"), .fieldName = QStringLiteral("GUEST_NAME"), .width = 70},
    {.title = QStringLiteral("신청자"), .fieldName = QStringLiteral("ACCEPT_NAME"), .width = 70},
    {.title = QStringLiteral("전화번호"), .fieldName = QStringLiteral("GUEST_TEL_NO"), .width = 100},
    {.title = QStringLiteral("내장일자"), .fieldName = QStringLiteral("COME_DATE"), .width = 80},
    {.title = QStringLiteral("시간"), .fieldName = QStringLiteral("COME_TIME"), .width = 45},
    {.title = QStringLiteral("코스"), .fieldName = QStringLiteral("COURSE_CODE"), .width = 40},
    {.title = QStringLiteral("이용금액"),
     .fieldName = QStringLiteral("USE_AMT"),
     .width = 70,
     .alignment = Qt::AlignRight | Qt::AlignVCenter,
     .displayFormat = QStringLiteral("#,##0")},
    {.title = QStringLiteral("상태"), .fieldName = QStringLiteral("STATUS_CODE_NAME"), .width = 60},
    {.title = QStringLiteral("예약구분"), .fieldName = QStringLiteral("RSV_WAY_NAME"), .width = 70},
    {.title = QStringLiteral("참고사항"), .fieldName = QStringLiteral("REMARKS"), .width = 200},
};

// The fee comes from golfFeeColumn, as in the other golf lists. U_DATE is cut from its stored text
// to yy/mm/dd hh:mm.
const QString CAS026Select =
    QStringLiteral(
        "SELECT SUBSTR(c1.U_DATE, 3, 2) || '/' || SUBSTR(c1.U_DATE, 6, 2) || '/' || SUBSTR(c1.U_DATE, 9, 2) || ' '\n"
        "       || SUBSTR(c1.U_DATE, 12, 5) AS U_DATE, z.EMP_NAME, SUBSTR(c1.RSV_NO, 3, 8) AS RSV_NO, c1.MEMBER_NO,\n"
        "       b.MEMBER_NAME, c1.GUEST_NAME, c1.ACCEPT_NAME, FN_ZA010MS_04(c1.GUEST_TEL_NO) AS GUEST_TEL_NO,\n"
        "       SUBSTR(c1.COME_DATE, 1, 4) || '-' || SUBSTR(c1.COME_DATE, 5, 2) || '-' || SUBSTR(c1.COME_DATE, 7, 2)\n"
        "       AS COME_DATE,\n"
        "       SUBSTR(c1.COME_TIME, 1, 2) || ':' || SUBSTR(c1.COME_TIME, 3, 2) AS COME_TIME, c1.COURSE_CODE,\n"
        "       ") +
    inquiry::golfFeeColumn() +
    QStringLiteral(",\n"
                   "       s.DETAIL_NAME AS STATUS_CODE_NAME, w.DETAIL_NAME AS RSV_WAY_NAME,\n"
                   "       REPLACE(c1.REMARKS, :crlf, ' ') AS REMARKS\n");

// The stamp as stored ("yyyy-mm-dd hh:mm:ss") from a yyyymmdd date, an hhmm time and the seconds.
QString stamp(const QString &date8, const QString &hhmm, const char *seconds)
{
    // Expects an eight-digit date and a four-digit time, which the caller checks first; for
    // example, time "0930" with seconds "59" ends in " 09:30:59".
    return FormatDate8(date8) + u' ' + hhmm.left(2) + u':' + hhmm.mid(2, 2) + u':' + QLatin1String(seconds);
}

} // namespace

TfrmCAS026::TfrmCAS026(QWidget *parent) : PrintedList(parent)
{
    using framework::make;
    setObjectName(QStringLiteral("frmCAS026"));
    setWindowTitle(QStringLiteral("골프당일예약내역"));
    wmeFrom = make<widgets::MaskEdit>(panSearch, "wmeFrom");
    wlbFrom = make<widgets::Label>(panSearch, "wlbFrom");
    wmeFromTime = make<widgets::MaskEdit>(panSearch, "wmeFromTime");
    wmeFromTime->setMask(QStringLiteral("99:99"));
    wmeTo = make<widgets::MaskEdit>(panSearch, "wmeTo");
    wlbTo = make<widgets::Label>(panSearch, "wlbTo");
    wmeToTime = make<widgets::MaskEdit>(panSearch, "wmeToTime");
    wmeToTime->setMask(QStringLiteral("99:99"));
    carryStartToEnd();
    wcbStatus = make<widgets::CodeCombo>(panSearch, "wcbStatus");
    wcbRsvWay = make<widgets::CodeCombo>(panSearch, "wcbRsvWay");
    framework::FormBuilder(searchFields)
        .field(QStringLiteral("* 입력일시"), wmeFrom)
        .add(wlbFrom)
        .add(wmeFromTime)
        .field(QStringLiteral("~"), wmeTo)
        .add(wlbTo)
        .add(wmeToTime)
        .field(QStringLiteral("상태"), wcbStatus)
        .field(QStringLiteral("예약구분"), wcbRsvWay)
        .stretch();
    rgrGrid->setColumns(CAS026Columns);
    // The grid holds the eight-digit number, and that is what OpenRsvEntry receives.
    connect(rgrGrid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        framework::runAction([&] { OpenRsvEntry(rgrGrid->text(index.row(), QStringLiteral("RSV_NO"))); });
    });
}

void TfrmCAS026::FormShow()
{
    TfrmCZS010::FormShow();
    setPeriodDays(0);
    // These defaults make the window cover whole days, from 00:00 of the start date to 23:59 of
    // the end date.
    wmeFromTime->setText(QStringLiteral("0000"));
    wmeToTime->setText(QStringLiteral("2359"));
    // Both lists get an all entry; a box whose code is empty adds no filter line in the search.
    framework::fillCodes(wcbStatus, {.head = QStringLiteral("C0103"), .inUse = 10, .withAll = true});
    framework::fillCodes(wcbRsvWay, {.head = QStringLiteral("C0017"), .inUse = 1, .withAll = true});
}

void TfrmCAS026::bbtSearchClick()
{
    const QString from = wmeFrom->unmaskedText(), to = wmeTo->unmaskedText();
    const QString fromTime = wmeFromTime->unmaskedText(), toTime = wmeToTime->unmaskedText();
    // Reports the message and moves focus to the field; the checks run in panel order.
    const auto fail = [this](QWidget *control, const QString &message) {
        ShowErrorBox(message);
        ErrFocus(control);
    };
    if (!IsValidDate8(from)) fail(wmeFrom, QStringLiteral("시작일자을(를) 정확히 입력하십시오."));
    if (!IsValidHHMM(fromTime)) fail(wmeFromTime, QStringLiteral("시간을(를) 정확히 입력하십시오."));
    if (!IsValidDate8(to)) fail(wmeTo, QStringLiteral("종료일자을(를) 정확히 입력하십시오."));
    if (!IsValidHHMM(toTime)) fail(wmeToTime, QStringLiteral("시간을(를) 정확히 입력하십시오."));
    // Both keys are yyyymmdd followed by hhmm, twelve digits each, so text order equals time
    // order. For example, the same date with 1200 against 0900 fails.
    if (from + fromTime > to + toTime) fail(wmeFrom, QStringLiteral("일자 기간을 정확히 입력하십시오."));

    const QString status = wcbStatus->code(), way = wcbRsvWay->code();
    // The status set is fixed here, not taken from TfrmCAS020's statusFilter; a chosen status
    // narrows it further.
    QString sql = CAS026Select + inquiry::golfListFrom() +
                  QStringLiteral("\n  AND c1.U_DATE >= :stamp_from AND c1.U_DATE <= :stamp_to"
                                 "\n  AND c1.STATUS_CODE IN ('RR', 'RU', 'RC', 'NS')");
    if (!status.isEmpty()) sql += QStringLiteral("\n  AND c1.STATUS_CODE = :status_code");
    if (!way.isEmpty()) sql += QStringLiteral("\n  AND c1.RSV_WAY = :rsv_way");
    sql += u'\n'; // the spare line the inquiry base keeps for the title sort
    qryQuery.setSql(sql);
    // Binds the shared parameters of the golf statement once the statement is set.
    inquiry::bindGolfList(qryQuery);
    // The window in the stamp's own text form, so both sides compare alike.
    qryQuery.setParam(QStringLiteral("stamp_from"), stamp(from, fromTime, "01"));
    // The end bound's seconds of 59 let every stamp in the last minute count; the start bound uses
    // 01.
    qryQuery.setParam(QStringLiteral("stamp_to"), stamp(to, toTime, "59"));
    if (!status.isEmpty()) qryQuery.setParam(QStringLiteral("status_code"), status);
    if (!way.isEmpty()) qryQuery.setParam(QStringLiteral("rsv_way"), way);
    TfrmCZS010::bbtSearchClick();
}

void TfrmCAS026::printList(bool preview)
{
    preview ? TfrmZZS010::bbtPreviewClick() : TfrmZZS010::bbtPrintClick();
    // Formats a date edit and its time edit as yyyymmdd(hh:mm) for the condition line.
    const auto at = [](const widgets::MaskEdit *date, const widgets::MaskEdit *time) {
        const QString hhmm = time->unmaskedText();
        return date->unmaskedText() + u'(' + hhmm.left(2) + u':' + hhmm.mid(2, 2) + u')';
    };
    std::unique_ptr<TfrmCAP026, ClosePrintForm> form(new TfrmCAP026(shared::EmpNo, &qryQuery.database()));
    // The boxes' shown texts go into the condition, so an all choice prints as its item text.
    form->qrlCondition->caption = QStringLiteral("* 입력일시 : ") + at(wmeFrom, wmeFromTime) + QStringLiteral(" ~ ") +
                                  at(wmeTo, wmeToTime) + QStringLiteral(", 예약구분 : ") + wcbRsvWay->currentText() +
                                  QStringLiteral(", 상태 : ") + wcbStatus->currentText();
    framework::listprint::runListPrint(*form, qryQuery, PdfPath, preview);
}
