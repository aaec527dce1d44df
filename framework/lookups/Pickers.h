#pragma once

#include <QString>

// Picks a user; EmpNo is emptied first and stays empty on cancel (EmpName
// then keeps its value), so callers test EmpNo.
void SelectEmployee(QString &EmpName, QString &EmpNo);
// The user's name, empty when no user has that number.
void GetEmployeeName(const QString &EmpNo, QString &EmpName);

// The same for the departments in use.
void SelectDepartment(QString &DeptName, QString &DeptCode);
void GetDepartmentName(const QString &DeptCode, QString &DeptName);
