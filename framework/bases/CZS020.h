#pragma once

#include <QString>
#include <QWidget>

class QFrame;
class QHBoxLayout;
class QPushButton;

namespace viewer
{
class ReportViewer;
}

// Base of the screens that show a report of the report server: a top bar
// for the conditions with 조회 and 종료, and the viewer below. It stands on
// a plain widget (no status bar, no resize messages) but closes like every
// screen: F12 asks the main window to drop its tab.
class TfrmCZS020 : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmCZS020(QWidget *parent = nullptr);

    QFrame *Panel1;
    QPushButton *bbSearch;
    QPushButton *bbtClose;
    viewer::ReportViewer *Rdviewer401;
    // The parameter string a descendant builds before it opens its report.
    QString ReportParams;

    // 조회(F3): sets the viewer's fit and zoom. A descendant calls it first,
    // then builds ReportParams and opens its report.
    virtual void bbSearchClick();
    // 종료(F12).
    void bbtCloseClick();

protected:
    // Puts a condition control on the top bar, left of the buttons.
    void addCondition(QWidget *control);
    // Opens the report at reportServer() + path with ReportParams.
    void openServerReport(const QString &path);
    // The "Main.ini" [REPORT] key of the screen's report server and the
    // address it names: SERVER and ReportServerBase() unless overridden.
    virtual QString reportServerKey() const;
    virtual QString reportServer() const;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void searchPressed();
    QHBoxLayout *m_conditions;
    bool m_checked = false; // the report server, on the first show
};
