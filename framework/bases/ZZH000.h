#pragma once

#include "framework/kit/Controls.h"
#include "framework/kit/FormFrame.h"

#include <QDialog>

class QPushButton;

// Base of the modal popups: 확인(F10, Enter) ends with OK, 종료(F12, Esc)
// with Cancel. The caller creates it, sets its public fields, shows it
// through ExecModal, reads the fields back on OK and frees it.
class TfrmZZH000 : public QDialog, public framework::FormFrame
{
    Q_OBJECT
public:
    explicit TfrmZZH000(QWidget *parent = nullptr);

    // objectName without "frm".
    QString programId() const { return objectName().mid(3); }

    virtual void bbtOKClick();
    virtual void bbtCloseClick();
    virtual void edtEnter(QWidget *control);
    virtual void edtExit(QWidget *control);

    // Esc, the window's close box and reject() all go through 종료.
    void reject() override;

    QPushButton *bbtClose = nullptr;
    QPushButton *bbtOK = nullptr;

protected:
    // Hooks the focus of every edit below root to edtEnter/edtExit.
    void attachEdits(QWidget *root);
    // Runs once, when the popup is first shown; descendants call the inherited one first.
    virtual void FormShow() {}

    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void widenToColumns();
    bool m_shown = false;
};
