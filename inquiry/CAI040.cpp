/*
 * A consultation log of members: it searches CA040DT rows with a positive sequence by member,
 * intake period and consultation code, and edits them in a grid where a typed member number brings
 * in the member's name. The statement gains one line for each filled filter and binds only the
 * parameters of the lines it added, then the base search runs. Showing the form sets a thirty-day
 * period, the weekday labels and the code list with an "all" entry. Posting a row refuses a
 * handled date that falls before the intake date, then runs the base post.
 */
#include "inquiry/CAI040.h"

#include "common/Formats.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/lookups/CodeLists.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QToolButton>

namespace
{

// The lookup statements take the cell's text as :key. The consultation code's statement is limited
// to head C0016, the same head FormShow uses to fill the search combo.
const QList<widgets::GridColumn> CAI040Columns{
    {.title = QStringLiteral("회원번호"),
     .fieldName = QStringLiteral("MEMBER_NO"),
     .width = 80,
     .maxLength = 10,
     .kind = widgets::CellKind::Key,
     .lookup = QStringLiteral("SELECT MEMBER_NO FROM BB010MS WHERE MEMBER_NO = :key")},
    {.title = QStringLiteral("순번"), .fieldName = QStringLiteral("KEY_SEQ"), .width = 40, .readOnly = true},
    {.title = QStringLiteral("코드"),
     .fieldName = QStringLiteral("CONSULT_CODE"),
     .width = 40,
     .kind = widgets::CellKind::Code,
     .lookup = QStringLiteral("SELECT DETAIL FROM ZX010MS WHERE HEAD = 'C0016' AND DETAIL = :key")},
    {.title = QStringLiteral("회원명"), .fieldName = QStringLiteral("MEMBER_NAME"), .width = 70},
    {.title = QStringLiteral("신청자"), .fieldName = QStringLiteral("APP_NAME"), .width = 70},
    {.title = QStringLiteral("연락처1"), .fieldName = QStringLiteral("M_TEL1"), .width = 90},
    {.title = QStringLiteral("연락처2"), .fieldName = QStringLiteral("M_TEL2"), .width = 90},
    {.title = QStringLiteral("접수일자"),
     .fieldName = QStringLiteral("INPUT_DATE"),
     .width = 70,
     .displayFormat = widgets::asStored(),
     .kind = widgets::CellKind::Date},
    {.title = QStringLiteral("상담내용"), .fieldName = QStringLiteral("INPUT_REMARK"), .width = 200, .maxLength = 100},
    {.title = QStringLiteral("상담자"), .fieldName = QStringLiteral("INPUT_ID"), .width = 60},
    {.title = QStringLiteral("처리일자"),
     .fieldName = QStringLiteral("OUTPUT_DATE"),
     .width = 70,
     .displayFormat = widgets::asStored(),
     .kind = widgets::CellKind::Date},
    {.title = QStringLiteral("처리내용"), .fieldName = QStringLiteral("OUTPUT_REMARK"), .width = 200, .maxLength = 100},
    {.title = QStringLiteral("처리자"), .fieldName = QStringLiteral("OUTPUT_ID"), .width = 60},
    {.title = QStringLiteral("입력시간"), .fieldName = QStringLiteral("U_DATE"), .width = 130, .readOnly = true},
};

} // namespace

TfrmCAI040::TfrmCAI040(QWidget *parent) : ConsultBase(parent)
{
    using framework::make;
    setObjectName(QStringLiteral("frmCAI040"));
    setWindowTitle(QStringLiteral("회원 상담 내역"));
    buildPeriodField(panSearch);
    wcbConsultCode = make<widgets::CodeCombo>(panSearch, "wcbConsultCode");
    auto *hint = make<widgets::Label>(panSearch, "lblDateHint");
    hint->setText(QStringLiteral("일자 입력은 20070101 형식으로 입력하시기 바랍니다."));
    framework::FormBuilder form(searchFields);
    form.field(QStringLiteral("회원번호"), wedMember).add(sbtMember).add(wlbMember);
    addPeriodField(form, QStringLiteral("접수일자"))
        .field(QStringLiteral("상담코드"), wcbConsultCode)
        .add(hint)
        .stretch();
    rgrGrid->setColumns(CAI040Columns);
    // Every value change calls memberNoChanged, which acts only on the member number column.
    framework::onSignal(rgrGrid, &widgets::Grid::valueChanged, this,
                        [this](int row, int column) { memberNoChanged(row, column); });
}

// A member number typed into a row brings the member's name with it.
void TfrmCAI040::memberNoChanged(int row, int column)
{
    if (column != rgrGrid->columnIndex(QStringLiteral("MEMBER_NO"))) return;
    // A separate query on the screen's database leaves qryQuery, which feeds the grid, untouched.
    db::Query q(qryQuery.database(), QStringLiteral("SELECT MEMBER_NAME FROM BB010MS WHERE MEMBER_NO = :M"));
    q.setParam(QStringLiteral("M"), rgrGrid->text(row, QStringLiteral("MEMBER_NO")).trimmed());
    q.open();
    // An unknown member number leaves the name cell as it was instead of clearing it.
    if (!q.eof()) rgrGrid->setValue(row, QStringLiteral("MEMBER_NAME"), q.asString(QStringLiteral("MEMBER_NAME")));
    q.close();
}

void TfrmCAI040::FormShow()
{
    ConsultBase::FormShow();
    setPeriodDays(30);
    // The weekday labels follow the period set on the line before, read from its unmasked eight
    // digits.
    wlbFrom->setText(GetWeekdayName(wmeFrom->unmaskedText()));
    wlbTo->setText(GetWeekdayName(wmeTo->unmaskedText()));
    framework::fillCodes(wcbConsultCode, {.head = QStringLiteral("C0016"), .inUse = 1, .withAll = true});
}

void TfrmCAI040::bbtSearchClick()
{
    const QString from = wmeFrom->unmaskedText();
    const QString to = wmeTo->unmaskedText();
    const QString code = wcbConsultCode->code();
    QString sql = QStringLiteral(
        "SELECT MEMBER_NO, KEY_SEQ, CONSULT_CODE, MEMBER_NAME, APP_NAME, M_TEL1, M_TEL2, INPUT_DATE, INPUT_REMARK,\n"
        "       INPUT_ID, OUTPUT_DATE, OUTPUT_REMARK, OUTPUT_ID, U_DATE\n"
        "FROM CA040DT\n"
        "WHERE MEMBER_NO LIKE '00%' AND KEY_SEQ > 0");
    // Each filter appends its line before the statement is set and binds its parameter afterwards.
    // An empty field adds neither, so no unbound parameter is left. For example, a from date of
    // 20070101 with the to date and code left empty adds only INPUT_DATE >= :date_from.
    sql += memberFilter(QStringLiteral("MEMBER_NO"));
    if (!from.isEmpty()) sql += QStringLiteral("\n  AND INPUT_DATE >= :date_from");
    if (!to.isEmpty()) sql += QStringLiteral("\n  AND INPUT_DATE <= :date_to");
    if (!code.isEmpty()) sql += QStringLiteral("\n  AND CONSULT_CODE = :consult_code");
    qryQuery.setSql(sql);
    bindMemberFilter(qryQuery);
    if (!from.isEmpty()) qryQuery.setParam(QStringLiteral("date_from"), from);
    if (!to.isEmpty()) qryQuery.setParam(QStringLiteral("date_to"), to);
    if (!code.isEmpty()) qryQuery.setParam(QStringLiteral("consult_code"), code);
    ConsultBase::bbtSearchClick();
}

void TfrmCAI040::GridAfterPost(widgets::Grid *grid, int row)
{
    // A request is handled on or after the day it was taken.
    const QString taken = grid->text(row, QStringLiteral("INPUT_DATE"));
    const QString handled = grid->text(row, QStringLiteral("OUTPUT_DATE"));
    // The two dates are compared only when both are valid eight-digit dates, and they are compared
    // as strings. For example, a handled date of 20070105 sorts below an intake date of 20070110,
    // so that row is refused. An empty or partial date passes.
    if (IsValidDate8(taken) && IsValidDate8(handled) && handled < taken) {
        const int column = grid->columnIndex(QStringLiteral("OUTPUT_DATE"));
        ShowErrorBox(grid->column(column).title + EnterCorrectlyText);
        grid->setCurrentCell(row, column);
        ErrFocus(grid, column);
    }
    // The base post runs even after the error, with focus already moved to the handled date.
    ConsultBase::GridAfterPost(grid, row);
}
