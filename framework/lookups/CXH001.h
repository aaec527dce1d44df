#pragma once

#include "framework/bases/ZZH020.h"
#include "platform/widgets/GridColumn.h"

namespace widgets
{
class Edit;
}

// A name lookup over two columns (code, name) and a "사용중지" mark: type a
// name prefix, Enter searches, OK takes the row's code and name. The user and
// department pickers differ only in their statement and titles.
class TfrmCodeNamePicker : public TfrmZZH020
{
    Q_OBJECT
public:
    void bbtSearchClick() override;
    void bbtOKClick() override;

    widgets::Edit *wedUser = nullptr;

protected:
    // The statement has one parameter P0 (the prefix); columns 0 and 1 of
    // the grid are the code and the name. The columns are made read-only.
    TfrmCodeNamePicker(const QString &sql, QList<widgets::GridColumn> columns, QWidget *parent);
    void FormShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Called with the chosen row's code and name just before the popup closes with OK.
    virtual void takeResult(const QString &code, const QString &name) = 0;

private:
    QString m_sql;
};

// "사용자 Help": picks a user (employee) of the suite.
class TfrmCXH001 : public TfrmCodeNamePicker
{
    Q_OBJECT
public:
    explicit TfrmCXH001(QWidget *parent = nullptr);

    QString EmpNo;
    QString EmpName;

protected:
    void takeResult(const QString &code, const QString &name) override;
};
