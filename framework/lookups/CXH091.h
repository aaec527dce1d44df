#pragma once

#include "framework/lookups/CXH001.h"

// "사용자 Help" over the departments in use.
class TfrmCXH091 : public TfrmCodeNamePicker
{
    Q_OBJECT
public:
    explicit TfrmCXH091(QWidget *parent = nullptr);

    QString DeptCode;
    QString DeptName;

protected:
    void takeResult(const QString &code, const QString &name) override;
};
