/*
 * Runs the group room block screen: it searches blocks by period and an optional event number, and
 * it lets the user edit only the automatic cancellation date. The public constructor delegates to
 * a protected one, which builds the search panel, the grid behaviour and the procedure name, and
 * then it installs this file's columns. A subclass can call that protected constructor with its
 * own name, title and columns, and can override selectPart and orderPart. bbtSearchClick joins
 * selectPart, the filters and orderPart into one statement before the base search runs it.
 * GridAfterPost rejects a cancellation date that falls after the checkout.
 */
#include "inquiry/CAI050.h"

#include "common/Formats.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Builders.h"
#include "framework/kit/GridColumns.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QAction>

// Every column built this way has readOnly set. The default empty format leaves displayFormat
// empty.
widgets::GridColumn inquiry::shown(const QString &title, const QString &field, int width, const QString &format)
{
    return {.title = title, .fieldName = field, .width = width, .displayFormat = format, .readOnly = true};
}

// The mask groups eight digits as 4-2-2 with dashes. It is shared by every read-only date column
// of the block lists.
widgets::GridColumn inquiry::shownDate(const QString &title, const QString &field, int width)
{
    return shown(title, field, width, QStringLiteral("####-##-##"));
}

namespace
{

using inquiry::shown;
using inquiry::shownDate;

// Grid fields are matched by fieldName to the statement's columns. APP_DATE is the only column
// here built without shown, so it keeps the default read-only setting and is declared as a Date
// cell for editing.
const QList<widgets::GridColumn> CAI050Columns{
    shown(QStringLiteral("EVENT_NO"), QStringLiteral("EVENT_NO"), 80),
    shown(QStringLiteral("EVENT_NAME"), QStringLiteral("EVENT_NAME"), 140),
    shown(QStringLiteral("순번"), QStringLiteral("SEQ_NO"), 40),
    shown(QStringLiteral("상태"), QStringLiteral("STATUS_CODE"), 40),
    framework::hiddenColumn("영업장명", "UPJANG_NAME", true),
    shownDate(QStringLiteral("체크인"), QStringLiteral("DATE_FROM"), 80),
    shownDate(QStringLiteral("체크아웃"), QStringLiteral("DATE_TO"), 80),
    shown(QStringLiteral("룸타입"), QStringLiteral("ROOM_TYPE"), 50),
    shown(QStringLiteral("숙박일"), QStringLiteral("NIGHTS"), 50),
    shown(QStringLiteral("객실수"), QStringLiteral("ROOM_CNT"), 50),
    shownDate(QStringLiteral("확정일자"), QStringLiteral("TASK_DATE"), 80),
    {.title = QStringLiteral("자동취소일자"),
     .fieldName = QStringLiteral("APP_DATE"),
     .width = 90,
     .kind = widgets::CellKind::Date},
    shown(QStringLiteral("금액"), QStringLiteral("SALE_AMT_TOT"), 90, QStringLiteral("#,##0")),
    shown(QStringLiteral("예약번호"), QStringLiteral("RSV_NO"), 80),
    shown(QStringLiteral("비 고"), QStringLiteral("REMARKS"), 200),
};

// The statement ends after its joins with a newline, so bbtSearchClick can append WHERE directly.
// The LEFT JOIN keeps blocks whose UPJANG_CODE has no match, and their UPJANG_NAME comes back
// null.
const QString CAI050Select = QStringLiteral(
    "SELECT m.EVENT_NO, m.EVENT_NAME, m.SEQ_NO, m.STATUS_CODE, j.UPJANG_NAME, m.DATE_FROM, m.DATE_TO, m.ROOM_TYPE,\n"
    "       m.NIGHTS, m.ROOM_CNT, m.TASK_DATE, m.APP_DATE, m.SALE_AMT_TOT, m.RSV_NO, m.REMARKS\n"
    "FROM CA080MS m\n"
    "LEFT JOIN JA010MS j ON j.UPJANG_CODE = m.UPJANG_CODE\n");

} // namespace

// The columns are set after delegating, so a subclass that calls the protected constructor
// installs only its own columns.
TfrmCAI050::TfrmCAI050(QWidget *parent)
    : TfrmCAI050(parent, QStringLiteral("frmCAI050"), QStringLiteral("단체예약블럭 관리"))
{
    rgrGrid->setColumns(CAI050Columns);
}

TfrmCAI050::TfrmCAI050(QWidget *parent, const QString &objectName, const QString &title) : TfrmCZI010(parent)
{
    using framework::make;
    setObjectName(objectName);
    setWindowTitle(title);
    buildPeriodField(panSearch);
    carryStartToEnd();
    // DigitEdit limits entry to at most 10 characters. Blank input means no event filter in
    // bbtSearchClick.
    wedEventNo = make<widgets::DigitEdit>(panSearch, "wedEventNo");
    wedEventNo->setMaxLength(10);
    framework::FormBuilder form(searchFields);
    addPeriodField(form, QStringLiteral("* 조회일자")).field(QStringLiteral("EVENT_NO"), wedEventNo).stretch();
    rgrGrid->setInsertOnDown(false); // blocks are only changed here
    withoutAddAndDelete();
    prcProc.setProcName(QStringLiteral("PR_CAI080_11"));
}

void TfrmCAI050::FormShow()
{
    TfrmCZI010::FormShow();
    setPeriodDays(30);
}

QString TfrmCAI050::selectPart() const
{
    return CAI050Select;
}

// Only a non-blank event number is rewritten, using ShortRsvNo of its trimmed text. A blank field
// is left as it is.
void TfrmCAI050::edtExit(QWidget *control)
{
    TfrmCZI010::edtExit(control);
    if (control == wedEventNo && !wedEventNo->text().trimmed().isEmpty())
        wedEventNo->setText(ShortRsvNo(wedEventNo->text().trimmed()));
}

void TfrmCAI050::bbtSearchClick()
{
    // The dates are read unmasked, so the parameters carry digits only.
    const QString from = wmeFrom->unmaskedText(), to = wmeTo->unmaskedText();
    const QString eventNo = wedEventNo->text().trimmed();
    checkPeriod(QStringLiteral("시작일자을(를) 정확히 입력하십시오."),
                QStringLiteral("종료일자을(를) 정확히 입력하십시오."));

    // Both ends of a block lie inside the period.
    QString sql = selectPart() + QStringLiteral("WHERE m.DATE_FROM >= :ADATE_FROM AND m.DATE_TO <= :ADATE_TO");
    // The placeholder and its parameter at 141 are added under the same condition, so AEVENT_NO is
    // never bound without the filter that uses it.
    if (!eventNo.isEmpty()) sql += QStringLiteral("\n  AND m.EVENT_NO = :AEVENT_NO");
    // orderPart is virtual, so a subclass's ordering follows the filters of this statement.
    qryQuery.setSql(sql + u'\n' + orderPart());
    qryQuery.setParam(QStringLiteral("ADATE_FROM"), from);
    qryQuery.setParam(QStringLiteral("ADATE_TO"), to);
    if (!eventNo.isEmpty()) qryQuery.setParam(QStringLiteral("AEVENT_NO"), eventNo);
    TfrmCZI010::bbtSearchClick();
}

void TfrmCAI050::GridAfterPost(widgets::Grid *grid, int row)
{
    // A block cancelled automatically is cancelled before its stay has ended.
    const QString cancel = grid->text(row, QStringLiteral("APP_DATE"));
    // IsValidDate8 keeps a blank or malformed date out of the comparison. Two eight-digit strings
    // compare character by character in the same order as their numbers.
    if (IsValidDate8(cancel) && cancel > grid->text(row, QStringLiteral("DATE_TO"))) {
        const int column = grid->columnIndex(QStringLiteral("APP_DATE"));
        ShowErrorBox(grid->column(column).title + EnterCorrectlyText);
        grid->setCurrentCell(row, column);
        ErrFocus(grid, column);
    }
    // The base post handling still runs after an error, with focus left on the offending cell.
    TfrmCZI010::GridAfterPost(grid, row);
}
