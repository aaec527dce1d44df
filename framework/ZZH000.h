#pragma once

#include "framework/Controls.h"

#include <QDialog>
#include <QKeySequence>

#include <functional>

class QAbstractButton;
class QAction;
class QFrame;
class QHBoxLayout;
class QMenu;
class QPushButton;
class QToolButton;
class QVBoxLayout;

// Base of the modal popups: 확인(F10, Enter) ends with OK, 종료(F12, Esc)
// with Cancel. The caller creates it, sets its public fields, shows it
// through ExecModal, reads the fields back on OK and frees it.
class TfrmZZH000 : public QDialog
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

    QWidget *panMain = nullptr;
    QWidget *panButtons = nullptr;
    QFrame *bvlButtons = nullptr;
    QPushButton *bbtClose = nullptr;
    QPushButton *bbtOK = nullptr;
    QMenu *popHotkey = nullptr;

protected:
    QPushButton *addButton(const QString &name, const QString &caption, std::function<void()> handler);
    QToolButton *addSpeedButton(const QString &name, const QString &hint, std::function<void()> handler);
    QAction *addHotKey(const QString &caption, const QKeySequence &key, std::function<void()> handler);
    void onClick(QAbstractButton *button, std::function<void()> handler);
    void insertAboveMain(QWidget *panel);
    void addBelowMain(QWidget *widget);
    // Hooks the focus of every edit below root to edtEnter/edtExit.
    void attachEdits(QWidget *root);
    // Runs once, when the popup is first shown; descendants call the inherited one first.
    virtual void FormShow() {}

    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QVBoxLayout *m_layout = nullptr;
    QHBoxLayout *m_buttonLayout = nullptr;
    int m_leftButtons = 0;
    bool m_shown = false;
};
