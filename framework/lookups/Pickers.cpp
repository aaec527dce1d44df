/*
 * Two pickers open the employee and department popups modally and copy the chosen number and name
 * out of them. The two name lookups run a statement with one parameter on the shared query through
 * firstValue, which gives the first column of the first row.
 */
#include "framework/lookups/Pickers.h"

#include "common/Messages.h"
#include "common/ZZD000.h"
#include "framework/lookups/CXH001.h"
#include "framework/lookups/CXH091.h"

namespace
{

// The first row's single column of the shared query, empty when there is
// none; the query is closed on every way out.
QString firstValue(const QString &sql, const QString &value)
{
    // The query is frmZZD000's shared one, so any result still open on it is closed before the
    // statement is set.
    db::Query &query = frmZZD000->qryQuery;
    // Because the closing is in a destructor, the query is closed even when open or asString
    // leaves by an exception.
    struct Closer {
        db::Query &q;
        ~Closer() { q.close(); }
    } closer{query};
    query.close();
    query.setSql(sql);
    query.setParam(QStringLiteral("P0"), value);
    query.open();
    return query.eof() ? QString() : query.asString(0);
}

} // namespace

void SelectEmployee(QString &EmpName, QString &EmpNo)
{
    EmpNo.clear();
    TfrmCXH001 popup;
    if (ExecModal(popup) != QDialog::Accepted) return;
    EmpNo = popup.EmpNo;
    EmpName = popup.EmpName;
}

void GetEmployeeName(const QString &EmpNo, QString &EmpName)
{
    EmpName = firstValue(QStringLiteral("SELECT   EMP_NAME FROM     ZA010MS WHERE    EMP_NO = :P0"), EmpNo);
}

void SelectDepartment(QString &DeptName, QString &DeptCode)
{
    DeptCode.clear();
    TfrmCXH091 popup;
    if (ExecModal(popup) != QDialog::Accepted) return;
    DeptCode = popup.DeptCode;
    DeptName = popup.DeptName;
}

void GetDepartmentName(const QString &DeptCode, QString &DeptName)
{
    DeptName =
        firstValue(QStringLiteral("SELECT   AFF_DEPT_NAME FROM     QA160MS WHERE    AFF_DEPT_CODE = :P0"), DeptCode);
}
