/*
 * Department picker on TfrmCodeNamePicker. It lists only departments with USE_YN = 'Y' whose name
 * starts with the typed prefix. OK stores the row's code and name in DeptCode and DeptName.
 */
#include "framework/lookups/CXH091.h"
#include "framework/kit/GridColumns.h"

using namespace Qt::StringLiterals;

namespace
{

// The USE_YN filter means the CASE column comes out NULL for every listed row.
const QString DepartmentSql = QStringLiteral(
    "SELECT   AFF_DEPT_CODE,         AFF_DEPT_NAME,         CASE WHEN USE_YN = 'N' THEN '사용중지' END USE_YN "
    "FROM     QA160MS WHERE    USE_YN = 'Y' AND AFF_DEPT_NAME LIKE :P0 || '%' ORDER BY AFF_DEPT_CODE");

} // namespace

TfrmCXH091::TfrmCXH091(QWidget *parent)
    : TfrmCodeNamePicker(DepartmentSql,
                         {{.title = u"부서코드"_s, .fieldName = u"AFF_DEPT_CODE"_s, .width = 90},
                          {.title = u"부서명"_s, .fieldName = u"AFF_DEPT_NAME"_s, .width = 160},
                          framework::hiddenColumn("사용여부", "USE_YN", false, 80)},
                         parent)
{
    setObjectName(QStringLiteral("frmCXH091"));
}

// Called with the chosen row's department code and name.
void TfrmCXH091::takeResult(const QString &code, const QString &name)
{
    DeptCode = code;
    DeptName = name;
}
