#pragma once

#include <QDate>
#include <QString>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

namespace viewer
{
class ReportViewer;
}
namespace widgets
{
class MaskEdit;
}

// The management report of a business-date range, shown by the report
// server. It opens at once on yesterday.
class TfrmSRI070 : public QWidget
{
    Q_OBJECT
public:
    // today: the workstation's date the screen opens with.
    explicit TfrmSRI070(QWidget *parent = nullptr, const QDate &today = QDate::currentDate());

    static inline const QString ReportPath = QStringLiteral("/REPORT/경영정보관리/MIS(SRI070).mrd");
    // The report's own parameter form, not the bracket list of the other reports.
    static QString reportParams(const QString &fromDate, const QString &toDate);

    QFrame *Panel1;
    QLabel *Lbl_Date;
    widgets::MaskEdit *FromDate;
    QLabel *Label1;
    widgets::MaskEdit *ToDate;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
    QPushButton *BitBtn3;
    viewer::ReportViewer *Rdviewer401;

    void BitBtn1Click(); // 조회
    void BitBtn2Click(); // 출력
    void BitBtn3Click(); // 종료

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate(const QDate &today);
    void openReport();
    void Rdviewer401PrintClick();
};
