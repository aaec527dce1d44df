#pragma once

#include "framework/bases/CZS010.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;

namespace viewer
{
class ReportViewer;
}
namespace widgets
{
class Edit;
class MaskEdit;
class Label;
} // namespace widgets

// LMS 발송 내역: the LMS agent's log by sending employee, department and
// send day, with the sender's department and name from the staff tables.
class TfrmCYS050 : public TfrmCZS010
{
    Q_OBJECT
public:
    explicit TfrmCYS050(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void sptEmpClick();
    void sbtDeptClick();
    void bbtTeamPrintClick();
    // The report window the last 팀별발송건수 opened (it lives on by itself).
    QWidget *lastReportWindow() const { return m_lastReport; }

    widgets::Edit *wedEmp = nullptr;
    QToolButton *sptEmp = nullptr;
    QLabel *wlbEmp = nullptr;
    widgets::Edit *wedDept = nullptr;
    QToolButton *sbtDept = nullptr;
    QLabel *wlbDept = nullptr;
    widgets::MaskEdit *wmeAppDateFrom = nullptr;
    widgets::MaskEdit *wmeAppDateTo = nullptr;
    QLabel *wlbAppDateFrom = nullptr;
    QLabel *wlbAppDateTo = nullptr;
    QPushButton *bbtTeamPrint = nullptr;

protected:
    void FormShow() override;

private:
    QWidget *m_lastReport = nullptr;
};

// The report of send counts per department for two days, in a window of its own.
class TfrmCYR050 : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmCYR050(QString params, QWidget *parent = nullptr);

    viewer::ReportViewer *Rdviewer401 = nullptr;
    QString ReportParams;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_shown = false;
};
