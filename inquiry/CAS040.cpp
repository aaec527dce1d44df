/*
 * Lists the tee slots of a date period, optionally for one course, each with its status name and a
 * remark built from its last change time and editor. It reuses the TfrmCAS028 search form and
 * hides the conditions and print buttons it does not use, keeping the period and the course.
 * bbtSearchClick runs the inherited checks, then builds the SQL with only the filters that have
 * values. It binds the matching parameters before the TfrmCZS010 search runs it.
 */
#include "inquiry/CAS040.h"

#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace
{

const QList<widgets::GridColumn> CAS040Columns{
    {.title = QStringLiteral("내장일자"),
     .fieldName = QStringLiteral("USE_DATE"),
     .width = 80,
     .displayFormat = QStringLiteral("9999-99-99")},
    {.title = QStringLiteral("시간"),
     .fieldName = QStringLiteral("TEE_TIME"),
     .width = 45,
     .displayFormat = QStringLiteral("99:99")},
    {.title = QStringLiteral("코스"), .fieldName = QStringLiteral("COURSE_CODE"), .width = 40},
    {.title = QStringLiteral("부"), .fieldName = QStringLiteral("BU_CODE"), .width = 30},
    {.title = QStringLiteral("상태코드"), .fieldName = QStringLiteral("STATUS_CODE"), .width = 60},
    {.title = QStringLiteral("상태코드명"), .fieldName = QStringLiteral("STATUS_CODE_NAME"), .width = 80},
    {.title = QStringLiteral("참고사항"), .fieldName = QStringLiteral("REMARKS"), .width = 160},
};

// A slot is listed only when its last editor has a user row. The last line
// is the ORDER BY slot the title sort replaces.
const QString CAS040Select = QStringLiteral(
    "SELECT t.USE_DATE, t.TEE_TIME, t.COURSE_CODE, t.BU_CODE, t.STATUS_CODE, s.DETAIL_NAME AS STATUS_CODE_NAME,\n"
    "       SUBSTR(t.U_DATE, 6, 2) || '/' || SUBSTR(t.U_DATE, 9, 2) || ' ' || SUBSTR(t.U_DATE, 12, 5) || ' '\n"
    "       || z.EMP_NAME AS REMARKS\n"
    "FROM CX032MS t\n"
    "JOIN ZA010MS z ON z.EMP_NO = t.U_EMP_NO\n"
    "LEFT JOIN ZX010MS s ON s.HEAD = 'C0103' AND s.DETAIL = t.STATUS_CODE\n"
    "WHERE t.USE_DATE >= :date_from AND t.USE_DATE <= :date_to");

} // namespace

TfrmCAS040::TfrmCAS040(QWidget *parent) : TfrmCAS028(parent, QStringLiteral("frmCAS040"))
{
    rgrGrid->setColumns(CAS040Columns);
    // The same list drives both hiding steps: each widget here, and then every label whose buddy
    // is one of them.
    const QList<QWidget *> hidden{wedMember,   sbtMember, wlbMember, wedName,    wedRsvNo,
                                  wcbCheckOut, wcbCharge, bbtPrint,  bbtPreview, bbtExcel};
    for (QWidget *w : hidden)
        if (w) w->hide();
    // Their captions go with them.
    for (QLabel *caption : panSearch->findChildren<QLabel *>())
        if (caption->buddy() && hidden.contains(caption->buddy())) caption->hide();
}

void TfrmCAS040::bbtSearchClick()
{
    checkSearch();
    const QString course = wcbCourse->code();
    // REMARKS takes characters 6-7, 9-10 and 12-16 of U_DATE, so a value laid out as yyyy-mm-dd
    // hh:mm:ss becomes mm/dd hh:mm, followed by the editor's name. The status name comes from the
    // C0103 code rows and stays empty when none matches.
    QString sql = CAS040Select;
    // The course filter and its parameter are added together, and only when a course is chosen; an
    // empty code lists every course.
    if (!course.isEmpty()) sql += QStringLiteral("\n  AND t.COURSE_CODE = :course_code");
    // ORDER BY stays the final line, after the optional course filter.
    sql += QStringLiteral("\nORDER BY t.USE_DATE, t.TEE_TIME, t.COURSE_CODE");
    qryQuery.setSql(sql);
    qryQuery.setParam(QStringLiteral("date_from"), wmeFrom->unmaskedText());
    qryQuery.setParam(QStringLiteral("date_to"), wmeTo->unmaskedText());
    if (!course.isEmpty()) qryQuery.setParam(QStringLiteral("course_code"), course);
    TfrmCZS010::bbtSearchClick();
}
