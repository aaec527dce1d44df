#pragma once

#include "framework/bases/ZZH010.h"

class QLabel;

namespace widgets
{
class Edit;
class Grid;
} // namespace widgets

// "기본 Help": a code lookup without a popup class of its own. The caller's
// statement returns the column titles as its first row and the choices after
// it; the search text filters through :aParam ("%" + text + "%") and the
// caller's value goes in as :param. Columns 0 and 1 of the chosen row are
// the code and the name.
class TfrmSAH090 : public TfrmZZH010
{
    Q_OBJECT
public:
    explicit TfrmSAH090(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtOKClick() override;
    virtual void bbtCancelClick();
    void N1Click();

    QLabel *lbl_Help_Form = nullptr;
    widgets::Edit *edtR_Help_Form = nullptr;
    widgets::Grid *grdR_Help = nullptr;
    QPushButton *bbtCancel = nullptr;

    QString HelpTitle, HelpSql, HelpParam;
    QString HelpCode, HelpName;
    int MaxTextLen = 19;

protected:
    void FormShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Shows the popup; Code gets the chosen code on OK; Name gets the chosen
// name in every case (empty unless a row was picked).
void ShowBasicHelp(const QString &title, const QString &sql, QString &code, QString &name,
                   const QString &paramValue = QString());

// Puts the field "name" of the statement's first row into the label (empty
// when there is none), with :param bound to paramValue. Errors reach the caller.
void ShowLookupName(QLabel *target, const QString &sql, const QString &paramValue);

// The weekday name of a "yyyymmdd" date.
QString GetWeekdayText(const QString &date8);
