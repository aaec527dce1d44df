/*
 * Department picker that lists in-use departments whose name starts with the typed text, ordered
 * by code, and keeps the chosen row's code and name in DeptCode and DeptName for the caller to
 * read.
 */
#include "setup/CXH091.h"

namespace
{

// :P0 is the typed text, so the LIKE matches names that begin with it, and an empty text matches
// every in-use department.
const QString DepartmentSql = QStringLiteral(
    "SELECT   AFF_DEPT_CODE,         AFF_DEPT_NAME,         CASE WHEN USE_YN = 'N' THEN '사용중지' END USE_YN "
    "FROM     QA160MS WHERE    USE_YN = 'Y' AND AFF_DEPT_NAME LIKE :P0 || '%' ORDER BY AFF_DEPT_CODE");

} // namespace

TfrmCXH091::TfrmCXH091(QWidget *parent)
    : TfrmCodeNamePicker(DepartmentSql,
                         {pickerColumn(QStringLiteral("부서코드"), "AFF_DEPT_CODE", 90),
                          pickerColumn(QStringLiteral("부서명"), "AFF_DEPT_NAME", 160),
                          pickerColumn(QStringLiteral("사용여부"), "USE_YN", 80, false)},
                         parent)
{
    setObjectName(QStringLiteral("frmCXH091"));
}

void TfrmCXH091::takeResult(const QString &code, const QString &name)
{
    DeptCode = code;
    DeptName = name;
}
