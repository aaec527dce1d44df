/*
 * A screen of members' reservation notes, stored in CA040DT as rows with sequence zero. The search
 * filters by member, and by name and note text as contains-patterns. Adding a row fills it from
 * the member field when that field holds a full member number. Cancelling clears the search
 * fields. Rows are reached through rgrGridCols, whose enum names grid positions.
 */
#include "inquiry/CAI041.h"

#include "common/Utils.h"
#include "framework/kit/Builders.h"
#include "framework/kit/GridColumns.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QToolButton>

// Scoped and reached through the typed view, so that a member of the screen
// with the same name (the member field's MemberNo) cannot stand in for a column.
enum class TfrmCAI041::CAI041Col { MemberNo, KeySeq, ConsultCode, MemberName, StartDate = 7, EndDate = 8 };

namespace
{

// The hidden columns keep every field of the select list in the grid. That is why the enum's
// StartDate = 7 and EndDate = 8 land on INPUT_DATE and OUTPUT_DATE.
const QList<widgets::GridColumn> CAI041Columns{
    {.title = QStringLiteral("회원번호"), .fieldName = QStringLiteral("MEMBER_NO"), .width = 80, .readOnly = true},
    framework::hiddenColumn("순번", "KEY_SEQ"),
    framework::hiddenColumn("코드", "CONSULT_CODE"),
    {.title = QStringLiteral("회원명"), .fieldName = QStringLiteral("MEMBER_NAME"), .width = 70, .readOnly = true},
    framework::hiddenColumn("신청자", "APP_NAME"),
    framework::hiddenColumn("연락처1", "M_TEL1"),
    framework::hiddenColumn("연락처2", "M_TEL2"),
    {.title = QStringLiteral("시작일자"),
     .fieldName = QStringLiteral("INPUT_DATE"),
     .width = 70,
     .displayFormat = widgets::asStored(),
     .kind = widgets::CellKind::Date},
    {.title = QStringLiteral("종료일자"),
     .fieldName = QStringLiteral("OUTPUT_DATE"),
     .width = 70,
     .displayFormat = widgets::asStored(),
     .kind = widgets::CellKind::Date},
    {.title = QStringLiteral("회원예약 참고사항 내용"),
     .fieldName = QStringLiteral("INPUT_REMARK"),
     .width = 300,
     .maxLength = 100},
    framework::hiddenColumn("INPUT_ID", "INPUT_ID"),
    framework::hiddenColumn("OUTPUT_REMARK", "OUTPUT_REMARK"),
    framework::hiddenColumn("OUTPUT_ID", "OUTPUT_ID"),
    {.title = QStringLiteral("입력/변경자"), .fieldName = QStringLiteral("U_EMP_NAME"), .width = 70, .readOnly = true},
    {.title = QStringLiteral("입력/변경일시"), .fieldName = QStringLiteral("U_DATE"), .width = 130, .readOnly = true},
};

} // namespace

TfrmCAI041::TfrmCAI041(QWidget *parent) : ConsultBase(parent)
{
    using framework::make;
    setObjectName(QStringLiteral("frmCAI041"));
    setWindowTitle(QStringLiteral("회원 예약 메모"));
    wedMemberName = make<widgets::Edit>(panSearch, "wedMemberName");
    wedRemark = make<widgets::Edit>(panSearch, "wedRemark");
    framework::FormBuilder(searchFields)
        .field(QStringLiteral("회원번호"), wedMember)
        .add(sbtMember)
        .add(wlbMember)
        .field(QStringLiteral("회원명"), wedMemberName)
        .field(QStringLiteral("참고사항 내용"), wedRemark)
        .stretch();
    rgrGrid->setColumns(CAI041Columns);
}

void TfrmCAI041::bbtSearchClick()
{
    // The two patterns are always bound: a note without a name or a text is never listed.
    qryQuery.setSql(
        QStringLiteral("SELECT c.MEMBER_NO, c.KEY_SEQ, c.CONSULT_CODE, c.MEMBER_NAME, c.APP_NAME, c.M_TEL1,\n"
                       "       c.M_TEL2, c.INPUT_DATE, c.OUTPUT_DATE, c.INPUT_REMARK, c.INPUT_ID,\n"
                       "       c.OUTPUT_REMARK, c.OUTPUT_ID, z.EMP_NAME AS U_EMP_NAME, c.U_DATE\n"
                       "FROM CA040DT c\n"
                       "LEFT JOIN ZA010MS z ON z.EMP_NO = c.U_EMP_NO\n"
                       "WHERE c.KEY_SEQ = 0 AND c.MEMBER_NAME LIKE :member_name AND c.INPUT_REMARK LIKE :remark") +
        memberFilter(QStringLiteral("c.MEMBER_NO")));
    // An empty field binds "%%", which matches every value that is not null.
    qryQuery.setParam(QStringLiteral("member_name"), u'%' + wedMemberName->text() + u'%');
    qryQuery.setParam(QStringLiteral("remark"), u'%' + wedRemark->text() + u'%');
    bindMemberFilter(qryQuery);
    ConsultBase::bbtSearchClick();
}

void TfrmCAI041::bbtAddClick()
{
    ConsultBase::bbtAddClick();
    const int row = rgrGrid->currentRow();
    // Only a member number of exactly ten characters fills the row. A shorter entry leaves the new
    // row as the base added it.
    if (row < 0 || wedMember->text().size() != 10) return;
    QString today;
    today = GetToday();
    rgrGridCols.setValue(row, CAI041Col::MemberNo, wedMember->text());
    // A new note gets code 00, starts today and ends on 99991231, the latest eight-digit date.
    rgrGridCols.setValue(row, CAI041Col::ConsultCode, QStringLiteral("00"));
    // The name is taken from the member label beside the field, not looked up again.
    rgrGridCols.setValue(row, CAI041Col::MemberName, wlbMember->text());
    rgrGridCols.setValue(row, CAI041Col::StartDate, today);
    rgrGridCols.setValue(row, CAI041Col::EndDate, QStringLiteral("99991231"));
}

void TfrmCAI041::bbtCancelClick()
{
    // After the base cancel, the member field, its label and both pattern fields are emptied, so
    // the next search starts with no filter text.
    ConsultBase::bbtCancelClick();
    wedMember->clear();
    wlbMember->clear();
    wedMemberName->clear();
    wedRemark->clear();
}
